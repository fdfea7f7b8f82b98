"""The atlas written once per test session by the built orvantis-catalogue."""
import os
import pathlib
import subprocess

import pytest


@pytest.fixture(scope="session")
def atlas(tmp_path_factory):
    exe = os.environ.get("ORVANTIS_CATALOGUE")
    if not exe:
        pytest.fail("ORVANTIS_CATALOGUE must name the built orvantis-catalogue (ctest sets it)")
    out = tmp_path_factory.mktemp("atlas") / "site"
    run = subprocess.run([exe, "--atlas", str(out)], stdin=subprocess.DEVNULL, capture_output=True,
                         text=True, timeout=120)
    assert run.returncode == 0, run.stderr
    return out


def html_pages(root):
    return sorted(pathlib.Path(root).rglob("*.html"))
