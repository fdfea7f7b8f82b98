"""The atlas as files: every page well-formed, every relative link and anchor resolves to what
was written, nothing is fetched from elsewhere."""
import html.parser
import pathlib
import urllib.parse
import xml.etree.ElementTree as ET

from conftest import html_pages

SVG = "{http://www.w3.org/2000/svg}"


class Links(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.links, self.ids, self.scripts = [], set(), 0

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "script":
            self.scripts += 1
        for key in ("href", "src"):
            if key in a:
                self.links.append((tag, a[key]))
        if "id" in a:
            self.ids.add(a["id"])


def parse(page):
    p = Links()
    p.feed(page.read_text(encoding="utf-8"))
    return p


def test_the_atlas_holds_every_page(atlas):
    assert (atlas / "index.html").is_file() and (atlas / "index-s.html").is_file()
    assert (atlas / "atlas.css").is_file() and (atlas / "notation.html").is_file()
    assert len(list((atlas / "groups").glob("*.html"))) == 64
    # 433 descents, each in both notations.
    assert len(list((atlas / "descents").glob("*.html"))) == 866
    # The magnetic pages: the index, 122 groups, 32 grey groups, 1690 descents, both notations.
    assert len(list((atlas / "magnetic").glob("*.html"))) == 2 * (1 + 122 + 32 + 1690)


def test_every_relative_link_resolves_to_a_written_file_and_anchor(atlas):
    root = atlas.resolve()
    parsed = {}

    def page(path):
        if path not in parsed:
            parsed[path] = parse(path)
        return parsed[path]

    problems, checked = [], 0
    for source in html_pages(atlas):
        info = page(source)
        assert info.scripts == 0, f"{source} runs a script"
        for tag, link in info.links:
            url = urllib.parse.urlsplit(link)
            if url.scheme or url.netloc:
                # The reference pages may cite the web; nothing a page needs is fetched.
                if tag != "a":
                    problems.append(f"{source}: <{tag}> loads {link}")
                continue
            target = (source.parent / urllib.parse.unquote(url.path)).resolve() if url.path else source.resolve()
            checked += 1
            if root not in target.parents and target != root:
                problems.append(f"{source}: {link} leaves the atlas")
            elif not target.is_file():
                problems.append(f"{source}: {link} is not a written file")
            elif url.fragment and target.suffix == ".html" and url.fragment not in page(target).ids:
                problems.append(f"{source}: {link} names no anchor of {target.name}")
    assert not problems, "\n".join(problems[:30])
    assert checked > 5000


def test_every_page_is_well_formed_xml_with_its_stereograms(atlas):
    for source in html_pages(atlas):
        try:
            root = ET.parse(source).getroot()
        except ET.ParseError as e:
            raise AssertionError(f"{source}: {e}")
        svgs = root.findall(f".//{SVG}svg")
        if source.parent.name == "descents":
            # The symmetry elements and the general positions at least.
            assert len(svgs) >= 2, source
        if source.parent.name == "groups":
            assert len(svgs) == 2, source
        if source.name.startswith("index") and source.parent in (atlas, atlas / "magnetic"):
            # The 32 or 122 thumbnails: symbols only, no text too small to read.
            assert len(svgs) == (32 if source.parent == atlas else 122), source
            for s in svgs:
                assert s.get("width") == "40mm" and s.get("height") == "40mm", source
                assert s.findall(f".//{SVG}text") == [], source
            continue
        if source.parent.name == "magnetic" and not source.name.startswith(("index", "grey-")):
            # A magnetic group's symmetry elements and general positions; a descent's domain
            # states after them where it has poles or walls to draw.
            assert len(svgs) == 2 if source.name.startswith("type-") else len(svgs) >= 2, source
            assert all("magnetic" in s.get("class") for s in svgs), source
        for s in svgs:
            assert s.get("width") == "90mm" and s.get("height") == "117.5mm", source
