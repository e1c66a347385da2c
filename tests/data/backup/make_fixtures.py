#!/usr/bin/env python3
"""Writes the hostile archives the backup tests restore. Run from this folder."""
import struct
import zipfile


def link(name, target):
    info = zipfile.ZipInfo(name)
    info.create_system = 3
    info.external_attr = 0o120777 << 16
    return info, target


def regular(name, text):
    return zipfile.ZipInfo(name), text


with zipfile.ZipFile("hostile.zip", "w") as z:
    for info, data in [
        regular("../evil-dotdot.txt", "x"),
        regular("sub/../../evil-nested.txt", "x"),
        regular("/tmp/quornel-evil-absolute.txt", "x"),
        regular("..\\evil-backslash.txt", "x"),
        regular("\\quornel-evil-backslash-root.txt", "x"),
        regular("C:\\evil-drive.txt", "x"),
        regular("C:/evil-drive-slash.txt", "x"),
        link("evil-link", "../outside"),
        link("evil-abs-link", "/etc"),
        regular("good.txt", "good"),
    ]:
        z.writestr(info, data)

# A link entry followed by a file written through it: the file must not land outside.
with zipfile.ZipFile("link-then-file.zip", "w") as z:
    info, data = link("dir", "..")
    z.writestr(info, data)
    z.writestr("dir/evil-through-link.txt", "x")

ZEROS = 257 << 20


for name in ("bomb.zip", "bomb-lying.zip"):
    with zipfile.ZipFile(name, "w", compression=zipfile.ZIP_DEFLATED, compresslevel=9) as z:
        z.writestr("first.txt", "fits")
        info = zipfile.ZipInfo("zeros.bin")
        info.compress_type = zipfile.ZIP_DEFLATED
        with z.open(info, "w") as f:
            chunk = bytes(1 << 20)
            for _ in range(ZEROS >> 20):
                f.write(chunk)

# In bomb-lying.zip the headers of zeros.bin claim 100 bytes; only the inflated data tells the truth.
data = bytearray(open("bomb-lying.zip", "rb").read())
for signature, size_offset in ((b"PK\x03\x04", 22), (b"PK\x01\x02", 24)):
    pos = 0
    while (pos := data.find(signature, pos)) >= 0:
        name_offset = 30 if signature == b"PK\x03\x04" else 46
        name_len = struct.unpack_from("<H", data, pos + (26 if signature == b"PK\x03\x04" else 28))[0]
        name = bytes(data[pos + name_offset:pos + name_offset + name_len])
        if name == b"zeros.bin":
            struct.pack_into("<I", data, pos + size_offset, 100)
        pos += 4
open("bomb-lying.zip", "wb").write(data)
