#include "choice/choose_groups.hpp"
#include "output/writer.hpp"
#include "platform/fatal.hpp"
#include "platform/printer.hpp"
#include "platform/session.hpp"
#include "platform/standard_descriptors.hpp"
#include "shell/menu.hpp"
#include "tables/loader.hpp"
#include "tables/tables.hpp"

namespace orv {

int runProgram() {
    (void)platform::reserveStandardDescriptors();  // before any file is opened
    platform::ConsoleSession session;
    try {
        (void)platform::printer();  // the printer stream, opened once for the whole run
        selection.notation = 1;
        loadTables();
        session.waitForFullScreen();
        showTitle();
        chooseGroupG();
        chooseSubgroupF();
        do {
            showMainMenu();
            dispatchMenuKey();
        } while (selection.menuChoice != 'E' && selection.menuChoice != 'e');
        output::clearScreen();
        session.finish();
        return platform::kExitOk;
    } catch (const platform::FatalExit& e) {
        session.restore();
        platform::reportFatal(e);
        return e.code();
    }
}

}  // namespace orv
