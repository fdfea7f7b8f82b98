/*
 * Turns a list position into a full magnetic analysis: one overload finds F and analyses its
 * descent, the other adds the species and ferroic properties.
 */
#include "analysis/magnetic_analysis.hpp"

#include "analysis/analysis_error.hpp"
#include "analysis/magnetic_types.hpp"

namespace orv {

MagneticDescentAnalysis analyseMagnetic(const MagneticContext& c, PointGroupNo g, MagneticListPosition f) {
    const std::vector<MagneticSubgroup> list = magneticSubgroups(c.tables(), g);
    // Positions count from 1: in a list of 5, position 5 is accepted and reads index 4.
    if (!f.valid() || static_cast<std::size_t>(f.value()) > list.size()) {
        fail(ErrorKind::Input, "position ", f.value(), " is not in the list of the ", list.size(),
             " proper subgroups of ", greySymbol(c.tables(), g, Notation::International));
    }
    return analyseMagnetic(c, f, analyseMagnetic(c.tables(), g, list[static_cast<std::size_t>(f.value() - 1)]));
}

MagneticDescentAnalysis analyseMagnetic(const MagneticContext& c, MagneticListPosition f, MagneticDescent d) {
    // Must come before the return, which moves d away.
    MagneticFerroicProperties ferroic = magneticFerroicProperties(c.tables(), c.species().of(d.g, f), d);
    return {f, std::move(d), std::move(ferroic)};
}

}  // namespace orv
