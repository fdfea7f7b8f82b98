/*
 * Combines each magnetic type with its representative group, then computes a basis of invariant
 * values for each tensor and keeps only the size of that basis.
 */
#include "analysis/magnetic_point_groups.hpp"

#include "tables/operations.hpp"

namespace orv {

std::vector<MagneticPointGroup> magneticPointGroups(const Tables& t) {
    std::vector<MagneticPointGroup> out;
    for (const MagneticType& m : magneticTypes()) {
        MagneticPointGroup p;
        // Points into the static list behind magneticTypes(), so it stays valid after this
        // function returns.
        p.type = &m;
        p.group = representativeOf(t, m);
        p.order = p.group.elements.size();
        for (std::size_t k = 0; k < kMagneticTensors.size(); ++k)
            p.dimensions[k] = static_cast<int>(
                magneticInvariantBasis(kMagneticTensors[k], t.family(m.pointGroup), p.group.elements).size());
        out.push_back(std::move(p));
    }
    return out;
}

std::string magCifForm(Family f, MagneticElement x) {
    return std::string(tripletOf(f, x.e)) + (x.timeReversed() ? ",-1" : ",+1");
}

}  // namespace orv
