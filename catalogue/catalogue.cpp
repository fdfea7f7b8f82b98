#include "catalogue/catalogue.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <new>

#include "analysis/cosets.hpp"
#include "analysis/domain_states.hpp"
#include "analysis/pair_classes.hpp"
#include "analysis/permutations.hpp"
#include "analysis/rep_twin_laws.hpp"
#include "analysis/twin_core.hpp"
#include "platform/fatal.hpp"
#include "platform/stream_console.hpp"
#include "tables/loader.hpp"
#include "tables/tables.hpp"

namespace orv::catalogue {

// ---------------------------------------------------------------------------------------
// The command line

namespace {

// A whole decimal number, or -1.
int wholeNumber(std::string_view s) {
    int value = 0;
    if (s.empty() || s.size() > 4) return -1;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || value < 0) return -1;
    return value;
}

void setMode(Options& o, Mode mode, bool& modeGiven) {
    if (modeGiven && o.mode != mode) throw UsageError("choose one of --summary, --json and --forms");
    o.mode = mode;
    modeGiven = true;
}

// The digits of --forms=LIST.
void setForms(Options& o, std::string_view list) {
    o.forms.fill(false);
    for (char c : list) {
        if (c == ',') continue;
        if (c < '1' || c > '5') {
            throw UsageError("--forms takes digits 1 to 5 (the menu options), not '" + std::string(list) + "'");
        }
        o.forms[c - '0'] = true;
    }
    bool any = false;
    for (int k = 1; k <= 5; ++k) any = any || o.forms[k];
    if (!any) throw UsageError("--forms= needs at least one of the digits 1 to 5");
}

}  // namespace

Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    bool modeGiven = false;
    platform::CommandLine line(args);
    std::string value;
    bool hasValue = false;
    while (!line.done()) {
        if (line.flag("--help", "-h")) {
            o.help = true;
        } else if (line.flag("--version")) {
            o.version = true;
        } else if (line.flag("--summary")) {
            setMode(o, Mode::Summary, modeGiven);
        } else if (line.flag("--json")) {
            setMode(o, Mode::Json, modeGiven);
        } else if (line.flag("--classes")) {
            o.classes = true;
        } else if (line.optionalValue("--forms", value, hasValue)) {
            setMode(o, Mode::Forms, modeGiven);
            if (hasValue) setForms(o, value);
        } else if (line.value("--notation", value)) {
            if (value == "international") {
                o.notation = 1;
            } else if (value == "schoenflies") {
                o.notation = 2;
            } else {
                throw UsageError("--notation is international or schoenflies, not '" + value + "'");
            }
        } else if (line.value("--group", o.group) || line.value("--subgroup", o.subgroup) ||
                   line.value("--data", o.dataDir)) {
        } else {
            line.unknown();
        }
    }
    if (!o.subgroup.empty() && o.group.empty()) throw UsageError("--subgroup needs --group");
    if (!o.subgroup.empty() && o.classes) throw UsageError("--classes and --subgroup exclude each other");
    return o;
}

// ---------------------------------------------------------------------------------------
// Symbols

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    return s;
}

