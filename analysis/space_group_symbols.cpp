/*
 * Resolves a user's spelling of a space group to a Hall number and reads names and classes off a
 * setting. Plain numbers and "hall:" names are settled first. Any other name is looked up in an
 * index of the forms the database writes, both sides passing through the same normalisation, so a
 * change to it affects keys and queries alike. A symbol not found is ranked against the indexed
 * forms by edit distance to make the error text. The index is not cached: it is rebuilt for each
 * symbol looked up.
 */
#include "analysis/space_group_symbols.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <vector>

#include "analysis/affine_text.hpp"
#include "analysis/analysis_error.hpp"

namespace orv::space {

namespace {

// The comparable form of a symbol: no blanks, no '_' (2_1 and 21 alike), lower case.
std::string normalized(std::string_view s) {
    std::string n;
    for (char c : s) {
        if (c == ' ' || c == '\t' || c == '_') continue;
        // The cast matters: std::tolower is undefined for a negative char, which a byte outside
        // ASCII can be.
        n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return n;
}

// The symbols of International Tables before the e-glide, for the standard settings.
constexpr std::array<std::pair<std::string_view, int>, 5> kOlderSymbols = {{
    {"Cmca", 64}, {"Cmma", 67}, {"Ccca", 68}, {"Abm2", 39}, {"Aba2", 41}}};

// Every written form of every setting, the first setting of a form winning.
struct SymbolIndex {
    std::map<std::string, int> halls;
    // The cubic types without their bars, as older tables wrote them (Pm3m, Fd3m, Ia3d).
    std::map<std::string, int> cubicWithoutBars;
    std::vector<std::string> display;  // the forms as written, for the nearest names
};

std::string withoutBars(std::string s) {
    std::erase(s, '-');
    return s;
}

// emplace leaves an existing key alone, so the order of the calls decides which setting owns a
// shared form. `display` grows only with a new key, which keeps one spelling per key among the
// suggestions.
void add(SymbolIndex& index, std::string_view form, int hall, int number) {
    // An empty form would become an empty key, and an empty name would then match it instead of
    // being refused.
    if (form.empty()) return;
    if (index.halls.emplace(normalized(form), hall).second) index.display.emplace_back(form);
    // Types 195 to 230 are cubic. Their barless keys stay in a separate map so that they cannot
    // take a written symbol's place: "Pm-3m" gives "pm-3m" in `halls` and "pm3m" here.
    if (number >= 195) index.cubicWithoutBars.emplace(withoutBars(normalized(form)), hall);
}

SymbolIndex symbolIndex(const SpaceGroupSource& db) {
    SymbolIndex index;
    // Hall numbers rise, so a form shared by several settings belongs to the lowest of them.
    for (int hall = 1; hall <= kHallNumbers; ++hall) {
        const SpaceGroupSetting& s = db.setting(hall);
        add(index, s.shortSymbol, hall, s.number);
        add(index, s.fullSymbol, hall, s.number);
        add(index, s.international, hall, s.number);  // as the setting is shown, "P 2_1/c = P 1 2_1/c 1" 
        // "P 2_1/c = P 1 2_1/c 1": each side.
        std::string_view rest = s.international;
        for (;;) {
            const std::size_t eq = rest.find(" = ");
            add(index, rest.substr(0, eq), hall, s.number);
            if (eq == std::string_view::npos) break;
            rest = rest.substr(eq + 3);
        }
    }
    // Added last, so that a form the database itself holds keeps its own setting.
    for (const auto& [symbol, number] : kOlderSymbols) add(index, symbol, db.standardHall(number), number);
    return index;
}

// Levenshtein distance in a single row: after pass i, row[j] is the distance from the first i
// characters of a to the first j of b. `diagonal` keeps the previous pass's row[j - 1], which has
// been overwritten by then. From "pm3m" to "pm-3m" it is 1, one insertion.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = up;
        }
    }
    return row[b.size()];
}

[[noreturn]] void unknown(const SymbolIndex& index, std::string_view name, std::string_view why) {
    const std::string n = normalized(name);
    // Nearest first in the letters and digits, a missing or extra bar counting least.
    std::vector<std::pair<std::pair<std::size_t, std::size_t>, std::string>> scored;
    for (const std::string& form : index.display) {
        const std::string f = normalized(form);
        scored.push_back({{editDistance(withoutBars(n), withoutBars(f)), editDistance(n, f)}, form});
    }
    // The pair compares the barless distance first: "pm3x" scores (1, 2) against "Pm-3m". The
    // stable sort leaves ties in index order, so the message is the same on every run.
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string closest;
    for (std::size_t k = 0; k < scored.size() && k < 5; ++k) {
        if (k > 0) closest += ", ";
        closest += scored[k].second;
    }
    fail(ErrorKind::Input, "unknown space group \"", quoted(name), "\"", why, ": the closest symbols are ", closest,
         " (a space group is named by its number 1 to 230, its Hermann-Mauguin symbol, a symbol with :choice as "
         "Fd-3m:2 or R-3m:R, or hall:N for N = 1 to 530)");
}

