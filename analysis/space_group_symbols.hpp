// Space groups named as users name them, and the classes a space group belongs to.
//
// A name is one of:
//   - the number of the type, 1..230: its standard setting (the first Hall number);
//   - "hall:N", N = 1..530, spglib's Hall number of a setting;
//   - a Hermann-Mauguin symbol in any setting the database holds, short ("Pm-3m", "Pbnm"),
//     spaced ("P m -3 m") or full ("P 4/m -3 2/m", "P 1 21/c 1"), with "21" or "2_1" for a
//     screw axis, blanks anywhere and letters in either case; a short symbol shared by several
//     settings (the monoclinic "P21/c") names the first of them;
//   - such a symbol with ":" and the database's choice of setting or origin ("Fd-3m:2",
//     "R-3m:R", "P21/c:b2");
//   - the older symbols Cmca, Cmma, Ccca, Abm2 and Aba2 of the types now written with e, and
//     the cubic symbols without their bars (Pm3m, Fd3m, Ia3d) as older tables wrote them.
// Anything else is orv::AnalysisError of kind Input naming the closest symbols.
#pragma once

#include <string>
#include <string_view>

#include "tables/space_group_source.hpp"

namespace orv::space {

int hallNumberOf(const SpaceGroupSource& db, std::string_view name);

// The symbol a setting is shown by: spglib's `international` ("P m -3 m"), with ":" and the
// choice when the type has several settings of that symbol ("F d -3 m:2", "R -3 m:R").
std::string settingSymbol(const SpaceGroupSource& db, int hall);

// The classes of a type.
enum class LatticeSystem : std::int8_t { Triclinic, Monoclinic, Orthorhombic, Tetragonal, Rhombohedral, Hexagonal, Cubic };
const char* latticeSystemName(LatticeSystem s);  // "triclinic", ..., "rhombohedral", "hexagonal", "cubic"
LatticeSystem latticeSystemOf(const SpaceGroupSetting& s);
// The point group's international symbol, "m-3m", as the database writes it.
std::string_view pointGroupOf(const SpaceGroupSetting& s);
// The Laue class: the point group with the inversion added, "m-3m" for -43m.
std::string_view laueClassOf(const SpaceGroupSetting& s);
// The centring letter of the setting's cell, as its full symbol starts: P, A, B, C, I, F or R
// (R in rhombohedral axes too, where the cell is primitive).
char centringOf(const SpaceGroupSetting& s);

}  // namespace orv::space
