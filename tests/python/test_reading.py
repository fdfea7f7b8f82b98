"""A text is read as orvantis-catalogue reads it: a whole number in range is a number, "No.N"
always one, anything else a symbol; where the digits are also a symbol of something else the
module warns as the catalogue notes, with a spelling of each reading that cannot be mistaken."""
import json
import subprocess
import warnings

import pytest

import orvantis
from conftest import catalogue_exe


def catalogue(*args):
    run = subprocess.run([catalogue_exe(), *args], capture_output=True, text=True, check=False,
                         stdin=subprocess.DEVNULL)
    assert run.returncode == 0, run.stderr
    return run.stdout, run.stderr


def quietly(call):
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        return call()


@pytest.mark.parametrize("g, f", [
    ("32", "23"), ("32", "32"), ("6", "1"), ("4", "1"), ("m-3m", "3"), ("No.32", "No.23"), ("m-3m", "T"),
    ("D3", "C3"), (" m3m ", " 4z mx mxy "), ("4/m -3 2/m", "4/m 2/m 2/m"), ("23", "1"),
])
def test_the_module_and_the_catalogue_read_one_text_alike(g, f):
    out, err = catalogue("--json", "--group", g, "--subgroup", f)
    lines = out.splitlines()
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        subgroups = orvantis.subgroups(g, f)
    assert [json.loads(line)["F"]["international"] for line in lines] == [s.international for s in subgroups]
    # The module warns exactly where the catalogue notes, about the same reading.
    notes = err.splitlines()
    assert len(caught) == len(notes)
    for note, warning in zip(notes, caught):
        assert warning.category is UserWarning
        read_as = note.split(" is read as ")[1].split(";")[0]
        assert f" is read as {read_as}, as orvantis-catalogue reads it;" in str(warning.message)
    if len(lines) == 1:
        with warnings.catch_warnings():
            warnings.simplefilter("ignore")
            assert orvantis.descent(g, f).to_dict() == json.loads(lines[0])


def test_a_number_that_is_also_a_symbol_warns_with_both_spellings():
    with pytest.warns(UserWarning) as caught:
        g = orvantis.point_group("32")
    assert g.number == 32
    assert str(caught[0].message) == (
        "'32' is read as point group No. 32 (m-3m), as orvantis-catalogue reads it; for the point group 32 (D3) "
        "give 'D3', and the int 32 or 'No.32' keeps this reading without this warning")
    # The spellings it gives read without a warning.
    assert quietly(lambda: orvantis.point_group("D3")).number == 18
    assert quietly(lambda: orvantis.point_group("No.32")).number == 32
    assert quietly(lambda: orvantis.point_group(32)).number == 32
    with pytest.warns(UserWarning, match=r"^'23' is read as position 23 of the subgroup list of G = m-3m "
                                         r"\(4x my myz\), .*for the subgroup 23 \(T\) give 'T'"):
        d = orvantis.descent("m-3m", "23")
    assert d.F.international == "4x my myz"
    assert quietly(lambda: orvantis.descent("m-3m", "T")).F.international == "23"
    assert quietly(lambda: orvantis.descent("m-3m", 23)).F.international == "4x my myz"
    # One reading only: no warning.
    assert quietly(lambda: orvantis.point_group("1")).number == 1
    assert quietly(lambda: orvantis.descent("-1", "1")).F.international == "1"
    # Warnings made errors stop the call.
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        with pytest.raises(UserWarning):
            orvantis.point_group("6")


def test_a_type_of_several_classes_asks_for_one_of_each_class():
    with pytest.raises(ValueError) as e:
        orvantis.descent("m-3m", "mm2")
    assert str(e.value) == (
        "G = m-3m lists 12 subgroups of type mm2 in 3 classes of subgroups conjugate in G, whose descents differ: "
        "give the oriented symbol of one, such as the first of each class: mx my 2z (3 conjugates), mxy mx-y 2z "
        "(3 conjugates), 2xy mx-y mz (6 conjugates) (subgroups('m-3m', 'mm2') lists them all); orthorhombic BaTiO3 "
        "and KNbO3 (P along [1 1 0]) are 2xy mx-y mz")
    # The hint is a descent of the class it names: P along [1 1 0] in every state's own axes.
    bto = orvantis.descent("m-3m", "2xy mx-y mz")
    assert list(bto.ferroic.polarization[0]) == [1, 1, 0]
    with pytest.raises(ValueError, match=r"in 4 classes .*: mx my 2z \(1 subgroup\), mxy mx-y 2z \(1 subgroup\), "
                                         r"2x my mz \(2 conjugates\), 2xy mx-y mz \(2 conjugates\) "
                                         r"\(subgroups\('4/mmm', 'mm2'\) lists them all\)$"):
        orvantis.descent("4/mmm", "mm2")


def test_docstrings_of_the_descent_and_its_states():
    for attribute in (orvantis.Descent.G, orvantis.Descent.F, orvantis.DomainState.g, orvantis.DomainState.i,
                      orvantis.DomainState.stabiliser):
        assert attribute.__doc__
    assert "F(i) = g(i) F g(i)^-1" in orvantis.DomainState.stabiliser.__doc__