// Nine digits at most keep std::stoi within a 32-bit int. A longer run of digits is no number here
// and is looked up as a symbol.
bool allDigits(std::string_view s) {
    return !s.empty() && s.size() <= 9 &&
           std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

std::string_view trimmedBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

int hallNumberOf(const SpaceGroupSource& db, std::string_view name) {
    const std::string_view s = trimmedBlanks(name);
    if (allDigits(s)) {
        const int number = std::stoi(std::string(s));
        if (number < 1 || number > kSpaceGroupTypes)
            fail(ErrorKind::Input, "no space-group type has the number ", quoted(s), " (the types are 1 to 230)");
        return db.standardHall(number);
    }
    // The prefix is tested on the normalised text, but the number is cut from s, because dropping
    // blanks shifts positions: "Hall : 12" gives 12. This must come before the split at the colon
    // below, which would look up "hall" as a symbol.
    if (normalized(s).rfind("hall:", 0) == 0) {
        const std::string_view n = trimmedBlanks(s.substr(s.find(':') + 1));
        // allDigits comes first so that std::stoi never meets text it would throw on.
        if (!allDigits(n) || std::stoi(std::string(n)) < 1 || std::stoi(std::string(n)) > kHallNumbers)
            fail(ErrorKind::Input, "\"", quoted(s), "\" names no setting: Hall numbers are 1 to 530");
        return std::stoi(std::string(n));
    }
    const SymbolIndex index = symbolIndex(db);
    const std::size_t colon = s.rfind(':');
    const std::string_view symbol = s.substr(0, colon);
    auto it = index.halls.find(normalized(symbol));
    if (it == index.halls.end()) {
        // Barless cubic names are tried only after the written forms have failed.
        it = index.cubicWithoutBars.find(normalized(symbol));
        if (it == index.cubicWithoutBars.end()) unknown(index, symbol, "");
    }
    if (colon == std::string_view::npos) return it->second;
    // The setting of that type with this choice.
    const std::string choice = normalized(s.substr(colon + 1));
    // From here only the type number of the matched symbol counts: the first setting of that type
    // with the asked choice is returned, and the choices passed over are gathered for the error.
    const int number = db.setting(it->second).number;
    std::string choices;
    for (int hall : db.hallNumbersOf(number)) {
        if (normalized(db.setting(hall).choice) == choice) return hall;
        if (!db.setting(hall).choice.empty()) choices += (choices.empty() ? "" : ", ") + db.setting(hall).choice;
    }
    fail(ErrorKind::Input, "the space group ", db.setting(it->second).shortSymbol, " has no setting \"", quoted(s.substr(colon + 1)),
         "\"", choices.empty() ? std::string(" (it has one setting only)") : " (its settings: " + choices + ")");
}

std::string settingSymbol(const SpaceGroupSource& db, int hall) {
    const SpaceGroupSetting& s = db.setting(hall);
    // Origin choices and the rhombohedral axes share the symbol of the type: name the choice.
    for (int other : db.hallNumbersOf(s.number))
        if (other != hall && db.setting(other).international == s.international && !s.choice.empty())
            return s.international + ":" + s.choice;
    return s.international;
}

const char* latticeSystemName(LatticeSystem s) {
    switch (s) {
        case LatticeSystem::Triclinic: return "triclinic";
        case LatticeSystem::Monoclinic: return "monoclinic";
        case LatticeSystem::Orthorhombic: return "orthorhombic";
        case LatticeSystem::Tetragonal: return "tetragonal";
        case LatticeSystem::Rhombohedral: return "rhombohedral";
        case LatticeSystem::Hexagonal: return "hexagonal";
        case LatticeSystem::Cubic: return "cubic";
    }
    return "";
}

LatticeSystem latticeSystemOf(const SpaceGroupSetting& s) {
    const int n = s.number;
    if (n <= 2) return LatticeSystem::Triclinic;
    if (n <= 15) return LatticeSystem::Monoclinic;
    if (n <= 74) return LatticeSystem::Orthorhombic;
    if (n <= 142) return LatticeSystem::Tetragonal;
    // For the trigonal types 143 to 167 the number alone does not give the lattice: 166, "R-3m",
    // is rhombohedral and 164, "P-3m1", hexagonal. The short symbol must not be empty, as front()
    // would then be undefined.
    if (n <= 167) return s.shortSymbol.front() == 'R' ? LatticeSystem::Rhombohedral : LatticeSystem::Hexagonal;
    if (n <= 194) return LatticeSystem::Hexagonal;
    return LatticeSystem::Cubic;
}

std::string_view pointGroupOf(const SpaceGroupSetting& s) { return s.pointGroup; }

// The point group is matched by exact spelling, and any text outside the table gives an empty
// view. The result points at a string literal, so it outlives s.
std::string_view laueClassOf(const SpaceGroupSetting& s) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 32> kLaue = {{
        {"1", "-1"},      {"-1", "-1"},     {"2", "2/m"},     {"m", "2/m"},     {"2/m", "2/m"},   {"222", "mmm"},
        {"mm2", "mmm"},   {"mmm", "mmm"},   {"4", "4/m"},     {"-4", "4/m"},    {"4/m", "4/m"},   {"422", "4/mmm"},
        {"4mm", "4/mmm"}, {"-42m", "4/mmm"}, {"4/mmm", "4/mmm"}, {"3", "-3"},    {"-3", "-3"},     {"32", "-3m"},
        {"3m", "-3m"},    {"-3m", "-3m"},   {"6", "6/m"},     {"-6", "6/m"},    {"6/m", "6/m"},   {"622", "6/mmm"},
        {"6mm", "6/mmm"}, {"-6m2", "6/mmm"}, {"6/mmm", "6/mmm"}, {"23", "m-3"}, {"m-3", "m-3"},   {"432", "m-3m"},
        {"-43m", "m-3m"}, {"m-3m", "m-3m"}}};
    for (const auto& [pg, laue] : kLaue)
        if (pg == s.pointGroup) return laue;
    return {};
}

char centringOf(const SpaceGroupSetting& s) { return s.fullSymbol.empty() ? '?' : s.fullSymbol.front(); }

}  // namespace orv::space
