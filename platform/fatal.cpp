#include "platform/fatal.hpp"

namespace orv::platform {

void fatal(int code, const std::string& message) { throw FatalExit(code, message); }

}  // namespace orv::platform
