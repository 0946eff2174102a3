"""The resource packer, run on small trees of baked assets."""

import json
import tempfile
import unittest
import zlib
from pathlib import Path

from tools.pack.packer import PackError, hash_code, pack


def unpack(folder: Path, announced: dict):
    """Reads the folder back as a client does, checking every figure on the way."""
    name = f"VersionList.{announced['VersionListHashCode'] & 0xFFFFFFFF:08x}.dat"
    data = (folder / name).read_bytes()
    assert len(data) == announced["VersionListCompressedLength"]
    assert hash_code(data) == announced["VersionListCompressedHashCode"]
    text = zlib.decompress(data)
    assert len(text) == announced["VersionListLength"]
    assert hash_code(text) == announced["VersionListHashCode"]
    listed = json.loads(text.decode("utf-8"))
    assets = {}
    for entry in listed["packs"]:
        full = entry["name"] + ("." + entry["variant"] if entry["variant"] else "")
        file = entry["file"]
        data = (folder / f"{full}.{file['hashCode'] & 0xFFFFFFFF:08x}.dat").read_bytes()
        assert (len(data), hash_code(data)) == (file["compressedLength"], file["compressedHashCode"])
        content = zlib.decompress(data)
        assert (len(content), hash_code(content)) == (file["length"], file["hashCode"])
        offset = 0
        for asset in entry["assets"]:
            piece = content[offset:offset + asset["length"]]
            assert hash_code(piece) == asset["hashCode"]
            assets[asset["path"]] = (full, entry["group"], piece)
            offset += asset["length"]
        assert offset == len(content)
    return listed, assets


class PackTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.assets = self.root / "assets"
        self.out = self.root / "resources"

    def write(self, name, data: bytes):
        path = self.assets / "Assets/Game" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)

    def test_packs_by_folder_and_language_in_the_format_that_clients_read(self):
        self.write("UI/UISprites/Common/a.png", b"\x89PNG" + bytes(range(256)) * 40)
        self.write("UI/Kit/b.layout", b"<Object/>")
        self.write("Fonts/Fonts&Materials/MainFont.font", b"{}")
        self.write("Localization/English/Dictionaries/Default.xml", b"<en/>")
        self.write("Localization/PortugueseBrazil/Dictionaries/Default.xml", "<pt>ç</pt>".encode())
        (self.assets / "Assets/Boot").mkdir(parents=True)
        (self.assets / "Assets/Boot/Dictionary.xml").write_bytes(b"<boot/>")

        listed, assets = unpack(self.out, pack(self.assets, self.out))
        self.assertEqual(listed["version"], 1)
        self.assertEqual(assets["Assets/Game/UI/Kit/b.layout"], ("UI", "Base", b"<Object/>"))
        self.assertEqual(assets["Assets/Game/UI/UISprites/Common/a.png"][0], "UI")
        self.assertEqual(assets["Assets/Game/Fonts/Fonts&Materials/MainFont.font"][0], "Fonts")
        self.assertEqual(assets["Assets/Game/Localization/English/Dictionaries/Default.xml"][0],
                         "Localization.en-us")
        self.assertEqual(assets["Assets/Game/Localization/PortugueseBrazil/Dictionaries/Default.xml"],
                         ("Localization.zh-cn", "Base", "<pt>ç</pt>".encode()))
        self.assertNotIn("Assets/Boot/Dictionary.xml", assets)

    def test_a_change_makes_a_new_version_and_keeps_the_files_of_what_stayed(self):
        self.write("UI/a.layout", b"one")
        self.write("DataTables/t.json", b"[]")
        first = pack(self.assets, self.out)
        files = sorted(p.name for p in self.out.glob("*.dat"))
        self.assertEqual(pack(self.assets, self.out), first)
        self.assertEqual(sorted(p.name for p in self.out.glob("*.dat")), files)

        self.write("UI/a.layout", b"two")
        second = pack(self.assets, self.out)
        self.assertEqual(second["InternalResourceVersion"], 2)
        listed, assets = unpack(self.out, second)
        self.assertEqual(assets["Assets/Game/UI/a.layout"][2], b"two")
        now = sorted(p.name for p in self.out.glob("*.dat"))
        self.assertEqual(len(now), 3, "two packs and the list; the old ones are gone")
        self.assertIn(next(n for n in files if n.startswith("DataTables.")), now)
        self.assertEqual(pack(self.assets, self.out, version=9)["InternalResourceVersion"], 9)

    def test_refuses_names_that_cannot_travel(self):
        for name in ["UI/a:b.png", "UI/a\\b.png", "Localization/Klingon/Default.xml", "Bad.Name/a.png"]:
            with self.subTest(name=name):
                bad = self.root / name.replace("/", "_")
                self.assets = bad / "assets"
                self.write(name, b"x")
                with self.assertRaises(PackError):
                    pack(self.assets, bad / "out")


if __name__ == "__main__":
    unittest.main()
