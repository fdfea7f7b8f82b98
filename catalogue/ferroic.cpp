// The ferroic table: one block per descent, written from its ferroic properties. Directions,
// planes and axes are in the parent's axes, with four indices in the hexagonal family.
#include <algorithm>

#include "analysis/crystal_directions.hpp"
#include "analysis/element_geometry.hpp"
#include "analysis/polarization.hpp"
#include "catalogue/catalogue.hpp"
#include "catalogue/columns.hpp"
#include "frontend/ferroic_text.hpp"

namespace orv::catalogue {

namespace {

using namespace ferroic;

std::string wallsText(Family f, const FerroicPair& p) {
    return frontend::wallsText(p, ", ", [f](const Vec3& h) { return displayPlane(f, h); }) +
           frontend::neutralZoneText(p, [f](const Vec3& u) { return displayDirection(f, u); });
}

std::string twinOperationsText(Family f, const FerroicPair& p) {
    if (p.twinOperations.empty()) return "none";
    std::string s;
    for (ElementNo e : p.twinOperations) {
        if (!s.empty()) s += ", ";
        s += describe(f, e).displayText;
    }
    return s;
}

}  // namespace

void appendFerroicBlock(const Tables& t, const DescentAnalysis& a, Notation n, std::string& out) {
    const Descent& d = a.descent;
    const FerroicProperties& p = a.ferroic;
    const Family f = d.family;
    const std::string_view g = trimmed(t.symbol(n, d.g));
    auto group = [&](const GroupOfG& x) { return x.isG ? g : trimmed(t.symbol(f, n, x.sub)); };

    out += g;
    out += " > ";
    out += trimmed(t.symbol(f, n, d.famF));
    out += "\n  species          ";
    out += p.species.symbol;
    out += " (number " + std::to_string(p.species.number) + ")\n  domain states    ";
    out += std::to_string(d.stateCount);
    out += "\n  tensor           dim  states  kind     G_T\n";
    for (const FerroicTensor& x : p.tensors) {
        out += "  ";
        appendPadded(out, tensorName(x.tensor), 15);
        appendRight(out, std::to_string(x.dimension), 5);
        // 0 for a tensor that F forbids, as International Tables write n_e = 0 (the JSON keeps
        // n_T = [G:G_T] = 1 there).
        appendRight(out, std::to_string(x.spontaneousStates()), 8);
        out += "  ";
        appendPadded(out, distinctionName(x.kind), 9);
        out += group(x.stabiliser);
        out += '\n';
    }
    if (!p.polarization.empty()) {
        out += "  polarization   ";
        for (std::size_t i = 0; i < p.polarization.size(); ++i) {
            out += "  S(" + std::to_string(i + 1) + ") ";
            out += displayDirection(f, p.polarization[i]);
        }
        out += '\n';
    }
    const WallCounts& w = p.wallCounts;
    out += "  strain states    " + std::to_string(p.tensor(Tensor::Strain).states) + " (pairs " +
           std::to_string(w.pairs) + ": W walls " + std::to_string(w.w) + ", S walls " + std::to_string(w.s) +
           ", no wall " + std::to_string(w.none) + ")\n";

    // One row per class of pairs, the columns as wide as their widest entry.
    std::vector<std::vector<std::string>> rows{{"S(j)", "angle", "differs", "twin", "walls", "twin operations"}};
    for (const FerroicPair& x : p.pairs) {
        const std::string differs = frontend::differsText(x, " ", tensorSymbol);
        rows.push_back({"S(" + std::to_string(x.j.value()) + ")", x.cosine ? angleText(*x.cosine) : "-",
                        differs.empty() ? "-" : differs, std::string(frontend::twinText(x)), wallsText(f, x),
                        twinOperationsText(f, x)});
    }
    const bool right[] = {false, true};  // the angle
    appendAligned(out, rows, right);
    out += '\n';
}

}  // namespace orv::catalogue
