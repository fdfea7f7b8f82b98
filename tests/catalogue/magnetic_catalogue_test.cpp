// orvantis-catalogue --magnetic and --magnetic-groups: the JSON fields that programs read
// (every one documented in --help), the selection options, the tables for programs and the
// errors of the command line.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/catalogue/catalogue_run.hpp"

namespace orv::testing {
namespace {

// The static is filled on the first call, so the listing of all descents is generated once,
// although the JSON test asks for its exit code, error text and output separately. The reference
// stays valid until the program ends.
const CatalogueRun& magneticJson() {
    static const CatalogueRun run = runCatalogue({"--magnetic", "--json"});
    return run;
}

// Key lists are compared as lists, so the order of the fields counts as well as their names. The
// kind is recomputed from the elements: none with theta -1 is ordinary, the same set with both
// signs is grey, anything else is black-white. For the symbols, "-11'" ends in 1' but not in -1',
// so it is grey, while "-1'" is black-white. In "2x'/mx'" the primes follow x and not a digit or
// m, so it counts as unprimed.
const char* kMagneticChecks = R"PY(
import json, re, sys
from collections import Counter

objs = [json.loads(line) for line in open(sys.argv[1], encoding="ascii")]
help_text = open(sys.argv[2], encoding="ascii").read()
problems = []

def fields(obj, expected, what):
    if list(obj) != expected:
        problems.append("%s has the fields %s, not %s" % (what, list(obj), expected))
    for k in obj:
        # Quoted in the text, or heading a line of the list of the top fields.
        if '"%s"' % k not in help_text and not re.search(r"^ +%s +" % re.escape(k), help_text, re.M):
            problems.append("field %r is not in the help text" % k)

TENSORS = ["polarization", "magnetization", "toroidalMoment", "strain", "magnetoelectric", "piezomagnetic"]
if len(objs) != 1690:
    problems.append("%d descents, not 1690" % len(objs))
species = Counter()
for o in objs:
    fields(o, ["group", "subgroup", "index", "states", "classes", "ferroic"], "the object")
    fields(o["group"], ["number", "international", "schoenflies"], "group")
    fields(o["subgroup"], ["international", "schoenflies", "type", "number", "kind", "elements"], "subgroup")
    f, n = o["subgroup"], o["index"]
    name = o["group"]["international"] + " > " + f["international"]
    if not o["group"]["international"].endswith("1'") or not o["group"]["schoenflies"].endswith("1'"):
        problems.append(name + ": G1' is not written as a grey group")
    order = len(f["elements"])
    primed = {e for e, theta in f["elements"] if theta == -1}
    plain = {e for e, theta in f["elements"] if theta == 1}
    kind = "ordinary" if not primed else "grey" if primed == plain else "black-white"
    if kind != f["kind"] or any(theta not in (1, -1) for _, theta in f["elements"]):
        problems.append(name + ": kind " + f["kind"] + " of elements " + str(f["elements"]))
    # The prime of 1' follows a kind (2'x', m'x, -3'z); those of x' and x'' follow a direction. A
    # grey symbol ends in 1' appended to a component ("-11'"), not in the primed -1 ("-1'").
    symbol = f["international"]
    grey = symbol.endswith("1'") and not symbol.endswith("-1'")
    primes = re.search(r"[0-9m]'", symbol[:-2] if grey else symbol) is not None
    if (kind == "grey") != grey or primes != (kind == "black-white"):
        problems.append(name + ": its symbol does not show its kind")
    if [int(x) for x in f["number"].split(".")][0] < 1 or len(f["number"].split(".")) != 3:
        problems.append(name + ": number " + f["number"])
    if len(o["states"]) != n or [s["number"] for s in o["states"]] != list(range(1, n + 1)):
        problems.append(name + ": states")
    for s in o["states"]:
        fields(s, ["number", "representative"], "a state")
    if o["states"][0]["representative"] != [1, 1]:
        problems.append(name + ": S(1) is not F")
    if sum(c["size"] for c in o["classes"]) != n - 1:
        problems.append(name + ": the class sizes do not add up to index - 1")
    for c in o["classes"]:
        fields(c, ["representative", "size", "differs", "ferroelectric", "ferromagnetic", "ferroelastic", "walls"],
               "a class")
        if c["ferroelectric"] != ("polarization" in c["differs"]) or \
           c["ferromagnetic"] != ("magnetization" in c["differs"]) or \
           c["ferroelastic"] != ("strain" in c["differs"]) or \
           (c["walls"] == "any") == c["ferroelastic"]:
            problems.append(name + ": a class's flags disagree with what differs")
    fe = o["ferroic"]
    fields(fe, ["species", "tensors", "magnetization"], "ferroic")
    fields(fe["species"], ["symbol", "number", "aizu"], "species")
    species[fe["species"]["number"]] += 1
    if fe["species"]["aizu"] != (fe["species"]["symbol"] != "11'F1"):
        problems.append(name + ": aizu")
    if [t["tensor"] for t in fe["tensors"]] != TENSORS:
        problems.append(name + ": tensors")
    dims = {}
    for t in fe["tensors"]:
        fields(t, ["tensor", "dimension", "states", "kind"], "a tensor")
        dims[t["tensor"]] = t["dimension"]
        expected = "non" if t["states"] == 1 else "full" if t["states"] == n else "partial"
        if t["kind"] != expected or n % t["states"] != 0:
            problems.append(name + ": " + t["tensor"] + " kind")
        if kind == "grey" and t["tensor"] not in ("polarization", "strain") and t["dimension"] != 0:
            problems.append(name + ": a grey group allows a time-odd tensor")
    m = fe["magnetization"]
    if len(m) != n or any((v is None) != (dims["magnetization"] != 1) for v in m):
        problems.append(name + ": magnetization " + str(m))
if sorted(species) != list(range(1, 775)):
    problems.append("species numbers are not 1 to 774")

cr2o3 = [o for o in objs if o["group"]["international"] == "-3m1'" and o["subgroup"]["international"] == "-3'z m'x"]
if len(cr2o3) != 1 or cr2o3[0]["subgroup"]["type"] != "-3'm'" or cr2o3[0]["subgroup"]["number"] != "20.5.75" or \
   cr2o3[0]["classes"] != [{"representative": 2, "size": 1, "differs": ["magnetoelectric"], "ferroelectric": False,
                            "ferromagnetic": False, "ferroelastic": False, "walls": "any"}] or \
   cr2o3[0]["group"] != {"number": 20, "international": "-3m1'", "schoenflies": "D3d1'"} or \
   cr2o3[0]["subgroup"]["schoenflies"] != "D3d(z,x)(D3(z,x))":
    problems.append("Cr2O3: " + str(cr2o3))
iron = [o for o in objs if o["group"]["number"] == 32 and o["subgroup"]["international"] == "4z/mz m'x m'xy"][0]
if iron["ferroic"]["magnetization"] != [[0, 0, 1], [0, 0, -1], [1, 0, 0], [-1, 0, 0], [0, -1, 0], [0, 1, 0]] and \
   sorted(map(tuple, iron["ferroic"]["magnetization"])) != sorted([(0, 0, 1), (0, 0, -1), (1, 0, 0), (-1, 0, 0),
                                                                   (0, 1, 0), (0, -1, 0)]):
    problems.append("iron: " + str(iron["ferroic"]["magnetization"]))
hexagonal = [o for o in objs if o["group"]["number"] == 27 and o["subgroup"]["international"] == "2x'/mx'"][0]
if hexagonal["ferroic"]["magnetization"][0] != [0, 1, 0]:
    problems.append("M along x' is not [0,1,0]: " + str(hexagonal["ferroic"]["magnetization"]))
print("\n".join(problems[:20]))
sys.exit(1 if problems else 0)
)PY";

// The script checks each descent against itself and then three known ones by value. Class sizes
// must add up to index - 1, because the trivial class is not listed here. A tensor is "non" with
// one distinct value over the states, "full" with as many as there are states and "partial" in
// between. Iron has index 6 and six directions of M, hence full. Those six directions may come in
// any order.
TEST(MagneticCatalogue, JsonOfAll1690WithTheDocumentedFieldsAndValues) {
    if (!havePython()) GTEST_SKIP() << "python3 not found";
    // The exit code is checked first, since a failed run would leave the script nothing to parse
    // and hide the catalogue's own message.
    ASSERT_EQ(magneticJson().exitCode, 0) << magneticJson().err;
    const CatalogueRun help = runCatalogue({"--help"});
    std::string output;
    // The species numbers are collected over all descents and must be exactly 1 to 774. The script
    // therefore needs the complete listing, and would fail on a run narrowed by --group.
    EXPECT_EQ(runPython(kMagneticChecks, magneticJson().out, help.out, output), 0) << output;
}

// Counts line feeds, so a last line without one is not counted. The callers subtract 1 for the
// header to get the number of records.
int lineCount(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

TEST(MagneticCatalogue, SelectionByPositionSymbolTypeClassAndSpecies) {
    struct Case {
        std::vector<std::string> args;
        int rows;  // summary rows after the header
    };
    // An oriented symbol picks one descent, and a type without axes picks each orientation of it:
    // 4/mm'm' gives three rows and 4z/mz m'x m'xy one. A type number such as 15.6.58 selects like
    // a type. With --classes and --species together the result is the 774 rows of --species alone.
    const Case cases[] = {
        {{"--group", "m-3m"}, 0},  // every F of m-3m1': counted below
        {{"--group", "m-3m", "--subgroup", "4z/mz m'x m'xy"}, 1},
        {{"--group", "Oh", "--subgroup", "D4h(z,x)(C4h(z))"}, 1},
        {{"--group", "32", "--subgroup", "4/mm'm'"}, 3},  // along z, x and y
        {{"--group", "32", "--subgroup", "15.6.58"}, 3},
        {{"--group", "-3m", "--subgroup", "1"}, 1},
        {{"--classes"}, 938},
        {{"--species"}, 774},
        {{"--classes", "--species"}, 774},
    };
    int m3m = 0;
    for (const Case& c : cases) {
        std::vector<std::string> args{"--magnetic"};
        // The selection options are appended after --magnetic, so c.args.back() in the failure
        // message is the value or option that tells the cases apart.
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CatalogueRun run = runCatalogue(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const int rows = lineCount(run.out) - 1;
        // Zero marks the case without a fixed count and does not mean that no rows are expected.
        if (c.rows == 0) {
            // Kept for the bound after the loop: more than 98 + 97 = 195 rows means that at least
            // one black-white group is listed besides the ordinary and grey ones.
            m3m = rows;
        } else {
            EXPECT_EQ(rows, c.rows) << c.args.back();
        }
    }
    // The plain summary has one row per descent, so its total must equal the 1690 objects that the
    // JSON script demands.
    EXPECT_EQ(lineCount(runCatalogue({"--magnetic"}).out) - 1, 1690);
    // m-3m1': its 98 ordinary groups (m-3m itself among them), 97 grey ones and the rest.
    EXPECT_GT(m3m, 98 + 97);
    // In either notation the columns stay apart: the longest Schoenflies symbols included.
    for (const std::string notation : {"international", "schoenflies"}) {
        const CatalogueRun all = runCatalogue({"--magnetic", "--notation", notation});
        const std::vector<std::string> rows = splitLines(all.out);
        // The column is located from the header, so the test holds for either notation even if the
        // widths differ.
        const std::size_t kind = rows.front().find("kind");
        ASSERT_NE(kind, std::string::npos);
        for (const std::string& row : rows) {
            // substr throws when it starts beyond the end of the string, so a row that is too
            // short must stop the test here.
            ASSERT_GT(row.size(), kind) << row;
            // A symbol too long for its column would push its text into the two places before
            // "kind", which have to be blank in each row, header included.
            EXPECT_EQ(row.substr(kind - 2, 2), "  ") << row;
        }
    }
    // The numbers can be followed by hand: -3m1' has 2 x 12 = 24 elements and F has 12, so the
    // index is 2. The two classes are the trivial one and that of S(2). Since J doubles the 12
    // elements of F(1,2) to 24, it is the whole group, and so is K.
    const CatalogueRun one = runCatalogue({"--magnetic", "--group", "-3m", "--subgroup", "-3'z m'x"});
    const std::vector<std::string> lines = splitLines(one.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(
        lines[1],
        "-3m1'    -3'z m'x          black-white  -3'm'     20.5.75     12     2       2  S(2): -3'z m'x; -3z mx1'; "
        "-3z mx1'");
}

// The number of records is checked against the classes in the JSON of the same selection, so no
// fixed total has to be kept here.
TEST(MagneticCatalogue, TablesForProgramsHaveARecordForEveryClass) {
    const CatalogueRun summary = runCatalogue({"--magnetic", "--format", "tsv", "--group", "m-3m"});
    const CatalogueRun ferroic = runCatalogue({"--magnetic", "--ferroic", "--format", "csv", "--group", "m-3m"});
    const CatalogueRun json = runCatalogue({"--magnetic", "--json", "--group", "m-3m"});
    ASSERT_EQ(summary.exitCode, 0) << summary.err;
    ASSERT_EQ(ferroic.exitCode, 0) << ferroic.err;
    // The key "representative" occurs in states and in classes, and only the character after the
    // colon tells them apart: a state has a list such as [1,1], a class a plain number. The key
    // with its quotes and colon is 17 characters long, so at + 17 is the first character of the
    // value. This relies on the JSON having no blank after the colon, otherwise the states would
    // be counted too.
    int classes = 0;
    for (const std::string& line : splitLines(json.out)) {
        // The search resumes one character after the last match, which is enough because the key
        // cannot overlap itself, and ends when find returns npos.
        for (std::size_t at = line.find("\"representative\":"); at != std::string::npos;
             at = line.find("\"representative\":", at + 1))
            classes += line[at + 17] != '[';  // a class's j, not a state's [R, theta]
    }
    // The JSON leaves out the trivial class, so the tables must have no record for it either.
    EXPECT_EQ(lineCount(summary.out) - 1, classes);
    EXPECT_EQ(static_cast<int>(std::count(ferroic.out.begin(), ferroic.out.end(), '\n')) - 1, classes);
    // Programs find columns by these names and their order, so the header is compared as a whole.
    EXPECT_EQ(splitLines(summary.out).front(),
              "G\tF\tkind\ttype\tnumber\torder\tindex\tclassCount\tclass\tj\tsize\tF1j\tJ\tK");
    // The four leading fields are G, F, the type of F and the species. The species symbol joins G
    // and the type with an F: m-3m1' and 4/mm'm' give m-3m1'F4/mm'm'.
    EXPECT_NE(ferroic.out.find("m-3m1',4z/mz m'x m'xy,4/mm'm',m-3m1'F4/mm'm',"), std::string::npos);
}

TEST(MagneticCatalogue, The122MagneticPointGroups) {
    const CatalogueRun table = runCatalogue({"--magnetic-groups"});
    ASSERT_EQ(table.exitCode, 0) << table.err;
    const std::vector<std::string> lines = splitLines(table.out);
    // One header and 122 groups. With the header at index 0, the index of a line equals the last
    // part of its number: 8.4.27 is lines[27] and 32.5.122 is lines[122].
    ASSERT_EQ(lines.size(), 123u);
    EXPECT_EQ(lines[0], "number    symbol    kind         Schoenflies order      P      M      T  alpha");
    // Worked by hand: m'm'm allows M along z and nothing of P, T or alpha (-1 is unprimed).
    EXPECT_EQ(lines[27], "8.4.27    m'm'm     black-white  D2h(C2h)        8      0      1      0      0");
    // Here -1 is primed. It reverses P, M and T or leaves no room for them in a cubic group, but
    // it keeps the linear magnetoelectric tensor, which cubic symmetry reduces to one constant.
    EXPECT_EQ(lines[122], "32.5.122  m'-3'm'   black-white  Oh(O)          48      0      0      0      1");
    // The skip comes after the checks of the text table, so those run without python3 as well.
    // Everything below, the TSV row included, needs it.
    if (!havePython()) GTEST_SKIP() << "python3 not found";
    const CatalogueRun json = runCatalogue({"--magnetic-groups", "--json"});
    const CatalogueRun help = runCatalogue({"--help"});
    // A group admits a tensor when its dimension is above zero. The counts are properties of the
    // 122 groups: 31 each for P, M and T, 58 for the magnetoelectric effect, and 13 with both P
    // and M. The 58 black-white groups leave 64, which are the 32 ordinary and 32 grey ones.
    const char* script = R"PY(
import json, sys
objs = [json.loads(line) for line in open(sys.argv[1], encoding="ascii")]
keys = ["number", "symbol", "kind", "schoenflies", "order", "polarization", "magnetization", "toroidalMoment",
        "magnetoelectric"]
assert len(objs) == 122 and all(list(o) == keys for o in objs), objs[0]
admit = {k: sum(1 for o in objs if o[k] > 0) for k in keys[5:]}
assert admit == {"polarization": 31, "magnetization": 31, "toroidalMoment": 31, "magnetoelectric": 58}, admit
both = sorted(o["symbol"] for o in objs if o["polarization"] and o["magnetization"])
assert both == sorted(["1", "2", "2'", "m", "m'", "3", "3m'", "4", "4m'm'", "m'm2'", "m'm'2", "6", "6m'm'"]), both
assert [o["number"] for o in objs][:3] == ["1.1.1", "1.2.2", "2.1.3"]
assert sum(1 for o in objs if o["kind"] == "black-white") == 58
)PY";
    std::string output;
    EXPECT_EQ(runPython(script, json.out, help.out, output), 0) << output;
    const CatalogueRun tsv = runCatalogue({"--magnetic-groups", "--format", "tsv"});
    // The same group as lines[27] of the text table, now with one tab between fields and no
    // padding.
    EXPECT_EQ(splitLines(tsv.out)[27], "8.4.27\tm'm'm\tblack-white\tD2h(C2h)\t8\t0\t1\t0\t0");
}

TEST(MagneticCatalogue, CommandLineErrorsEndWithCode64) {
    // The first five mix modes or options that exclude each other. The last three name an F that
    // m-3m1' does not list. In mx' the prime belongs to the direction, unlike m'x, where it marks
    // the mirror; m-3m1' is the group itself and no proper subgroup; and 6'/m'mm' needs a sixfold
    // axis, which a cubic group lacks.
    const std::vector<std::vector<std::string>> wrong = {
        {"--magnetic", "--forms"},
        {"--magnetic", "--elements"},
        {"--magnetic", "--magnetic-groups"},
        {"--magnetic-groups", "--group", "m-3m"},
        {"--magnetic-groups", "--ferroic"},
        {"--magnetic", "--group", "m-3m", "--subgroup", "4z/mz mx' mxy"},
        {"--magnetic", "--group", "m-3m", "--subgroup", "m-3m1'"},
        {"--magnetic", "--group", "m-3m", "--subgroup", "6'/m'mm'"},
    };
    for (const std::vector<std::string>& args : wrong) {
        const CatalogueRun run = runCatalogue(args);
        EXPECT_EQ(run.exitCode, 64) << args.back();
        // Output must stay empty on an error, so that a program reading it never takes part of a
        // table for a result.
        EXPECT_TRUE(run.out.empty()) << args.back();
        EXPECT_FALSE(run.err.empty()) << args.back();
    }
}

}  // namespace
}  // namespace orv::testing
