"""Shared fixtures: the built catalogue program and its outputs, which the module is checked against."""
import json
import os
import subprocess

import pytest


def catalogue_exe():
    exe = os.environ.get("ORVANTIS_CATALOGUE")
    if not exe:
        pytest.exit("ORVANTIS_CATALOGUE names the built orvantis-catalogue (ctest sets it)", returncode=2)
    return exe


def run_catalogue(*args):
    """The standard output of orvantis-catalogue with these arguments; it must succeed."""
    run = subprocess.run([catalogue_exe(), *args], capture_output=True, text=True, check=False,
                         stdin=subprocess.DEVNULL)
    assert run.returncode == 0, run.stderr
    return run.stdout


_json_lines = {}


def catalogue_json(*args):
    """The catalogue's JSON Lines with these arguments, parsed, each with its line."""
    if args not in _json_lines:
        _json_lines[args] = [(json.loads(line), line) for line in run_catalogue("--json", *args).splitlines()]
    return _json_lines[args]
