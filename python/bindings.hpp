// The bindings of the module, one function per area. PYBIND11_MODULE (module.cpp) calls them
// in this order: a method's signature names its types only when they are bound before it.
#pragma once

#include <pybind11/pybind11.h>

#include "python/values.hpp"

namespace orv::python {

using DescentClass = pybind11::class_<DescentValue>;
using PairClassClass = pybind11::class_<PairClassView>;
using PointGroupClass = pybind11::class_<PointGroup>;

// Element, PointGroup, point_groups(), point_group(), data_folder().
PointGroupClass bindPointGroupsAndElements(pybind11::module_& m);
// Subgroup, subgroups().
void bindSubgroups(pybind11::module_& m);
// DomainState, PairClass, Descent, descent(): what options 1 to 4 of orvantis show.
std::pair<DescentClass, PairClassClass> bindDescents(pybind11::module_& m);
// TwinLaw, and the twin laws of a descent and of a class (options 5 to 7).
void bindTwinLaws(pybind11::module_& m, DescentClass& descent, PairClassClass& pairClass);
// Wall, FerroicTensor, FerroicPair, Ferroic, and the ferroic properties of a descent and a class.
void bindFerroic(pybind11::module_& m, DescentClass& descent, PairClassClass& pairClass);
// The stereograms of a point group and of a descent.
void bindStereograms(PointGroupClass& pointGroup, DescentClass& descent);
// CatalogueIterator, catalogue().
void bindCatalogue(pybind11::module_& m);
// MagneticElement, MagneticGroup, MagneticDescent and their parts; magnetic_point_groups(),
// magnetic_point_group(), magnetic_subgroups(), magnetic_descent().
void bindMagnetic(pybind11::module_& m);
// SpaceGroup, Setting, SpaceDomainState, SpacePairClass, SpaceDescent, TSubgroup, space_group(),
// space_descent(), t_subgroups(), space_descent_of_cells().
void bindSpaceGroups(pybind11::module_& m);

// The translation of the errors of the loader and of the analyses into Python exceptions: a
// data file that cannot be opened is FileNotFoundError (PermissionError, OSError), any other
// fault of the data RuntimeError, a request that an analysis cannot answer ValueError.
void registerErrors();

// The argument data_dir=None of the functions that read the data.
inline pybind11::arg_v dataDirArgument() { return pybind11::arg("data_dir") = pybind11::none(); }

}  // namespace orv::python
