// The general positions of G in a descent G > F: the image g·p of one general point p under
// every element g of G, with the domain state S(i) whose left coset g(i)F holds g. Drawn in a
// stereogram they are the picture of the coset decomposition: the |F| points of each state
// are the images of p under the elements of its coset.
#pragma once

#include <vector>

#include "analysis/descent.hpp"
#include "analysis/exact_arithmetic.hpp"

namespace orv {

struct GeneralPosition {
    PositionInG position;  // in G's order
    ElementNo element;
    ferroic::Vec3 point{};  // g·p in the family's axes
    StateNo state;          // the coset of g
};

// The general point: (1, 3, 2) in x, y, z for the cubic family, (5, 2, 3) in a1, a2, c for the
// hexagonal family. Its components are non-zero and pairwise different in size, so no
// operation of m-3m fixes it, and it lies on no mirror of 6/mmm (y = 0, y = 2x, x = 2y,
// x = 0, x = y, x = -y, z = 0); so its |G| images are |G| different points.
ferroic::Vec3 generalPoint(Family f);

// Every element of G with its state; needs the decomposition (Stage::Cosets).
std::vector<GeneralPosition> generalPositions(const Tables& t, const Descent& d);
// The general positions of G alone: every element in state S(1).
std::vector<GeneralPosition> generalPositions(const Tables& t, PointGroupNo g);

}  // namespace orv
