"""orvantis-catalogue --space-group and --structures: the JSON fields a reader relies on, the
tables for programs, every t-subgroup of every standard setting, and the refusals with their
exit codes."""
import csv
import io
import json
import subprocess

import pytest

from conftest import catalogue_exe, run_catalogue


def refused(*args):
    run = subprocess.run([catalogue_exe(), *args], capture_output=True, text=True, check=False,
                         stdin=subprocess.DEVNULL)
    return run.returncode, run.stderr


def test_descent_json_has_exactly_the_documented_fields():
    d = json.loads(run_catalogue("--space-group", "P-42_1m", "--subgroup", "Pba2",
                                 "--transformation", "a-b,a+b,c;1/2,0,0", "--json"))
    assert list(d) == ["group", "subgroup", "index", "orientationStates", "latticeIndex", "intermediate", "states",
                       "pairClasses", "pointDescent"]
    assert list(d["group"]) == ["number", "hall", "symbol"]
    for key in ("subgroup", "intermediate"):
        assert list(d[key]) == ["number", "hall", "symbol", "transformation"]
    assert d["group"] == {"number": 113, "hall": 390, "symbol": "P -4 2_1 m"}
    assert d["subgroup"] == {"number": 32, "hall": 161, "symbol": "P b a 2", "transformation": "a-b,a+b,c;1/2,0,0"}
    assert (d["index"], d["orientationStates"], d["latticeIndex"]) == (4, 2, 2)
    assert [list(s) for s in d["states"]] == [["number", "representative", "orientationState", "stabiliser"]] * 4
    assert d["states"][0]["representative"] == "x,y,z"
    assert [list(c) for c in d["pairClasses"]] == [["representative", "kind", "size", "translation"]] * 3
    assert d["pairClasses"][0] == {"representative": 2, "kind": "antiphase", "size": 1, "translation": "1,0,0"}
    assert sum(c["size"] for c in d["pairClasses"]) == d["index"] - 1
    assert list(d["pointDescent"]) == ["group", "subgroup", "axes", "analysis"]
    assert d["pointDescent"]["axes"] == "a,b,c"
    assert d["pointDescent"]["group"] == "-42m" and d["pointDescent"]["subgroup"] == "mxy mx-y 2z"


def test_states_and_t_subgroups_for_programs():
    rows = list(csv.reader(io.StringIO(run_catalogue("--space-group", "Pm-3m", "--subgroup", "I4/mcm",
                                                     "--transformation", "a-b,a+b,2c", "--format", "csv"))))
    assert rows[0][:3] == ["number", "representative", "orientationState"]
    assert len(rows) == 1 + 6
    tsv = run_catalogue("--space-group", "Pm-3m", "--format", "tsv").splitlines()
    assert tsv[0].split("\t") == ["G", "GHall", "K", "class", "firstOfClass", "index", "number", "hall", "symbol",
                                  "transformation"]
    assert len(tsv) == 1 + 98
    classes = run_catalogue("--space-group", "Pm-3m", "--format", "tsv", "--classes").splitlines()
    assert len(classes) == 1 + 33
    text = run_catalogue("--space-group", "R-3m:H")
    assert text.startswith("t-subgroups of 166 R -3 m:H (hall 458): 16, one for each subgroup K of -3m, in 10 classes")


def test_every_t_subgroup_of_every_standard_setting():
    lines = run_catalogue("--space-group", "all", "--json").splitlines()
    assert len(lines) == 4072
    groups = {json.loads(line)["group"]["number"] for line in lines}
    assert groups == set(range(1, 231))
    tsv = run_catalogue("--space-group", "all", "--format", "tsv").splitlines()
    assert len(tsv) == 1 + 4072


@pytest.mark.parametrize("args, code, message", [
    (["--space-group", "Pm3x"], 64, "closest symbols are"),
    (["--space-group", "Pm-3m", "--subgroup", "P4mm", "--transformation", "a,b,c;1/4,0,0"], 64, "is not a subgroup"),
    (["--space-group", "Pm-3m", "--subgroup", "P4mm", "--transformation", "a,b,a"], 64, "singular"),
    (["--space-group", "Pm-3m", "--subgroup", "P4mm", "--transformation", "b,a,c"], 64, "det P = -1"),
    (["--space-group", "Pm-3m", "--subgroup", "P4mm", "--transformation", "a;b"], 64, "not a transformation"),
    (["--space-group", "Pm-3m", "--group", "m-3m"], 64, "--group names a point group"),
    (["--space-group", "Pm-3m", "--transformation", "a,b,c"], 64, "--transformation needs --subgroup"),
    (["--space-group", "Pm-3m", "--symprec", "0.01"], 64, "--symprec needs --structures"),
    (["--space-group", "Pm-3m", "--json", "--format", "csv"], 64, "exclude each other"),
    (["--space-group", "all", "--subgroup", "P1"], 64, "no --subgroup"),
    (["--structures", "/nonexistent/parent.json", "/nonexistent/child.json"], 64, "cannot read the structure file"),
    (["--structures", "p.json"], 64, "needs 2 values"),
    (["--group", "m-3m", "--transformation", "a,b,c"], 64, "--transformation needs --space-group"),
    (["--space-group", "Pm-3m", "--subgroup", "P1", "--transformation", "2147483647a,2147483647b,2147483647c"], 64,
     "too large"),
    (["--space-group", "Pm-3m", "--subgroup", "P1", "--transformation", "100a,100b,100c"], 64, "more domain states"),
])
def test_refusals(args, code, message):
    status, err = refused(*args)
    assert status == code, err
    assert message in err


def test_structure_files_that_are_refused(tmp_path):
    cube = {"lattice": [[3.9, 0, 0], [0, 3.9, 0], [0, 0, 3.9]], "positions": [[0, 0, 0], [0.5, 0.5, 0.5]],
            "numbers": [55, 17]}
    (tmp_path / "p.json").write_text(json.dumps(cube))
    turned = dict(cube, lattice=[[3.9, 0.2, 0], [-0.2, 3.9, 0], [0, 0, 3.9]])
    (tmp_path / "turned.json").write_text(json.dumps(turned))
    (tmp_path / "bad.json").write_text('{"lattice": [[1, 0, 0]], "positions": [], "numbers": []}')
    (tmp_path / "broken.json").write_text('{"lattice": [[1, 0, 0], ')
    for child, message in (("turned.json", "no supercell"), ("bad.json", "three rows"), ("broken.json", "malformed")):
        status, err = refused("--structures", str(tmp_path / "p.json"), str(tmp_path / child))
        assert status == 64, err
        assert message in err
    out = run_catalogue("--structures", str(tmp_path / "p.json"), str(tmp_path / "p.json"))
    assert "with symprec 0.001 Angstrom" in out
    assert "index              1 = 1 x 1 (orientation states [P_G:P_F] x lattice index [T_G:T_F])" in out
