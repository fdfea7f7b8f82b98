"""The analysis of every descent through the module, against the catalogue's JSON Lines."""
import pytest

import orvantis
from conftest import catalogue_json

DESCENTS = catalogue_json()
IDS = ["%s>%s" % (o["G"]["international"], o["F"]["international"]) for o, _ in DESCENTS]


def element_number(e):
    return None if e is None else e.number


def group_json(s):
    """A group as the JSON writes it, from the module's attributes."""
    if s is None:
        return None
    return {"isG": s.is_g, "subgroup": s.number, "position": s.position, "order": s.order,
            "international": s.international, "schoenflies": s.schoenflies}


def element_json(e):
    return None if e is None else {"number": e.number, "international": e.international,
                                   "schoenflies": e.schoenflies}


@pytest.mark.parametrize("expected", [o for o, _ in DESCENTS], ids=IDS)
def test_every_descent_is_the_catalogue_json(expected):
    d = orvantis.descent(expected["G"]["number"], expected["F"]["position"])
    assert d.to_dict() == expected

    # The attributes hold the same values, read from the analysis value and not from the JSON.
    assert d.G.number == expected["G"]["number"] and d.G.order == expected["G"]["order"]
    assert group_json(d.F) == expected["F"]
    assert d.index == expected["index"] == len(d.states)
    assert d.same_symmetry_states == expected["sameSymmetryStates"]
    assert [[e.number for e in c] for c in d.cosets] == expected["cosets"]
    assert d.double_cosets == expected["doubleCosets"]
    assert [(s.i, element_json(s.g), group_json(s.stabiliser)) for s in d.states] == \
        [(s["i"], s["g"], s["stabiliser"]) for s in expected["states"]]
    assert [e.number for e in d.G.elements] == [p["element"]["number"] for p in expected["permutations"]]
    for e, p in zip(d.G.elements, expected["permutations"]):
        assert d.permutation(e) == p["images"]
    assert len(d.classes) == expected["classCount"]
    for c, x in zip(d.classes, expected["classes"]):
        assert (c.number, c.trivial, c.j) == (x["class"], x["trivial"], x["j"])
        assert [list(p) for p in c.pairs] == x["pairs"]
        if c.trivial:
            assert c.twin_law is None
            continue
        for law in (c.twin_law, d.twin_law(1, c.j)):
            assert (law.i, law.j) == (1, c.j)
            assert group_json(law.F_ij) == x["F1j"]
            assert element_json(law.exchanging) == x["exchanging"]
            assert group_json(law.J) == x["J"]
            assert element_json(law.carrying) == x["g"]
            assert group_json(law.K) == x["K"]
        # Option 6 with the element g(1,j) is the same pair {S(1),S(j)}.
        assert repr(d.twin_law_of(x["g"]["number"])) == repr(c.twin_law)
    assert [repr(w) for w in d.twin_laws] == [repr(c.twin_law) for c in d.classes[1:]]
    check_ferroic(d, expected)


def vector(v):
    return None if v is None else v.tolist()


def check_ferroic(d, expected):
    """The ferroic attributes against the JSON's "ferroic" object and the fields of each class."""
    f, x = d.ferroic, expected["ferroic"]
    assert {"symbol": f.species, "number": f.species_number} == x["species"]
    assert [{"tensor": t.tensor, "dimension": t.dimension, "stabiliser": group_json(t.stabiliser), "states": t.states,
             "kind": t.kind} for t in f.tensors] == x["tensors"]
    assert ([None] * d.index if f.polarization is None else [vector(p) for p in f.polarization]) == x["polarization"]
    assert f.wall_counts == x["wallCounts"]
    assert len(f.pairs) == len(d.classes) - 1
    for c, o in zip(d.classes[1:], expected["classes"][1:]):
        p = c.ferroic
        assert p.j == c.j and p.differs == o["differs"]
        assert (p.ferroelectric, p.ferroelastic, p.twin) == (o["ferroelectric"], o["ferroelastic"], o["twin"])
        assert p.angle == o["angle"] and (p.angle is None or type(p.angle) is float)
        assert (p.cosine is None) == (p.angle is None)
        walls = p.walls if p.walls == "any" else [
            {"kind": "S", "neutral": w.neutral} if w.kind == "S" else
            {"kind": "W", "normal": vector(w.normal), "neutral": w.neutral} for w in p.walls]
        assert walls == o["walls"]
        assert vector(p.neutral_zone) == o["neutralZone"]
        operations = [dict(element_json(e), geometry=e.geometry, hkl=e.hkl, hklMatrix=e.hkl_matrix.tolist(),
                           shelxl=e.shelxl_twin) for e in p.twin_operations]
        assert (operations or None) == o["twinOperations"]
        # The twin operations are the elements of J that are not in F(1,j).
        if c.twin_law.J is not None:
            assert set(p.twin_operations) == set(c.twin_law.J.elements) - set(c.twin_law.F_ij.elements)


