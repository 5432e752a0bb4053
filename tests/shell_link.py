"""shell_link.py LNK: prints what a Windows shortcut (.lnk, the Shell Link format) starts, as
lines "target PATH" and "directory PATH", after checking that the two places that name its target
agree: the shell's item list, which Explorer and the Start menu follow, and the link information
with the local path, which Windows falls back to. A target path with a "." in it, for one, can
come out of the item list as a folder of its own, which the local path leaves out.
"""
import struct
import sys

HAS_ITEM_LIST, HAS_LINK_INFO, HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR = (
    1 << bit for bit in range(5))
IS_UNICODE = 1 << 7


def item_list_path(data, offset):
    """The path that the items name: a drive, then a folder or file each, by the name stored in
    the item itself (wine stores the long name there; Windows its 8.3 name)."""
    parts = []
    while True:
        (size,) = struct.unpack_from("<H", data, offset)
        if size == 0:
            return "\\".join(parts).replace(":\\\\", ":\\")
        item = data[offset + 2:offset + size]
        kind = item[0] & 0x70
        if kind == 0x20:  # a drive, as "C:\"
            parts.append(item[1:].split(b"\0")[0].decode("ascii").rstrip("\\"))
        elif kind == 0x30:  # a folder or a file, its name after size, date and attributes
            parts.append(item[12:].split(b"\0")[0].decode("latin-1"))
        offset += size


def local_path(data, offset):
    header = struct.unpack_from("<7I", data, offset)
    _, header_size, flags, _, base, _, suffix = header
    if not flags & 1:
        sys.exit("the link information has no local path")
    if header_size >= 0x24:  # the Unicode forms
        base, suffix = struct.unpack_from("<2I", data, offset + 0x1C)
        text = lambda at: data[at:].decode("utf-16-le").split("\0")[0]
    else:
        text = lambda at: data[at:].split(b"\0")[0].decode("latin-1")
    return text(offset + base) + text(offset + suffix)


def main():
    data = open(sys.argv[1], "rb").read()
    if data[:4] != b"\x4c\0\0\0":
        sys.exit(f"{sys.argv[1]} is not a shell link")
    (flags,) = struct.unpack_from("<I", data, 0x14)
    offset = 0x4C
    from_items = None
    if flags & HAS_ITEM_LIST:
        (size,) = struct.unpack_from("<H", data, offset)
        from_items = item_list_path(data, offset + 2)
        offset += 2 + size
    from_info = None
    if flags & HAS_LINK_INFO:
        (size,) = struct.unpack_from("<I", data, offset)
        from_info = local_path(data, offset)
        offset += size
    strings = {}
    for flag in (HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR):
        if flags & flag:
            (count,) = struct.unpack_from("<H", data, offset)
            width = 2 if flags & IS_UNICODE else 1
            raw = data[offset + 2:offset + 2 + count * width]
            # Wine counts the terminating NUL too.
            strings[flag] = raw.decode("utf-16-le" if width == 2 else "latin-1").split("\0")[0]
            offset += 2 + count * width
    targets = [path for path in (from_items, from_info) if path is not None]
    if not targets:
        sys.exit("the link names no target")
    if len({path.lower() for path in targets}) > 1:
        sys.exit(f"the link's item list names {from_items}, its local path {from_info}")
    print("target", targets[-1])
    print("directory", strings.get(HAS_WORKING_DIR, ""))


main()
