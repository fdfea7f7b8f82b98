"""The magnetic part of the module: the 122 groups, the descents G1' > F, their elements with time
reversal and magCIF form, spglib's operations, and to_dict() equal to the catalogue's JSON."""
import numpy
import pytest

import orvantis
from conftest import catalogue_json


def test_the_122_groups_and_what_they_admit():
    groups = orvantis.magnetic_point_groups()
    assert len(groups) == 122
    assert [g.number for g in groups[:3]] == ["1.1.1", "1.2.2", "2.1.3"]
    assert groups[121].type == "m'-3'm'" and groups[121].number == "32.5.122"
    admit = {t: sum(1 for g in groups if g.dimensions[t] > 0)
             for t in ("polarization", "magnetization", "toroidalMoment", "magnetoelectric")}
    assert admit == {"polarization": 31, "magnetization": 31, "toroidalMoment": 31, "magnetoelectric": 58}
    both = sorted(g.type for g in groups if g.dimensions["polarization"] and g.dimensions["magnetization"])
    assert both == sorted(["1", "2", "2'", "m", "m'", "3", "3m'", "4", "4m'm'", "m'm2'", "m'm'2", "6", "6m'm'"])


@pytest.mark.parametrize("name", ["m'm'm", "8.4.27", "D2h(C2h)", 27])
def test_a_group_by_symbol_number_or_place(name):
    g = orvantis.magnetic_point_group(name)
    assert (g.type, g.number, g.kind, g.order) == ("m'm'm", "8.4.27", "black-white", 8)
    assert g.international == "m'x m'y mz"
    # M along z, no polarization, no magnetoelectric effect: -1 is unprimed.
    assert g.dimensions["magnetization"] == 1 and g.dimensions["magnetoelectric"] == 0


def test_elements_carry_their_time_reversal_and_magcif_form():
    four = orvantis.magnetic_point_group("4'")
    assert [(e.element.international, e.time_reversal) for e in four.elements] == \
        [("1", 1), ("2z", 1), ("4z^3", -1), ("4z", -1)]
    assert [e.magcif for e in four.elements] == ["x,y,z,+1", "-x,-y,z,+1", "y,-x,z,-1", "-y,x,z,-1"]
    assert four.elements[3].international == "4'z"


def test_cr2o3_differs_in_the_magnetoelectric_tensor_only():
    d = orvantis.magnetic_descent("-3m", "-3'z m'x")
    assert d.index == 2 and d.species == "-3m1'F-3'm'" and d.aizu
    (c,) = d.classes
    assert c.differs == ["magnetoelectric"] and c.walls == "any"
    assert not (c.ferromagnetic or c.ferroelectric or c.ferroelastic)
    assert c.exchanging.time_reversal == -1 and c.exchanging.element.international == "1"


def test_iron_and_its_magnetization_per_state():
    d = orvantis.magnetic_descent("m-3m", "4/mm'm'")  # the three are conjugate: the first, along z
    assert d.F.international == "4z/mz m'x m'xy"
    assert sorted(s.magnetization for s in d.states) == sorted(
        [(0, 0, 1), (0, 0, -1), (1, 0, 0), (-1, 0, 0), (0, 1, 0), (0, -1, 0)])
    assert d.states[0].magnetization == (0, 0, 1)
    # 1' reverses every magnetization: 4z combined with 1' maps S(1) (M +z) to the state of -z.
    assert d.permutation("4z", -1)[0] == 2


@pytest.mark.parametrize("g", [20, 27, 32])
def test_to_dict_is_the_catalogues_object(g):
    objects = [o for o, _ in catalogue_json("--magnetic", "--group", str(g))]
    subgroups = orvantis.magnetic_subgroups(g)
    assert len(objects) == len(subgroups)
    for k in range(0, len(objects), 7):
        assert orvantis.magnetic_descent(g, k + 1).to_dict() == objects[k]


FOUR_PRIME = [[[1, 0, 0], [0, 1, 0], [0, 0, 1]], [[-1, 0, 0], [0, -1, 0], [0, 0, 1]],
              [[0, 1, 0], [-1, 0, 0], [0, 0, 1]], [[0, -1, 0], [1, 0, 0], [0, 0, 1]]]


@pytest.mark.parametrize("reversals", [
    numpy.array([False, False, True, True]),  # spglib's get_magnetic_symmetry
    numpy.array([0, 0, 1, 1]),                # spglib's dataset
    [1, 1, -1, -1],                           # theta
])
def test_operations_with_spglibs_flags_or_theta(reversals):
    f = orvantis.magnetic_descent("4/mmm", {"rotations": numpy.array(FOUR_PRIME), "time_reversals": reversals}).F
    assert f.international == "4'z" and f.type == "4'"
    pairs = orvantis.magnetic_descent("4/mmm", list(zip(["x,y,z", "2z", 15, numpy.array(FOUR_PRIME[3])],
                                                        reversals))).F
    assert pairs == f


@pytest.mark.parametrize("f, message", [
    ({"rotations": FOUR_PRIME, "time_reversals": [1, 0, -1, 1]}, "mix"),
    ({"rotations": FOUR_PRIME, "time_reversals": [0, 0, 0, 1]}, "no proper subgroup"),
    ([("x,y,z", 1), ("4z", 2)], "time reversal"),
    ([("x,y,z", 1), ("6z", 1)], "no operation"),
    ([("x,y,z", 1), ("3p", 1)], "no proper subgroup"),
    ("4'/mm'm", "not all conjugate"),
    ("4z'/mz", "has no subgroup"),
    (10**6, "position"),
])
def test_wrong_subgroups_are_value_errors(f, message):
    g = "m-3m" if f == "4'/mm'm" else "4/mmm"
    with pytest.raises(ValueError, match=message):
        orvantis.magnetic_descent(g, f)


def test_subgroups_by_type_and_by_symbol():
    assert [s.international for s in orvantis.magnetic_subgroups("m-3m", "4/mm'm'")] == \
        ["4z/mz m'x m'xy", "4x/mx m'y m'yz", "4y/my m'z m'zx"]
    assert orvantis.magnetic_subgroups("m-3m", "6'/m'mm'") == []  # a type that m-3m1' lacks
    assert len(orvantis.magnetic_subgroups(20)) == 53  # -3m and its 15 subgroups, 15 grey, 22 black-white
    with pytest.raises(ValueError, match="no subgroup"):
        orvantis.magnetic_subgroups("m-3m", "4z'/mz")


def test_stereograms_of_a_magnetic_group():
    g = orvantis.magnetic_point_group("4'")
    elements, positions = g.stereogram(), g.stereogram("positions", "schoenflies")
    assert elements.startswith("<svg") and "stereogram magnetic elements" in elements
    # Two of the four positions are time-reversed.
    assert positions.count('data-time-reversal="-1"') == 2 and positions.count('data-time-reversal="1"') == 2
    assert g._repr_svg_() == elements
    with pytest.raises(ValueError, match="no stereogram"):
        g.stereogram("states")


def test_unknown_magnetic_group():
    with pytest.raises(ValueError, match="no magnetic point group"):
        orvantis.magnetic_point_group("4/mm'm")
    with pytest.raises(ValueError):
        orvantis.magnetic_point_group(123)