def test_catalogue_iterates_over_the_descents_in_the_catalogue_order():
    species = [o for o, _ in catalogue_json("--species")]
    assert len(species) == 212
    assert [d.to_dict() for d in orvantis.catalogue(species=True)] == species
    assert [d.to_dict() for d in orvantis.catalogue()] == [o for o, _ in DESCENTS]
    classes = [o for o, _ in catalogue_json("--classes")]
    assert len(classes) == 247
    assert [d.to_dict() for d in orvantis.catalogue(classes=True)] == classes


def test_batio3_m3m_to_4mm():
    """BaTiO3 (docs/guide.md), worked by hand: six states, P along +-z, +-x, +-y; the 180 degree
    pair {+z,-z} with J = K = 4/mmm along z, and the 90 degree pair {+z,+x}: F(1,3) keeps only
    the mirror my, which holds both z and x, and the two-fold axis along [1 0 1] and the mirror
    normal to [1 0 -1] exchange z and x, so J = 2zx mz-x my (of type mm2)."""
    d = orvantis.descent("m-3m", "4mm")
    assert d.F.international == "4z mx mxy" and d.F.schoenflies == "C4v(z,x)"
    assert d.index == 6 and d.same_symmetry_states == 2
    assert [s.stabiliser.international for s in d.states] == \
        ["4z mx mxy", "4z mx mxy", "4x my myz", "4x my myz", "4y mz mzx", "4y mz mzx"]
    assert [(c.j, len(c.pairs)) for c in d.classes] == [(1, 6), (2, 6), (3, 24)]
    antiparallel, perpendicular = d.twin_laws
    assert (antiparallel.F_ij.international, antiparallel.J.international, antiparallel.K.international) == \
        ("4z mx mxy", "4z/mz mx mxy", "4z/mz mx mxy")
    assert (perpendicular.F_ij.international, perpendicular.J.international, perpendicular.K.is_g) == \
        ("my", "2zx mz-x my", True)
    assert repr(d) == "Descent(m-3m > 4z mx mxy: 6 domain states, 3 classes of domain pairs)"
    assert repr(perpendicular) == "TwinLaw({S(1),S(3)}: F(1,3)=my, J=2zx mz-x my, K=m-3m)"
    assert repr(d.states[1]) == "DomainState(S(2), g(2)=2y, F(2)=4z mx mxy)"
    assert repr(d.classes[2]) == "PairClass(3, {S(1),S(3)}, 24 ordered pairs)"
    # P along +z and +x: a 90 degree pair, ferroelastic, meeting on (1 0 -1) and (1 0 1).
    assert d.ferroic.species == "m-3mF4mm"
    assert [p.tolist() for p in d.ferroic.polarization[:3]] == [[0, 0, 1], [0, 0, -1], [1, 0, 0]]
    ninety = d.classes[2].ferroic
    assert (ninety.cosine, ninety.angle, ninety.ferroelastic) == (0, 90.0, True)
    assert [(w.kind, w.normal.tolist()) for w in ninety.walls] == [("W", [1, 0, -1]), ("W", [1, 0, 1])]
    assert [e.geometry for e in ninety.twin_operations] == ["2 [1 0 1]", "m (1 0 -1)"]
    # The twofold axis along [1 0 1] takes (h k l) to (l -k h): SHELXL's card of the 90-degree twin.
    assert ninety.twin_operations[0].hkl_matrix.tolist() == [[0, 0, 1], [0, -1, 0], [1, 0, 0]]
    assert ninety.twin_operations[0].shelxl_twin == "TWIN 0 0 1 0 -1 0 1 0 0 2"
    assert repr(ninety) == ("FerroicPair(S(3), angle=90.0, differs='polarization strain piezoelectric', "
                            "twin='pseudo-merohedral', walls=[Wall('W', (1 0 -1), charged), Wall('W', (1 0 1), neutral)])")
    opposite = d.classes[1].ferroic
    assert opposite.walls == "any" and opposite.neutral_zone.tolist() == [0, 0, 1]
    assert repr(opposite) == ("FerroicPair(S(2), angle=180.0, differs='polarization piezoelectric', twin='merohedral', "
                              "walls='any', neutral_zone=[0 0 1])")
    # Any pair, and {S(1),gS(1)} for an element outside F: 2x maps +z to -z.
    assert repr(d.twin_law(3, 4)) == "TwinLaw({S(3),S(4)}: F(3,4)=4x my myz, J=4x/mx my myz, K=4x/mx my myz)"
    assert d.twin_law_of("2x").j == 2
    three = orvantis.point_group("m-3m").elements[4]
    assert three.international == "3p"
    assert d.twin_law_of(three).j == d.permutation(three)[0] == d.permutation("C3p")[0]


