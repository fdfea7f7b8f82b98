// The JSON Lines of orvantis-catalogue, loaded with python3's json module as a user would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "tests/catalogue/catalogue_run.hpp"

namespace orv::testing {
namespace {

// Checks of one object's fields: every field present is documented in --help, and no
// documented field is missing.
const char* kFieldChecks = R"PY(
import json, sys

objs = [json.loads(line) for line in open(sys.argv[1], encoding="ascii")]
help_text = open(sys.argv[2], encoding="ascii").read()
problems = []

def documented(key):
    if key not in help_text:
        problems.append("field %r is not in the help text" % key)

def fields(obj, expected, what):
    if set(obj) != set(expected):
        problems.append("%s has the fields %s, not %s" % (what, sorted(obj), sorted(expected)))
    for k in obj:
        documented(k)

ELEMENT = ["number", "international", "schoenflies"]
GROUP = ["isG", "subgroup", "position", "order", "international", "schoenflies"]
TOP = ["G", "F", "index", "sameSymmetryStates", "classCount", "cosets", "doubleCosets",
       "states", "permutations", "classes", "ferroic"]
PAIR_FERROIC = ["differs", "ferroelectric", "ferroelastic", "angle", "twin", "walls", "neutralZone", "twinOperations"]

for o in objs:
    fields(o, TOP, "the object")
    fields(o["G"], ["number", "family", "order", "international", "schoenflies"], "G")
    fields(o["F"], GROUP, "F")
    for s in o["states"]:
        fields(s, ["i", "g", "stabiliser"], "a state")
        fields(s["g"], ELEMENT, "g(i)")
        fields(s["stabiliser"], GROUP, "F(i)")
    for p in o["permutations"]:
        fields(p, ["element", "images"], "a permutation")
        fields(p["element"], ELEMENT, "an element")
    for c in o["classes"]:
        if c["trivial"]:
            fields(c, ["class", "trivial", "j", "pairs"], "the trivial class")
        else:
            fields(c, ["class", "trivial", "j", "pairs", "F1j", "exchanging", "J", "g", "K"] + PAIR_FERROIC, "a class")
            for k in ("F1j", "K") + (("J",) if c["J"] is not None else ()):
                fields(c[k], GROUP, k)
            for k in ("g",) + (("exchanging",) if c["exchanging"] is not None else ()):
                fields(c[k], ELEMENT, k)

print("\n".join(problems[:20]))
sys.exit(1 if problems else 0)
)PY";

// Two scripts judge one catalogue run. kFieldChecks compares the keys of each object with a fixed
// list and looks each one up in the help text, then the script below compares values. The pair
// suits a hand check because it is small: |G| = 48 and |F| = 8 give index 48 / 8 = 6.
TEST(CatalogueJson, OnePairLoadsWithTheDocumentedFieldsAndValues) {
    // GTEST_SKIP returns from the test body at once, so it has to stand before the catalogue runs.
    // Without python3 the test is reported as skipped rather than failed.
    if (!havePython()) GTEST_SKIP() << "python3 not found";
    CatalogueRun run = runCatalogue({"--json", "--group", "m-3m", "--subgroup", "4z mx mxy"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The value script hands the whole file to a single json.loads, which raises on a second
    // object. Stopping here gives a plain message instead of a Python traceback.
    ASSERT_EQ(splitLines(run.out).size(), 1u) << "one JSON line for one pair";
    // The help text serves as the list of documented fields. A new JSON field therefore needs
    // three changes together: the writer, the list in kFieldChecks and the --help text.
    CatalogueRun help = runCatalogue({"--help"});
    ASSERT_EQ(help.exitCode, 0);

    std::string output;
    // The order of the two texts matters, since the script reads its objects from argv[1] and the
    // help from argv[2]. It collects problems, prints the first 20 and exits with 1 if there were
    // any. EXPECT lets the value script run even when a field is wrong.
    EXPECT_EQ(runPython(kFieldChecks, run.out, help.out, output), 0) << output;

    // The values, worked out by hand: the six states of polar 4mm along z in m-3m.
    const std::string values = R"PY(
import json, sys
o = json.loads(open(sys.argv[1]).read())
assert o["G"] == {"number": 32, "family": 1, "order": 48, "international": "m-3m", "schoenflies": "Oh"}, o["G"]
assert o["F"]["international"] == "4z mx mxy" and o["F"]["schoenflies"] == "C4v(z,x)", o["F"]
assert o["F"]["order"] == 8 and o["F"]["isG"] is False
assert (o["index"], o["sameSymmetryStates"], o["classCount"]) == (6, 2, 3)
# F's elements in F's list are the first coset: 1, 2z, 4z^3, 4z, my, mx, mxy, mx-y.
assert o["cosets"][0] == [1, 2, 15, 16, 27, 28, 37, 38], o["cosets"][0]
assert o["doubleCosets"] == [[1], [2], [3, 4, 5, 6]], o["doubleCosets"]
assert [s["stabiliser"]["international"] for s in o["states"]][:2] == ["4z mx mxy"] * 2
assert o["states"][0]["g"] == {"number": 1, "international": "1", "schoenflies": "C1"}
assert o["permutations"][0]["images"] == [1, 2, 3, 4, 5, 6]   # the identity first
c1, c2, c3 = o["classes"]
assert c1["trivial"] and c1["pairs"] == [[i, i] for i in range(1, 7)]
assert (c2["j"], c3["j"]) == (2, 3)
assert c2["F1j"]["international"] == "4z mx mxy"
assert c2["J"]["international"] == "4z/mz mx mxy" and c2["K"]["international"] == "4z/mz mx mxy"
assert c3["F1j"]["international"] == "my" and c3["J"]["international"] == "2zx mz-x my"
assert c3["K"]["isG"] is True and c3["K"]["international"] == "m-3m" and c3["K"]["subgroup"] is None
assert c3["exchanging"]["international"] == "2zx", c3["exchanging"]
# 6 states: 6 + 6 + 24 ordered pairs in the three classes.
assert [len(c["pairs"]) for c in o["classes"]] == [6, 6, 24]
)PY";
    // This script uses bare asserts, so the first wrong value ends it with a nonzero exit code.
    // The class sizes follow from the stabilisers: F(1,3) = my has order 2, so the double coset of
    // S(3) holds 8 / 2 = 4 cosets, and its class 6 x 4 = 24 ordered pairs. F(1,2) is F itself,
    // giving 8 / 8 = 1 coset and 6 pairs. With the trivial class that makes 36 = 6 x 6.
    EXPECT_EQ(runPython(values, run.out, help.out, output), 0) << output;
}

// Invariants over every pair, and agreement of the JSON with the summary table.
TEST(CatalogueJson, InvariantsOfEveryPairAndAgreementWithTheSummary) {
    if (!havePython()) GTEST_SKIP() << "python3 not found";
    // Without --group and --subgroup the catalogue writes every pair it lists, 433 here, so the
    // invariants are tested on the whole data and not on chosen examples.
    CatalogueRun json = runCatalogue({"--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    // The script matches JSON objects and summary rows by position, so both runs must list the
    // pairs in the same order. It compares the two counts first, because zip would silently stop
    // at the shorter list.
    CatalogueRun summary = runCatalogue({"--summary"});
    ASSERT_EQ(summary.exitCode, 0) << summary.err;

    // The summary is cut at fixed columns: G in 0 to 6, F in 7 to 23, four numbers in 24 to 47 and
    // the twin laws from 50. Widening a column in the table means changing these slices too. For
    // 4z mx mxy in m-3m the numbers are 8, 6, 2, 3, and the first law is "S(2): 4z mx mxy; 4z/mz
    // mx mxy; 4z/mz mx mxy". The trivial class has no law, and a group that is null in the JSON is
    // written None.
    const std::string script = R"PY(
import json, sys
objs = [json.loads(line) for line in open(sys.argv[1])]
rows = open(sys.argv[2]).read().splitlines()[1:]
problems = []
def check(cond, what, o):
    if not cond:
        problems.append("%s > %s: %s" % (o["G"]["international"], o["F"]["international"], what))
assert len(objs) == 433 == len(rows), (len(objs), len(rows))

for o, row in zip(objs, rows):
    n, order = o["index"], o["F"]["order"]
    check(n * order == o["G"]["order"], "index x order = |G|", o)
    cosets = o["cosets"]
    check(len(cosets) == n and all(len(c) == order for c in cosets), "index cosets of |F| elements", o)
    elements = [e for c in cosets for e in c]
    check(len(set(elements)) == o["G"]["order"], "the cosets partition G", o)
    check(cosets[0][0] == 1, "the first coset, F, begins with the identity", o)
    check(sorted(i for d in o["doubleCosets"] for i in d) == list(range(1, n + 1)), "double cosets partition the cosets", o)
    check(len(o["doubleCosets"]) == o["classCount"] == len(o["classes"]), "classes = double cosets", o)
    check(o["sameSymmetryStates"] == sum(s["stabiliser"]["subgroup"] == o["F"]["subgroup"] for s in o["states"]), "N:F", o)
    check(all(s["g"]["number"] == cosets[s["i"] - 1][0] for s in o["states"]), "g(i) begins coset i", o)
    check(len(o["permutations"]) == o["G"]["order"], "a permutation per element", o)
    check(all(sorted(p["images"]) == list(range(1, n + 1)) for p in o["permutations"]), "permutations", o)
    pairs = [tuple(p) for c in o["classes"] for p in c["pairs"]]
    check(len(pairs) == n * n == len(set(pairs)), "the classes partition the ordered pairs", o)
    for c, d in zip(o["classes"], o["doubleCosets"]):
        check(c["j"] == d[0], "the representative S(j) opens its double coset", o)
        check(len(c["pairs"]) == n * len(d), "a class has index x |double coset| pairs", o)
        if c["trivial"]:
            continue
        check((c["exchanging"] is None) == (c["J"] is None), "J exists with an exchanging element", o)
        check(([c["j"], 1] in c["pairs"]) == (c["exchanging"] is not None), "exchanged pairs", o)
        if c["J"] is not None:
            check(c["J"]["order"] == 2 * c["F1j"]["order"], "|J| = 2 |F(1,j)|", o)
        check(order % c["F1j"]["order"] == 0, "F(1,j) in F", o)
        check(c["K"]["order"] % order == 0 and c["K"]["order"] > order, "F in K, K larger", o)
        check(c["g"]["number"] == cosets[c["j"] - 1][0], "g(1,j) = g(j)", o)
    # The summary row says the same, in International symbols.
    g, f = row[:7].strip(), row[7:24].strip()
    nums = [int(x) for x in row[24:48].split()]
    check((g, f) == (o["G"]["international"], o["F"]["international"]), "summary G and F", o)
    check(nums == [order, n, o["sameSymmetryStates"], o["classCount"]], "summary numbers", o)
    laws = row[50:].split(" | ") if len(row) > 48 else []
    want = []
    for c in o["classes"][1:]:
        sym = lambda grp: "None" if grp is None else grp["international"]
        want.append("S(%d): %s; %s; %s" % (c["j"], sym(c["F1j"]), sym(c["J"]), sym(c["K"])))
    check(laws == want, "summary twin laws %r != %r" % (laws, want), o)

print("\n".join(problems[:20]))
sys.exit(1 if problems else 0)
)PY";
    std::string output;
    // The summary takes the second place here, where the test above passes the help text. A failed
    // check names its pair and the loop goes on, so one run can show several broken pairs, up to
    // the 20 lines printed.
    EXPECT_EQ(runPython(script, json.out, summary.out, output), 0) << output;
}

}  // namespace
}  // namespace orv::testing