namespace {

// Symbol rows of the current family in notation n (1 International, 2 Schoenflies).
int rowOf(int n) { return (fam() - 1) * 2 + n; }

std::string_view pointGroupSymbol(int n, int g) { return trimmed(tables.pgSymbol[n][g]); }
std::string_view elementIn(int n, int e) { return trimmed(tables.elSymbol[rowOf(n)][e]); }
std::string_view subgroupIn(int n, int s) { return trimmed(tables.subSymbol[rowOf(n)][s]); }

// The position in G's subgroup list of family subgroup s, or 0.
std::int16_t positionInG(std::int16_t s) {
    const std::int16_t g = selection.groupG;
    for (std::int16_t k = 1; k <= tables.numSub[g]; ++k) {
        if (tables.subGroup[g][k] == s) return k;
    }
    return 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Choosing the pairs

std::vector<Pair> namedPairs(const Options& o) {
    std::int16_t firstG = 1, lastG = kPointGroups;
    if (!o.group.empty()) {
        // A whole number in range is a point-group number; anything else a symbol.
        int g = wholeNumber(o.group);
        if (g < 1 || g > kPointGroups) {
            g = -1;
            for (int c = 1; c <= kPointGroups && g < 0; ++c) {
                if (o.group == pointGroupSymbol(1, c) || o.group == pointGroupSymbol(2, c)) g = c;
            }
        }
        if (g < 1 || g > kPointGroups) {
            throw UsageError("--group: no point group '" + o.group +
                             "' (a number 1 to 32 or a symbol such as m-3m or Oh)");
        }
        if (tables.numSub[g] < 1) {
            throw UsageError("--group: the data list no subgroup F of G = " +
                             std::string(pointGroupSymbol(1, g)));
        }
        firstG = lastG = static_cast<std::int16_t>(g);
    }

    std::vector<Pair> pairs;
    for (std::int16_t g = firstG; g <= lastG; ++g) {
        const std::int16_t n = tables.numSub[g];
        if (o.subgroup.empty()) {
            for (std::int16_t k = 1; k <= n; ++k) pairs.push_back({g, k});
            continue;
        }
        const int family = tables.pgType[g];
        // A whole number in range is a position in G's list; anything else a symbol.
        int k = wholeNumber(o.subgroup);
        if (k < 1 || k > n) {
            k = -1;
            for (int c = 1; c <= n && k < 0; ++c) {
                const std::int16_t s = tables.subGroup[g][c];
                for (int row : {(family - 1) * 2 + 1, (family - 1) * 2 + 2}) {
                    if (o.subgroup == trimmed(tables.subSymbol[row][s])) k = c;
                }
            }
        }
        if (k < 1 || k > n) {
            throw UsageError("--subgroup: G = " + std::string(pointGroupSymbol(1, g)) +
                             " lists no subgroup '" + o.subgroup + "' (a position 1 to " +
                             std::to_string(n) + " or an oriented symbol)");
        }
        pairs.push_back({g, static_cast<std::int16_t>(k)});
    }
    return pairs;
}

// ---------------------------------------------------------------------------------------
// The analyses of one pair

void computeAnalyses() {
    computeCosets();
    computeDomainStates();
    computePermutations();
    computeRepTwinLaws();
}

bool firstOfItsClass() {
    for (std::int16_t i = 1; i <= stateCount; ++i) {
        const std::int16_t k = positionInG(stabSub[i]);
        if (k != 0 && k < selection.subF) return false;
    }
    return true;
}

std::int16_t statesWithSymmetryOfF() {
    std::int16_t n = 0;
    for (std::int16_t i = 1; i <= stateCount; ++i) {
        if (stabSub[i] == famF()) ++n;
    }
    return n;
}

// ---------------------------------------------------------------------------------------
// The summary table

namespace {

void appendPadded(std::string& out, std::string_view s, std::size_t width) {
    out += s;
    if (s.size() < width) out.append(width - s.size(), ' ');
}

void appendRight(std::string& out, std::string_view s, std::size_t width) {
    if (s.size() < width) out.append(width - s.size(), ' ');
    out += s;
}

void appendNumber(std::string& out, long value, std::size_t width) {
    appendRight(out, std::to_string(value), width);
}

constexpr std::size_t kGWidth = 7, kFWidth = 17, kOrderWidth = 5, kIndexWidth = 6, kNWidth = 5,
                      kClassesWidth = 8;

}  // namespace

std::string summaryHeader() {
    std::string h;
    appendPadded(h, "G", kGWidth);
    appendPadded(h, "F", kFWidth);
    appendRight(h, "order", kOrderWidth);
    appendRight(h, "index", kIndexWidth);
    appendRight(h, "N:F", kNWidth);
    appendRight(h, "classes", kClassesWidth);
    h += "  twin laws S(j): F(1,j); J(1,j); K(1,j) | ...\n";
    return h;
}

void appendSummaryRow(std::string& out) {
    const std::int16_t n = selection.notation;
    const std::int16_t g = selection.groupG;
    appendPadded(out, pointGroupSymbol(n, g), kGWidth);
    appendPadded(out, subgroupIn(n, famF()), kFWidth);
    appendNumber(out, orderF, kOrderWidth);
    appendNumber(out, indexGF, kIndexWidth);
    appendNumber(out, statesWithSymmetryOfF(), kNWidth);
    appendNumber(out, repCount + 1, kClassesWidth);
    for (std::int16_t x = 1; x <= repCount; ++x) {
        out += x == 1 ? "  " : " | ";
        out += "S(";
        out += std::to_string(repState[x]);
        out += "): ";
        out += subgroupIn(n, repFijSub[x]);
        out += "; ";
        if (repTransPos[x] == 0) {
            out += "None";
        } else if (repJIsG[x]) {
            out += pointGroupSymbol(n, g);
        } else {
            out += subgroupIn(n, tables.subGroup[g][repJSub[x]]);
        }
        out += "; ";
        out += repKIsG[x] ? pointGroupSymbol(n, g) : subgroupIn(n, repKSub[x]);
    }
    out += '\n';
}

// ---------------------------------------------------------------------------------------
// JSON Lines

namespace {

void appendJsonString(std::string& out, std::string_view s) {
    out += '"';
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04x", static_cast<unsigned char>(c));
            out += esc;
        } else {
            out += c;
        }
    }
    out += '"';
}

void appendSymbols(std::string& out, std::string_view international, std::string_view schoenflies) {
    out += ",\"international\":";
    appendJsonString(out, international);
    out += ",\"schoenflies\":";
    appendJsonString(out, schoenflies);
}

void appendElement(std::string& out, std::int16_t e) {
    out += "{\"number\":";
    out += std::to_string(e);
    appendSymbols(out, elementIn(1, e), elementIn(2, e));
    out += '}';
}

// Family subgroup s of G's family.
void appendSubgroup(std::string& out, std::int16_t s) {
    out += "{\"isG\":false,\"subgroup\":";
    out += std::to_string(s);
    out += ",\"position\":";
    out += std::to_string(positionInG(s));
    out += ",\"order\":";
    out += std::to_string(tables.subSize[fam()][s]);
    appendSymbols(out, subgroupIn(1, s), subgroupIn(2, s));
    out += '}';
}

void appendG(std::string& out) {
    const std::int16_t g = selection.groupG;
    out += "{\"isG\":true,\"subgroup\":null,\"position\":null,\"order\":";
    out += std::to_string(tables.pgSize[g]);
    appendSymbols(out, pointGroupSymbol(1, g), pointGroupSymbol(2, g));
    out += '}';
}

template <typename Each>
void appendList(std::string& out, int first, int last, Each each) {
    out += '[';
    for (int i = first; i <= last; ++i) {
        if (i > first) out += ',';
        each(i);
    }
    out += ']';
}

DomainPairClasses jsonClasses;

}  // namespace

