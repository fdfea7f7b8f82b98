/*
 * Passes report output and dialogue input to the installed console. It is looked up on every call,
 * so the one shared writer follows a later setConsole().
 */
#include "output/writer.hpp"

namespace orv::output {

namespace {

class ScreenWriter : public Writer {
public:
    void text(std::string_view s) override { platform::console().write(s); }
    void end() override { platform::console().lineEnd(); }
};

}  // namespace

// Holds no state, so every caller can share it.
Writer& screen() {
    static ScreenWriter w;
    return w;
}

void clearScreen() { platform::console().clearScreen(); }
platform::Key readKey() { return platform::console().readKey(); }
std::string readLine() { return platform::console().readLine(); }
void waitForEnter() { (void)platform::console().readLine(); }

}  // namespace orv::output
