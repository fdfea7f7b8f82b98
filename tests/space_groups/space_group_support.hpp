// What the space-group tests share: the shipped point-group tables and the space-group
// database, each loaded once, and small views of them.
#pragma once

#include <string>
#include <vector>

#include "analysis/exact_arithmetic.hpp"
#include "tables/space_group_source.hpp"
#include "tables/tables.hpp"

namespace orv::space::testing {

const Tables& shippedTables();
const SpaceGroupSource& source();
// The family matrices of the catalogue's point group g, in G's order.
std::vector<ferroic::Mat3> catalogueMatrices(PointGroupNo g);
// The distinct rotations of a database setting, in the database's order.
std::vector<ferroic::Mat3> pointGroupOfHall(int hall);

}  // namespace orv::space::testing
