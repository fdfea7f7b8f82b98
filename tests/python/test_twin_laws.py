"""orvantis.twin_laws: the value of orvantis-twins in Python, its cell forms, its errors, and gemmi's
find_twin_laws as an independent check of the cosets."""
import json
import math
import os
import random
import re
import subprocess
from fractions import Fraction

import numpy as np
import pytest

import orvantis

try:
    import gemmi
except ImportError:
    gemmi = None


def need_gemmi():
    """gemmi (Debian's python3-gemmi, which scripts/ensure-tools --tests installs) or a skip; in CI a failure."""
    if gemmi is None:
        if os.environ.get("CI"):
            pytest.fail("python3-gemmi is not installed")
        pytest.skip("python3-gemmi is not installed")


def twins_json(cell, group, limit=3.0):
    exe = os.environ["ORVANTIS_TWINS"]
    run = subprocess.run([exe, "--cell", " ".join(repr(float(x)) for x in cell), "--space-group", str(group),
                          "--max-obliquity", repr(limit), "--json"], capture_output=True, text=True,
                         stdin=subprocess.DEVNULL, check=False)
    assert run.returncode == 0, run.stderr
    return json.loads(run.stdout)


@pytest.mark.parametrize("cell, group", [
    ((50, 50, 70, 90, 90, 120), "P 31"),
    ((40.1, 40.3, 60, 90, 90.2, 90), "P 1 21 1"),
    ((50, 50 * math.sqrt(3), 70, 90, 90, 90), "C 1 2 1"),
    ((50, 50, 70, 90, 90, 120), "R 3 2"),
    ((50, 50, 50, 90, 90, 90), "P 42 3 2"),
])
def test_to_dict_is_the_programs_json(cell, group):
    assert orvantis.twin_laws(cell, group).to_dict() == twins_json(cell, group)


def test_the_values_and_their_numpy_matrices():
    t = orvantis.twin_laws((40, 40.1, 60, 90, 90, 90), "P 21 21 21")
    assert t.space_group == {"number": 19, "hall": 115, "symbol": "P 2_1 2_1 2_1"}
    assert t.lattice_group == {"symbol": "4/mmm", "order": 16}
    assert t.laue_class == "mmm"
    assert t.max_obliquity == 3.0
    assert len(t) == 1
    w = t[0]
    assert w.hkl == "k,h,-l" and w.kind == "pseudo-merohedral" and w.has_twofold
    assert sorted(w.operators) == sorted(["k,h,-l", "-k,-h,-l", "k,-h,l", "-k,h,l"])
    assert w.matrix.dtype == np.int64
    np.testing.assert_array_equal(w.matrix, [[0, 1, 0], [1, 0, 0], [0, 0, -1]])
    np.testing.assert_array_equal(w.direct, w.matrix.T)
    np.testing.assert_array_equal(w.axis, [1, 1, 0])
    np.testing.assert_array_equal(w.plane, [1, 1, 0])
    # [1 1 0] at atan(b/a) from a, the normal of (1 1 0) at atan(a/b).
    assert w.obliquity == pytest.approx(math.degrees(math.atan(40.1 / 40) - math.atan(40 / 40.1)), abs=1e-9)
    assert w.shelx == "TWIN 0 1 0 1 0 0 0 0 -1 2"
    assert t.hklf5_note is None
    assert [round(x.obliquity, 4) for x in t.twofolds] == [0.0, 0.0, 0.0, 0.1431, 0.1431]
    assert repr(t.point_descent).startswith("Descent(4/mmm > ")
    assert "2 domain states" in repr(t.point_descent)
    assert repr(t).startswith("CrystalTwinLaws(P 2_1 2_1 2_1, cell (40, 40.1, 60, 90, 90, 90): lattice 4/mmm, 1 twin law within 3")


