"""Colour emoji as pictures. The SVG renderer draws the font's glyphs black, so Pango draws them instead."""

from . import png
from .files import replacing, run
from .job import digest

FONT = "Noto Color Emoji 109px"  # The one size at which the font holds bitmaps.
WIDTH, HEIGHT = 136, 128


def picture(glyph, cache):
    path = cache / f"{digest(FONT, glyph)}.png"
    if not path.exists():
        with replacing(path) as temporary:
            run("pango-view", "-q", f"--font={FONT}", "--background=transparent", "--margin=0",
                "-t", glyph, "-o", temporary)
            if abs(png.size(temporary.read_bytes())[0] - WIDTH) > 1:
                raise RuntimeError(f"'{glyph}' is not one glyph of the emoji font")
    return path.read_bytes()


def replace_in(svg, cache):
    """Turns each `<emoji x y size>` element into an image centred on x, y."""
    for element in list(svg.iter("emoji")):
        x, y = float(element.attrib.pop("x", 0)), float(element.attrib.pop("y", 0))
        width = float(element.attrib.pop("size", WIDTH))
        height = width * HEIGHT / WIDTH
        element.attrib.update(x=f"{x - width / 2:g}", y=f"{y - height / 2:g}", width=f"{width:g}", height=f"{height:g}",
                              href=png.data_uri(picture((element.text or "").strip(), cache)))
        element.tag, element.text = "image", None
