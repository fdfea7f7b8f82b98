// The 122 magnetic point groups as one value: each type with its group in the standard
// orientation of its point group, its order and the dimension of the values of each of the
// six tensors that it leaves invariant (which properties the group admits).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "analysis/magnetic_ferroic.hpp"
#include "analysis/magnetic_types.hpp"

namespace orv {

struct MagneticPointGroup {
    const MagneticType* type = nullptr;
    MagneticSubgroup group;  // in the standard orientation of type->pointGroup (representativeOf)
    int order = 0;
    std::array<int, 6> dimensions{};  // dim V(T) for each tensor of kMagneticTensors

    int dimension(MagneticTensor t) const { return dimensions[static_cast<std::size_t>(t)]; }
};

// The 122 in the order of their numbers.
std::vector<MagneticPointGroup> magneticPointGroups(const Tables& t);

// An element as magCIF writes it: the coordinate triplet in the family's axes and θ,
// "-y,x,z,-1", "x,y,z,+1".
std::string magCifForm(Family f, MagneticElement x);

}  // namespace orv
