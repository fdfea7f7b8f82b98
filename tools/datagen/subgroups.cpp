// Every subgroup of a family by closure, its point-group type and its oriented symbols.
#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "tools/datagen/datagen.hpp"

namespace orv::datagen {

// Number of subgroups of each point-group type in m-3m and in 6/mmm (textbook counts),
// a check on the closure and on the classification.
const int kCubicTypeCounts[33] = {0, 1, 1, 9, 9, 9, 4, 12, 4, 3, 3, 3, 3, 3, 6, 3,
                                  4, 4, 4, 4, 4, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1};
// Indexed by point-group number, slot 0 unused. The entries add up to the 54 subgroups that
// buildSubgroups expects; the tetragonal types 9 to 15 and the cubic types 28 to 32 are zero here.
const int kHexTypeCounts[33] = {0, 1, 1, 7, 7, 7, 3, 9, 3, 0, 0, 0, 0, 0, 0, 0,
                                1, 1, 2, 2, 2, 1, 1, 1, 1, 1, 2, 1, 0, 0, 0, 0, 0};

// ---------------------------------------------------------------------------------------
// Subgroups

std::uint64_t bit(int e) { return std::uint64_t{1} << (e - 1); }

// Returns the smallest subgroup containing the elements in mask, where bit e - 1 stands for
// element e. Closing under products is enough, because in a finite group the powers of an element
// include its inverse. Needs f.mulTab.
std::uint64_t closure(const Family& f, std::uint64_t mask) {
    // Adding the identity makes an empty mask give the trivial group.
    mask |= bit(1);
    for (;;) {
        // Products are gathered in a copy, and passes repeat until one adds nothing. From 4z the
        // first pass adds 2z, the second adds 4z^3 and the third changes nothing. The mask only
        // grows, so the loop ends.
        std::uint64_t next = mask;
        for (int a = 1; a <= f.size; ++a) {
            if (!(mask & bit(a))) continue;
            for (int b = 1; b <= f.size; ++b) {
                if (mask & bit(b)) next |= bit(f.mulTab[a][b]);
            }
        }
        if (next == mask) return mask;
        mask = next;
    }
}

// What a subgroup has along each direction.
struct Elements {
    int order = 0;
    bool inversion = false;
    bool proper = true;      // no improper operation
    int maxRotation = 1;     // highest order of a proper rotation
    int threeFolds = 0;      // number of proper rotations of order 3
    std::vector<int> rot;    // per direction: highest order of a proper rotation along it
    std::vector<int> roto;   // per direction: highest n of a rotoinversion -n (n >= 3)
    std::vector<bool> two;   // per direction: a 2-fold rotation along it
    std::vector<bool> mirror;  // per direction: a mirror with that normal
};

Elements survey(const Family& f, const std::vector<int>& elements) {
    Elements s;
    // Directions with no axis keep 1 in rot and 0 in roto, both below the threshold of 3 that
    // mainAxis uses.
    s.rot.assign(f.dirs.size(), 1);
    s.roto.assign(f.dirs.size(), 0);
    s.two.assign(f.dirs.size(), false);
    s.mirror.assign(f.dirs.size(), false);
    s.order = static_cast<int>(elements.size());
    for (int e : elements) {
        const Operation& op = f.ops[e - 1];
        if (op.det == 1) {
            s.maxRotation = std::max(s.maxRotation, op.order);
            // Counts rotations, not axes. Each 3-fold axis brings two of them, so the value 8 that
            // classify looks for means four axes.
            if (op.order == 3) ++s.threeFolds;
            // Records the half turn as an element of its own, so a 4-fold axis along z gives both
            // two[z] and rot[z] = 4.
            if (op.order == 2) s.two[op.dir] = true;
            if (op.order >= 2) s.rot[op.dir] = std::max(s.rot[op.dir], op.order);
        } else {
            // For improper operations, order is that of the proper part: 1 is the inversion, 2 a
            // mirror, and 3 or more the n of -n.
            s.proper = false;
            if (op.order == 1) s.inversion = true;
            if (op.order == 2) s.mirror[op.dir] = true;
            if (op.order >= 3) s.roto[op.dir] = std::max(s.roto[op.dir], op.order);
        }
    }
    return s;
}

// Point-group type (International Tables number) from the kinds of the elements.
int classify(const Elements& s, const std::string& label) {
    const bool minus4 = std::count(s.roto.begin(), s.roto.end(), 4) > 0;
    const bool minus6 = std::count(s.roto.begin(), s.roto.end(), 6) > 0;
    // The order of the group narrows the choice, and the kinds of elements decide the rest. Within
    // a case the tests depend on their sequence.
    switch (s.order) {
        case 1: return 1;
        case 2: return s.inversion ? 2 : s.proper ? 3 : 4;
        case 3: return 16;
        case 4:
            if (s.maxRotation == 4) return 9;
            // Must come before the next line. The group of -4z holds 1, 2z, -4z and -4z^3, with
            // neither an inversion nor only rotations, and would otherwise be taken for mm2.
            if (minus4) return 10;
            return s.inversion ? 5 : s.proper ? 6 : 7;
        case 6:
            if (s.maxRotation == 6) return 21;
            // As with -4 above, the group -6 has a mirror but no inversion and would otherwise be
            // returned as 3m.
            if (minus6) return 22;
            return s.inversion ? 17 : s.proper ? 18 : 19;
        case 8:
            if (s.inversion) return s.maxRotation == 4 ? 11 : 8;
            if (s.proper) return 12;
            return s.maxRotation == 4 ? 13 : 14;
        case 12:
            // Must be tested first: 23 contains only rotations and would otherwise be returned as
            // 622.
            if (s.threeFolds == 8) return 28;
            if (s.inversion) return s.maxRotation == 6 ? 23 : 20;
            if (s.proper) return 24;
            return s.maxRotation == 6 ? 25 : 26;
        case 16: return 15;
        case 24:
            // Four 3-fold axes mark the cubic types m-3, 432 and -43m. Without them, order 24
            // means 6/mmm.
            if (s.threeFolds == 8) return s.inversion ? 29 : s.proper ? 30 : 31;
            return 27;
        case 48: return 32;
        default: fail(label + ": a subgroup of impossible order");
    }
}

// One written position of an oriented International symbol.
struct Position {
    int dir;
    std::string text;
};

// A mirror takes precedence over a 2-fold axis along the same direction. This is why 4/mmm about z
// reads "4z/mz mx mxy" although it also has 2x and 2xy.
std::string sideSymbol(const Family& f, const Elements& s, int d, const std::string& label) {
    if (s.mirror[d]) return "m" + f.dirs[d].name;
    check(s.two[d], label + ": position " + f.dirs[d].name + " carries neither 2 nor m");
    return "2" + f.dirs[d].name;
}

int dirIndex(const Family& f, const std::string& name) {
    for (std::size_t i = 0; i < f.dirs.size(); ++i)
        if (f.dirs[i].name == name) return static_cast<int>(i);
    fail("unknown direction " + name);
}

// The one direction along which the group has an axis of order >= 3 (proper or not).
int mainAxis(const Family& f, const Elements& s, const std::string& label) {
    int found = -1;
    for (std::size_t d = 0; d < f.dirs.size(); ++d) {
        // roto is needed as well as rot: along the axis of -4 the highest proper rotation is only
        // 2-fold.
        if (s.rot[d] >= 3 || s.roto[d] >= 3) {
            check(found < 0, label + ": more than one main axis");
            found = static_cast<int>(d);
        }
    }
    check(found >= 0, label + ": no main axis");
    return found;
}

// Used for types 2, m and 2/m, where exactly one direction may be marked. None or several ends the
// program.
int onlyDirection(const std::vector<bool>& has, const std::string& label) {
    int found = -1;
    for (std::size_t d = 0; d < has.size(); ++d) {
        if (has[d]) {
            check(found < 0, label + ": more than one direction where one is expected");
            found = static_cast<int>(d);
        }
    }
    check(found >= 0, label + ": no direction where one is expected");
    return found;
}

void nameSubgroup(const Family& f, Subgroup& g) {
    // The label lists the elements by International symbol, for example "cubic subgroup {1,2z}",
    // so the operations must already have their symbols.
    const std::string label = f.name + " subgroup {" + [&] {
        std::string s;
        for (int e : g.elements) s += (s.empty() ? "" : ",") + f.ops[e - 1].intl;
        return s;
    }() + "}";
    const Elements s = survey(f, g.elements);
    g.type = classify(s, label);
    const PointGroup& pg = kPointGroups[g.type];
    check(f.hex || g.type < 21 || g.type > 27, label + ": a hexagonal type in the cubic family");

    std::vector<Position> pos;  // the written positions, in writing order
    int principal = -1;         // index into pos
    auto dn = [&](int d) { return f.dirs[d].name; };

    switch (g.type) {
        // Each of these types occurs at most once in a family, so the bare symbol is already
        // unique. principal and second stay at -1, since no direction is chosen.
        case 1: case 2: case 28: case 29: case 30: case 31: case 32:
            g.intl = pg.hm;
            g.schoen = pg.schoen;
            return;
        case 3: {
            int d = onlyDirection(s.two, label);
            pos = {{d, "2" + dn(d)}};
            break;
        }
        case 4: {
            int d = onlyDirection(s.mirror, label);
            pos = {{d, "m" + dn(d)}};
            break;
        }
        case 5: {
            int d = onlyDirection(s.two, label);
            check(s.mirror[d], label + ": 2/m without the mirror normal to its axis");
            pos = {{d, "2" + dn(d) + "/m" + dn(d)}};
            break;
        }
        case 6: case 7: case 8: {
            // Filled in increasing index, so it is in canonical order; the tests on frame[0] and
            // frame[1] below depend on that. In mm2 the three entries are two mirror normals and
            // one 2-fold axis.
            std::vector<int> frame;
            for (std::size_t d = 0; d < f.dirs.size(); ++d)
                if (s.two[d] || s.mirror[d]) frame.push_back(static_cast<int>(d));
            check(frame.size() == 3, label + ": orthorhombic without three directions");
            std::vector<int> order;
            if (f.hex) {
                // An x-type, the y-type perpendicular to it, and z.
                int xt = -1, yt = -1;
                for (int d : frame) {
                    const std::string& n = dn(d);
                    // The first letter separates the kinds, so x, x' and x'' all count as x-type.
                    if (n[0] == 'x') xt = d;
                    if (n[0] == 'y') yt = d;
                }
                check(xt >= 0 && yt >= 0 && frame[0] == dirIndex(f, "z"),
                      label + ": hexagonal orthorhombic frame not x-type, y-type, z");
                order = {xt, yt, dirIndex(f, "z")};
            } else if (frame == std::vector<int>{dirIndex(f, "z"), dirIndex(f, "x"), dirIndex(f, "y")}) {
                // The frame arrives as z, x, y, but the symbol is written x, y, z, as in "mx my
                // 2z".
                order = {dirIndex(f, "x"), dirIndex(f, "y"), dirIndex(f, "z")};
            } else {
                // One coordinate axis and two face diagonals: the diagonals first.
                check(frame[0] <= dirIndex(f, "y") && frame[1] > dirIndex(f, "y"),
                      label + ": orthorhombic frame of an unexpected kind");
                // z has a lower index than the diagonals and so stands first in the frame. The
                // frame z, xy, x-y is written xy, x-y, z, giving for example "mxy mx-y 2z".
                order = {frame[1], frame[2], frame[0]};
            }
            for (int a = 0; a < 3; ++a)
                for (int b = a + 1; b < 3; ++b)
                    check(perpendicular(f, order[a], order[b]), label + ": frame not perpendicular");
            for (int d : order) pos.push_back({d, sideSymbol(f, s, d, label)});
            break;
        }
        case 9: case 10: case 11: case 12: case 13: case 14: case 15: {
            int a = mainAxis(f, s, label);
            const std::string an = dn(a);
            std::string head = (g.type == 10 || g.type == 14 ? "-4" : "4") + an;
            if (g.type == 11 || g.type == 15) head += "/m" + an;
            pos = {{a, head}};
            if (g.type >= 12) {
                // Secondary and tertiary directions: the z-standard (z; x; xy) turned cyclically.
                std::string sec, ter;
                // Each step z to x to y advances all three names alike, so (z; x; xy) becomes (x;
                // y; yz) and then (y; z; zx). Keeping the two side positions apart matters for
                // -42m: "-4z 2x mxy" and "-4z mx 2xy" are different groups.
                if (an == "z") sec = "x", ter = "xy";
                else if (an == "x") sec = "y", ter = "yz";
                else if (an == "y") sec = "z", ter = "zx";
                else fail(label + ": tetragonal axis not along x, y or z");
                for (const std::string& n : {sec, ter}) {
                    int d = dirIndex(f, n);
                    pos.push_back({d, sideSymbol(f, s, d, label)});
                }
            }
            break;
        }
        case 16: case 17: case 18: case 19: case 20: {
            int a = mainAxis(f, s, label);
            pos = {{a, (g.type == 17 || g.type == 20 ? "-3" : "3") + dn(a)}};
            if (g.type >= 18) {
                // The first direction (canonical order) perpendicular to the axis that carries
                // a 2-fold axis or a mirror normal.
                int d = -1;
                // Stops at the first match. For the axis p = [111], xy is not perpendicular but
                // x-y is, giving "3p 2x-y"; for r = [1-1-1], xy itself is perpendicular, giving
                // "-3r mxy".
                for (std::size_t c = 0; c < f.dirs.size() && d < 0; ++c)
                    if (perpendicular(f, a, static_cast<int>(c)) && (s.two[c] || s.mirror[c]))
                        d = static_cast<int>(c);
                check(d >= 0, label + ": trigonal group without a side direction");
                pos.push_back({d, sideSymbol(f, s, d, label)});
            }
            break;
        }
        case 21: case 22: case 23: case 24: case 25: case 26: case 27: {
            int a = mainAxis(f, s, label);
            check(dn(a) == "z", label + ": hexagonal axis not along z");
            std::string head = (g.type == 22 || g.type == 26 ? "-6" : "6") + dn(a);
            if (g.type == 23 || g.type == 27) head += "/mz";
            pos = {{a, head}};
            if (g.type >= 24) {
                // x is written before y, so the two groups of type -6m2 read "-6z mx 2y" and "-6z
                // 2x my".
                for (const char* n : {"x", "y"}) {
                    int d = dirIndex(f, n);
                    pos.push_back({d, sideSymbol(f, s, d, label)});
                }
            }
            break;
        }
        default: fail(label + ": unhandled type");
    }

    // The written symbol.
    g.intl.clear();
    for (const Position& p : pos) g.intl += (g.intl.empty() ? "" : " ") + p.text;

    // Principal direction: the 2-fold axis for C2, C2h and C2v, the mirror normal for Cs,
    // the direction written last for D2 and D2h, the n-fold axis otherwise.
    switch (g.type) {
        case 3: case 4: case 5: principal = 0; break;
        case 6: case 8: principal = 2; break;
        case 7:
            // The 2-fold axis of mm2 may stand in any of the three positions. In "2x my mz" it is
            // the first, in "mxy mx-y 2z" the last.
            for (std::size_t i = 0; i < pos.size(); ++i)
                if (s.two[pos[i].dir] && !s.mirror[pos[i].dir]) principal = static_cast<int>(i);
            break;
        default: principal = 0; break;
    }
    check(principal >= 0, label + ": no principal direction");
    g.principal = pos[principal].dir;
    g.schoen = std::string(pg.schoen) + "(" + dn(g.principal);
    if (pos.size() > 1) {
        // The first written position other than the principal one that has a 2-fold axis,
        // or failing that the first written position other than the principal one.
        int second = -1;
        // Two searches in order of preference. For "-4z mx 2xy", x has only a mirror, so the
        // 2-fold along xy is chosen and the symbol is D2d(z,xy). "4z mx mxy" has no 2-fold axis at
        // the side, so the next loop takes x and gives C4v(z,x).
        for (std::size_t i = 0; i < pos.size() && second < 0; ++i)
            if (static_cast<int>(i) != principal && s.two[pos[i].dir]) second = pos[i].dir;
        for (std::size_t i = 0; i < pos.size() && second < 0; ++i)
            if (static_cast<int>(i) != principal) second = pos[i].dir;
        g.second = second;
        g.schoen += "," + dn(second);
    }
    g.schoen += ")";
}

// The point-group symbol read off an oriented symbol by dropping the directions.
std::string stripDirections(const std::string& oriented) {
    std::string out;
    std::istringstream in(oriented);
    std::string tok;
    while (in >> tok) {
        if (tok == "1" || tok == "-1") {
            out += tok;
            continue;
        }
        if (tok[0] == '-') out += '-';
        // Keeps the one character after the optional sign, which is the digit or the m. "4z/mz mx
        // mxy" becomes "4/m", "m", "m", read together as "4/mmm", and "-4z mx 2xy" becomes "-4m2".
        out += tok[tok[0] == '-' ? 1 : 0];
        if (tok.find('/') != std::string::npos) out += "/m";
    }
    return out;
}

void buildSubgroups(Family& f) {
    // Starts from the trivial group and extends each subgroup found by one more element. No
    // subgroup is missed, since any of them can be built up by adding its own elements one at a
    // time, closing after each.
    std::set<std::uint64_t> found{closure(f, 0)};
    std::vector<std::uint64_t> work(found.begin(), found.end());
    while (!work.empty()) {
        std::uint64_t h = work.back();
        work.pop_back();
        for (int e = 1; e <= f.size; ++e) {
            if (h & bit(e)) continue;
            std::uint64_t k = closure(f, h | bit(e));
            // insert reports whether the mask is new, so a subgroup reached by several routes is
            // queued only once and the work runs out.
            if (found.insert(k).second) work.push_back(k);
        }
    }
    // Both totals include the trivial group and the family itself.
    const std::size_t expected = f.hex ? 54 : 98;
    check(found.size() == expected, f.name + ": " + std::to_string(found.size()) +
                                        " subgroups instead of " + std::to_string(expected));
    int typeCount[33] = {};
    // The set yields masks in numerical order, which becomes the order of f.all. The published
    // numbering comes from f.proper, sorted below.
    for (std::uint64_t mask : found) {
        Subgroup g;
        g.mask = mask;
        for (int e = 1; e <= f.size; ++e)
            if (mask & bit(e)) g.elements.push_back(e);
        nameSubgroup(f, g);
        ++typeCount[g.type];
        f.all.push_back(g);
    }
    for (int t = 1; t <= 32; ++t) {
        int want = f.hex ? kHexTypeCounts[t] : kCubicTypeCounts[t];
        check(typeCount[t] == want, f.name + ": " + std::to_string(typeCount[t]) +
                                        " subgroups of type " + kPointGroups[t].hm + ", expected " +
                                        std::to_string(want));
    }
    // Family list: the proper subgroups by decreasing order, then type, then principal and
    // second direction in canonical order; the trivial group last.
    for (const Subgroup& g : f.all)
        if (static_cast<int>(g.elements.size()) < f.size) f.proper.push_back(g);
    // The negated size puts large groups first. Types without a direction carry -1. The trivial
    // group has the largest first component, -1, and so ends up last.
    auto key = [](const Subgroup& g) {
        return std::make_tuple(-static_cast<int>(g.elements.size()), g.type, g.principal, g.second);
    };
    std::sort(f.proper.begin(), f.proper.end(),
              [&](const Subgroup& a, const Subgroup& b) { return key(a) < key(b); });
    // The sort does not keep the order of equal keys, and positions become subgroup numbers in the
    // data files. Equal keys would leave that numbering undefined, so they stop the run.
    for (std::size_t i = 1; i < f.proper.size(); ++i)
        check(key(f.proper[i - 1]) != key(f.proper[i]),
              f.name + ": two subgroups tie in the list order: " + f.proper[i].intl);
    check(f.proper.back().elements.size() == 1, f.name + ": the list does not end with 1");
    std::set<std::string> intl, schoen;
    for (const Subgroup& g : f.all) {
        // Uniqueness across f.all is what allows findByIntl to return the first match.
        check(intl.insert(g.intl).second, f.name + ": International symbol used twice: " + g.intl);
        check(schoen.insert(g.schoen).second, f.name + ": Schoenflies symbol used twice: " + g.schoen);
        // 16 is the field width writeDataFiles uses for subgroup symbols; the two must change
        // together.
        check(g.intl.size() <= 16 && g.schoen.size() <= 16, "symbol longer than 16: " + g.intl);
        if (g.type != 1 && g.type != 2 && g.type < 28) {
            // Without its subscripts the symbol is the short symbol of its type, in one of
            // the settings of that type.
            const std::string plain = stripDirections(g.intl);
            const std::string hm = kPointGroups[g.type].hm;
            // The order of positions can differ from the short symbol without changing the type:
            // "2x my mz" reads 2mm, a setting of mm2.
            const bool otherSetting = (hm == "mm2" && (plain == "m2m" || plain == "2mm")) ||
                                      (hm == "-42m" && plain == "-4m2") ||
                                      (hm == "-6m2" && plain == "-62m");
            check(plain == hm || otherSetting, g.intl + " does not read as " + hm);
        }
    }
}

// Matches the exact text, blanks included. The reference points into f.all and is valid only while
// that vector stays unchanged.
const Subgroup& findByIntl(const Family& f, const std::string& sym) {
    for (const Subgroup& g : f.all)
        if (g.intl == sym) return g;
    fail(f.name + ": no subgroup " + sym);
}

// The worked examples of the notation, each a (International, Schoenflies) pair, or a
// symbol in one notation alone (the other left empty).
void checkExamples(const Family& cub, const Family& hex) {
    const char* const cubic[][2] = {
        {"2zx", "C2(zx)"}, {"mz", "Cs(z)"}, {"2x-y/mx-y", "C2h(x-y)"}, {"4x", "C4(x)"},
        {"-4z", "S4(z)"}, {"-3p", "C3i(p)"}, {"4z mx mxy", "C4v(z,x)"},
        {"4x/mx my myz", "D4h(x,y)"}, {"-4z 2x mxy", "D2d(z,x)"}, {"-4z mx 2xy", "D2d(z,xy)"},
        {"3p 2x-y", "D3(p,x-y)"}, {"mxy mx-y 2z", "C2v(z,xy)"}, {"2yz 2y-z 2x", "D2(x,yz)"},
        {"-4y", ""}, {"3q", ""}, {"2xy 2x-y 2z", ""}, {"2yz my-z mx", ""}, {"mx my 2z", ""},
        {"2x my mz", ""}, {"-4y mz 2zx", ""}, {"4z 2x 2xy", ""}, {"-3r mxy", ""},
        {"23", "T"}, {"m-3", "Th"}, {"432", "O"}, {"-43m", "Td"}, {"1", "C1"}, {"-1", "Ci"},
    };
    const char* const hexagonal[][2] = {
        {"3z my", "C3v(z,y)"}, {"-6z mx 2y", "D3h(z,y)"}, {"6z/mz", ""}, {"mx' my' mz", ""},
        {"3z mx", ""}, {"6z 2x 2y", ""}, {"6z mx my", ""}, {"-6z 2x my", ""},
        {"6z/mz mx my", ""},
    };
    // The length is passed separately because the array decays to a pointer in the call.
    auto run = [](const Family& f, const char* const (*list)[2], std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            // The lookup is a test in itself, since findByIntl ends the program if no subgroup has
            // this symbol. Entries given in one notation alone therefore still check something.
            const Subgroup& g = findByIntl(f, list[i][0]);
            if (*list[i][1]) {
                check(g.schoen == list[i][1], f.name + ": " + g.intl + " is " + g.schoen +
                                                  ", the notation's example says " + list[i][1]);
            }
        }
    };
    run(cub, cubic, std::size(cubic));
    run(hex, hexagonal, std::size(hexagonal));
}

}  // namespace orv::datagen
