// The descents of the shipped data as element sets, and coset and double coset
// representatives computed from the loaded multiplication tables (independently of the
// engine's own products), for the ferroic tests.
#pragma once

#include <string_view>
#include <vector>

#include "analysis/aizu_classification.hpp"
#include "analysis/descent_analysis.hpp"
#include "analysis/tensor_distinction.hpp"
#include "tables/element_set.hpp"
#include "tables/tables.hpp"

namespace orv::ferroic::testing {

// The shipped tables, loaded once, and the context of their analyses with its species table.
const Tables& shipped();
const AnalysisContext& context();
const SpeciesTable& species();
// The whole analysis of G > F, F given by its International symbol in G's list.
DescentAnalysis analysed(int groupG, std::string_view fSymbol);

Family familyOf(int groupG);
// G's elements in its standard orientation.
ElementSet groupElements(int groupG);
// The elements of the subgroup at position k of G's list.
ElementSet subgroupElements(int groupG, int k);
// G's subgroups in list order.
std::vector<ElementSet> subgroupsOf(int groupG);
// The position in G's list of the subgroup with this International symbol; fails the test
// (and returns 0) when G lists none.
int positionOf(int groupG, std::string_view fSymbol);
// The descent G > F with F given by its International symbol in G's list; fails the test
// (and returns F = G) when the symbol is not in the list.
GroupPair descent(int groupG, std::string_view fSymbol);
// Every descent of the data: (G, position of F) in catalogue order.
struct Listed {
    int groupG;
    int position;
    GroupPair descent;
};
std::vector<Listed> allDescents();

// The element of the family with this International symbol.
ElementNo elementNamed(Family f, std::string_view symbol);
std::string_view elementSymbol(Family f, ElementNo e);
// The trimmed International symbol of G (row 1 of the point-group symbols).
std::string_view groupSymbol(int pointGroup);

// Products from the loaded multiplication table.
ElementNo times(Family f, ElementNo a, ElementNo b);
ElementSet leftCoset(Family f, ElementNo g, ElementSet h);
// The smallest element of each left coset gH, in increasing order (the identity first).
std::vector<ElementNo> cosetRepresentatives(Family f, ElementSet g, ElementSet h);
// The smallest element of each double coset HgH other than H itself.
std::vector<ElementNo> doubleCosetRepresentatives(Family f, ElementSet g, ElementSet h);
// The elements that exchange the domain states S(1) (the coset F) and rep·S(1) (rep·F).
ElementSet exchangingElements(Family f, ElementNo rep, ElementSet h);

}  // namespace orv::ferroic::testing
