"""A contact sheet: baked sprites side by side with their names and sizes, for looking at."""

import math
import re
from xml.sax.saxutils import escape

from . import png, sprites, svg
from .errors import BakeError
from .files import run

WIDTH = 1800
CAPTION = 36
MARGIN = 6
BACKGROUND = "#7FB6D6"  # Both white and dark art show on it.


def draw_sheet(output, pattern, target, cell):
    root = output / sprites.FOLDER
    paths = sorted(root.glob(f"{pattern}/*.png" if (root / pattern).is_dir() else f"{pattern}.png"), key=_natural_order)
    if not paths:
        raise BakeError.at(root, f"no sprite matches '{pattern}'")
    columns = max(1, min(len(paths), WIDTH // cell))
    rows = math.ceil(len(paths) / columns)
    cells = (_cell(path, index % columns * cell, index // columns * (cell + CAPTION), cell)
             for index, path in enumerate(paths))
    drawing = (f'<svg xmlns="{svg.NAMESPACE}" width="{columns * cell}" height="{rows * (cell + CAPTION)}" '
               'font-family="sans-serif" font-size="14" text-anchor="middle">'
               f'<rect width="100%" height="100%" fill="{BACKGROUND}"/>{"".join(cells)}</svg>')
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(run("rsvg-convert", "--unlimited", stdin=drawing.encode()))


def _natural_order(path):
    return [int(part) if part.isdigit() else part for part in re.split(r"(\d+)", str(path))]


def _cell(path, left, top, cell):
    data = path.read_bytes()
    width, height = png.size(data)
    scale = min(1, (cell - 2 * MARGIN) / max(width, height))
    return (f'<g transform="translate({left + cell / 2} {top + cell / 2})">'
            f'<image transform="scale({scale})" x="{-width // 2}" y="{-height // 2}" width="{width}" height="{height}" '
            f'href="{png.data_uri(data)}"/>'
            f'<text y="{cell / 2 + 12}">{escape(path.stem)}</text>'
            f'<text y="{cell / 2 + 28}" opacity=".6">{width} x {height}</text></g>')
