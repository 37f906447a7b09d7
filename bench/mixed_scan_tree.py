#!/usr/bin/python3
"""The mixed tree of the tag scan benchmark (run with /usr/bin/python3, which
has mutagen): COUNT copies of one short file per format (FLAC, Opus, M4A,
MP3, taken in turn) under OUT/artist/album/, each with tags of its own.

make BASE_DIR OUT COUNT: BASE_DIR holds tone.flac, tone.opus, tone.m4a and
tone.mp3."""
import os
import shutil
import sys

from mutagen.flac import FLAC
from mutagen.id3 import ID3, TALB, TCON, TDRC, TIT2, TPE1, TRCK
from mutagen.mp4 import MP4
from mutagen.oggopus import OggOpus

GENRES = ["Blues", "Classic Rock", "Country", "Dance", "Disco", "Funk", "Grunge", "Hip-Hop", "Jazz", "Metal"]
WORDS = ["Night", "Blue", "River", "Ärger", "Café", "Stone", "Light", "Zürich", "Rain", "Fire", "Dream", "Road"]
FORMATS = ["flac", "opus", "m4a", "mp3"]


def vorbis(song, values):
    artist, title, album, year, genre, track = values
    song.update({"artist": artist, "title": title, "album": album, "date": year, "genre": genre,
                 "tracknumber": str(track)})
    song.save()


def tag(path, kind, values):
    artist, title, album, year, genre, track = values
    if kind == "flac":
        vorbis(FLAC(path), values)
    elif kind == "opus":
        vorbis(OggOpus(path), values)
    elif kind == "m4a":
        song = MP4(path)
        song.update({"\xa9ART": [artist], "\xa9nam": [title], "\xa9alb": [album], "\xa9day": [year],
                     "\xa9gen": [genre], "trkn": [(track, 12)]})
        song.save()
    else:
        tags = ID3()
        for frame in (TPE1(encoding=3, text=artist), TIT2(encoding=3, text=title), TALB(encoding=3, text=album),
                      TDRC(encoding=3, text=year), TCON(encoding=3, text=genre), TRCK(encoding=3, text=f"{track}/12")):
            tags.add(frame)
        tags.save(path, v2_version=4)


def make(base, out, count):
    for i in range(count):
        kind = FORMATS[i % len(FORMATS)]
        artist = f"{WORDS[i // 96 % len(WORDS)]} Band {i // 96}"
        album = f"{WORDS[i // 12 % len(WORDS)]} Album {i // 12}"
        track = i % 12 + 1
        title = f"{WORDS[i % len(WORDS)]} Song {i}"
        folder = os.path.join(out, artist, album)
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, f"{track:02d} - {title}.{kind}")
        shutil.copyfile(os.path.join(base, f"tone.{kind}"), path)
        tag(path, kind, (artist, title, album, str(1960 + i % 60), GENRES[i % len(GENRES)], track))


if __name__ == "__main__":
    make(sys.argv[2], sys.argv[3], int(sys.argv[4]))
