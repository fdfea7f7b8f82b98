"""The space groups in the module: the same values as orvantis-catalogue --space-group and
--structures, to_dict() equal to the catalogue's JSON, the exact translations, the point descent
as the catalogue's Descent, and the errors. gemmi checks the database's operations independently."""
import fractions
import json
import math

import numpy
import pytest

import orvantis
from conftest import run_catalogue


def test_space_group_by_number_symbol_and_hall():
    for name in (221, "Pm-3m", "P m -3 m", "P 4/m -3 2/m", "hall:517"):
        g = orvantis.space_group(name)
        assert (g.number, g.hall, g.symbol) == (221, 517, "P m -3 m")
    g = orvantis.space_group("P 1 21/n 1")
    assert (g.number, g.hall, g.choice) == (14, 82, "b2")
    assert orvantis.space_group("Fd-3m:2").hall == 526
    assert orvantis.space_group("R-3m:R").lattice_system == "rhombohedral"
    assert orvantis.space_group("F-43m").laue_class == "m-3m"
    assert orvantis.space_group("C2/c").centring == "C"
    assert orvantis.space_group("P6_222").point_group.international == "622"


def test_operations_exact_and_as_floats():
    g = orvantis.space_group("Fd-3m:1")
    assert g.rotations.shape == (192, 3, 3)
    assert g.translations_float.shape == (192, 3)
    for exact, approximate in zip(g.translations, g.translations_float):
        assert all(isinstance(x, fractions.Fraction) for x in exact)
        assert all(math.isclose(float(x), y) for x, y in zip(exact, approximate))
    assert len(set(g.operations)) == 192
    assert g.operations[0] == "x,y,z"


def test_operations_agree_with_gemmi_for_every_setting():
    gemmi = pytest.importorskip("gemmi")
    for hall in range(1, 531):
        g = orvantis.space_group(f"hall:{hall}")
        ours = set(g.operations)
        theirs = {op.triplet() for op in gemmi.symops_from_hall(g.hall_symbol)}
        # gemmi writes constants first in a few triplets; compare as operations.
        assert {gemmi.Op(t).triplet() for t in ours} == theirs, hall


def test_space_descent_equals_the_catalogue_json():
    d = orvantis.space_descent("Pm-3m", "I4/mcm", "a-b,a+b,2c")
    assert (d.index, d.orientation_states, d.lattice_index) == (6, 3, 2)
    assert d.intermediate.symbol == "P 4/m m m"
    assert [c.kind for c in d.pair_classes] == ["antiphase", "ferroic"]
    assert d.pair_classes[0].translation == (1, 0, 0)
    assert d.states[1].representative == "x+1,y,z"
    assert d.states[2].stabiliser.transformation == "b-c,b+c,2a;0,0,0"
    printed = run_catalogue("--space-group", "Pm-3m", "--subgroup", "I4/mcm", "--transformation", "a-b,a+b,2c", "--json")
    assert d.to_dict() == json.loads(printed)
    fields = ["group", "subgroup", "index", "orientationStates", "latticeIndex", "intermediate", "states",
              "pairClasses", "pointDescent"]
    assert list(d.to_dict()) == fields


def test_point_descent_is_the_catalogues_descent():
    d = orvantis.space_descent("Pm-3m", "P4mm")
    p = d.point_descent
    assert repr(p).startswith("Descent(m-3m > 4z mx mxy: 6 domain states")
    assert repr(p.ferroic).startswith("Ferroic('m-3mF4mm'")
    assert d.to_dict()["pointDescent"]["analysis"] == orvantis.descent("m-3m", "4z mx mxy").to_dict()
    k = orvantis.space_descent("Pm-3m", "Pm-3m", "2a,2b,2c")
    assert k.point_descent is None and k.to_dict()["pointDescent"] is None
    assert [c.size for c in k.pair_classes] == [3, 3, 1]


