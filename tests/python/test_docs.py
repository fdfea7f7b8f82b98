"""The interactive examples of docs/python.md give what the page shows."""
import doctest
import pathlib
import re

import orvantis

PAGE = pathlib.Path(__file__).resolve().parents[2] / "docs" / "python.md"


def test_examples_of_the_python_page():
    # The code blocks of the page, without their fences, run as one session.
    blocks = re.findall(r"^```python\n(.*?)^```", PAGE.read_text(encoding="utf-8"), flags=re.S | re.M)
    examples = "\n".join(blocks)
    test = doctest.DocTestParser().get_doctest(examples, {"orvantis": orvantis}, PAGE.name, str(PAGE), 0)
    runner = doctest.DocTestRunner(optionflags=doctest.NORMALIZE_WHITESPACE)
    runner.run(test)
    result = runner.summarize(verbose=False)
    assert result.attempted >= 10
    assert result.failed == 0
