// The geometry of an operation as crystallographers write it: its kind, the axis [u v w] of
// a rotation (or of the rotation part of a rotoinversion) with the sense of the turn, the
// plane (h k l) of a mirror, and its action on reflection indices: how the twin operations
// of a domain pair, the elements that exchange S(1) and S(j), are described.
//
// Kind from the matrix W alone (its trace and determinant do not depend on the basis):
// proper W with trace 3, -1, 0, 1, 2 is 1, 2, 3, 4, 6; improper W is -1, m, -3, -4, -6 as -W
// is 1, 2, 3, 4, 6. The axis of a rotation R is its fixed line R u = u; for a rotoinversion W
// it is the axis of its rotation part R = -W. The plane of a mirror is the covector h with
// h W = -h (it vanishes on the mirror's fixed plane).
//
// Sense, for 3, 4, 6 and -3, -4, -6: + when the rotation part turns counterclockwise seen from
// the tip of the axis as written (International Tables' n+), - otherwise. It is the sign of
// det[u, x, R x] for any x off the axis; the family's axes are right-handed (a1 × a2 points
// along +c), so the determinant taken in them has the sign of the Cartesian one.
#pragma once

#include <string>
#include <string_view>

#include "analysis/exact_arithmetic.hpp"
#include "tables/element_set.hpp"
#include "tables/indices.hpp"

namespace orv::ferroic {

enum class OperationKind : std::int8_t {
    Identity,
    Inversion,
    Mirror,
    Rotation2,
    Rotation3,
    Rotation4,
    Rotation6,
    Rotoinversion3,
    Rotoinversion4,
    Rotoinversion6,
};
// "1", "-1", "m", "2", "3", "4", "6", "-3", "-4", "-6".
std::string_view kindSymbol(OperationKind k);

struct ElementGeometry {
    OperationKind kind = OperationKind::Identity;
    int sense = 0;  // +1 or -1 for 3, 4, 6, -3, -4, -6; 0 otherwise
    Vec3 axis{};    // [u v w] for 2, 3, 4, 6, -3, -4, -6 (conventional direction); else zero
    Vec3 plane{};   // (h k l) for m (conventional plane); else zero
};

ElementGeometry elementGeometry(Family f, ElementNo e);

// "1", "-1", "2 [1 1 0]", "m (1 -1 0)", "4- [0 0 1]", "-3+ [1 1 1]": the kind, the sense
// sign, then the axis or the plane in three indices.
std::string geometryText(const ElementGeometry& g);
// The same with four-index axes [u v t w] and planes (h k i l), for the hexagonal family:
// "2 [2 -1 -1 0]", "m (1 -1 0 0)", "6+ [0 0 0 1]".
std::string geometryTextFourIndex(const ElementGeometry& g);
// The text of the family: three indices for the cubic, four for the hexagonal family.
std::string geometryTextOf(Family f, const ElementGeometry& g);

// How the operation x' = W x maps reflection indices: (h' k' l') = (h k l) W^-1, written as
// a triplet in h, k, l like the coordinate triplets: "-k,h,l" for 4+ along [0 0 1],
// "-k,h+k,l" for 6+ along c.
std::string reflectionAction(Family f, ElementNo e);

// An operation as the ferroic outputs describe it, made once for each of the 72 operations.
struct OperationDescription {
    ElementGeometry geometry;
    std::string geometryText;  // three indices in the family's axes: "2 [1 1 0]", "m (1 -1 0)"
    std::string displayText;   // as a reader writes it: four indices in the hexagonal family
    std::string hkl;           // reflectionAction
    Mat3 hklMatrix{};          // the same as a matrix on the column (h k l) (reflection_twin_law.hpp)
    std::string shelxlTwin;    // its SHELXL card for a pair of domains: "TWIN 0 1 0 1 0 0 0 0 -1 2"
};

const OperationDescription& describe(Family f, ElementNo e);

}  // namespace orv::ferroic
