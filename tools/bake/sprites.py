"""Sprites: SVG drawings and lists of emoji, each to a PNG."""

import re
from functools import partial
from xml.etree import ElementTree

from . import emoji, png, svg
from .errors import BakeError
from .files import line_of, read_text, run
from .job import Job, code_digest, digest

FOLDER = "Assets/Game/UI/UISprites"
LIBRARY = "defs"


class Sprites:
    def __init__(self, folder, cache):
        self._folder = folder
        self._cache = cache
        self._library = svg.Library(folder / LIBRARY)
        self._code = code_digest("sprites", "emoji", "png")

    def sources(self):
        found = [*self._folder.rglob("*.svg"), *self._folder.rglob("emoji.txt")]
        return sorted(source for source in found if source.parent != self._folder / LIBRARY)

    def jobs(self, source):
        folder = source.parent.relative_to(self._folder).as_posix()
        for name, drawing in self._library.drawings(source) if source.suffix == ".svg" else _listed_emoji(source):
            _check_border(source, drawing)
            key = digest(self._code, ElementTree.tostring(drawing))
            yield Job(f"{FOLDER}/{folder}/{name}.png", source, key, partial(self._render, drawing), slow=True)

    def _render(self, drawing, path):
        emoji.replace_in(drawing, self._cache)
        picture = png.unfiltered(run("rsvg-convert", stdin=svg.render_text(drawing)))
        border = drawing.get("data-border")
        path.write_bytes(png.with_text(picture, "border", border) if border else picture)


def _check_border(source, drawing):
    border = drawing.get("data-border")
    if border is not None and not re.fullmatch(r"\d+(,\d+){3}", border):
        raise BakeError.at(source, "data-border must be left,top,right,bottom", line_of(source, f'"{border}"'))


def _listed_emoji(source):
    """Yields a square drawing for each line `name glyph [size]`."""
    for number, line in enumerate(read_text(source).splitlines(), start=1):
        if not line.strip() or line.startswith("#"):
            continue
        match = re.fullmatch(r"\s*([\w-]+)\s+(\S+)(?:\s+(\d+))?\s*", line)
        if not match:
            raise BakeError.at(source, "expected: name glyph [size]", number)
        name, glyph, size = match[1], match[2], int(match[3] or emoji.WIDTH)
        drawing = ElementTree.Element("svg", width=str(size), height=str(size))
        ElementTree.SubElement(drawing, "emoji", x=str(size / 2), y=str(size / 2), size=str(size)).text = glyph
        yield name, drawing
