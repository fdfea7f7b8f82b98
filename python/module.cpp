// The Python module orvantis: the point groups, their elements and subgroups, and the analysis
// of a descent G > F, from the same tables and the same analyse() as the programs. Each area's
// bindings are in its own bind_*.cpp.
#include "python/bindings.hpp"

namespace py = pybind11;

PYBIND11_MODULE(orvantis, m) {
    using namespace orv::python;
    registerErrors();
    m.doc() =
        "Ferroic domain states, domain pairs and twin laws of the descents G > F between the 32 "
        "crystallographic point groups: the analyses of the orvantis program as Python values.";
    m.attr("__version__") = ORVANTIS_VERSION;

    PointGroupClass pointGroup = bindPointGroupsAndElements(m);
    bindSubgroups(m);
    auto [descent, pairClass] = bindDescents(m);
    bindTwinLaws(m, descent, pairClass);
    bindFerroic(m, descent, pairClass);
    bindStereograms(pointGroup, descent);
    bindCatalogue(m);
    bindMagnetic(m);
    bindSpaceGroups(m);
}
