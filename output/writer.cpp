#include "output/writer.hpp"

#include "output/printing.hpp"
#include "platform/fatal.hpp"
#include "platform/printer.hpp"

namespace orv::output {

namespace {

class ScreenWriter : public Writer {
public:
    void text(std::string_view s) override { platform::console().write(s); }
    void end() override { platform::console().lineEnd(); }
};

class PrinterWriter : public Writer {
public:
    void text(std::string_view s) override { send(s); }
    void end() override { send("\r\n"); }

private:
    static void send(std::string_view s) {
        platform::Printer& p = platform::printer();
        p.write(s);
        if (!insidePrinterBlock() && p.takeError()) {
            platform::fatal(platform::kExitDeviceWriteFault,
                            "error 160: printer failure (device write fault): " + p.lastFailure());
        }
    }
};

}  // namespace

Writer& screen() {
    static ScreenWriter w;
    return w;
}

Writer& printout() {
    static PrinterWriter w;
    return w;
}

void clearScreen() { platform::console().clearScreen(); }
platform::Key readKey() { return platform::console().readKey(); }
std::string readLine() { return platform::console().readLine(); }
void waitForEnter() { (void)platform::console().readLine(); }

}  // namespace orv::output
