// The ferroic outputs of orvantis-catalogue: the JSON fields on every line (read with python3's
// json module, as a user would), a few lines checked by hand, the --ferroic table against a
// golden checked by hand, and the --species selection with the other options.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "tests/catalogue/catalogue_run.hpp"

namespace orv::testing {
namespace {

// The shell looks python3 up on its PATH and throws the result away, so only the exit status
// counts: 0 means found. The tests that need python3 call this before any other work and skip
// themselves when it is missing, rather than fail.
bool havePython() { return std::system("command -v python3 >/dev/null 2>&1") == 0; }

// The process id in the path keeps test processes that run at the same time from overwriting one
// another's files. Within one process the same name gives the same path, so a second call with it
// replaces the earlier text. The files are not removed here.
std::string writeTemp(const std::string& name, const std::string& text) {
    const std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "-ferroic-" + name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement. The
    // text is therefore handed over in full before the caller gets the path and starts python3 on
    // it. Binary mode writes the bytes as they are.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// Runs a python3 script with the files of these texts as its arguments; returns its exit
// code, with what it printed.
int runPython(const std::string& script, const std::vector<std::string>& inputs, std::string& output) {
    // The script goes into a file instead of onto the command line, so its quotes, backslashes and
    // line breaks never meet the shell. The paths are quoted because the temporary directory may
    // have spaces in its name.
    std::string cmd = "python3 " + shellQuoted(writeTemp("check.py", script));
    // The inputs are written as input0, input1 and so on and added in the order given, so
    // inputs[0] is sys.argv[1] in the script and inputs[1] is sys.argv[2]. A caller that changes
    // the order of the texts must change the script with it.
    for (std::size_t k = 0; k < inputs.size(); ++k) {
        std::string name = "input";
        name += std::to_string(k);
        cmd += ' ';
        cmd += shellQuoted(writeTemp(name, inputs[k]));
    }
    const std::string o = ::testing::TempDir() + std::to_string(::getpid()) + "-ferroic-check.out";
    // The order of the two redirections matters: standard output is sent to the file first, and
    // standard error then follows it there. The traceback of a failed Python assert thus lands in
    // the same file as the printed problems and can be shown by the test.
    cmd += " >" + shellQuoted(o) + " 2>&1";
    const int status = std::system(cmd.c_str());
    // The file is read whatever the exit status was, since the text is wanted most when the script
    // has failed.
    output = readFile(o);
    // std::system returns a wait status, not the exit code, so it has to be unpacked. A shell that
    // did not exit normally gives -1, which no caller can mistake for the 0 of a script that
    // passed.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the program where success is expected. The check is an EXPECT because a gtest ASSERT cannot
// be used in a function that returns a value: after a failure the test goes on with whatever was
// printed, and the program's error text is in the message.
CatalogueRun ok(const std::vector<std::string>& args) {
    CatalogueRun run = runCatalogue(args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run;
}

// Every line: the ferroic fields with their documented shapes, and what they must say of one
// another and of the fields of the twin laws.
const char* kEveryLine = R"PY(
import json, sys
objs = [json.loads(line) for line in open(sys.argv[1], encoding="ascii")]
help_text = open(sys.argv[2], encoding="ascii").read()
problems = []
def check(cond, what, o):
    if not cond:
        problems.append("%s > %s: %s" % (o["G"]["international"], o["F"]["international"], what))

TENSORS = ["polarization", "strain", "piezoelectric", "opticalActivity"]
GROUP = {"isG", "subgroup", "position", "order", "international", "schoenflies"}
PAIR = ["differs", "ferroelectric", "ferroelastic", "angle", "twin", "walls", "neutralZone", "twinOperations"]
for key in PAIR + TENSORS + ["ferroic", "species", "symbol", "tensors", "tensor", "dimension", "stabiliser",
                             "states", "kind", "polarization", "wallCounts", "pairs", "none", "normal",
                             "neutral", "geometry", "hkl", "hklMatrix", "shelxl", "merohedral", "pseudo-merohedral",
                             "non-transposable", "--ferroic", "--species"]:
    if '"%s"' % key not in help_text and key not in help_text:
        problems.append("%r is not in the help text" % key)

def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]
def gcd3(v):
    from math import gcd
    return gcd(gcd(abs(v[0]), abs(v[1])), abs(v[2]))
def triplet(text):
    # "l,-k,h" as the rows of the matrix on the column (h k l).
    rows = []
    for part in text.split(","):
        row, sign, count = [0, 0, 0], 1, 0
        for ch in part:
            if ch in "+-":
                sign = -1 if ch == "-" else 1
            elif ch.isdigit():
                count = count * 10 + int(ch)
            else:
                row["hkl".index(ch)] += sign * (count or 1)
                sign, count = 1, 0
        rows.append(row)
    return rows

assert len(objs) == 433, len(objs)
numbers = []
symbols = {}
for o in objs:
    f = o["ferroic"]
    check(list(f) == ["species", "tensors", "polarization", "wallCounts"], "ferroic fields %s" % list(f), o)
    s = f["species"]
    check(list(s) == ["symbol", "number"] and 1 <= s["number"] <= 212, "species", o)
    check(s["symbol"].startswith(o["G"]["international"] + "F"), "species symbol", o)
    numbers.append(s["number"])
    check(symbols.setdefault(s["number"], s["symbol"]) == s["symbol"], "one symbol for each species", o)
    t = f["tensors"]
    check([x["tensor"] for x in t] == TENSORS, "the four tensors in order", o)
    for x in t:
        check(list(x) == ["tensor", "dimension", "stabiliser", "states", "kind"], "tensor fields", o)
        check(set(x["stabiliser"]) == GROUP, "G_T is a group object", o)
        check(x["stabiliser"]["order"] * x["states"] == o["G"]["order"], "n_T = [G:G_T]", o)
        check(x["stabiliser"]["order"] % o["F"]["order"] == 0, "F in G_T", o)
        want = "non" if x["states"] == 1 else "full" if x["states"] == o["index"] else "partial"
        check(x["kind"] == want, "kind of %s" % x["tensor"], o)
        check((x["dimension"] == 0) <= (x["kind"] == "non"), "no component, no distinction", o)
    p = f["polarization"]
    check(len(p) == o["index"], "a polarization per state", o)
    check(all(v is None for v in p) == (t[0]["dimension"] != 1), "directions exactly when dim P = 1", o)
    if t[0]["dimension"] == 1:
        check(len(set(map(tuple, p))) == t[0]["states"], "n_P distinct polarizations", o)
    w = f["wallCounts"]
    ne = t[1]["states"]
    check(list(w) == ["pairs", "W", "S", "none"], "wallCounts fields", o)
    check(w["pairs"] == ne * (ne - 1) // 2, "pairs of strain states", o)
    check(w["W"] + w["S"] == 2 * (w["pairs"] - w["none"]), "two walls for every compatible pair", o)
    for c in o["classes"]:
        if c["trivial"]:
            check(not any(k in c for k in PAIR), "the trivial class has no ferroic fields", o)
            continue
        check(list(c)[-len(PAIR):] == PAIR, "pair fields after the twin law", o)
        check(c["differs"] == [x for x in TENSORS if x in c["differs"]], "differs in tensor order", o)
        check(c["ferroelectric"] == ("polarization" in c["differs"]), "ferroelectric", o)
        check(c["ferroelastic"] == ("strain" in c["differs"]), "ferroelastic", o)
        check(c["twin"] == (None if c["J"] is None else "pseudo-merohedral" if c["ferroelastic"] else "merohedral"),
              "twin", o)
        if t[0]["dimension"] == 1:
            pj = p[c["j"] - 1]
            check(isinstance(c["angle"], float) and (c["angle"] == 0.0) == (pj == p[0]), "angle", o)
        else:
            check(c["angle"] is None, "no angle without a polarization direction", o)
        if not c["ferroelastic"]:
            check(c["walls"] == "any", "a pair of equal strains meets anywhere", o)
            z = c["neutralZone"]
            if c["ferroelectric"] and t[0]["dimension"] == 1:
                # The 180-degree pairs: along P(j) - P(1), in smallest integers.
                d = [a - b for a, b in zip(p[c["j"] - 1], p[0])]
                check(z is not None and cross(z, d) == [0, 0, 0] and gcd3(z) == 1, "the neutral zone", o)
            elif c["ferroelectric"]:
                check(z is None, "no one zone for two or three free components of P", o)
            else:
                check(z is None, "no neutral zone for a pair that is not ferroelectric", o)
        else:
            check(c["neutralZone"] is None, "no neutral zone beside a list of walls", o)
            ws = c["walls"]
            check(len(ws) in (0, 2), "none or two walls", o)
            for x in ws:
                if x["kind"] == "S":
                    check(list(x) == ["kind", "neutral"], "an S wall", o)
                else:
                    check(list(x) == ["kind", "normal", "neutral"] and len(x["normal"]) == 3, "a W wall", o)
                check((x["neutral"] is None) == (not c["ferroelectric"]), "neutral for ferroelectric pairs", o)
        ops = c["twinOperations"]
        check((ops is None) == (c["J"] is None), "twin operations when J exists", o)
        if ops is not None:
            check(len(ops) == c["J"]["order"] - c["F1j"]["order"], "J - F(1,j)", o)
            check(ops[0]["number"] == c["exchanging"]["number"], "the first is the exchanging element", o)
            for x in ops:
                check(list(x) == ["number", "international", "schoenflies", "geometry", "hkl", "hklMatrix", "shelxl"],
                      "operation", o)
                check(x["hklMatrix"] == triplet(x["hkl"]), "the matrix of the hkl triplet", o)
                check(x["shelxl"] == "TWIN " + " ".join(str(v) for row in x["hklMatrix"] for v in row) + " 2",
                      "the SHELXL card", o)
                check(x["geometry"].split(" ")[0].rstrip("+-") in
                      ("1", "-1", "m", "2", "3", "4", "6", "-3", "-4", "-6"), "geometry " + x["geometry"], o)
                check(len(x["hkl"].split(",")) == 3, "hkl", o)
first = [n for k, n in enumerate(numbers) if n not in numbers[:k]]
if first != list(range(1, 213)):
    problems.append("species not numbered by first appearance")
if len(set(symbols.values())) != 212:
    problems.append("species symbols are not all different")
print("\n".join(problems[:20]))
sys.exit(1 if problems else 0)
)PY";

// Two runs feed one script: the JSON lines come first and the help text second, as the script
// reads them from sys.argv[1] and sys.argv[2]. Besides the shapes of the fields, this also ties
// the field names to the help text, so a renamed field must be renamed in both.
TEST(CatalogueFerroic, EveryJsonLineHasTheFerroicFields) {
    if (!havePython()) GTEST_SKIP() << "python3 not found";
    const CatalogueRun json = ok({"--json"});
    const CatalogueRun help = ok({"--help"});
    std::string output;
    // The script collects its problems instead of stopping at the first, prints up to twenty and
    // exits with 1 if there are any. A wrong number of lines or a missing field raises an
    // exception instead, which also gives a nonzero exit code. The message is built after the
    // call, so output is filled by then.
    EXPECT_EQ(runPython(kEveryLine, {json.out, help.out}, output), 0) << output;
}

// Naming both G and F leaves one descent in each run, so the whole output is a single JSON object
// and the script can load each file in one go, unlike the line by line reading of the test above.
TEST(CatalogueFerroic, JsonLinesCheckedByHand) {
    if (!havePython()) GTEST_SKIP() << "python3 not found";
    // Tetragonal BaTiO3, the hexagonal mm2 with P along a1 (three indices in a1, a2, c), and
    // 2/m > -1 with its W and S walls.
    const CatalogueRun bto = ok({"--json", "--group", "m-3m", "--subgroup", "4z mx mxy"});
    const CatalogueRun hex = ok({"--json", "--group", "6/mmm", "--subgroup", "2x my mz"});
    // The smallest case with an S wall: two strain states give 2 * 1 / 2 = 1 pair, and that pair
    // is compatible, so it has two walls, here one W and one S. P has no free component, hence the
    // nulls for the polarizations, the angle and neutral.
    const CatalogueRun mono = ok({"--json", "--group", "2/m", "--subgroup", "-1"});
    // The numbers for BaTiO3 hang together: G has 48 elements and 4mm has 8, so there are 48 / 8 =
    // 6 states, all told apart by P. Strain is kept by 4/mmm with 16 elements, which leaves 48 /
    // 16 = 3 strain states, 3 * 2 / 2 = 3 pairs and 6 walls. The slices classes[1:] drop the
    // trivial class, which has no pair fields. A Python assert stops the script at the first wrong
    // value.
    const std::string script = R"PY(
import json, sys
bto, hex, mono = (json.loads(open(a).read()) for a in sys.argv[1:4])
f = bto["ferroic"]
assert f["species"] == {"symbol": "m-3mF4mm", "number": 191}, f["species"]
assert [(x["dimension"], x["states"], x["kind"]) for x in f["tensors"]] == \
    [(1, 6, "full"), (2, 3, "partial"), (3, 6, "full"), (0, 1, "non")], f["tensors"]
assert f["tensors"][1]["stabiliser"]["international"] == "4z/mz mx mxy"
assert f["tensors"][3]["stabiliser"]["isG"] is True
assert f["polarization"] == [[0, 0, 1], [0, 0, -1], [1, 0, 0], [-1, 0, 0], [0, -1, 0], [0, 1, 0]]
assert f["wallCounts"] == {"pairs": 3, "W": 6, "S": 0, "none": 0}
c2, c3 = bto["classes"][1:]
assert (c2["differs"], c2["ferroelectric"], c2["ferroelastic"]) == (["polarization", "piezoelectric"], True, False)
assert (c2["angle"], c2["twin"], c2["walls"], c2["neutralZone"]) == (180.0, "merohedral", "any", [0, 0, 1])
assert len(c2["twinOperations"]) == 8 and c2["twinOperations"][4] == \
    {"number": 25, "international": "-1", "schoenflies": "I", "geometry": "-1", "hkl": "-h,-k,-l",
     "hklMatrix": [[-1, 0, 0], [0, -1, 0], [0, 0, -1]], "shelxl": "TWIN -1 0 0 0 -1 0 0 0 -1 2"}
assert c3["differs"] == ["polarization", "strain", "piezoelectric"] and c3["angle"] == 90.0
assert c3["twin"] == "pseudo-merohedral"
assert c3["walls"] == [{"kind": "W", "normal": [1, 0, -1], "neutral": False},
                       {"kind": "W", "normal": [1, 0, 1], "neutral": True}], c3["walls"]
assert c3["neutralZone"] is None
# The twofold axis along [1 0 1] exchanges h and l and reverses k; the mirror (1 0 -1) exchanges them.
assert c3["twinOperations"] == [
    {"number": 22, "international": "2zx", "schoenflies": "C2zx", "geometry": "2 [1 0 1]", "hkl": "l,-k,h",
     "hklMatrix": [[0, 0, 1], [0, -1, 0], [1, 0, 0]], "shelxl": "TWIN 0 0 1 0 -1 0 1 0 0 2"},
    {"number": 48, "international": "mz-x", "schoenflies": "sz-x", "geometry": "m (1 0 -1)", "hkl": "l,k,h",
     "hklMatrix": [[0, 0, 1], [0, 1, 0], [1, 0, 0]], "shelxl": "TWIN 0 0 1 0 1 0 1 0 0 2"}]

f = hex["ferroic"]
# The mm2 with its twofold axis along a1 ([1 0 0], secondary place), the mirror normal to c
# (primary) and the one normal to [1 2 0] (tertiary); the other mm2 species is 6/mmmF2mm.
assert f["species"]["symbol"] == "6/mmmFm2m"
# P along a1; the images a2, a3 = -a1 - a2 and their opposites.
assert f["polarization"] == [[1, 0, 0], [0, 1, 0], [-1, -1, 0], [-1, 0, 0], [0, -1, 0], [1, 1, 0]]
c2, c4, c5 = hex["classes"][1:]
assert [c["angle"] for c in (c2, c4, c5)] == [120.0, 180.0, 60.0]
# a1 | a2: the neutral wall (1 1 0) holds P(2) - P(1) = a2 - a1.
assert c2["walls"] == [{"kind": "W", "normal": [1, -1, 0], "neutral": False},
                       {"kind": "W", "normal": [1, 1, 0], "neutral": True}], c2["walls"]
assert [x["geometry"] for x in c2["twinOperations"]] == ["2 [1 1 0]", "m (1 -1 0)"]
# a1 | -a1: 2z, the twofold axis along y = [1 2 0], -1 and the mirror normal to a1, (2 -1 0).
assert [x["geometry"] for x in c4["twinOperations"]] == ["2 [0 0 1]", "2 [1 2 0]", "-1", "m (2 -1 0)"]
assert c4["walls"] == "any" and c4["differs"] == ["polarization", "piezoelectric", "opticalActivity"]
assert c4["neutralZone"] == [1, 0, 0]

c2 = mono["classes"][1]
assert mono["ferroic"]["species"] == {"symbol": "2/mF-1", "number": 4}
assert mono["ferroic"]["polarization"] == [None, None]
assert c2["angle"] is None and c2["ferroelectric"] is False
assert c2["walls"] == [{"kind": "W", "normal": [0, 0, 1], "neutral": None}, {"kind": "S", "neutral": None}], c2["walls"]
assert c2["neutralZone"] is None
assert mono["ferroic"]["wallCounts"] == {"pairs": 1, "W": 1, "S": 1, "none": 0}
)PY";
    std::string output;
    // The order must be that of the names bto, hex, mono which the script unpacks from its
    // arguments.
    EXPECT_EQ(runPython(script, {bto.out, hex.out, mono.out}, output), 0) << output;
}

// The golden holds the three blocks of m-3m > 4z mx mxy, 6/mmm > 2x my mz (four indices) and
// 2/m > -1 in Schoenflies symbols, checked by hand column by column (docs/physics.md works
// the first two).
TEST(CatalogueFerroic, FerroicTableMatchesTheGolden) {
    const std::string golden = readFile(std::string(ORVANTIS_SOURCE_DIR) + "/tests/ferroic/golden/ferroic_table.txt");
    // An empty golden ends the test here with a plain message, before the comparison reports each
    // printed line as unexpected.
    ASSERT_FALSE(golden.empty());
    // The three outputs are joined in the order of the blocks in the golden. Only the last run
    // asks for Schoenflies symbols, so the golden covers both the default notation and a chosen
    // one.
    const std::string actual = ok({"--ferroic", "--group", "m-3m", "--subgroup", "4z mx mxy"}).out +
                               ok({"--ferroic", "--group", "6/mmm", "--subgroup", "2x my mz"}).out +
                               ok({"--ferroic", "--group", "2/m", "--subgroup", "-1", "--notation", "schoenflies"}).out;
    const std::vector<std::string> e = splitLines(golden), a = splitLines(actual);
    for (std::size_t i = 0; i < std::max(e.size(), a.size()); ++i) {
        ASSERT_EQ(i < a.size() ? a[i] : "<none>", i < e.size() ? e[i] : "<none>") << "line " << i + 1;
    }
    // The full texts are compared as well, so that a difference which splitting into lines does
    // not show, such as in the line ends, still fails.
    EXPECT_EQ(actual, golden);
}

// The arguments of a marker line "<!-- catalogue: --group m-3m --subgroup "4z mx mxy" | head 10 -->",
// and how many lines of the output it shows (0: all).
std::vector<std::string> markerArguments(std::string_view marker, std::size_t& head) {
    // Set first, so that a marker without " | head " cannot leave the caller with the count of an
    // earlier marker.
    head = 0;
    if (const std::size_t bar = marker.find(" | head "); bar != std::string_view::npos) {
        // The 8 is the length of " | head ", so for " | head 10" the number is read from "10".
        // std::stoi throws if no number stands there.
        head = static_cast<std::size_t>(std::stoi(std::string(marker.substr(bar + 8))));
        // The marker is cut before the bar, so that "|", "head" and the count do not become
        // arguments of the program.
        marker = marker.substr(0, bar);
    }
    std::vector<std::string> args;
    std::string current;
    // any tells whether an argument has begun, which current alone cannot: a quoted empty string
    // is an argument, while several spaces in a row are not.
    bool quoted = false, any = false;
    for (char c : marker) {
        // A quote is dropped and only switches the meaning of the spaces that follow. From
        // --subgroup "4z mx mxy" come two arguments, --subgroup and 4z mx mxy, because the spaces
        // inside the quotes are added to the text like other characters. There is no escape for a
        // quote itself.
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (c == ' ' && !quoted) {
            if (any) args.push_back(current);
            current.clear();
            any = false;
        } else {
            current += c;
            any = true;
        }
    }
    // The last argument has no space after it to end it, so it is stored here.
    if (any) args.push_back(current);
    return args;
}

// Every output that docs/physics.md shows is what the program prints.
TEST(CatalogueFerroic, PhysicsPageShowsTheProgramsOutput) {
    const std::vector<std::string> page = splitLines(readFile(std::string(ORVANTIS_SOURCE_DIR) + "/docs/physics.md"));
    const std::string open = "<!-- catalogue: ", close = " -->";
    int shown = 0;
    for (std::size_t i = 0; i < page.size(); ++i) {
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a prefix test: a marker that is indented or quoted within a sentence is passed over.
        if (page[i].rfind(open, 0) != 0) continue;
        SCOPED_TRACE(page[i]);
        // The lengths are unsigned: without this check a line shorter than the opening and closing
        // marks together would make the subtraction below wrap round to a huge count.
        ASSERT_GT(page[i].size(), open.size() + close.size());
        std::size_t head = 0;
        const std::vector<std::string> args = markerArguments(
            std::string_view(page[i]).substr(open.size(), page[i].size() - open.size() - close.size()), head);
        // A marker on the last line of the page has no block, and reading the next line would run
        // past the end.
        ASSERT_LT(i + 1, page.size());
        // The block must begin on the very next line, with nothing between, because the shown text
        // is taken from two lines below the marker.
        ASSERT_EQ(page[i + 1], "```text");
        std::vector<std::string> block;
        // Collects the lines up to the closing fence. If the fence is missing, the rest of the
        // page is taken and the comparison fails.
        for (std::size_t k = i + 2; k < page.size() && page[k] != "```"; ++k) block.push_back(page[k]);
        // Blank lines at the end of the output are dropped before it is cut to head lines, so the
        // page need not show them. Blank lines inside the output stay and must be on the page.
        std::vector<std::string> printed = splitLines(ok(args).out);
        while (!printed.empty() && printed.back().empty()) printed.pop_back();
        // Only a longer output is cut. Resizing a shorter one would add empty lines that the
        // program never printed.
        if (head > 0 && printed.size() > head) printed.resize(head);
        EXPECT_EQ(block, printed);
        ++shown;
    }
    // Without a lower bound the test would pass with nothing compared if the page were empty or
    // its markers were written in another way.
    EXPECT_GE(shown, 3);
}

TEST(CatalogueFerroic, FerroicTableOfTheWholeCatalogue) {
    const std::vector<std::string> lines = splitLines(ok({"--ferroic"}).out);
    int blocks = 0, rows = 0;
    // True while the lines being read are rows of a table: the "  S(j) " heading turns it on
    // without being counted itself, and the next empty line turns it off. The lines of a block
    // above that heading are therefore not taken for rows.
    bool header = false;
    for (const std::string& line : lines) {
        if (line.rfind("  species ", 0) == 0) ++blocks;
        if (line.rfind("  S(j) ", 0) == 0) {
            header = true;
        } else if (line.empty()) {
            header = false;
        } else if (header) {
            ++rows;
        }
    }
    // One block for each descent, the same number as the lines of --json.
    EXPECT_EQ(blocks, 433);
    EXPECT_EQ(rows, 1744);  // the classes of pairs other than the trivial ones, as in --json
}

TEST(CatalogueFerroic, SpeciesSelectsTheFirstDescentOfEachSpecies) {
    const std::vector<std::string> all = splitLines(ok({"--species"}).out);
    // The table begins with one heading line. The JSON output checked further down has none, so
    // there the count is 212 alone.
    ASSERT_EQ(all.size(), 1u + 212u);
    EXPECT_EQ(all, splitLines(ok({"--species", "--classes"}).out));  // the first of a species is first of its class
    // With --group, the same rows of that G.
    const std::vector<std::string> m3m = splitLines(ok({"--species", "--group", "m-3m"}).out);
    // The species of m-3m, again with the heading line.
    EXPECT_EQ(m3m.size(), 1u + 32u);
    // Starts at 1 to leave out the heading. A row must be found unchanged in the full list, so
    // choosing one G may not alter or renumber what a row says.
    for (std::size_t k = 1; k < m3m.size(); ++k)
        EXPECT_NE(std::find(all.begin(), all.end(), m3m[k]), all.end()) << m3m[k];
    // Every output takes the selection.
    EXPECT_EQ(splitLines(ok({"--species", "--json"}).out).size(), 212u);
    const std::string ferroic = ok({"--species", "--ferroic", "--group", "4/mmm"}).out;
    std::size_t blocks = 0;
    // The search text begins with a line break, so it matches only at the start of a line. The
    // condition stores the place found in at, and the step by one moves past it, so that the same
    // block is not found again.
    for (std::size_t at = 0; (at = ferroic.find("\n  species ", at)) != std::string::npos; ++at) ++blocks;
    // The 18 species of 4/mmm: its 34 subgroups up to 4/mmm and the 45-degree rotation about z.
    EXPECT_EQ(blocks, 18u);
    // Checks only that this output can be combined with the selection: the run succeeds and prints
    // something.
    EXPECT_FALSE(ok({"--species", "--forms=1", "--group", "2/m"}).out.empty());

    // Options given twice, options that exclude one another, and a value for an option that takes
    // none. The list type is written out because a bare nested brace list has no type that the
    // loop could deduce.
    for (const std::vector<std::string>& wrong :
         std::vector<std::vector<std::string>>{{"--species", "--species"},
                                               {"--species", "--group", "m-3m", "--subgroup", "1"},
                                               {"--ferroic", "--json"},
                                               {"--ferroic", "--ferroic"},
                                               {"--species=1"}}) {
        // Called directly and not through ok, which would report the expected nonzero exit code as
        // a failure.
        const CatalogueRun run = runCatalogue(wrong);
        EXPECT_EQ(run.exitCode, 64) << wrong[0] << " " << wrong.back();
        // A refused command line must print nothing on standard output, so a program reading it
        // does not take part of a table for a result.
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
}  // namespace orv::testing
