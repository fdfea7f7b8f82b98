"""The stereograms of the module: the SVG that the atlas draws, for a notebook or a file."""
import xml.etree.ElementTree as ET

import pytest

import orvantis

SVG = "{http://www.w3.org/2000/svg}"


def marks(svg, cls):
    return [e for e in ET.fromstring(svg).iter() if cls in e.get("class", "").split()]


@pytest.mark.parametrize("g, f, order, states", [
    ("m-3m", "4mm", 48, 6),      # tetragonal BaTiO3
    ("m-3m", "3m", 48, 8),       # rhombohedral BaTiO3
    ("6/mmm", "2z", 24, 12),
    ("-1", "1", 2, 2),
    ("4/mmm", "mx my mz", 16, 2),
])
def test_positions_one_mark_per_element_coloured_by_state(g, f, order, states):
    d = orvantis.descent(g, f)
    svg = d.stereogram("positions")
    assert svg == d._repr_svg_()
    pos = marks(svg, "pos")
    assert len(pos) == order
    assert sorted({int(p.get("data-state")) for p in pos}) == list(range(1, states + 1))
    assert all(sum(int(p.get("data-state")) == i for p in pos) == order // states for i in range(1, states + 1))


def test_poles_and_walls_of_tetragonal_batio3():
    # Six poles along +-x, +-y, +-z; the 90-degree pair {S(1),S(3)} meets along (1 0 1) and (1 0 -1),
    # the head-to-tail wall (1 0 1) neutral, the head-to-head one charged.
    d = orvantis.descent("m-3m", "4mm")
    svg = d.stereogram("states", walls_of=3)
    assert len(marks(svg, "pole")) == 6
    assert sorted(w.get("data-plane") for w in marks(svg, "wall")) == ["(1 0 -1)", "(1 0 1)"]
    assert [w.get("data-plane") for w in marks(svg, "neutral")] == ["(1 0 1)"]
    assert [w.get("data-plane") for w in marks(svg, "charged")] == ["(1 0 -1)"]
    # S(1) up and S(2) down meet at the centre: one label for both, the state above first.
    labels = ["".join(t.itertext()).split() for t in marks(svg, "pole-label")]
    assert ["S(1)", "/", "S(2)"] in labels
    assert marks(d.stereogram("states"), "wall") == []


def test_point_group_stereograms_and_notation():
    g = orvantis.point_group("m-3m")
    assert g._repr_svg_() == g.stereogram("elements")
    assert len(marks(g.stereogram("positions"), "pos")) == 48
    schoenflies = orvantis.descent("m-3m", "4mm").stereogram("elements", notation="schoenflies")
    assert "Oh" in schoenflies and "C4v" in schoenflies
    ET.fromstring(schoenflies)


@pytest.mark.parametrize("call, fragments", [
    (lambda d: d.stereogram("pictures"), ["'pictures'", "'elements', 'positions' or 'states'"]),
    (lambda d: d.stereogram(notation="hm"), ["'hm'", "'international' or 'schoenflies'"]),
    (lambda d: d.stereogram("states", walls_of=4), ["walls_of = 4", "2, 3"]),
    (lambda d: d.stereogram("states", walls_of=2**64), ["walls_of = 18446744073709551616", "2, 3"]),
    (lambda d: d.stereogram("positions", walls_of=3), ["'states' only"]),
    (lambda d: orvantis.point_group("m-3m").stereogram("states"), ["'states'", "'elements' or 'positions'"]),
    # A pair without W walls draws none: the 180-degree pair, the pairs of 4 > 2 (two S walls),
    # and -1 > 1, whose one pair has the same strain (4 and 2 by their Schoenflies symbols: digits
    # are point-group numbers).
    (lambda d: d.stereogram("states", walls_of=2),
     ["walls_of = 2", "{S(1),S(2)} has no W walls", "its walls: any", "j among 3"]),
    (lambda d: orvantis.descent("C4", "C2").stereogram("states", walls_of=2),
     ["its walls: S; S", "no pair of this descent has W walls"]),
    (lambda d: orvantis.descent("-1", "1").stereogram("states", walls_of=2),
     ["its walls: any", "no pair of this descent has W walls"]),
])
def test_bad_requests_raise_value_error(call, fragments):
    with pytest.raises(ValueError) as e:
        call(orvantis.descent("m-3m", "4mm"))
    for text in fragments:
        assert text in str(e.value)


@pytest.mark.parametrize("walls_of", [2.0, True, "2", None])
def test_walls_of_is_an_int(walls_of):
    with pytest.raises(TypeError) as e:
        orvantis.descent("m-3m", "4mm").stereogram("states", walls_of=walls_of)
    assert "walls_of is a state number j, an int" in str(e.value)
