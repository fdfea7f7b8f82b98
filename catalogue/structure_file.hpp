// A crystal structure in a file, as spglib's cell in JSON:
//   {"lattice": [[ax, ay, az], [bx, by, bz], [cx, cy, cz]],
//    "positions": [[x, y, z], ...], "numbers": [Z, ...]}
// the lattice vectors as rows in Angstrom, fractional positions, one atomic number (any
// integer that tells the kinds of atoms apart) for each position. Other keys are read and left
// aside. Anything else is orv::AnalysisError of kind Input that names the place in the text.
#pragma once

#include <string>
#include <string_view>

#include "tables/space_group_source.hpp"

namespace orv::catalogue {

// At most this many atoms, and this many bytes of text.
inline constexpr std::size_t kMaxStructureAtoms = 100000;
inline constexpr std::size_t kMaxStructureBytes = 16u << 20;

CrystalCell parseStructureJson(std::string_view text);
// The same from a file; a file that cannot be read is also an Input error naming it.
CrystalCell readStructureFile(const std::string& path);

}  // namespace orv::catalogue
