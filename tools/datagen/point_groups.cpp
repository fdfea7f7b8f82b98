// The 32 point groups, each in its standard orientation, with the list of its subgroups.
#include <string>

#include "tools/datagen/datagen.hpp"

namespace orv::datagen {

// Fixes the numbering of the point groups and finds each one inside its family. The table is
// indexed by point-group number, with entry 0 as a placeholder, and its oriented symbol must match
// exactly what nameSubgroup writes, since buildPointGroups looks it up by text. The group found is
// then compared with the family's proper subgroups to collect those it contains. Both families
// must therefore have passed through buildSubgroups.
const PointGroup kPointGroups[33] = {
    {"", "", 0, ""},
    {"1", "C1", 1, "1"},
    {"-1", "Ci", 1, "-1"},
    {"2", "C2", 1, "2z"},
    {"m", "Cs", 1, "mz"},
    {"2/m", "C2h", 1, "2z/mz"},
    {"222", "D2", 1, "2x 2y 2z"},
    {"mm2", "C2v", 1, "mx my 2z"},
    {"mmm", "D2h", 1, "mx my mz"},
    {"4", "C4", 1, "4z"},
    {"-4", "S4", 1, "-4z"},
    {"4/m", "C4h", 1, "4z/mz"},
    {"422", "D4", 1, "4z 2x 2xy"},
    {"4mm", "C4v", 1, "4z mx mxy"},
    {"-42m", "D2d", 1, "-4z 2x mxy"},
    {"4/mmm", "D4h", 1, "4z/mz mx mxy"},
    {"3", "C3", 2, "3z"},
    {"-3", "C3i", 2, "-3z"},
    {"32", "D3", 2, "3z 2x"},
    {"3m", "C3v", 2, "3z mx"},
    {"-3m", "D3d", 2, "-3z mx"},
    {"6", "C6", 2, "6z"},
    {"-6", "C3h", 2, "-6z"},
    {"6/m", "C6h", 2, "6z/mz"},
    {"622", "D6", 2, "6z 2x 2y"},
    {"6mm", "C6v", 2, "6z mx my"},
    {"-6m2", "D3h", 2, "-6z mx 2y"},
    {"6/mmm", "D6h", 2, "6z/mz mx my"},
    {"23", "T", 1, "23"},
    {"m-3", "Th", 1, "m-3"},
    {"432", "O", 1, "432"},
    {"-43m", "Td", 1, "-43m"},
    {"m-3m", "Oh", 1, "m-3m"},
};


// ---------------------------------------------------------------------------------------
// Point groups in their standard orientation


Tables buildPointGroups(const Family& cub, const Family& hex) {
    Tables t;
    for (int g = 1; g <= 32; ++g) {
        const Family& f = kPointGroups[g].family == 1 ? cub : hex;
        const std::string sym = kPointGroups[g].standard;
        const Subgroup& s = findByIntl(f, sym);
        check(s.type == g, std::string("standard orientation ") + sym + " is not of type " +
                               kPointGroups[g].hm);
        // Points into f.all, so the family must outlive the tables and that vector must not
        // change.
        t.standard[g] = &s;
        for (std::size_t k = 0; k < f.proper.size(); ++k) {
            const Subgroup& h = f.proper[k];
            // h lies in s if masking with s removes nothing from h; the second test leaves out s
            // itself. The number stored is the list position plus 1.
            if ((h.mask & s.mask) == h.mask && h.mask != s.mask)
                t.subList[g].push_back(static_cast<int>(k + 1));
        }
    }
    check(t.subList[1].empty(), "point group 1 has subgroups");
    check(t.subList[15].size() == 34, "4/mmm does not have 34 proper subgroups");
    // These are all subgroups less the holohedry itself: 98 - 1 and 54 - 1.
    check(t.subList[32].size() == 97 && t.subList[27].size() == 53,
          "a holohedry does not list all family subgroups");
    return t;
}

}  // namespace orv::datagen
