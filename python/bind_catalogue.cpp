// The descents of the catalogue as a Python iterator, each analysed when it is asked for.
#include <pybind11/stl.h>

#include "frontend/selection.hpp"
#include "python/bindings.hpp"

namespace orv::python {

namespace py = pybind11;

namespace {

// Holds the pairs still to be tried and analyses them one at a time, so a loop that stops early
// does not pay for the rest.
class CatalogueIterator {
public:
    // pairs_ is built from data_, not from the moved-from parameter; this relies on data_ being
    // declared before pairs_.
    CatalogueIterator(DataRef data, bool classes, bool species)
        : data_(std::move(data)), selection_{classes, species}, pairs_(frontend::listedPairs(data_->tables)) {}

    // Pairs the selection rejects are skipped. next_ stays at the end once it is reached, so each
    // later call raises StopIteration again.
    DescentValue next() {
        while (next_ < pairs_.size()) {
            std::optional<DescentAnalysis> a = frontend::selectedAnalysis(data_->context, selection_, pairs_[next_++]);
            if (a) return DescentValue::of(data_, std::move(*a));
        }
        throw py::stop_iteration();
    }

private:
    DataRef data_;
    frontend::Selection selection_;
    std::vector<frontend::Pair> pairs_;
    std::size_t next_ = 0;
};

}  // namespace

void bindCatalogue(py::module_& m) {
    py::class_<CatalogueIterator>(m, "CatalogueIterator")
        .def("__iter__", [](CatalogueIterator& it) -> CatalogueIterator& { return it; })
        .def("__next__", &CatalogueIterator::next);
    // The data is loaded in this call, so a loading error appears here and not at the first step
    // of a loop.
    m.def(
        "catalogue",
        [](bool classes, bool species, const std::optional<std::string>& d) {
            return CatalogueIterator(loadData(d), classes, species);
        },
        py::arg("classes") = false, py::arg("species") = false, dataDirArgument(),
        "Every descent G > F of the data in the catalogue's order (433 with the shipped data); with classes=True one F "
        "for each class of subgroups conjugate in G, the first in G's list (247); with species=True the first descent "
        "of each Aizu species (212).");
}

}  // namespace orv::python
