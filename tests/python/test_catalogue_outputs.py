"""The catalogue's TSV and CSV read back with Python's csv module into the values of its JSON."""
import csv
import io

import pytest

from conftest import catalogue_json, run_catalogue


def records(text, fmt):
    if fmt == "tsv":
        return list(csv.DictReader(io.StringIO(text, newline=""), delimiter="\t", quoting=csv.QUOTE_NONE))
    return list(csv.DictReader(io.StringIO(text, newline="")))


def name(group, notation):
    return "" if group is None else group[notation]


@pytest.mark.parametrize("fmt", ["tsv", "csv"])
@pytest.mark.parametrize("notation", ["international", "schoenflies"])
def test_summary_reads_back_into_the_json_values(fmt, notation):
    rows = records(run_catalogue("--format", fmt, "--notation", notation), fmt)
    expected = []
    for o, _ in catalogue_json():
        for c in o["classes"][1:]:
            expected.append({
                "G": o["G"][notation], "F": o["F"][notation], "order": str(o["F"]["order"]),
                "index": str(o["index"]), "sameSymmetryStates": str(o["sameSymmetryStates"]),
                "classCount": str(o["classCount"]), "class": str(c["class"]), "j": str(c["j"]),
                "F1j": c["F1j"][notation], "J": name(c["J"], notation), "K": c["K"][notation],
            })
    assert rows == expected


@pytest.mark.parametrize("fmt", ["tsv", "csv"])
def test_element_table_reads_back_into_the_json_values(fmt):
    rows = records(run_catalogue("--elements", "--format", fmt), fmt)
    objects = [o for o, _ in catalogue_json("--elements")]
    assert len(rows) == len(objects) == 72
    for row, o in zip(rows, objects):
        assert row["family"] == ("cubic", "hexagonal")[o["family"] - 1]
        assert [row[k] for k in ("number", "international", "schoenflies", "triplet", "order", "inverse")] == \
            [str(o[k]) for k in ("number", "international", "schoenflies", "triplet", "order", "inverse")]
        assert [[int(row["w%d%d" % (r, c)]) for c in (1, 2, 3)] for r in (1, 2, 3)] == o["matrix"]
