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
        assert [row[k] for k in ("kind", "sense", "geometry", "hkl")] == [str(o[k]) for k in ("kind", "sense", "geometry", "hkl")]
        assert [indices(row["axis"]), indices(row["plane"])] == [o["axis"], o["plane"]]


def indices(cell):
    """ "1 0 -1" as [1, 0, -1]; an empty cell as None."""
    return [int(v) for v in cell.split()] if cell else None


def walls_cell(walls):
    if walls == "any":
        return "any"
    if not walls:
        return "none"
    return ", ".join(("S" if w["kind"] == "S" else "W (%s)" % " ".join(map(str, w["normal"]))) +
                     ("" if w["neutral"] is None else " neutral" if w["neutral"] else " charged") for w in walls)


def cells(vectors):
    """[[0, 0, 1], [1, 0, 0]] (or a list of matrices) as "0 0 1; 1 0 0": the cells' lists."""
    return "; ".join(" ".join(str(x) for row in v for x in (row if isinstance(row, list) else [row]))
                     for v in vectors)


@pytest.mark.parametrize("fmt", ["tsv", "csv"])
def test_ferroic_table_reads_back_into_the_json_values(fmt):
    rows = records(run_catalogue("--ferroic", "--format", fmt), fmt)
    expected = []
    for o, _ in catalogue_json():
        x = o["ferroic"]
        descent = {"G": o["G"]["international"], "F": o["F"]["international"], "species": x["species"]["symbol"],
                   "speciesNumber": str(x["species"]["number"]), "index": str(o["index"])}
        for t in x["tensors"]:
            name = t["tensor"]
            descent.update({name + "Dimension": str(t["dimension"]), name + "States": str(t["states"]),
                            name + "Kind": t["kind"], name + "Stabiliser": t["stabiliser"]["international"]})
        w = x["wallCounts"]
        descent.update({"wallPairs": str(w["pairs"]), "wallsW": str(w["W"]), "wallsS": str(w["S"]),
                        "wallsNone": str(w["none"])})
        p = x["polarization"]
        for c in o["classes"][1:]:
            expected.append(dict(descent, **{
                "class": str(c["class"]), "j": str(c["j"]),
                "polarization1": "" if p[0] is None else " ".join(map(str, p[0])),
                "polarizationJ": "" if p[c["j"] - 1] is None else " ".join(map(str, p[c["j"] - 1])),
                "differs": " ".join(c["differs"]), "ferroelectric": str(c["ferroelectric"]).lower(),
                "ferroelastic": str(c["ferroelastic"]).lower(),
                "twin": c["twin"] or "", "walls": walls_cell(c["walls"]),
                "neutralZone": " ".join(map(str, c["neutralZone"])) if c["neutralZone"] else "",
                "twinOperations": " ".join(e["international"] for e in c["twinOperations"] or []),
                "twinHklMatrices": cells(e["hklMatrix"] for e in c["twinOperations"] or []),
                "shelxlTwin": "; ".join(e["shelxl"] for e in c["twinOperations"] or []),
            }))
    assert len(rows) == len(expected)
    for row, e in zip(rows, expected):
        angle = row.pop("angle")
        assert row == e
        json_angle = next(c for c, _ in catalogue_json() if c["G"]["international"] == e["G"]
                          and c["F"]["international"] == e["F"])["classes"][int(e["class"]) - 1]["angle"]
        assert (None if angle == "" else float(angle)) == json_angle
