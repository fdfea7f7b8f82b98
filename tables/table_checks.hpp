// Checks of the loaded tables that no single value can fail: that each multiplication table
// is a group whose inverses are those of its inverse file, and that every element list is a
// group and every subgroup list of a point group stays inside it. Each returns the text of
// error 201 (after its number), naming the file that holds the fault, or nothing when the
// tables pass.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tables/indices.hpp"
#include "tables/tables.hpp"

namespace orv {

// The products (DOUCUBM.DAT, DOUHEXM.DAT) after reduction and extension: element 1 is the
// identity, they are associative and every element has an inverse; then the inverse file
// (CUBINV.DAT, HEXINV.DAT) must give those inverses.
std::optional<std::string> groupTableFault(const Tables& t, Family f);

// The element lists of the family subgroups (ELSUBCU.DAT, ELSUBHE.DAT).
std::optional<std::string> familySubgroupListFault(const Tables& t, Family f);

// The element lists of the point groups (PGNUM.DAT).
std::optional<std::string> pointGroupListFault(const Tables& t);

// The subgroups listed for each point group (SUBGROUP.DAT) lie inside it.
std::optional<std::string> subgroupListFault(const Tables& t);

// True when the n element numbers at `list` are a group under the products of family f: the
// identity first, no element twice, every product among them.
bool isGroupList(const Tables& t, Family f, const std::int16_t* list, int n);

}  // namespace orv
