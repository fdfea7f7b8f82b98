"""The atlas in a real browser: headless Chromium opens pages from the file system, and each
must load, hold its stereograms and show more than a blank screen.

Chromium comes from Debian's chromium package (scripts/ensure-tools --tests installs it). Only
where it cannot be installed does this test skip, and it says so; under CI it fails instead."""
import html.parser
import os
import pathlib
import shutil
import struct
import subprocess
import tempfile
import zlib

import pytest

# (G's number, F's International symbol) as the program lists them; None: the index.
PAGES = [
    (None, None),
    (32, "4z mx mxy"),  # m-3m > 4mm
    (27, "2z"),         # 6/mmm > 2
    (2, "1"),           # -1 > 1
    (15, "mx my mz"),   # 4/mmm > mmm
    (32, "1"),          # m-3m > 1: 48 states, marks of 8 colours and 6 shapes
    (14, "mxy mx-y 2z"),  # -42m > mm2: two poles at the centre, the label beside both walls
    (32, "2xy mx-y mz"),  # m-3m > mm2 (orthorhombic BaTiO3): poles above and below, charged walls
]

# The magnetic pages: (G's number, F's International symbol) of a descent G1' > F; (None, None)
# their index; (None, a type symbol) the page of that type.
MAGNETIC_PAGES = [
    (None, None),
    (32, "4z/mz m'x m'xy"),  # m-3m1' > 4/mm'm' (iron): poles of M, a dot in a circle, walls
    (20, "-3'z m'x"),        # -3m1' > -3'm' (Cr2O3): the second colour only
    (32, "2'xy m'x-y mz"),   # m-3m1' > m'm2': 24 states, labels of four states a pole
    (None, "4/mm'm'"),       # a magnetic point group's page
]


def chromium():
    for name in ("chromium", "chromium-browser"):
        path = shutil.which(name)
        if path:
            return path
    if os.environ.get("CI"):
        pytest.fail("chromium is missing under CI: scripts/ensure-tools --tests should have installed it")
    # ctest reports the test as skipped on this line (SKIP_REGULAR_EXPRESSION).
    pytest.skip("CHROMIUM IS NOT INSTALLED: the atlas was not checked in a browser "
                "(scripts/ensure-tools --tests installs Debian's chromium)")


class Links(html.parser.HTMLParser):
    """The links of a page whose href starts with `prefix`: the link's text -> href."""

    def __init__(self, prefix):
        super().__init__()
        self.prefix, self.href, self.found = prefix, None, {}

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "a" and a.get("href", "").startswith(self.prefix):
            self.href = a["href"]

    def handle_data(self, data):
        if self.href:
            self.found.setdefault(data, self.href)
            self.href = None


def page_of(atlas, g, f):
    if g is None:
        return atlas / "index.html"
    p = Links("../descents/")
    p.feed((atlas / "groups" / f"{g}.html").read_text(encoding="utf-8"))
    assert f in p.found, f"G = {g} lists no {f}"
    return ((atlas / "groups") / p.found[f]).resolve()


def magnetic_page_of(atlas, g, f):
    folder = atlas / "magnetic"
    if g is None and f is None:
        return folder / "index.html"
    p = Links("type-" if g is None else f"{g}-")
    p.feed((folder / ("index.html" if g is None else f"grey-{g}.html")).read_text(encoding="utf-8"))
    assert f in p.found, f"no page for {f}"
    return folder / p.found[f]


def run_chromium(browser, profile, *args):
    cmd = [browser, "--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
           "--no-first-run", "--disable-extensions", f"--user-data-dir={profile}", *args]
    return subprocess.run(cmd, stdin=subprocess.DEVNULL, capture_output=True, timeout=180)


def png_pixels(data):
    """The RGB(A) rows of an 8-bit PNG, unfiltered."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, width = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), (depth, colour)
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b, c = prev[x], prev[x - channels] if x >= channels else 0
            if f == 1:
                line[x] = (line[x] + a) & 255
            elif f == 2:
                line[x] = (line[x] + b) & 255
            elif f == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, channels, rows


@pytest.mark.parametrize("g,f", PAGES, ids=[f"{g}>{f}" if g else "index" for g, f in PAGES])
def test_page_loads_in_chromium_with_its_stereograms(atlas, g, f):
    name = "index" if g is None else f"{g}-{f.replace(' ', '_')}"
    check_page(page_of(atlas, g, f), name, 32 if g is None else 2)


@pytest.mark.parametrize("g,f", MAGNETIC_PAGES,
                         ids=[f"{g}1'>{f}" if g else f or "index" for g, f in MAGNETIC_PAGES])
def test_magnetic_page_loads_in_chromium_with_its_stereograms(atlas, g, f):
    name = "magnetic-" + ("index" if f is None else f"{g or 'type'}-{f.replace(' ', '_')}")
    check_page(magnetic_page_of(atlas, g, f), name.replace("'", "p").replace("/", "_"), 0 if f is None else 2)


def check_page(page, name, least_svgs):
    browser = chromium()
    url = page.resolve().as_uri()
    shots = pathlib.Path(os.environ.get("ORVANTIS_SCREENSHOTS") or tempfile.mkdtemp())
    shots.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as profile:
        dom = run_chromium(browser, profile, "--dump-dom", url)
        assert dom.returncode == 0, dom.stderr.decode(errors="replace")[-2000:]
        text = dom.stdout.decode("utf-8", errors="replace")
        # The browser built the whole page: its heading, its stereograms, its footer.
        assert "<h1>" in text and "</footer>" in text, text[:500]
        svgs = text.count("<svg")
        assert svgs >= least_svgs, svgs
        assert 'class="pos ' in text or least_svgs != 2
        png = shots / f"{name}.png"
        shot = run_chromium(browser, profile, f"--screenshot={png}", "--window-size=1280,1400", url)
        assert shot.returncode == 0 and png.is_file(), shot.stderr.decode(errors="replace")[-2000:]
    width, height, channels, rows = png_pixels(png.read_bytes())
    assert (width, height) == (1280, 1400)
    # Not blank: many colours, and a fair share of the picture not background.
    colours, inked = set(), 0
    for row in rows[::7]:
        for x in range(0, width * channels, channels * 7):
            px = row[x:x + 3]
            colours.add(px)
            inked += px != b"\xff\xff\xff" and px != b"\xfa\xfa\xfa"
    assert len(colours) > 50, len(colours)
    assert inked > 0.05 * (height // 7) * (width // 7), inked
