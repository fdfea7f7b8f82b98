// The printer forms of options 1 to 5, byte for byte as the program sends them to the printer.
#include "analysis/cosets.hpp"
#include "analysis/domain_states.hpp"
#include "analysis/pair_classes.hpp"
#include "analysis/permutations.hpp"
#include "analysis/rep_twin_laws.hpp"
#include "catalogue/catalogue.hpp"

namespace orv::catalogue {

void writeForms(const Tables& t, const Descent& d, Notation n, const std::array<bool, 6>& forms) {
    tables = t;
    selection.notation = static_cast<std::int16_t>(n);
    selection.groupG = static_cast<std::int16_t>(d.g.value());
    selection.subF = static_cast<std::int16_t>(d.f.value());
    computeCosets();
    computeDomainStates();
    computePermutations();
    findPairClasses();
    using PrinterForm = void (*)();
    constexpr PrinterForm kPrinterForms[6] = {
        nullptr, cosetReportPrinter, stateReportPrinter, permReportPrinter, classReportPrinter, repTwinReportPrinter,
    };
    for (int k = 1; k <= 5; ++k) {
        if (forms[k]) kPrinterForms[k]();
    }
}

}  // namespace orv::catalogue
