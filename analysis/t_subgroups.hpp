// The translationengleiche subgroups of a space group G: for every subgroup K of its point
// group P_G, the group of the operations of G whose rotation lies in K, with G's whole lattice.
// Each is identified (its type, the Hall number of the type's standard setting and a
// transformation rebuilding it exactly), and K is named as the catalogue names the subgroups
// of P_G in the catalogue's orientation of G, with the classes of subgroups conjugate in G
// (conjugate in P_G: G holds every rotation of P_G with the lattice).
#pragma once

#include <vector>

#include "analysis/space_group.hpp"
#include "analysis/space_group_identification.hpp"
#include "tables/tables.hpp"

namespace orv::space {

struct TSubgroup {
    bool isG = false;           // K = P_G: G itself
    ListPosition position;      // K's position in the catalogue's list of G's subgroups (not for G)
    ElementSet elements;        // K in the catalogue's orientation of G
    int index = 1;              // [G:H] = [P_G:K]
    SettingMatch setting;       // rebuilds H
    int conjugacyClass = 1;     // 1 for G, then numbered in list order of the first member
    bool firstOfClass = true;   // the member that --classes keeps
};

struct TSubgroups {
    int groupHall = 0;
    PointGroupNo pointGroup;            // the catalogue's G
    ferroic::RMat3 pointBasisChange;    // x = Q x_catalogue
    std::vector<TSubgroup> subgroups;   // G first, then in the catalogue's list order
};

TSubgroups tSubgroups(const Tables& t, const SpaceGroupSource& db, int groupHall);

// The t-subgroup of G for the rotations `k` (a subgroup of G's point group, in G's basis).
SpaceGroup tSubgroupOf(const SpaceGroup& g, std::span<const ferroic::Mat3> k);

}  // namespace orv::space
