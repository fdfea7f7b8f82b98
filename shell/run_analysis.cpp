#include "analysis/cosets.hpp"
#include "analysis/domain_states.hpp"
#include "analysis/g_pair_twin_law.hpp"
#include "analysis/pair_classes.hpp"
#include "analysis/pair_twin_law.hpp"
#include "analysis/permutations.hpp"
#include "analysis/rep_twin_laws.hpp"
#include "output/printing.hpp"
#include "shell/menu.hpp"
#include "tables/tables.hpp"

namespace orv {

namespace {

struct ReportForms {
    void (*screenForm)(std::int16_t show);
    void (*printerForm)();
};

constexpr ReportForms kForms[8] = {
    {nullptr, nullptr},
    {cosetReportScreen, cosetReportPrinter},
    {stateReportScreen, stateReportPrinter},
    {permReportScreen, permReportPrinter},
    {classReportScreen, classReportPrinter},
    {repTwinReportScreen, repTwinReportPrinter},
    {gPairTwinReportScreen, gPairTwinReportPrinter},
    {pairTwinReportScreen, pairTwinReportPrinter},
};

void runSilently(int option) { kForms[option].screenForm(selection.showFlag[option]); }

}  // namespace

void runAnalysis(std::int16_t k) {
    std::int16_t outputChoice = 0;
    std::int16_t printRequested = 0;
    selection.showFlag.fill(0);
    selection.showFlag[k] = 1;

    // The prerequisites, each computed afresh and silently.
    if (k >= 2) runSilently(1);
    if (k >= 3) runSilently(2);
    if (k >= 4) runSilently(3);
    if (k == 4) runSilently(5);
    if (k == 6) chooseGElement();
    if (k == 7) chooseStatePair();

    outputChoice = output::askOutputOptions();
    if (outputChoice == 2) {
        output::showPrintingNote();
        kForms[k].printerForm();
    } else if (outputChoice == 1) {
        kForms[k].screenForm(selection.showFlag[k]);
        printRequested = output::askPrint();
        if (printRequested == 1) {
            output::showPrintingNote();
            kForms[k].printerForm();
        }
    }
    selection.showFlag[k] = 0;
}

}  // namespace orv
