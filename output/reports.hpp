// The report forms of menu options 1 to 7.
//
// Each option has a screen form, which writes the report with paging and its end prompt, and
// a printer form, which prints it on 66-line pages. Both write the report's lines once, into
// the pager they are given (pager.hpp); the pages of the printer form are also a value of
// their own (...Pages), which the printer form sends to the printer with print()
// (printing.hpp). Each form starts, as every report screen does, by clearing the screen.
#pragma once

#include "analysis/descent.hpp"
#include "output/printer_pages.hpp"
#include "output/report.hpp"

namespace orv::output {

// Option 1: the coset and double coset decomposition.
void cosetReportScreen(const Report& r);
PrinterPages cosetReportPages(const Report& r);
void cosetReportPrinter(const Report& r);
// Option 2: the domain states and their stabilisers.
void stateReportScreen(const Report& r);
PrinterPages stateReportPages(const Report& r);
void stateReportPrinter(const Report& r);
// Option 3: the permutations of the domain states.
void permReportScreen(const Report& r);
PrinterPages permReportPages(const Report& r);
void permReportPrinter(const Report& r);
// Option 4: the classes of domain pairs.
void classReportScreen(const Report& r);
PrinterPages classReportPages(const Report& r);
void classReportPrinter(const Report& r);
// Option 5: the twin laws of the representative pairs.
void repTwinReportScreen(const Report& r);
PrinterPages repTwinReportPages(const Report& r);
void repTwinReportPrinter(const Report& r);
// Option 6: the twin law of {S(1),gS(1)} for the element of G at position `chosen`.
void gPairTwinReportScreen(const Report& r, PositionInG chosen, const TwinLaw& law);
PrinterPages gPairTwinReportPages(const Report& r, PositionInG chosen, const TwinLaw& law);
void gPairTwinReportPrinter(const Report& r, PositionInG chosen, const TwinLaw& law);
// Option 7: the twin law of a chosen pair {S(i),S(j)}.
void pairTwinReportScreen(const Report& r, const TwinLaw& law);
PrinterPages pairTwinReportPages(const Report& r, const TwinLaw& law);
void pairTwinReportPrinter(const Report& r, const TwinLaw& law);

}  // namespace orv::output
