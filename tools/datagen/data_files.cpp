// Writing the 20 data files: fixed formats, CR LF line ends.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tools/datagen/datagen.hpp"

namespace orv::datagen {

// ---------------------------------------------------------------------------------------
// Output

class Writer {
public:
    // Binary mode keeps the two characters of endLine as written; in text mode Windows would
    // expand the LF again and end lines with CR CR LF.
    explicit Writer(const std::string& path) : path_(path), out_(path, std::ios::binary) {
        check(static_cast<bool>(out_), "cannot create " + path);
    }
    // Stream errors are sticky, so one test after the flush catches a failure of an earlier write
    // as well. A destructor has no result to return, so it ends the program with status 1.
    ~Writer() {
        out_.flush();
        if (!out_) {
            std::fprintf(stderr, "orvantis-datagen: cannot write %s\n", path_.c_str());
            std::exit(1);
        }
    }
    Writer& operator<<(const std::string& s) {
        out_ << s;
        return *this;
    }
    void endLine() { out_ << "\r\n"; }

private:
    std::string path_;
    std::ofstream out_;
};

// Pads on the left to three columns: 7 becomes two blanks and a 7. Rows have no other separator,
// so a value of three digits would touch its neighbour; element numbers reach 48 and subgroup
// numbers 97, which leaves at least one blank.
std::string num(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%3d", v);
    return buf;
}

std::string field(const std::string& s, std::size_t width) {
    // Must come before the subtraction below, which is unsigned and would wrap for a symbol longer
    // than the field.
    check(s.size() <= width, "symbol " + s + " wider than its field");
    return s + std::string(width - s.size(), ' ');
}

void writeOnePerLine(const std::string& path, const std::vector<int>& values) {
    Writer w(path);
    for (int v : values) {
        w << num(v);
        w.endLine();
    }
}

// An empty row still writes its line end. Point group 1 has no proper subgroups, so its line in
// SUBGROUP.DAT is blank and line g keeps belonging to group g.
void writeRows(const std::string& path, const std::vector<std::vector<int>>& rows) {
    Writer w(path);
    for (const auto& row : rows) {
        for (int v : row) w << num(v);
        w.endLine();
    }
}

void writeFields(const std::string& path, const std::vector<std::string>& symbols,
                 std::size_t width, std::size_t perLine) {
    Writer w(path);
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        w << field(symbols[i], width);
        // Ends a line after perLine fields and after the last symbol, once if both hold. With 97
        // symbols at 4 per line this gives 24 full lines and a last one with a single field.
        // perLine must not be zero.
        if ((i + 1) % perLine == 0 || i + 1 == symbols.size()) w.endLine();
    }
}

void writeDataFiles(const std::string& dir, const Family& cub, const Family& hex, const Tables& t) {
    // Slot 0 is unused, here and in the name arrays below, so that the index equals the family
    // number 1 or 2 of kPointGroups.
    const Family* fam[3] = {nullptr, &cub, &hex};
    std::vector<int> sizes, types, numSub;
    std::vector<std::vector<int>> pgNum, subGroup;
    for (int g = 1; g <= 32; ++g) {
        sizes.push_back(static_cast<int>(t.standard[g]->elements.size()));
        types.push_back(kPointGroups[g].family);
        pgNum.push_back(t.standard[g]->elements);
        numSub.push_back(static_cast<int>(t.subList[g].size()));
        subGroup.push_back(t.subList[g]);
    }
    writeOnePerLine(dir + "PGSIZE.DAT", sizes);
    writeOnePerLine(dir + "PGTYPE.DAT", types);
    writeRows(dir + "PGNUM.DAT", pgNum);
    writeOnePerLine(dir + "NUMSUB.DAT", numSub);
    writeRows(dir + "SUBGROUP.DAT", subGroup);

    // Products and inverses of the rotations only; the loader adds the inversion.
    const char* mulName[3] = {nullptr, "DOUCUBM.DAT", "DOUHEXM.DAT"};
    const char* invName[3] = {nullptr, "CUBINV.DAT", "HEXINV.DAT"};
    const char* sizName[3] = {nullptr, "SUBSIZC.DAT", "SUBSIZH.DAT"};
    const char* elsName[3] = {nullptr, "ELSUBCU.DAT", "ELSUBHE.DAT"};
    const char* elsyName[3] = {nullptr, "CUBELSY.DAT", "HEXELSY.DAT"};
    const char* subIName[3] = {nullptr, "CUBSUBI.DAT", "HEXSUBI.DAT"};
    const char* subSName[3] = {nullptr, "CUBSUBS.DAT", "HEXSUBS.DAT"};
    for (int fi = 1; fi <= 2; ++fi) {
        const Family& f = *fam[fi];
        const int half = f.size / 2;
        std::vector<std::vector<int>> rows;
        std::vector<int> inv;
        for (int a = 1; a <= half; ++a) {
            std::vector<int> row;
            for (int b = 1; b <= half; ++b) {
                // A product of two rotations is a rotation, and buildOperations has placed the
                // rotations at 1..half, so a larger number means a broken numbering.
                check(f.mulTab[a][b] <= half, f.name + ": rotations not closed");
                row.push_back(f.mulTab[a][b]);
            }
            rows.push_back(row);
            inv.push_back(f.invTab[a]);
        }
        writeRows(dir + mulName[fi], rows);
        writeRows(dir + invName[fi], {inv});

        std::vector<int> subSizes;
        std::vector<std::vector<int>> elSub;
        std::vector<std::string> intl, schoen, elIntl, elSchoen;
        // Position in f.proper, counted from 1, is the subgroup number that t.subList holds. The
        // size, element and symbol files all follow this order and must keep it together.
        for (const Subgroup& g : f.proper) {
            subSizes.push_back(static_cast<int>(g.elements.size()));
            elSub.push_back(g.elements);
            intl.push_back(g.intl);
            schoen.push_back(g.schoen);
        }
        writeOnePerLine(dir + sizName[fi], subSizes);
        writeRows(dir + elsName[fi], elSub);
        for (const Operation& op : f.ops) {
            elIntl.push_back(op.intl);
            elSchoen.push_back(op.schoen);
        }
        // All International names come first, then all Schoenflies names. 48 or 24 names fill
        // whole lines of 6, so the second notation starts on a new line.
        std::vector<std::string> elAll = elIntl;
        elAll.insert(elAll.end(), elSchoen.begin(), elSchoen.end());
        writeFields(dir + elsyName[fi], elAll, 12, 6);
        writeFields(dir + subIName[fi], intl, 16, 4);
        writeFields(dir + subSName[fi], schoen, 16, 4);
    }

    // Point-group symbols: 11, 11 and 10 fields of 7 for each notation.
    Writer w(dir + "PGSYMBOL.DAT");
    for (int n = 0; n < 2; ++n) {
        for (int g = 1; g <= 32; ++g) {
            w << field(n == 0 ? kPointGroups[g].hm : kPointGroups[g].schoen, 7);
            if (g == 11 || g == 22 || g == 32) w.endLine();
        }
    }
}

}  // namespace orv::datagen