void appendJsonLine(std::string& out) {
    const std::int16_t g = selection.groupG;
    auto number = [&out](long v) { out += std::to_string(v); };

    out += "{\"G\":{\"number\":";
    number(g);
    out += ",\"family\":";
    number(fam());
    out += ",\"order\":";
    number(tables.pgSize[g]);
    appendSymbols(out, pointGroupSymbol(1, g), pointGroupSymbol(2, g));
    out += "},\"F\":";
    appendSubgroup(out, famF());
    out += ",\"index\":";
    number(indexGF);
    out += ",\"sameSymmetryStates\":";
    number(statesWithSymmetryOfF());
    out += ",\"classCount\":";
    number(repCount + 1);

    out += ",\"cosets\":";
    appendList(out, 1, stateCount, [&](int c) {
        appendList(out, 1, orderF, [&](int k) { number(cosetTable[c][k]); });
    });

    // A double coset ends at a coset whose separator is a rule (marker 1 or 2).
    out += ",\"doubleCosets\":[";
    bool open = false;
    for (int c = 1; c <= stateCount; ++c) {
        if (!open) {
            if (c > 1) out += ',';
            out += '[';
            open = true;
        } else {
            out += ',';
        }
        number(c);
        if (cosetMarker[c] != 0 || c == stateCount) {
            out += ']';
            open = false;
        }
    }
    out += ']';

    out += ",\"states\":";
    appendList(out, 1, stateCount, [&](int i) {
        out += "{\"i\":";
        number(i);
        out += ",\"g\":";
        appendElement(out, stateRep[i]);
        out += ",\"stabiliser\":";
        appendSubgroup(out, stabSub[i]);
        out += '}';
    });

    out += ",\"permutations\":";
    appendList(out, 1, tables.pgSize[g], [&](int e) {
        out += "{\"element\":";
        appendElement(out, tables.pgNum[g][e]);
        out += ",\"images\":";
        appendList(out, 1, stateCount, [&](int i) { number(permTable[e][i]); });
        out += '}';
    });

    computeClassMembers(jsonClasses);
    out += ",\"classes\":";
    appendList(out, 0, repCount, [&](int x) {
        out += "{\"class\":";
        number(x + 1);
        out += ",\"trivial\":";
        out += x == 0 ? "true" : "false";
        out += ",\"j\":";
        number(x == 0 ? 1 : repState[x]);
        out += ",\"pairs\":";
        appendList(out, 1, jsonClasses.classSize[x], [&](int p) {
            const ClassPair pair = x == 0 ? ClassPair{static_cast<std::int16_t>(p), static_cast<std::int16_t>(p)}
                                          : jsonClasses.classPairs[x][p];
            out += '[';
            number(pair.first);
            out += ',';
            number(pair.second);
            out += ']';
        });
        if (x > 0) {
            out += ",\"F1j\":";
            appendSubgroup(out, repFijSub[x]);
            out += ",\"exchanging\":";
            if (repTransPos[x] == 0) {
                out += "null,\"J\":null";
            } else {
                appendElement(out, tables.pgNum[g][repTransPos[x]]);
                out += ",\"J\":";
                if (repJIsG[x]) {
                    appendG(out);
                } else {
                    appendSubgroup(out, tables.subGroup[g][repJSub[x]]);
                }
            }
            out += ",\"g\":";
            appendElement(out, stateRep[repState[x]]);
            out += ",\"K\":";
            if (repKIsG[x]) {
                appendG(out);
            } else {
                appendSubgroup(out, repKSub[x]);
            }
        }
        out += '}';
    });
    out += "}\n";
}

