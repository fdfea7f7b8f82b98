/*
 * Builds the subgroups of a space group that keep its whole lattice, one for each entry of the
 * catalogue's subgroup list, and sorts them into conjugacy classes. tSubgroups first orients the
 * point group in the catalogue; the basis change found there carries each listed subgroup back
 * into G's basis, where tSubgroupOf picks the matching operations and the result is identified.
 */
#include "analysis/t_subgroups.hpp"

#include <algorithm>

#include "analysis/analysis_error.hpp"
#include "analysis/point_group_orientation.hpp"

namespace orv::space {

SpaceGroup tSubgroupOf(const SpaceGroup& g, std::span<const ferroic::Mat3> k) {
    SpaceGroup h;
    h.lattice = g.lattice;
    for (const AffineOperation& w : g.operations)
        if (std::find(k.begin(), k.end(), w.rotation) != k.end()) h.operations.push_back(w);
    // Equal counts require one operation of g for each rotation in k, so a rotation missing from g
    // is reported here.
    if (h.operations.size() != k.size()) fail(ErrorKind::Data, "a subgroup of the point group with rotations G lacks");
    return h;
}

namespace {

// The conjugates g K g^-1 of a subgroup of the catalogue's G, g in G.
std::vector<ElementSet> conjugatesOf(const Tables& t, PointGroupNo g, ElementSet k) {
    // The list holds k itself, from x = 1, and has a single entry when k is normal in G.
    const Family f = t.family(g);
    std::vector<ElementSet> out;
    for (ElementNo x : t.elements(g)) {
        ElementSet c;
        for (ElementNo e : k) c.insert(t.product(f, t.product(f, x, e), t.inverse(f, x)));
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
    return out;
}

}  // namespace

TSubgroups tSubgroups(const Tables& t, const SpaceGroupSource& db, int groupHall) {
    TSubgroups out;
    out.groupHall = groupHall;
    const SpaceGroup g = spaceGroupOf(db.setting(groupHall));
    const std::vector<ferroic::Mat3> rotations = g.rotations();
    const PointGroupOrientation o = catalogueOrientation(t, rotations);
    out.pointGroup = o.group;
    out.pointBasisChange = o.basisChange;

    TSubgroup whole;
    whole.isG = true;
    whole.elements = t.elements(o.group);
    whole.setting = identifySpaceGroup(db, g);
    out.subgroups.push_back(whole);

    std::vector<std::vector<ElementSet>> classMembers;
    for (int k = 1; k <= t.listCount(o.group); ++k) {
        TSubgroup s;
        s.position = ListPosition{k};
        s.elements = t.elements(o.family, t.listed(o.group, s.position));
        s.index = whole.elements.size() / s.elements.size();
        std::vector<ferroic::Mat3> kRotations;
        // tSubgroupOf compares matrices exactly, so the catalogue's elements must first be written
        // in G's basis.
        for (ElementNo e : s.elements) kRotations.push_back(matrixOf(o.family, e, o.basisChange));
        s.setting = identifySpaceGroup(db, tSubgroupOf(g, kRotations));
        // Its class: the first earlier subgroup it is conjugate to, else a new one.
        s.firstOfClass = true;
        for (std::size_t c = 0; c < classMembers.size(); ++c) {
            if (std::find(classMembers[c].begin(), classMembers[c].end(), s.elements) != classMembers[c].end()) {
                // Class 1 is G itself, so entry c of classMembers is class c + 2. A new class gets
                // the same number below: after the first push_back the size is 1 and the class is
                // 2.
                s.conjugacyClass = static_cast<int>(c) + 2;
                s.firstOfClass = false;
                break;
            }
        }
        if (s.firstOfClass) {
            classMembers.push_back(conjugatesOf(t, o.group, s.elements));
            s.conjugacyClass = static_cast<int>(classMembers.size()) + 1;
        }
        out.subgroups.push_back(std::move(s));
    }
    return out;
}

}  // namespace orv::space