def test_orthorhombic_batio3_rhombohedral_angles_and_non_transposable_pairs():
    """Orthorhombic BaTiO3 (P along [1 1 0], docs/physics.md): the 60-degree pair's
    P(j) - P(1) = [-1 0 1] is normal to its W wall (1 0 -1), which is charged, and lies in its
    S wall for every strain. Rhombohedral BaTiO3: the angles as floats. m-3m > mx my mz: no
    element exchanges S(1) with S(2) or S(3), so those pairs have no twin law."""
    d = orvantis.descent("m-3m", "2xy mx-y mz")
    assert d.ferroic.species == "m-3mFm.m2"
    sixty = next(c.ferroic for c in d.classes[1:] if c.ferroic.angle == 60.0)
    assert repr(sixty.walls) == "[Wall('W', (1 0 -1), charged), Wall('S', neutral)]"
    assert [w.neutral for w in sixty.walls] == [False, True]
    assert [c.ferroic.angle for c in orvantis.descent("m-3m", "3p mx-y").classes[1:]] == [109.47, 70.53, 180.0]
    orthorhombic = orvantis.descent("m-3m", "mx my mz")
    assert [c.ferroic.twin for c in orthorhombic.classes[1:]] == [None, None] + ["pseudo-merohedral"] * 3
    assert orthorhombic.classes[1].ferroic.twin_operations == []
    assert "twin=None" in repr(orthorhombic.classes[1].ferroic)


def test_a_type_names_the_first_subgroup_when_all_are_conjugate():
    assert [s.international for s in orvantis.subgroups("m-3m", "4mm")] == ["4z mx mxy", "4x my myz", "4y mz mzx"]
    assert orvantis.descent("Oh", "C4v").to_dict() == orvantis.descent(32, "4z mx mxy").to_dict()
    assert orvantis.descent("m-3m", "4x my myz").F.position == 23
    # The one subgroup of a type is taken whatever its conjugates.
    assert orvantis.descent("6/mmm", "6mm").F.international == "6z mx my"
    assert orvantis.subgroups("4/mmm", "mx my 2z") == [orvantis.descent(15, "mx my 2z").F]
    assert orvantis.subgroups("m-3m") == orvantis.point_group(32).subgroups


def test_a_type_whose_subgroups_are_not_all_conjugate_is_refused_with_their_symbols():
    with pytest.raises(ValueError) as e:
        orvantis.descent("4/mmm", "mm2")
    message = str(e.value)
    assert "not all conjugate" in message
    for symbol in ("mx my 2z", "mxy mx-y 2z", "2x my mz", "mx 2y mz", "2xy mx-y mz", "mxy 2x-y mz"):
        assert symbol in message