// ---------------------------------------------------------------------------------------
// The whole catalogue

namespace {

using PrinterForm = void (*)();
constexpr PrinterForm kPrinterForms[6] = {
    nullptr, cosetReportPrinter, stateReportPrinter, permReportPrinter, classReportPrinter,
    repTwinReportPrinter,
};

}  // namespace

void writeCatalogue(const Options& o, const std::vector<Pair>& pairs, OutputBuffer& out) {
    selection.notation = o.notation;
    // The printer forms need only the part they read of what the analysis dispatch of the
    // program computes before them: the decomposition for forms 2 to 5, the domain states for 3 to 5,
    // the permutations for 4 and 5, and the option-5 representatives of the classes (not
    // their twin laws) for form 4. Each printer form computes its own report again.
    int deepest = 4;  // 1 decomposition, 2 domain states, 3 permutations, 4 twin laws
    if (o.mode == Mode::Forms) {
        deepest = 0;
        for (int k = 2; k <= 5; ++k) {
            if (o.forms[k]) deepest = std::max(deepest, k == 2 ? 1 : k == 3 ? 2 : 3);
        }
    }

    std::string text;
    text.reserve(4096);
    if (o.mode == Mode::Summary) out.write(summaryHeader());
    for (const Pair& pair : pairs) {
        selection.groupG = pair.groupG;
        selection.subF = pair.subF;
        int done = 0;
        if (o.classes) {
            computeCosets();
            computeDomainStates();
            done = 2;
            if (!firstOfItsClass()) continue;
        }
        if (deepest >= 1 && done < 1) computeCosets();
        if (deepest >= 2 && done < 2) computeDomainStates();
        if (deepest >= 3) computePermutations();
        if (deepest >= 4) computeRepTwinLaws();
        if (o.mode == Mode::Forms && o.forms[4]) findPairClasses();
        text.clear();
        switch (o.mode) {
            case Mode::Summary: appendSummaryRow(text); break;
            case Mode::Json: appendJsonLine(text); break;
            case Mode::Forms:
                for (int k = 1; k <= 5; ++k) {
                    if (o.forms[k]) kPrinterForms[k]();
                }
                break;
        }
        out.write(text);
    }
}

namespace {

// Without allocating: it also reports that memory ran out.
void reportError(std::string_view message) {
    (void)platform::writeAll(2, "orvantis-catalogue: ");
    (void)platform::writeAll(2, message);
    (void)platform::writeAll(2, "\n");
}

int runCatalogue(const Options& o, OutputBuffer& out) {
    if (o.help || o.version) {
        out.write(o.help ? helpText() : "orvantis-catalogue " + std::string(platform::version()) + "\n");
        out.flush();
        return platform::kExitOk;
    }
    SilentConsole console;
    StreamPrinter printer(out);
    InstalledSinks sinks(console, printer);
    loadTablesFrom(findDataFolder(o.dataDir).path, tables);
    std::vector<Pair> pairs;
    try {
        pairs = namedPairs(o);
    } catch (const UsageError& e) {
        reportError(e.what());
        return platform::kExitUsage;
    }
    writeCatalogue(o, pairs, out);
    out.flush();
    return platform::kExitOk;
}

}  // namespace

int run(const std::vector<std::string>& args) {
    Options o;
    try {
        o = parseOptions(args);
    } catch (const UsageError& e) {
        reportError(e.what());
        reportError("Try 'orvantis-catalogue --help'.");
        return platform::kExitUsage;
    }
    OutputBuffer out(1);
    try {
        return runCatalogue(o, out);
    } catch (const platform::FatalExit& e) {
        try {
            out.flush();  // the pairs written before the failure
        } catch (const platform::FatalExit&) {
        }
        reportError(e.what());
        return e.code();
    }
}

int main(int argc, char** argv) {
    platform::prepareForOutOfMemory("orvantis-catalogue");
    try {
        return run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::bad_alloc&) {
        reportError("error 203: out of memory");
        return platform::kExitOutOfMemory;
    }
}

}  // namespace orv::catalogue
