/*
 * Steps through the powers of e, at most as many as the family has elements, and fails when none
 * of them is element 1.
 */
#include "analysis/element_order.hpp"

#include "analysis/analysis_error.hpp"

namespace orv {

int elementOrder(const Tables& t, Family f, ElementNo e) {
    const ElementNo one{1};
    ElementNo power = e;
    for (int n = 1; n <= elementCount(f); ++n) {
        if (power == one) return n;
        power = t.product(f, power, e);
    }
    fail(ErrorKind::Data, "no power of element ", e.value(), " is the identity in the multiplication table");
}

}  // namespace orv