def test_t_subgroups_equal_the_catalogue_json_lines():
    subgroups = orvantis.t_subgroups("Pm-3m")
    assert len(subgroups) == 98
    assert sum(s.first_of_class for s in subgroups) == 33
    lines = [json.loads(line) for line in run_catalogue("--space-group", "Pm-3m", "--json").splitlines()]
    assert [s.to_dict() for s in subgroups] == lines
    assert subgroups[0].point_subgroup == "m-3m" and subgroups[0].index == 1


def perovskite(rows, delta):
    """SrTiO3 in the cell of these rows (cubic units): the octahedra turned by +-delta about z."""
    a = 3.905
    inverse = numpy.linalg.inv(numpy.array(rows, dtype=float))
    positions, numbers = [], []
    for i in range(-3, 4):
        for j in range(-3, 4):
            for k in range(-3, 4):
                s = 1 if (i + j + k) % 2 == 0 else -1
                for r, z in (((i, j, k), 22), ((i + .5, j + .5, k + .5), 38), ((i + .5, j + s * delta, k), 8),
                             ((i - s * delta, j + .5, k), 8), ((i, j, k + .5), 8)):
                    x = numpy.array(r) @ inverse
                    x = numpy.where(numpy.abs(x - numpy.round(x)) < 1e-9, numpy.round(x), x)
                    if numpy.all(x >= 0) and numpy.all(x < 1 - 1e-9):
                        if not any(numpy.abs(numpy.array(p) - x).sum() < 1e-7 for p in positions):
                            positions.append(list(x))
                            numbers.append(z)
    return (numpy.array(rows, dtype=float) * a).tolist(), positions, numbers


def test_descent_of_two_structures_equals_the_catalogue(tmp_path):
    parent = perovskite([[1, 0, 0], [0, 1, 0], [0, 0, 1]], 0)
    child = perovskite([[1, -1, 0], [1, 1, 0], [0, 0, 2]], 0.03)
    d = orvantis.space_descent_of_cells(parent, child, symprec=1e-3)
    assert (d.group.symbol, d.subgroup.symbol, d.index) == ("P m -3 m", "I 4/m c m", 6)
    assert d.symprec == 1e-3
    for name, cell in (("parent.json", parent), ("child.json", child)):
        (tmp_path / name).write_text(json.dumps(dict(zip(("lattice", "positions", "numbers"), cell))))
    printed = run_catalogue("--structures", str(tmp_path / "parent.json"), str(tmp_path / "child.json"), "--json")
    assert d.to_dict() == json.loads(printed)
    assert d.to_dict()["symprec"] == 1e-3
    # A dict is taken as well as spglib's tuple.
    as_dict = dict(zip(("lattice", "positions", "numbers"), child))
    assert orvantis.space_descent_of_cells(parent, as_dict).index == 6


def test_errors_say_what_is_wrong():
    with pytest.raises(ValueError, match="closest symbols are"):
        orvantis.space_group("Pm3x")
    with pytest.raises(ValueError, match="1 to 230"):
        orvantis.space_group(2 ** 70)
    with pytest.raises(TypeError):
        orvantis.space_group(1.5)
    with pytest.raises(ValueError, match="is not a subgroup"):
        orvantis.space_descent("Pm-3m", "P4mm", "a,b,c;1/4,0,0")
    with pytest.raises(ValueError, match="singular"):
        orvantis.space_descent("Pm-3m", "P4mm", "a,b,a")
    with pytest.raises(ValueError, match="det P"):
        orvantis.space_descent("Pm-3m", "P4mm", "b,a,c")
    parent = perovskite([[1, 0, 0], [0, 1, 0], [0, 0, 1]], 0)
    stretched = perovskite([[1, -1, 0], [1, 1, 0], [0, 0, 2]], 0.03)
    stretched = ((numpy.array(stretched[0]) * 1.01).tolist(), stretched[1], stretched[2])
    with pytest.raises(ValueError, match="no supercell"):
        orvantis.space_descent_of_cells(parent, stretched)
    with pytest.raises(TypeError):
        orvantis.space_descent_of_cells(parent, "child")
