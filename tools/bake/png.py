"""The little the bake needs to know of the PNG format."""

import base64
import struct
import zlib

HEADER_END = 33  # The signature and the IHDR chunk.


def size(data):
    return struct.unpack(">II", data[16:24])


def with_text(data, keyword, text):
    """The picture with a tEXt chunk added before its pixels."""
    chunk = b"tEXt" + keyword.encode() + b"\0" + text.encode()
    framed = struct.pack(">I", len(chunk) - 4) + chunk + struct.pack(">I", zlib.crc32(chunk))
    return data[:HEADER_END] + framed + data[HEADER_END:]


def data_uri(data):
    return "data:image/png;base64," + base64.b64encode(data).decode()
