"""Reading sources with errors that name the place, and writing results whole or not at all."""

import json
import os
import subprocess
import threading
from contextlib import contextmanager
from xml.etree import ElementTree
from xml.parsers import expat

from .errors import BakeError


def read_text(source):
    try:
        return source.read_text(encoding="utf-8")
    except UnicodeDecodeError as error:
        raise BakeError.at(source, "not UTF-8", error.object.count(b"\n", 0, error.start) + 1) from None


def line_of(source, text):
    """The last line of `source` that holds `text`, or None."""
    before, found, _ = read_text(source).rpartition(text)
    return before.count("\n") + 1 if found else None


def read_xml(source):
    try:
        return ElementTree.fromstring(source.read_bytes())
    except ElementTree.ParseError as error:
        line, column = error.position
        raise BakeError.at(source, expat.ErrorString(error.code), line, column + 1) from None


def read_json(source):
    def without_repeats(pairs):
        members = {}
        for key, value in pairs:
            if key in members:
                raise BakeError.at(source, f'"{key}" is repeated', line_of(source, f'"{key}"'))
            members[key] = value
        return members

    try:
        return json.loads(read_text(source), object_pairs_hook=without_repeats)
    except json.JSONDecodeError as error:
        raise BakeError.at(source, error.msg, error.lineno, error.colno) from None


@contextmanager
def replacing(path):
    """Yields a temporary path that takes the place of `path` if the block succeeds."""
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{os.getpid()}-{threading.get_ident()}-{path.name}")
    try:
        yield temporary
        temporary.replace(path)
    finally:
        temporary.unlink(missing_ok=True)


def run(*command, stdin=b""):
    """Runs a tool and returns its output."""
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    if result.returncode != 0:
        raise RuntimeError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