def test_fractions_of_a_centred_cell():
    t = orvantis.twin_laws((50, 50 * math.sqrt(3), 70, 90, 90, 90), "C2")
    w = next(x for x in t.laws if x.hkl == "-h/2+k/2,3h/2+k/2,-l")
    assert w.matrix.dtype == np.float64
    np.testing.assert_array_equal(w.matrix, [[-0.5, 0.5, 0], [1.5, 0.5, 0], [0, 0, -1]])
    assert w.exact_matrix == ((Fraction(-1, 2), Fraction(1, 2), 0), (Fraction(3, 2), Fraction(1, 2), 0), (0, 0, -1))
    assert "6 components" in t.hklf5_note


def test_the_cell_as_gemmi_writes_it_or_as_lattice_rows():
    need_gemmi()
    expected = orvantis.twin_laws((40, 50, 60, 90, 100, 90), "P 1").to_dict()["twinLaws"]
    assert orvantis.twin_laws(gemmi.UnitCell(40, 50, 60, 90, 100, 90), "P 1").to_dict()["twinLaws"] == expected
    assert orvantis.twin_laws([40, 50, 60, 90, 100, 90], 1).to_dict()["twinLaws"] == expected
    rows = np.array(gemmi.UnitCell(40, 50, 60, 90, 100, 90).orth.mat).T  # the basis vectors as rows
    from_rows = orvantis.twin_laws(rows, "P 1")
    assert [w["hkl"] for w in from_rows.to_dict()["twinLaws"]] == [w["hkl"] for w in expected]
    assert from_rows.cell == pytest.approx((40, 50, 60, 90, 100, 90))
    assert orvantis.twin_laws(rows.tolist(), "P 1").cell == pytest.approx((40, 50, 60, 90, 100, 90))


@pytest.mark.parametrize("call, error, fragment", [
    (lambda: orvantis.twin_laws((0, 50, 60, 90, 90, 90), "P 1"), ValueError, "positive"),
    (lambda: orvantis.twin_laws((50, 50, 60, 60, 60, 120), "P 1"), ValueError, "do not close"),
    (lambda: orvantis.twin_laws(np.zeros((3, 3)), "P 1"), ValueError, "no volume"),
    (lambda: orvantis.twin_laws((50, 50, 60, 90, 90, 90), "P 6"), ValueError, "does not fit the hexagonal"),
    (lambda: orvantis.twin_laws((50, 50, 60, 90, 90, 90), "P 7"), ValueError, "closest symbols"),
    (lambda: orvantis.twin_laws((50, 50, 60, 90, 90, 90), "P 4", -1), ValueError, ">= 0"),
    (lambda: orvantis.twin_laws((50, 50, 60, 90, 90), "P 4"), ValueError, "six numbers"),
    (lambda: orvantis.twin_laws("50 50 60 90 90 90", "P 4"), TypeError, "string"),
    (lambda: orvantis.twin_laws((50, 50, 60, 90, 90, 90), 4.0), TypeError, "float"),
    (lambda: orvantis.twin_laws((50, 50, 60, 90, 90, 90), True), TypeError, "bool"),
])
def test_bad_input(call, error, fragment):
    with pytest.raises(error, match=re.escape(fragment)):
        call()


