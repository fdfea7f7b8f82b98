"""The installed module, as a new user runs it: from another folder, with the README's line."""
import os
import pathlib
import subprocess
import sys

import pytest


def test_installed_module_finds_its_data_from_any_folder(tmp_path):
    build = os.environ.get("ORVANTIS_BINARY_DIR")
    if not build:
        pytest.skip("ORVANTIS_BINARY_DIR names the build tree (ctest sets it)")
    prefix = tmp_path / "prefix"
    install = subprocess.run(["cmake", "--install", build, "--prefix", str(prefix)], capture_output=True, text=True)
    assert install.returncode == 0, install.stdout + install.stderr
    modules = list((prefix / "lib" / "python3" / "dist-packages").glob("orvantis*.so"))
    assert len(modules) == 1, modules
    elsewhere = tmp_path / "elsewhere"
    elsewhere.mkdir()
    env = {k: v for k, v in os.environ.items() if k not in ("ORVANTIS_DATA", "PYTHONPATH")}
    env["PYTHONPATH"] = str(prefix / "lib" / "python3" / "dist-packages")
    run = subprocess.run([sys.executable, "-c",
                          "import orvantis; print(orvantis.descent('m-3m', '4mm')); print(orvantis.data_folder())"],
                         cwd=elsewhere, env=env, capture_output=True, text=True)
    assert run.returncode == 0, run.stderr
    assert run.stdout == "Descent(m-3m > 4z mx mxy: 6 domain states, 3 classes of domain pairs)\n%s/\n" % (
        (prefix / "share" / "orvantis").resolve())
