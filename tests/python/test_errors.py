"""Bad input is a Python exception that names what was wrong and what is accepted."""
import os
import pathlib
import shutil

import pytest

import orvantis

D = orvantis.descent("m-3m", "4z mx mxy")


@pytest.mark.parametrize("call, error, fragments", [
    (lambda: orvantis.point_group("m3m"), ValueError, ["'m3m'", "1 to 32", "m-3m or Oh"]),
    (lambda: orvantis.point_group(33), ValueError, ["33", "1 to 32"]),
    (lambda: orvantis.point_group(0), ValueError, ["0", "1 to 32"]),
    (lambda: orvantis.point_group(3.0), TypeError, ["float"]),
    (lambda: orvantis.descent("m-3m", "4zmx mxy"), ValueError, ["'4zmx mxy'", "1 to 97", "4mm", "-43m"]),
    (lambda: orvantis.descent("m-3m", "6mm"), ValueError, ["type 6mm", "4/mmm", "m-3"]),
    (lambda: orvantis.descent("m-3m", 98), ValueError, ["98", "1 to 97"]),
    (lambda: orvantis.descent("m-3m", 0), ValueError, ["0", "1 to 97"]),
    (lambda: orvantis.descent("6/mmm", "4z mx mxy"), ValueError, ["'4z mx mxy'", "6/mmm"]),
    (lambda: orvantis.descent("4/mmm", orvantis.subgroups("m-3m", "4mm")[1]), ValueError,
     ["4x my myz", "not in the list of G = 4/mmm"]),
    (lambda: orvantis.descent(1, 1), ValueError, ["G = 1", "no proper subgroup"]),
    (lambda: orvantis.descent("m-3m", None), TypeError, ["NoneType"]),
    (lambda: D.twin_law(1, 7), ValueError, ["j = 7", "1 to 6"]),
    (lambda: D.twin_law(0, 2), ValueError, ["i = 0", "1 to 6"]),
    (lambda: D.twin_law(2, 2), ValueError, ["two different states"]),
    (lambda: D.twin_law_of("mx"), ValueError, ["mx", "in F = 4z mx mxy", "outside F"]),
    (lambda: D.twin_law_of("6z"), ValueError, ["'6z'", "cubic"]),
    (lambda: D.permutation(49), ValueError, ["49", "1 to 48"]),
    (lambda: D.permutation(orvantis.point_group("6/mmm").elements[1]), ValueError, ["hexagonal", "cubic"]),
    (lambda: orvantis.descent("4mm", "1").permutation("4x"), ValueError, ["4x", "not in G = 4mm", "1, 2z, 4z^3, 4z, my"]),
    (lambda: orvantis.subgroups("m-3m", "6mm"), ValueError, ["type 6mm"]),
    (lambda: orvantis.point_groups(data_dir=""), ValueError, ["data_dir"]),
])
def test_bad_input(call, error, fragments):
    with pytest.raises(error) as e:
        call()
    for fragment in fragments:
        assert fragment in str(e.value)


def test_the_interpreter_goes_on_after_every_error():
    for call in (lambda: orvantis.point_group("x"), lambda: D.twin_law(1, 1)):
        with pytest.raises(ValueError):
            call()
    assert orvantis.descent(32, 1).index == 2


SHIPPED = pathlib.Path(orvantis.data_folder())


def test_a_missing_data_folder_names_the_folder(tmp_path, monkeypatch):
    missing = tmp_path / "nowhere"
    with pytest.raises(FileNotFoundError) as e:
        orvantis.point_groups(data_dir=str(missing))
    assert str(missing) in str(e.value) and "data_dir=" in str(e.value)
    monkeypatch.setenv("ORVANTIS_DATA", str(missing))
    with pytest.raises(FileNotFoundError) as e:
        orvantis.descent("m-3m", "4mm")
    assert str(missing) in str(e.value) and "ORVANTIS_DATA" in str(e.value)
    # An empty folder: a data file is missing there.
    with pytest.raises(FileNotFoundError) as e:
        orvantis.point_groups(data_dir=str(tmp_path))
    assert "cannot open data file" in str(e.value) and "file not found" in str(e.value)
    assert str(tmp_path) in str(e.value) and "data_dir=" in str(e.value)


def test_data_are_found_as_the_programs_find_them(tmp_path, monkeypatch):
    copy = tmp_path / "copy"
    shutil.copytree(SHIPPED, copy)
    assert orvantis.data_folder(data_dir=str(copy)) == str(copy) + "/"
    monkeypatch.setenv("ORVANTIS_DATA", str(copy))
    assert orvantis.data_folder() == str(copy) + "/"
    monkeypatch.delenv("ORVANTIS_DATA")
    # The current directory when it holds a data file; else beside the module.
    monkeypatch.chdir(copy)
    assert orvantis.data_folder() == str(copy) + "/"
    monkeypatch.chdir(tmp_path)
    assert orvantis.data_folder() == str(SHIPPED) + "/"


def test_faulty_data_are_a_runtime_error_with_the_program_error_number(tmp_path):
    shutil.copytree(SHIPPED, tmp_path / "bad")
    (tmp_path / "bad" / "NUMSUB.DAT").write_bytes(b"x\r\n")
    with pytest.raises(RuntimeError) as e:
        orvantis.point_groups(data_dir=str(tmp_path / "bad"))
    assert "error 106" in str(e.value) and "NUMSUB.DAT" in str(e.value)


def test_data_that_an_analysis_finds_faulty_are_a_runtime_error_with_the_program_message(tmp_path):
    # The list of 3m with its trivial group replaced by 3z: it loads, but F(1,2) = 1 of
    # 3m > mx is not listed.
    shutil.copytree(SHIPPED, tmp_path / "bad")
    path = tmp_path / "bad" / "SUBGROUP.DAT"
    lines = path.read_bytes().split(b"\r\n")
    assert lines[18] == b" 37 47 48 49 53"
    lines[18] = b" 37 47 48 49 37"
    path.write_bytes(b"\r\n".join(lines))
    data = str(tmp_path / "bad")
    with pytest.raises(RuntimeError) as e:
        orvantis.descent("3m", "mx", data_dir=data)
    assert str(e.value) == ("error 201: F(1,2) of the domain pair {S(1),S(2)} is not among the subgroups "
                            "listed for G = 3m")
    assert orvantis.descent("3m", "3z", data_dir=data).index == 2
