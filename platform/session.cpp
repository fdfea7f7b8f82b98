#include "platform/session.hpp"

#include "platform/stream_console.hpp"

namespace orv::platform {

ConsoleSession::ConsoleSession() : console_(std::make_unique<StreamConsole>(0, 1)) {
    previous_ = &setConsole(*console_);
}

ConsoleSession::~ConsoleSession() {
    restore();
    if (previous_ != nullptr) setConsole(*previous_);
}

void ConsoleSession::restore() {
    if (auto* s = dynamic_cast<StreamConsole*>(console_.get())) s->flush();
}

}  // namespace orv::platform
