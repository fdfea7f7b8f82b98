// The printer forms of options 1 to 5, byte for byte as the program sends them to the printer.
#include "catalogue/catalogue.hpp"
#include "output/reports.hpp"

namespace orv::catalogue {

void writeForms(const Tables& t, const Descent& d, Notation n, const std::array<bool, 6>& forms) {
    const output::Report r{t, d, n};
    using Form = void (*)(const output::Report&);
    constexpr Form kForms[6] = {nullptr, output::cosetReportPrinter, output::stateReportPrinter,
                                output::permReportPrinter, output::classReportPrinter, output::repTwinReportPrinter};
    for (int k = 1; k <= 5; ++k) {
        if (forms[k]) kForms[k](r);
    }
}

}  // namespace orv::catalogue