# gemmi's find_twin_laws, an independent implementation, on a table of cells: the same cosets,
# its representatives one in each of ours and its full list (all_ops) the union of ours. The
# cells are ideal metrics of each lattice system, exact and perturbed, in space groups of that
# system and of lower ones; a twofold near the limit could fall on either side of it in the two
# programs' arithmetic, so none is within 0.05 degrees of it.
IDEAL = {
    "cubic": (lambda a: (a, a, a, 90, 90, 90), ["P 2 3", "F 2 3", "I 2 3", "P 21 3", "P 4 3 2", "F m -3 m", "I a -3",
                                                "P 1", "P 1 21 1", "P 21 21 21", "P 4 2 2", "I 4 2 2", "C 2 2 21"]),
    "tetragonal": (lambda a: (a, a, 1.37 * a, 90, 90, 90), ["P 4", "P 41", "I 4", "I 41/a", "P 4 21 2", "P -4",
                                                           "P 2 2 2", "P 1 2 1", "P 1"]),
    "hexagonal": (lambda a: (a, a, 1.6 * a, 90, 90, 120), ["P 3", "P 31", "P 3 2 1", "P 3 1 2", "P 6", "P 63",
                                                          "P 6 2 2", "P -6", "R 3", "R 3 2", "P 1", "C 1 2 1"]),
    "rhombohedral": (lambda a: (a, a, a, 77, 77, 77), ["R 3:R", "R 3 2:R", "P 1"]),
    "orthorhombic": (lambda a: (a, 1.21 * a, 1.53 * a, 90, 90, 90), ["P 2 2 2", "P 21 21 21", "C 2 2 21", "F 2 2 2",
                                                                    "I 2 2 2", "P 1 2 1", "P 1 1 2", "P 1",
                                                                    "P m n 21"]),
    "monoclinic": (lambda a: (a, 1.21 * a, 1.53 * a, 90, 101.3, 90), ["P 1 21 1", "C 1 2 1", "P 1 2/c 1", "P 1"]),
    "pseudo-hexagonal C": (lambda a: (a, a * math.sqrt(3), 1.4 * a, 90, 90, 90), ["C 1 2 1", "C 2 2 21", "P 1"]),
}


def direct_matrix(hkl):
    """The direct-space matrix R of an operator h' = h R written on the indices."""
    rows = []
    for part in hkl.split(","):
        coef = dict.fromkeys("hkl", Fraction(0))
        for sign, num, letter, den in re.findall(r"([+-]?)(\d*)([hkl])(?:/(\d+))?", part):
            coef[letter] += (-1 if sign == "-" else 1) * Fraction(int(num or 1), int(den or 1))
        rows.append([coef["h"], coef["k"], coef["l"]])
    return tuple(tuple(rows[j][i] for j in range(3)) for i in range(3))


def gemmi_cosets(cell, group, limit):
    uc, sg = gemmi.UnitCell(*cell), gemmi.SpaceGroup(group)
    exact = lambda op: tuple(tuple(Fraction(x, gemmi.Op.DEN) for x in row) for row in op.rot)
    return ([exact(o) for o in gemmi.find_twin_laws(uc, sg, limit, False)],
            {exact(o) for o in gemmi.find_twin_laws(uc, sg, limit, True)})


def cross_check_cases():
    rng = random.Random(20)
    cases = []
    for system, (ideal, groups) in IDEAL.items():
        for group in groups:
            for trial in range(4):
                cell = list(ideal(rng.uniform(20, 90)))
                if trial:
                    for i in range(3):
                        cell[i] *= 1 + rng.uniform(-0.005, 0.005)
                    for i in range(3, 6):
                        cell[i] += rng.uniform(-0.6, 0.6)
                cases.append((system, group, tuple(cell)))
    return cases


def test_the_cosets_agree_with_gemmis_find_twin_laws():
    need_gemmi()
    compared = 0
    for system, group, cell in cross_check_cases():
        try:
            t = orvantis.twin_laws(cell, group, 3.0)
        except ValueError:
            continue  # a perturbed cell that no longer fits the group within 3 degrees
        if any(abs(x.obliquity - 3.0) < 0.05 for x in t.twofolds):
            continue
        cosets = [{direct_matrix(op) for op in w.operators} for w in t.laws]
        representatives, every = gemmi_cosets(cell, group, 3.0)
        where = (system, group, cell)
        assert set().union(*cosets) == every, where
        assert len(representatives) == len(cosets), where
        assert sorted(next(i for i, c in enumerate(cosets) if r in c) for r in representatives) == \
            list(range(len(cosets))), where
        compared += 1
    assert compared > 150
