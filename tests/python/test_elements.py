"""Point groups, their elements and their numpy matrices."""
import json

import numpy as np
import pytest

import orvantis
from conftest import catalogue_json, run_catalogue

GROUPS = orvantis.point_groups()

# The kind of a rotation part from its trace: 1, 2, 3, 4, 6 (det +1), and -1, m, -3, -4, -6
# (det -1, the trace of -W).
ROTATION_BY_TRACE = {3: "1", -1: "2", 0: "3", 1: "4", 2: "6"}
IMPROPER = {"1": "-1", "2": "m", "3": "-3", "4": "-4", "6": "-6"}


def kind_of_symbol(symbol):
    """'4z^3' is a 4, '-3p^5' a -3, 'mxy' an m, "2x''" a 2, '-1' the inversion."""
    if symbol.startswith("m"):
        return "m"
    if symbol.startswith("-"):
        return "-" + symbol[1]
    return symbol[0]


def kind_of_matrix(w):
    det = round(np.linalg.det(w))
    rotation = ROTATION_BY_TRACE[int(round(np.trace(w))) * det]
    return rotation if det == 1 else IMPROPER[rotation]


def test_the_32_point_groups():
    assert [g.number for g in GROUPS] == list(range(1, 33))
    assert (GROUPS[31].international, GROUPS[31].schoenflies, GROUPS[31].order) == ("m-3m", "Oh", 48)
    assert (GROUPS[26].international, GROUPS[26].family) == ("6/mmm", "hexagonal")
    assert repr(GROUPS[12]) == "PointGroup(13, '4mm', 'C4v', order=8)"
    for g in GROUPS:
        assert len(g.elements) == g.order
        assert g.elements[0].international == "1"
    # The subgroups in the order of the F list: the positions of the catalogue's F.
    listed = {}
    for o, _ in catalogue_json():
        listed.setdefault(o["G"]["number"], []).append(o["F"]["international"])
    for g in GROUPS:
        assert [s.international for s in g.subgroups] == listed.get(g.number, [])
        assert [s.position for s in g.subgroups] == list(range(1, len(g.subgroups) + 1))


@pytest.mark.parametrize("text, number", [
    (32, 32), ("m-3m", 32), ("Oh", 32), ("4mm", 13), ("C4v", 13), ("4x my myz", 13), ("C4v(y,z)", 13),
    ("6z/mz", 23), ("mx'' my'' 2z", 7), ("D3", 18), (1, 1), ("C1", 1), ("No.18", 18), ("18", 18),
    (" m3m ", 32), ("4/m -3 2/m", 32), ("2/m -3", 29), ("-3 2/m", 20),
])
def test_point_group_by_number_symbol_or_oriented_symbol(text, number):
    assert orvantis.point_group(text).number == number


@pytest.mark.parametrize("g", GROUPS, ids=[g.international for g in GROUPS])
def test_matrices_multiply_as_the_element_numbers_say(g):
    elements = g.elements
    identity = np.eye(3, dtype=int)
    for a in elements:
        assert a.matrix.dtype.kind == "i" and a.matrix.shape == (3, 3)
        assert (a.inverse.matrix @ a.matrix == identity).all()
        assert (np.linalg.matrix_power(a.matrix, a.order) == identity).all()
        assert all(not (np.linalg.matrix_power(a.matrix, n) == identity).all() for n in range(1, a.order))
        for b in elements:
            assert ((a * b).matrix == a.matrix @ b.matrix).all(), (a, b)
            assert (a * b) in elements  # closed
        # The symbol's kind from the determinant and the trace, in both axes.
        assert kind_of_matrix(a.matrix) == kind_of_symbol(a.international), a
        assert kind_of_matrix(a.cartesian) == kind_of_symbol(a.international), a
        # The geometry: the axis is fixed by the rotation part, the plane reversed by W.
        assert a.kind == kind_of_symbol(a.international), a
        rotation = a.matrix * round(np.linalg.det(a.matrix))
        if a.axis is not None:
            assert (rotation @ a.axis == a.axis).all() and a.plane is None, a
        if a.kind == "m":
            assert (a.plane @ a.matrix == -a.plane).all() and a.axis is None, a
        assert (a.sense != 0) == (a.kind in ("3", "4", "6", "-3", "-4", "-6")), a
        c = a.cartesian
        assert np.allclose(c @ c.T, np.eye(3), atol=1e-12), a
        assert np.isclose(np.linalg.det(c), np.linalg.det(a.matrix))


def test_cartesian_axes_of_the_hexagonal_family():
    three = orvantis.point_group("6/mmm").elements[1]
    assert (three.international, three.triplet) == ("3z", "-y,x-y,z")
    s = np.sqrt(3) / 2
    assert np.allclose(three.cartesian, [[-0.5, -s, 0], [s, -0.5, 0], [0, 0, 1]])
    four = orvantis.point_group("4/m").elements
    assert [e.triplet for e in four if e.international == "4z"] == ["-y,x,z"]
    assert repr(three) == "Element('3z', number=2, family='hexagonal', triplet='-y,x-y,z')"


def test_element_to_dict_is_the_catalogue_element_table():
    lines = [json.loads(line) for line in run_catalogue("--elements", "--json").splitlines()]
    cubic, hexagonal = orvantis.point_group("m-3m"), orvantis.point_group("6/mmm")
    elements = sorted(cubic.elements, key=lambda e: e.number) + sorted(hexagonal.elements, key=lambda e: e.number)
    assert [e.to_dict() for e in elements] == lines
    for e, o in zip(elements, lines):
        assert e.matrix.tolist() == o["matrix"] and e.triplet == o["triplet"]
        assert (e.order, e.inverse.number) == (o["order"], o["inverse"])
