"""The bake, run on small source trees."""

import random
import tempfile
import unittest
import zlib
from pathlib import Path
from xml.etree import ElementTree

from tools.bake import png
from tools.bake.errors import BakeError
from tools.bake.oven import bake

SPRITES = "Assets/Game/UI/UISprites"
FORM = "Assets/Game/UI/UIForms/A.layout"


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.output = self.root / "out"

    def write(self, name, text):
        path = self.root / "sources" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")
        return path

    def bake(self):
        return bake(self.root / "sources", self.output, self.root / "cache")

    def test_redoes_only_what_changed_and_removes_what_is_stale(self):
        shapes = '<svg><defs><rect id="a" width="{}" height="1"/><rect id="b"/></defs></svg>'
        self.write("art/defs/shapes.svg", shapes.format(1))
        self.write("art/X/a.svg", '<svg width="4" height="4"><use href="#a"/></svg>')
        self.write("art/X/b.svg", '<svg width="4" height="4"><use href="#b"/></svg>')
        form = self.write("layouts/forms/A.xml", "<Object/>")
        self.bake()
        self.assertEqual(self.bake(), [])

        self.write("art/defs/shapes.svg", shapes.format(22))
        self.assertEqual(self.bake(), [f"{SPRITES}/X/a.png"])
        (self.output / FORM).unlink()
        self.assertEqual(self.bake(), [FORM])
        form.unlink()
        self.bake()
        self.assertFalse((self.output / FORM).parent.exists())

    def test_variants_and_emoji_become_sprites_with_their_borders(self):
        self.write("art/defs/palettes.json", '{"red": {"main": "#f00"}}')
        self.write("art/X/emoji.txt", "# Fruit\napple 🍎 64\n")
        self.write("art/X/tag.svg", '<svg width="8" height="6" data-border="1,2,3,2" data-palettes="red">'
                   '<variant name="tag_blue" main="#00f"/><rect width="8" height="6" fill="${main}"/></svg>')
        self.bake()
        red, blue, apple = ((self.output / SPRITES / f"X/{name}.png").read_bytes()
                            for name in ("tag_red", "tag_blue", "apple"))
        self.assertNotEqual(red, blue)
        self.assertIn(b"tEXtborder\x001,2,3,2", red)
        self.assertEqual(png.size(apple), (64, 64))

    def test_texts_are_merged_by_language(self):
        self.write("texts/boot.json", '{"Ok": {"en": "OK", "pt": "Certo"}}')
        self.write("texts/home.json", r'{"Hi": {"en": "Hi", "pt": "<b>Olá</b>\n\"você\""}}')
        self.bake()
        game = ElementTree.parse(self.output / "Assets/Game/Localization/PortugueseBrazil/Dictionaries/Default.xml")
        self.assertEqual([text.get("Value") for text in game.iter("String")], ["Certo", '<b>Olá</b>\n"você"'])
        boot = ElementTree.parse(self.output / "Assets/Boot/Dictionary.xml")
        self.assertEqual([text.get("Value") for text in boot.iter("String")], ["OK", "Certo"])

    def test_a_broken_source_is_named_until_it_is_mended(self):
        self.write("texts/a.json", '{"Taken": {"en": "", "pt": ""}}')
        self.write("art/X/a.svg", '<svg width="1" height="1"/>')
        for name, text, expected in [
            ("layouts/forms/A.xml", "<Object>\n</Thing>", "A.xml:2:3: error: mismatched tag"),
            ("tables/t.json", "[\n1,,]", "t.json:2:3"),
            ("texts/b.json", '{\n"Taken": {"en": "", "pt": ""}}', 'b.json:2: error: "Taken" is already in a.json'),
            ("texts/b.json", '{"Key": {"en": "Hi"}}', 'has no "pt" text'),
            ("texts/b.json", '{"Key": {"en": "{0}", "pt": "{1}"}}', "arguments"),
            ("art/X/b.svg", '<svg>\n<use href="#lost"/></svg>', "b.svg:2: error: #lost is not defined"),
            ("art/X/emoji.txt", "a 🍎", "is also made by"),
            ("art/X/emoji.txt", "word abc", "emoji.txt: error: 'abc' is not one glyph"),
        ]:
            with self.subTest(expected):
                source = self.write(name, text)
                for _ in range(2):
                    with self.assertRaises(BakeError) as raised:
                        self.bake()
                    self.assertIn(expected, str(raised.exception))
                source.unlink()
                self.bake()


def _filtered(kind, row, above, step):
    """A row of bytes as a PNG encoder stores it under the filter `kind`."""
    def left(x):
        return row[x - step] if x >= step else 0

    def corner(x):
        return above[x - step] if x >= step else 0

    def paeth(x):
        a, b, c = left(x), above[x], corner(x)
        estimate = a + b - c
        return min((abs(estimate - a), 0, a), (abs(estimate - b), 1, b), (abs(estimate - c), 2, c))[2]

    predict = [lambda x: 0, left, lambda x: above[x], lambda x: (left(x) + above[x]) // 2, paeth][kind]
    return bytes([kind]) + bytes((row[x] - predict(x)) & 255 for x in range(len(row)))


class PngTest(unittest.TestCase):
    def test_unfiltered_keeps_every_pixel_of_each_filter_and_the_border(self):
        generator = random.Random(5)
        width, height, step = 12, 60, 4
        # Small and extreme values, so that the predictors' ties and the bytes' wrapping all come up.
        values = (0, 1, 2, 3, 4, 5, 127, 128, 252, 255)
        rows = [bytes(generator.choice(values) for _ in range(width * step)) for _ in range(height)]
        above = [bytes(width * step), *rows[:-1]]
        stored = b"".join(_filtered(y % 5, row, above[y], step) for y, row in enumerate(rows))
        header = width.to_bytes(4, "big") + height.to_bytes(4, "big") + bytes([8, 6, 0, 0, 0])
        chunks = [(b"IHDR", header), (b"IDAT", zlib.compress(stored)), (b"IEND", b"")]
        picture = png.with_text(png.SIGNATURE + b"".join(png.chunk(*chunk) for chunk in chunks), "border", "1,2,3,4")

        redone = png.unfiltered(picture)
        self.assertEqual(png.size(redone), (width, height))
        self.assertIn(b"tEXtborder\x001,2,3,4", redone)
        pixels = zlib.decompress(b"".join(body for kind, body in png.chunks_of(redone) if kind == b"IDAT"))
        self.assertEqual(pixels, b"".join(b"\0" + row for row in rows))
