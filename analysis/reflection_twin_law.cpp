#include "analysis/reflection_twin_law.hpp"

#include <stdexcept>

#include "analysis/element_products.hpp"
#include "analysis/rational_matrix.hpp"
#include "analysis/twin_cards.hpp"

namespace orv::ferroic {

Mat3 reflectionMatrix(const Mat3& w) {
    // W^-1 = adj(W) / det W, so (W^-1)^T = adj(W)^T det W when det W = ±1.
    const Int det = determinant(w);
    if (det != 1 && det != -1)
        throw std::invalid_argument("a twin operation must have determinant 1 or -1 to map indices onto indices");
    return scale(det, transpose(adjugate(w)));
}

Mat3 reflectionMatrix(Family f, ElementNo e) { return reflectionMatrix(matrixOf(f, e)); }

std::string shelxlTwinCard(const Mat3& m, int components) { return twin::shelxTwinCard(toRational(m), components); }

}  // namespace orv::ferroic
