"""The little the bake needs to know of the PNG format."""

import base64
import struct
import zlib
from itertools import accumulate
from operator import add

SIGNATURE = b"\x89PNG\r\n\x1a\n"
HEADER_END = 33  # The signature and the IHDR chunk.
# Bytes a pixel of eight-bit channels, by colour type: grey, RGB, grey and alpha, RGBA.
_PIXEL_BYTES = {0: 1, 2: 3, 4: 2, 6: 4}
_LOW_BYTE = (255).__and__


def size(data):
    return struct.unpack(">II", data[16:24])


def with_text(data, keyword, text):
    """The picture with a tEXt chunk added before its pixels."""
    return data[:HEADER_END] + chunk(b"tEXt", keyword.encode() + b"\0" + text.encode()) + data[HEADER_END:]


def data_uri(data):
    return "data:image/png;base64," + base64.b64encode(data).decode()


def unfiltered(data):
    """The same picture with its rows stored as they are, without a filter. The game decodes a picture of flat
    colours three or four times as fast so, and it packs as small: the filters that the drawing tool picks help
    photographs, not drawings. A picture of other than eight-bit channels, or interlaced, is returned as it is."""
    found = list(chunks_of(data))
    header = found[0][1]
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", header)
    if depth != 8 or colour not in _PIXEL_BYTES or interlace:
        return data
    filtered = zlib.decompress(b"".join(body for kind, body in found if kind == b"IDAT"))
    rows = _unfilter(filtered, width * _PIXEL_BYTES[colour], height, _PIXEL_BYTES[colour])
    pixels = zlib.compress(b"".join(b"\0" + row for row in rows), 9)
    kept = b"".join(chunk(kind, body) for kind, body in found if kind not in (b"IDAT", b"IEND"))
    return SIGNATURE + kept + chunk(b"IDAT", pixels) + chunk(b"IEND", b"")


def chunk(kind, body):
    """A chunk framed with its length and checksum."""
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def chunks_of(data):
    """The kind and body of each chunk of a picture."""
    at = len(SIGNATURE)
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        yield data[at + 4:at + 8], data[at + 8:at + 8 + length]
        at += 12 + length


def _unfilter(data, stride, height, step):
    """The rows of pixels, each row's filter undone. Sub and Up go through whole rows at once; Average and
    Paeth, which need the byte just undone, one byte at a time."""
    rows = []
    above = bytes(stride)
    for y in range(height):
        start = y * (stride + 1) + 1
        kind, line = data[start - 1], data[start:start + stride]
        if kind == 0:
            row = line
        elif kind == 1:
            row = bytearray(stride)
            for channel in range(step):
                row[channel::step] = bytes(map(_LOW_BYTE, accumulate(line[channel::step])))
        elif kind == 2:
            row = bytes(map(_LOW_BYTE, map(add, line, above)))
        elif kind == 3:
            row = bytearray(line)
            for x in range(stride):
                left = row[x - step] if x >= step else 0
                row[x] = (row[x] + ((left + above[x]) >> 1)) & 255
        else:
            row = bytearray(line)
            for x in range(step):
                row[x] = (row[x] + above[x]) & 255
            for x in range(step, stride):
                left, up, corner = row[x - step], above[x], above[x - step]
                towards_left, towards_up = abs(up - corner), abs(left - corner)
                towards_corner = abs(up + left - 2 * corner)
                if towards_left <= towards_up and towards_left <= towards_corner:
                    row[x] = (row[x] + left) & 255
                elif towards_up <= towards_corner:
                    row[x] = (row[x] + up) & 255
                else:
                    row[x] = (row[x] + corner) & 255
        rows.append(bytes(row))
        above = rows[-1]
    return rows
