#!/usr/bin/env python3
"""The tree of the tag scan benchmark, and the check that both scanners agree.

make BASE_MP3... OUT COUNT: COUNT copies of the untagged base files under
OUT/artist/album/, each with its own ID3v2 tag (2.3 or 2.4, Latin-1, UTF-16
or UTF-8 texts, some padding) in front and an ID3v1.1 tag at the end.

compare OURS THEIRS: counts the files whose artist, title, album, genre, year
and track number differ between `tunebarrow-cli info --raw` and the TagLib
scanner (JSON lines in the same file order)."""
import json
import os
import struct
import sys

GENRES = ["Blues", "Classic Rock", "Country", "Dance", "Disco", "Funk", "Grunge", "Hip-Hop", "Jazz", "Metal"]
WORDS = ["Night", "Blue", "River", "Ärger", "Café", "Stone", "Light", "Zürich", "Rain", "Fire", "Dream", "Road"]


def syncsafe(n):
    return bytes([(n >> 21) & 0x7F, (n >> 14) & 0x7F, (n >> 7) & 0x7F, n & 0x7F])


def text_frame(version, frame_id, text, encoding):
    if encoding == 0:
        data = b"\0" + text.encode("latin-1")
    elif encoding == 1:
        data = b"\x01" + text.encode("utf-16")  # with its byte order mark
    else:
        data = b"\x03" + text.encode("utf-8")
    size = syncsafe(len(data)) if version == 4 else struct.pack(">I", len(data))
    return frame_id.encode() + size + b"\0\0" + data


def id3v2(version, values, encoding, padding):
    year_id = "TDRC" if version == 4 else "TYER"
    ids = ["TPE1", "TIT2", "TALB", year_id, "TCON", "TRCK"]
    body = b"".join(text_frame(version, i, v, encoding) for i, v in zip(ids, values)) + b"\0" * padding
    return b"ID3" + bytes([version, 0, 0]) + syncsafe(len(body)) + body


def field(text, length):
    raw = text.encode("latin-1")[:length]
    return raw + b"\0" * (length - len(raw))


def id3v1(artist, title, album, year, track, genre):
    return (b"TAG" + field(title, 30) + field(artist, 30) + field(album, 30) + field(year, 4)
            + field("", 28) + bytes([0, track, genre]))


def make(bases, out, count):
    audio = [open(b, "rb").read() for b in bases]
    for i in range(count):
        artist = f"{WORDS[i // 96 % len(WORDS)]} Band {i // 96}"
        album = f"{WORDS[i // 12 % len(WORDS)]} Album {i // 12}"
        track = i % 12 + 1
        title = f"{WORDS[i % len(WORDS)]} Song {i}"
        year = str(1960 + i % 60)
        genre = i % len(GENRES)
        version = 3 + i % 2
        encoding = [0, 1, 3][i % 3] if version == 4 else [0, 1][i % 2]
        values = [artist, title, album, year, f"({genre})", f"{track}/12"]
        folder = os.path.join(out, artist, album)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, f"{track:02d} - {title}.mp3"), "wb") as f:
            f.write(id3v2(version, values, encoding, 256 + i % 512))
            f.write(audio[i % len(audio)])
            f.write(id3v1(artist, title, album, year, track, genre))


def number(text):
    digits = text.split("/")[0]
    return int(digits) if digits.isdigit() else 0


def compare(ours_path, theirs_path):
    differing = 0
    total = 0
    with open(ours_path, encoding="utf-8") as ours, open(theirs_path, encoding="utf-8") as theirs:
        for our_line, their_line in zip(ours, theirs):
            a, b = json.loads(our_line), json.loads(their_line)
            total += 1
            same = all(a[k] == b[k] for k in ("Artist", "Title", "Album", "Genre"))
            same = same and number(a["Year"]) == number(b["Year"]) and number(a["Track"]) == number(b["Track"])
            differing += not same
    print(f"values compared: {total} files, {differing} differ")
    return 0 if differing == 0 and total > 0 else 1


if __name__ == "__main__":
    if sys.argv[1] == "make":
        make(sys.argv[2:-2], sys.argv[-2], int(sys.argv[-1]))
    else:
        sys.exit(compare(sys.argv[2], sys.argv[3]))
