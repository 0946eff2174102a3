"""Packs the baked assets as docs/resources.md describes: one flat folder of compressed files."""

import json
import os
import re
import zlib
from dataclasses import dataclass, field
from pathlib import Path

GAME = "Assets/Game"
GROUP = "Base"
LIST_NAME = "VersionList"
ANNOUNCEMENT = "version.json"
# The dictionaries are packed by language; the game picks the variant from its language.
LANGUAGE_VARIANTS = {"English": "en-us", "PortugueseBrazil": "zh-cn"}

NAME = re.compile(r"[A-Za-z0-9_-]{1,64}")
FORBIDDEN = set('\\:*?"<>|')
LARGEST = 2**31 - 1


class PackError(Exception):
    pass


def hash_code(data: bytes) -> int:
    """The CRC-32 of the bytes, read as a signed 32-bit integer."""
    value = zlib.crc32(data)
    return value - 2**32 if value >= 2**31 else value


def hex_of(code: int) -> str:
    return f"{code & 0xFFFFFFFF:08x}"


def file_name(full_name: str, content_hash: int) -> str:
    return f"{full_name}.{hex_of(content_hash)}.dat"


def is_asset_path(path: str) -> bool:
    if not 1 <= len(path.encode("utf-8")) <= 255:
        return False
    for segment in path.split("/"):
        if segment in ("", ".", ".."):
            return False
        if any(ord(c) < 32 or ord(c) == 127 or c in FORBIDDEN for c in segment):
            return False
    return True


def fingerprint(content: bytes, compressed: bytes) -> dict:
    return {"length": len(content), "hashCode": hash_code(content),
            "compressedLength": len(compressed), "compressedHashCode": hash_code(compressed)}


@dataclass
class Pack:
    name: str
    variant: str
    assets: list = field(default_factory=list)  # (asset path, bytes)

    @property
    def full_name(self):
        return f"{self.name}.{self.variant}" if self.variant else self.name


def place(relative: str):
    """The pack name and variant of a file below Assets/Game."""
    parts = relative.split("/")
    if len(parts) == 1:
        return "Game", ""
    if parts[0] == "Localization":
        if parts[1] not in LANGUAGE_VARIANTS:
            raise PackError(f"{GAME}/{relative}: no variant is known for the language '{parts[1]}'")
        return "Localization", LANGUAGE_VARIANTS[parts[1]]
    return parts[0], ""


def gather(assets: Path) -> list:
    root = assets / GAME
    if not root.is_dir():
        raise PackError(f"{root}: there are no baked assets; build the target 'assets' first")
    packs = {}
    for file in sorted(p for p in root.rglob("*") if p.is_file()):
        relative = file.relative_to(root).as_posix()
        path = f"{GAME}/{relative}"
        if not is_asset_path(path):
            raise PackError(f"{path}: the name cannot travel in a version list")
        name, variant = place(relative)
        if not NAME.fullmatch(name):
            raise PackError(f"{path}: '{name}' cannot name a pack")
        data = file.read_bytes()
        pack = packs.setdefault((name, variant), Pack(name, variant))
        pack.assets.append((path, data))
    return [packs[key] for key in sorted(packs, key=lambda k: Pack(*k).full_name)]


def compressed_file(folder: Path, name: str, content: bytes) -> bytes:
    """The file for this content: the one already in the folder when it unpacks to the same bytes."""
    existing = folder / name
    if existing.is_file():
        data = existing.read_bytes()
        try:
            if zlib.decompress(data) == content:
                return data
        except zlib.error:
            pass
    return zlib.compress(content, 9)


def write_atomically(path: Path, data: bytes):
    temporary = path.with_name(path.name + ".tmp")
    with open(temporary, "wb") as out:
        out.write(data)
        out.flush()
        os.fsync(out.fileno())
    os.replace(temporary, path)


def previous_list(out: Path):
    """The version list that the folder announces now, or None."""
    try:
        announced = json.loads((out / ANNOUNCEMENT).read_text(encoding="utf-8"))
        data = (out / file_name(LIST_NAME, announced["VersionListHashCode"])).read_bytes()
        return json.loads(zlib.decompress(data))
    except (OSError, ValueError, KeyError, TypeError, zlib.error):
        return None


def pack(assets: Path, out: Path, version=None) -> dict:
    """Writes the packs, the version list and version.json into `out`; answers what version.json holds."""
    out.mkdir(parents=True, exist_ok=True)
    files = {}
    entries = []
    for item in gather(assets):
        content = b"".join(data for _, data in item.assets)
        if len(content) > LARGEST:
            raise PackError(f"the pack '{item.full_name}' would be 2 GiB or more")
        name = file_name(item.full_name, hash_code(content))
        compressed = compressed_file(out, name, content)
        files[name] = compressed
        entries.append({
            "name": item.name, "variant": item.variant, "group": GROUP,
            "file": fingerprint(content, compressed),
            "assets": [{"path": path, "length": len(data), "hashCode": hash_code(data)} for path, data in item.assets],
        })

    previous = previous_list(out)
    if version is None:
        if previous is None:
            version = 1
        elif previous.get("packs") == entries:
            version = previous["version"]
        else:
            version = previous["version"] + 1

    text = json.dumps({"version": version, "packs": entries}, ensure_ascii=False, separators=(",", ":"))
    content = text.encode("utf-8")
    list_name = file_name(LIST_NAME, hash_code(content))
    compressed = compressed_file(out, list_name, content)
    files[list_name] = compressed

    for name, data in files.items():
        if not (out / name).is_file() or (out / name).read_bytes() != data:
            write_atomically(out / name, data)
    listed = fingerprint(content, compressed)
    announcement = {
        "InternalResourceVersion": version,
        "VersionListLength": listed["length"],
        "VersionListHashCode": listed["hashCode"],
        "VersionListCompressedLength": listed["compressedLength"],
        "VersionListCompressedHashCode": listed["compressedHashCode"],
    }
    write_atomically(out / ANNOUNCEMENT, (json.dumps(announcement, indent=1) + "\n").encode("utf-8"))
    for stale in out.glob("*.dat"):
        if stale.name not in files:
            stale.unlink()
    return announcement
