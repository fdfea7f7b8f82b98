// The magnetic point groups: every subgroup of G1' found once (against an enumeration of the
// subgroup lattice that knows nothing of ordinary, grey and black-white), their classes and
// species, the 122 types with their numbers and symbols, and the tensors each type admits.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "analysis/magnetic_ferroic.hpp"
#include "analysis/magnetic_point_groups.hpp"
#include "analysis/magnetic_types.hpp"
#include "analysis/oriented_symbol.hpp"
#include "frontend/magnetic_lookup.hpp"
#include "tests/support/scripted.hpp"

namespace orv {
namespace {

const Tables& tables() { return testing::shippedTables(); }

// The subgroup of G1' with this oriented symbol; elements empty when none.
MagneticSubgroup bySymbol(PointGroupNo g, std::string_view symbol) {
    const frontend::MagneticChoice c = frontend::magneticSubgroupsNamed(tables(), g, symbol);
    if (c.by != frontend::MagneticChoice::By::Oriented) return {};
    return magneticSubgroups(tables(), g)[static_cast<std::size_t>(c.positions.front().value() - 1)];
}

MagneticSet closure(Family f, std::vector<MagneticElement> gens) {
    MagneticSet s;
    std::vector<MagneticElement> todo{MagneticElement{ElementNo{1}, 1}};
    s.insert(todo.front());
    for (std::size_t k = 0; k < todo.size(); ++k)
        for (MagneticElement g : gens) {
            const MagneticElement y{tables().product(f, todo[k].e, g.e),
                                    static_cast<std::int8_t>(todo[k].theta * g.theta)};
            if (s.contains(y)) continue;
            s.insert(y);
            todo.push_back(y);
        }
    return s;
}

// Every subgroup of G1', reached from the trivial group by adding one element at a time.
std::set<MagneticSet> latticeOf(PointGroupNo g) {
    const Family f = tables().family(g);
    const MagneticSet all = greyGroup(tables(), g);
    std::map<MagneticSet, std::vector<MagneticElement>> found{{closure(f, {}), {}}};
    std::vector<MagneticSet> todo{found.begin()->first};
    for (std::size_t k = 0; k < todo.size(); ++k) {
        const std::vector<MagneticElement> gens = found[todo[k]];
        for (MagneticElement x : all - todo[k]) {
            std::vector<MagneticElement> more = gens;
            more.push_back(x);
            const MagneticSet s = closure(f, more);
            if (found.emplace(s, more).second) todo.push_back(s);
        }
    }
    std::set<MagneticSet> out;
    for (const auto& [s, gens] : found) out.insert(s);
    return out;
}

TEST(MagneticSubgroups, EveryProperSubgroupOfTheGreyGroupOnce_1690InAll) {
    int total = 0;
    std::map<MagneticKind, int> kinds;
    for (int gi = 1; gi <= kPointGroups; ++gi) {
        const PointGroupNo g{gi};
        const std::vector<MagneticSubgroup> list = magneticSubgroups(tables(), g);
        std::set<MagneticSet> listed;
        for (const MagneticSubgroup& s : list) {
            EXPECT_TRUE(listed.insert(s.elements).second) << "G " << gi << " lists a subgroup twice";
            EXPECT_EQ(magneticSubgroup(tables(), g, s.elements), s) << "G " << gi;
            ++kinds[s.kind];
        }
        std::set<MagneticSet> lattice = latticeOf(g);
        lattice.erase(greyGroup(tables(), g));
        EXPECT_EQ(listed, lattice) << "G " << gi;
        total += static_cast<int>(list.size());
    }
    EXPECT_EQ(total, 1690);
    // 433 + 32 ordinary (G itself is a proper subgroup of G1'), 433 grey, the rest black-white.
    EXPECT_EQ(kinds[MagneticKind::Ordinary], 465);
    EXPECT_EQ(kinds[MagneticKind::Grey], 433);
    EXPECT_EQ(kinds[MagneticKind::BlackWhite], 792);
}

TEST(MagneticSubgroups, Classes938AndSpecies774WithOnly11F1OutsideAizu) {
    int classes = 0;
    for (int gi = 1; gi <= kPointGroups; ++gi) {
        const std::vector<MagneticSubgroup> list = magneticSubgroups(tables(), PointGroupNo{gi});
        const std::vector<int> first = firstConjugates(tables(), PointGroupNo{gi}, list);
        for (std::size_t k = 0; k < first.size(); ++k) classes += first[k] == static_cast<int>(k);
    }
    EXPECT_EQ(classes, 938);

    const MagneticSpeciesTable species = magneticSpeciesTable(tables());
    ASSERT_EQ(species.species.size(), 774u);
    std::set<std::string> symbols;
    for (std::size_t k = 0; k < species.species.size(); ++k) {
        const MagneticSpecies& s = species.species[k];
        EXPECT_EQ(s.number, static_cast<int>(k) + 1);
        EXPECT_TRUE(symbols.insert(s.symbol).second) << s.symbol << " names two species";
        EXPECT_EQ(s.aizu, s.symbol != "11'F1") << s.symbol;
    }
    // Numbered by first appearance: every descent's species is that of the first of its class.
    int last = 0;
    for (int gi = 1; gi <= kPointGroups; ++gi) {
        const PointGroupNo g{gi};
        const int n = static_cast<int>(magneticSubgroups(tables(), g).size());
        for (int k = 1; k <= n; ++k) {
            const MagneticListPosition p{k};
            if (species.firstOfSpecies(g, p)) {
                EXPECT_EQ(species.of(g, p).number, ++last);
            }
            EXPECT_EQ(species.of(g, p).number,
                      species.of(g, species.firsts[gi][static_cast<std::size_t>(k - 1)]).number);
        }
    }
}

TEST(MagneticSubgroups, SpeciesMergedByTheNormaliserOnly) {
    const MagneticSpeciesTable species = magneticSpeciesTable(tables());
    auto of = [&](int gi, std::string_view symbol) {
        const PointGroupNo g{gi};
        const std::vector<MagneticSubgroup> list = magneticSubgroups(tables(), g);
        for (std::size_t k = 0; k < list.size(); ++k)
            if (magneticSymbol(tables(), g, list[k], Notation::International) == symbol)
                return species.of(g, MagneticListPosition{static_cast<int>(k) + 1}).number;
        ADD_FAILURE() << symbol << " is no subgroup of the grey group of " << gi;
        return 0;
    };
    // The 45-degree rotation about z (outside m-3m) relates the two orientations in 4/mmm.
    EXPECT_EQ(of(15, "4'z/mz m'x mxy"), of(15, "4'z/mz mx m'xy"));
    EXPECT_EQ(of(15, "m'x m'y mz"), of(15, "m'xy m'x-y mz"));
    // The 30-degree one in 6/mmm.
    EXPECT_EQ(of(27, "6'z/m'z mx m'y"), of(27, "6'z/m'z m'x my"));
    // No orthogonal map of m-3m onto itself takes 4/mmm's mirrors mx onto mxy.
    EXPECT_NE(of(32, "4'z/mz m'x mxy"), of(32, "4'z/mz mx m'xy"));
    // Time reversal is not a symmetry that any transformation of space removes.
    EXPECT_NE(of(32, "4z/mz mx mxy"), of(32, "4z/mz m'x m'xy"));
}

TEST(OrientedSymbol, MagneticSubgroupsPrimedAsTheTypeSymbolsGreyOnesWithOneTimeReversal) {
    // The site-symmetry form of the point groups (trailing dots dropped) with a prime after
    // each kind that occurs only with 1', worked by hand from the oriented symbols: in m-3m
    // -4'z 2x m'xy is ITA's -42.m with -4 and the diagonal mirrors primed; on the cube axes'
    // place the primed come first among one kind, as in the type symbols m'm2', m'mm, 2'2'2;
    // K = G is written by G's short symbol, its primes as the type symbol has them.
    struct Case {
        int g;
        std::string_view oriented;
        std::string_view symbol;
    };
    const Case cases[] = {
        {32, "-4'z 2x m'xy", "-4'2.m'"},   {32, "-4'z m'x 2xy", "-4'm'.2"},     {32, "-4z mx 2xy", "-4m.2"},
        {32, "4'z/mz mx m'xy", "4'/mm.m'"}, {32, "4'z/mz m'x mxy", "4'/mm'.m"},  {32, "m'x m'y mz", "m'm'm"},
        {32, "mx my m'z", "m'mm"},          {32, "mxy m'x-y m'z", "m'.m'm"},     {32, "2xy mx-y mz1'", "m.m21'"},
        {32, "2'xy m'x-y mz", "m.m'2'"},    {32, "mx m'y 2'z", "m'm2'"},         {32, "3p m'x-y", ".3m'"},
        {32, "2'xy/m'xy", "..2'/m'"},       {32, "2'x 2'y 2z", "2'2'2"},         {32, "m'-3'm'", "m'-3'm'"},
        {32, "m-3m'", "m-3m'"},             {32, "m'-3'm", "m'-3'm"},            {32, "4'32'", "4'32'"},
        {32, "-1'", "-1'"},                 {32, "-11'", "-11'"},                {32, "11'", "11'"},
        {15, "2'x 2'y 2z", "22'2'"},        {15, "mx my 2z1'", "2mm1'"},         {15, "2'x m'y mz", "m2'm'"},
        {15, "2'x my m'z", "m'2'm"},        {15, "2x1'", ".21'"},                {15, "m'x", ".m'"},
        {15, "2'z/m'z", "2'/m'"},           {15, "4'z/m'z m'x mxy", "4'/m'm'm"}, {27, "6'z/m'z mx m'y", "6'/m'mm'"},
        {27, "2'x'/mx'", ".2'/m"},          {26, "m'x 2'y mz", "mm'2'"},         {20, "-3'z m'x", "-3'm'"},
        {27, "-3z mx1'", "-3m1'"},          {8, "m'x m'y 2z", "m'm'2"},          {8, "2'x", "2'"},
        {2, "-1'", "-1'"},                  {2, "11'", "11'"},                   {2, "1", "1"},
    };
    for (const Case& c : cases) {
        const PointGroupNo g{c.g};
        const MagneticSubgroup s = bySymbol(g, c.oriented);
        ASSERT_FALSE(s.elements.empty()) << c.oriented;
        EXPECT_EQ(ferroic::orientedSymbol(tables().family(g), g, s.elements), c.symbol) << c.g << " > " << c.oriented;
    }
}

TEST(MagneticSpeciesSymbols, SharedOnesByTheOrientationOfFTheOthersByTheirType) {
    // Species of one G1' whose F are of one type are written with the F of their first
    // descent in G's symmetry directions; the grey ones as the point-group species of G > H
    // with 1' after G and after F.
    struct Case {
        int g;
        std::string_view oriented;
        std::string_view symbol;
    };
    const Case cases[] = {
        {32, "-4z 2x mxy", "m-3m1'F-42.m"},       {32, "-4z mx 2xy", "m-3m1'F-4m.2"},
        {32, "-4'z 2x m'xy", "m-3m1'F-4'2.m'"},   {32, "-4'z m'x 2xy", "m-3m1'F-4'm'.2"},
        {32, "4'z/mz mx m'xy", "m-3m1'F4'/mm.m'"}, {32, "4'z/mz m'x mxy", "m-3m1'F4'/mm'.m"},
        {32, "mx my mz1'", "m-3m1'Fmmm1'"},       {32, "mxy mx-y mz1'", "m-3m1'Fm.mm1'"},
        {32, "2xy1'", "m-3m1'F..21'"},            {32, "2z1'", "m-3m1'F21'"},
        {12, "2z1'", "4221'F21'"},                {12, "2x1'", "4221'F.21'"},
        {12, "2'x 2'y 2z", "4221'F22'2'"},        {12, "2x 2'y 2'z", "4221'F2'22'"},
        {15, "2'x m'y mz", "4/mmm1'Fm2'm'"},      {15, "2'x my m'z", "4/mmm1'Fm'2'm"},
        {15, "mx my 2z1'", "4/mmm1'F2mm1'"},      {26, "m'x 2'y mz", "-6m21'Fmm'2'"},
        {26, "mx 2'y m'z", "-6m21'Fm'm2'"},
        // Unshared: G1', "F" and F's type symbol.
        {32, "4z/mz m'x m'xy", "m-3m1'F4/mm'm'"}, {32, "4z mx mxy1'", "m-3m1'F4mm1'"},
        {20, "-3'z m'x", "-3m1'F-3'm'"},          {26, "m'x 2y m'z", "-6m21'Fm'm'2"},
        {2, "1", "-11'F1"},
    };
    const MagneticSpeciesTable species = magneticSpeciesTable(tables());
    for (const Case& c : cases) {
        const PointGroupNo g{c.g};
        const frontend::MagneticChoice m = frontend::magneticSubgroupsNamed(tables(), g, c.oriented);
        ASSERT_EQ(m.by, frontend::MagneticChoice::By::Oriented) << c.oriented;
        EXPECT_EQ(species.of(g, m.positions.front()).symbol, c.symbol) << c.g << " > " << c.oriented;
    }
}

TEST(MagneticTypes, TheNumbersOfMagCifAndTheOrderOfLitvinsTables) {
    const std::span<const MagneticType> types = magneticTypes();
    ASSERT_EQ(types.size(), 122u);
    auto symbol = [](const MagneticType& m) { return magneticTypeSymbol(tables(), m, Notation::International); };
    // The anchors.
    EXPECT_EQ(symbol(types[0]), "1");
    EXPECT_EQ(magneticTypeNumber(types[0]), "1.1.1");
    EXPECT_EQ(symbol(types[1]), "11'");
    EXPECT_EQ(magneticTypeNumber(types[1]), "1.2.2");
    EXPECT_EQ(symbol(types[26]), "m'm'm");
    EXPECT_EQ(magneticTypeNumber(types[26]), "8.4.27");
    EXPECT_EQ(symbol(types[58]), "4/m'm'm'");
    EXPECT_EQ(magneticTypeNumber(types[58]), "15.7.59");
    EXPECT_EQ(symbol(types[121]), "m'-3'm'");
    EXPECT_EQ(magneticTypeNumber(types[121]), "32.5.122");
    // Each point group: the ordinary, the grey, then its black-white types.
    const std::map<int, std::vector<std::string>> blackWhite = {
        {5, {"2'/m", "2/m'", "2'/m'"}},
        {8, {"m'mm", "m'm'm", "m'm'm'"}},
        {14, {"-4'2'm", "-4'2m'", "-42'm'"}},
        {15, {"4/m'mm", "4'/mm'm", "4'/m'm'm", "4/mm'm'", "4/m'm'm'"}},
        {16, {}},
        {26, {"-6'm'2", "-6'm2'", "-6m'2'"}},
        {27, {"6/m'mm", "6'/mmm'", "6'/m'mm'", "6/mm'm'", "6/m'm'm'"}},
        {28, {}},
        {32, {"m'-3'm", "m-3m'", "m'-3'm'"}},
    };
    int bw = 0;
    for (std::size_t k = 0; k < types.size(); ++k) {
        const MagneticType& m = types[k];
        EXPECT_EQ(m.number, static_cast<int>(k) + 1);
        if (k > 0) {
            EXPECT_GE(m.pointGroup, types[k - 1].pointGroup);
        }
        const std::string pg(trimmed(tables().symbol(Notation::International, m.pointGroup)));
        if (m.inPointGroup == 1) {
            EXPECT_EQ(symbol(m), pg);
        } else if (m.inPointGroup == 2) {
            EXPECT_EQ(symbol(m), pg + "1'");
        }
        if (m.kind != MagneticKind::BlackWhite) continue;
        ++bw;
        if (const auto it = blackWhite.find(m.pointGroup.value()); it != blackWhite.end()) {
            ASSERT_LE(static_cast<std::size_t>(m.inPointGroup - 2), it->second.size());
            EXPECT_EQ(symbol(m), it->second[static_cast<std::size_t>(m.inPointGroup - 3)]);
        }
    }
    EXPECT_EQ(bw, 58);
}

TEST(MagneticTypes, EachTypeSymbolIsThePrimedSymbolOfOneOfItsGroups) {
    // So no black-white type carries the H of another: the table pairs each symbol with the
    // type of the operations it leaves unprimed.
    for (const MagneticType& m : magneticTypes()) {
        const PointGroupNo g = m.pointGroup;
        const MagneticSubgroup r = representativeOf(tables(), m);
        EXPECT_EQ(magneticTypeOf(tables(), g, r).number, m.number);
        bool seen = false;
        for (const MagneticSubgroup& s : magneticSubgroups(tables(), g)) {
            if (!s.k.isG || magneticTypeOf(tables(), g, s).number != m.number) continue;
            seen = seen || withoutDirections(magneticSymbol(tables(), g, s, Notation::International)) ==
                               magneticTypeSymbol(tables(), m, Notation::International);
        }
        if (m.kind == MagneticKind::BlackWhite) {
            EXPECT_TRUE(seen) << magneticTypeSymbol(tables(), m, Notation::International);
            // The representative is such a group, so that its drawing follows its symbol.
            EXPECT_EQ(withoutDirections(magneticSymbol(tables(), g, r, Notation::International)),
                      magneticTypeSymbol(tables(), m, Notation::International));
        }
    }
    // By hand: the primed positions of the type symbol are those of the representative.
    const struct {
        const char* type;
        const char* oriented;
    } cases[] = {
        {"m'mm", "m'x my mz"},       {"m'm2'", "m'x my 2'z"},        {"2'2'2", "2'x 2'y 2z"},
        {"4'22'", "4'z 2x 2'xy"},    {"-4'2m'", "-4'z 2x m'xy"},     {"6'mm'", "6'z mx m'y"},
        {"4/m'mm", "4z/m'z mx mxy"}, {"-6'm'2", "-6'z m'x 2y"},      {"m'-3'm", "m'-3'm"},
    };
    for (const auto& c : cases) {
        const MagneticType* m = nullptr;
        for (const MagneticType& x : magneticTypes())
            if (magneticTypeSymbol(tables(), x, Notation::International) == c.type) m = &x;
        ASSERT_NE(m, nullptr) << c.type;
        EXPECT_EQ(magneticSymbol(tables(), m->pointGroup, representativeOf(tables(), *m), Notation::International),
                  c.oriented);
    }
}

TEST(MagneticTypes, OrientedSymbolsWithThePrimeAfterTheKind) {
    struct Case {
        int g;
        std::string_view international;
        std::string_view schoenflies;
        std::string_view type;
        std::string_view number;
        MagneticKind kind;
    };
    const Case cases[] = {
        {32, "4z/mz m'x m'xy", "D4h(z,x)(C4h(z))", "4/mm'm'", "15.6.58", MagneticKind::BlackWhite},
        {32, "4z/mz mx mxy1'", "D4h(z,x)1'", "4/mmm1'", "15.2.54", MagneticKind::Grey},
        {32, "m'x m'y mz", "D2h(z,x)(C2h(z))", "m'm'm", "8.4.27", MagneticKind::BlackWhite},
        {32, "m'-3'm'", "Oh(O)", "m'-3'm'", "32.5.122", MagneticKind::BlackWhite},
        {32, "m'-3'm", "Oh(Td)", "m'-3'm", "32.3.120", MagneticKind::BlackWhite},
        {27, "2'x'/mx'", "C2h(x')(Cs(x'))", "2'/m", "5.3.14", MagneticKind::BlackWhite},
        {27, "-6'z mx 2'y", "D3h(z,y)(C3v(z,x))", "-6'm2'", "26.4.98", MagneticKind::BlackWhite},
        {27, "6z/mz mx my", "D6h(z,x)", "6/mmm", "27.1.100", MagneticKind::Ordinary},
        {20, "-3'z m'x", "D3d(z,x)(D3(z,x))", "-3'm'", "20.5.75", MagneticKind::BlackWhite},
        {2, "-1'", "Ci(C1)", "-1'", "2.3.5", MagneticKind::BlackWhite},
        {2, "11'", "C11'", "11'", "1.2.2", MagneticKind::Grey},
        {2, "1", "C1", "1", "1.1.1", MagneticKind::Ordinary},
    };
    for (const Case& c : cases) {
        const PointGroupNo g{c.g};
        const MagneticSubgroup s = bySymbol(g, c.international);
        ASSERT_FALSE(s.elements.empty()) << c.international;
        EXPECT_EQ(s.kind, c.kind) << c.international;
        EXPECT_EQ(magneticSymbol(tables(), g, s, Notation::Schoenflies), c.schoenflies);
        const MagneticType& m = magneticTypeOf(tables(), g, s);
        EXPECT_EQ(magneticTypeSymbol(tables(), m, Notation::International), c.type) << c.international;
        EXPECT_EQ(magneticTypeNumber(m), c.number) << c.international;
    }
    EXPECT_EQ(greySymbol(tables(), PointGroupNo{32}, Notation::International), "m-3m1'");
    EXPECT_EQ(greySymbol(tables(), PointGroupNo{32}, Notation::Schoenflies), "Oh1'");
    EXPECT_TRUE(bySymbol(PointGroupNo{32}, "4z/mz m'x mxy").elements.empty()) << "mx and mxy are not one component";
}

TEST(MagneticLookup, OrientedSymbolsTypeSymbolsAndNumbers) {
    const PointGroupNo m3m{32};
    const std::vector<MagneticSubgroup> list = magneticSubgroups(tables(), m3m);
    auto symbols = [&](const frontend::MagneticChoice& c) {
        std::vector<std::string> out;
        for (MagneticListPosition p : c.positions)
            out.push_back(
                magneticSymbol(tables(), m3m, list[static_cast<std::size_t>(p.value() - 1)], Notation::International));
        return out;
    };
    // Every subgroup (every third, for time) is found by its own symbol and by its type.
    for (std::size_t k = 0; k < list.size(); k += 3) {
        const MagneticListPosition p{static_cast<int>(k) + 1};
        const frontend::MagneticChoice byName = frontend::magneticSubgroupsNamed(
            tables(), m3m, magneticSymbol(tables(), m3m, list[k], Notation::International));
        EXPECT_EQ(byName.by, frontend::MagneticChoice::By::Oriented);
        EXPECT_EQ(byName.positions, std::vector<MagneticListPosition>{p});
        const MagneticType& type = magneticTypeOf(tables(), m3m, list[k]);
        for (const std::string& name :
             {magneticTypeSymbol(tables(), type, Notation::International),
              magneticTypeSymbol(tables(), type, Notation::Schoenflies), magneticTypeNumber(type)}) {
            const frontend::MagneticChoice byType = frontend::magneticSubgroupsNamed(tables(), m3m, name);
            if (byType.by == frontend::MagneticChoice::By::Oriented) continue;  // a cubic symbol is both
            EXPECT_EQ(byType.by, frontend::MagneticChoice::By::Type) << name;
            EXPECT_NE(std::find(byType.positions.begin(), byType.positions.end(), p), byType.positions.end()) << name;
        }
    }
    // A type names each of its orientations: 4/mm'm' along z, x and y.
    EXPECT_EQ(symbols(frontend::magneticSubgroupsNamed(tables(), m3m, "4/mm'm'")),
              (std::vector<std::string>{"4z/mz m'x m'xy", "4x/mx m'y m'yz", "4y/my m'z m'zx"}));
    EXPECT_EQ(symbols(frontend::magneticSubgroupsNamed(tables(), m3m, " 15.6.58 ")),
              symbols(frontend::magneticSubgroupsNamed(tables(), m3m, "D4h(C4h)")));
    EXPECT_EQ(frontend::magneticSubgroupsNamed(tables(), m3m, "D4h(z,x)(C4h(z))").positions,
              frontend::magneticSubgroupsNamed(tables(), m3m, "4z/mz m'x m'xy").positions);
    // G1' itself is no proper subgroup; a type that m-3m1' lacks is named but has no member.
    EXPECT_TRUE(frontend::magneticSubgroupsNamed(tables(), m3m, "m-3m1'").positions.empty());
    const frontend::MagneticChoice hexagonal = frontend::magneticSubgroupsNamed(tables(), m3m, "6'/m'mm'");
    EXPECT_EQ(hexagonal.by, frontend::MagneticChoice::By::Type);
    EXPECT_TRUE(hexagonal.positions.empty());
    for (std::string_view nothing : {"", "4/mm'm", "4z'/mz", "m'-3'm''", "33.1.123", "4z/mz mx' mxy"})
        EXPECT_EQ(frontend::magneticSubgroupsNamed(tables(), m3m, nothing).by, frontend::MagneticChoice::By::Nothing)
            << nothing;
    ASSERT_NE(frontend::magneticTypeNamed(tables(), "m'm'm"), nullptr);
    EXPECT_EQ(frontend::magneticTypeNamed(tables(), "m'm'm")->number, 27);
}

// The dimension of the invariant values of a tensor under a group.
int dimension(MagneticTensor t, const MagneticType& m) {
    static const std::vector<MagneticPointGroup> groups = magneticPointGroups(tables());
    return groups[static_cast<std::size_t>(m.number - 1)].dimension(t);
}

TEST(MagneticTypes, TheGroupOfEachTypeAndTheMagCifFormOfItsElements) {
    const std::vector<MagneticPointGroup> groups = magneticPointGroups(tables());
    ASSERT_EQ(groups.size(), 122u);
    for (const MagneticPointGroup& p : groups) {
        const int pointOrder = tables().order(p.type->pointGroup);
        EXPECT_EQ(p.order, p.type->kind == MagneticKind::Grey ? 2 * pointOrder : pointOrder);
        EXPECT_EQ(magneticTypeOf(tables(), p.type->pointGroup, p.group).number, p.type->number);
        // The strain is time-even: the point group's dimension, as the data's tables give it.
        EXPECT_EQ(p.dimension(MagneticTensor::Strain),
                  ferroic::invariantDimension(ferroic::Tensor::Strain, tables().family(p.type->pointGroup),
                                              p.group.elements.operations()));
    }
    // 4' of 4': "-y,x,z" with 1'.
    const MagneticPointGroup& fourPrime = groups[30];
    ASSERT_EQ(magneticTypeSymbol(tables(), *fourPrime.type, Notation::International), "4'");
    std::vector<std::string> forms;
    for (MagneticElement x : fourPrime.group.elements) forms.push_back(magCifForm(Family::Cubic, x));
    EXPECT_EQ(forms, (std::vector<std::string>{"x,y,z,+1", "-x,-y,z,+1", "y,-x,z,-1", "-y,x,z,-1"}));
    EXPECT_EQ(magCifForm(Family::Hexagonal, MagneticElement{ElementNo{6}, -1}), "x-y,x,z,-1");
}

TEST(MagneticTypes, WhichOfThe122AdmitMagnetizationPolarizationToroidalMomentAndMagnetoelectricity) {
    int m = 0, p = 0, toroidal = 0, alpha = 0;
    std::vector<std::string> both;
    for (const MagneticType& type : magneticTypes()) {
        const bool hasP = dimension(MagneticTensor::Polarization, type) > 0;
        const bool hasM = dimension(MagneticTensor::Magnetization, type) > 0;
        m += hasM;
        p += hasP;
        toroidal += dimension(MagneticTensor::ToroidalMoment, type) > 0;
        alpha += dimension(MagneticTensor::Magnetoelectric, type) > 0;
        if (hasP && hasM) both.push_back(magneticTypeSymbol(tables(), type, Notation::International));
    }
    EXPECT_EQ(m, 31);
    EXPECT_EQ(p, 31);
    EXPECT_EQ(toroidal, 31);
    EXPECT_EQ(alpha, 58);
    const std::vector<std::string> published = {"1", "2",     "2'", "m",   "m'", "m'm2'", "m'm'2",
                                                "4", "4m'm'", "3",  "3m'", "6",  "6m'm'"};
    std::vector<std::string> sortedBoth = both, sortedPublished = published;
    std::sort(sortedBoth.begin(), sortedBoth.end());
    std::sort(sortedPublished.begin(), sortedPublished.end());
    EXPECT_EQ(sortedBoth, sortedPublished);
}

TEST(MagneticTypes, TheParitiesOfTheSixTensorsUnderTheTriclinicGroups) {
    // Worked by hand: under -1 a polar vector and a polar x axial tensor reverse, an axial
    // vector and the piezomagnetic tensor (axial, rank 3) stay; 1' reverses every time-odd one.
    struct Case {
        std::string_view type;
        std::array<int, 6> dims;  // P, M, T, e, alpha, Q
    };
    const Case cases[] = {
        {"1", {3, 3, 3, 6, 9, 18}},
        {"11'", {3, 0, 0, 6, 0, 0}},
        {"-1", {0, 3, 0, 6, 0, 18}},
        {"-11'", {0, 0, 0, 6, 0, 0}},
        {"-1'", {0, 0, 3, 6, 9, 0}},
        // M along z and no magnetoelectric effect (-1 is unprimed); P and T forbidden. Q: -1
        // acts trivially; 2z keeps the Q_ijk with an even count of indices 1, 2, and 2'x those
        // with an odd count of 2, 3: Q333, Q322, Q223, Q311, Q113.
        {"m'm'm", {0, 1, 0, 3, 0, 5}},
        // Cr2O3: alpha11 = alpha22 and alpha33.
        {"-3'm'", {0, 0, 0, 2, 2, 0}},
    };
    for (const Case& c : cases) {
        const auto it = std::find_if(magneticTypes().begin(), magneticTypes().end(), [&](const MagneticType& m) {
            return magneticTypeSymbol(tables(), m, Notation::International) == c.type;
        });
        ASSERT_NE(it, magneticTypes().end()) << c.type;
        for (std::size_t k = 0; k < kMagneticTensors.size(); ++k)
            EXPECT_EQ(dimension(kMagneticTensors[k], *it), c.dims[k])
                << c.type << " " << magneticTensorName(kMagneticTensors[k]);
    }
}

}  // namespace
}  // namespace orv
