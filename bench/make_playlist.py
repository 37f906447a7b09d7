#!/usr/bin/env python3
"""Writes a realistic playlist (.qbl: UTF-8 with its marker, CR LF, eight
fields joined by "|") for benchmarks: artists with a handful of albums of
about a dozen tracks, mixed letter case, umlauts and accents, some empty
tracks, years and genres, lengths across the hour switch.

    make_playlist.py ROWS OUT.qbl [SEED]
"""
import random
import sys

SYLLABLES = ["ka", "lo", "mi", "ra", "ne", "to", "sa", "vi", "du", "el", "an", "or", "ber", "ston",
             "ley", "mar", "tin", "ro", "se", "ul", "ä", "ö", "ü", "é", "ß", "ch", "qu", "x"]
WORDS = ["love", "night", "Day", "heart", "fire", "Rain", "dream", "road", "light", "Time", "home", "blue",
         "world", "Song", "girl", "baby", "sun", "moon", "Dance", "Tränen", "Straße", "été", "Über", "amour",
         "of", "the", "in", "my", "your", "on", "à", "für", "and", "Live", "(Remix)", "[Demo]", "Part 2",
         "ÜBER", "Nacht", "café", "Señor", "Øresund", "Ça va", "No. 9", "1999", "—", "&"]
GENRES = ["Rock", "Pop", "Jazz", "Blues", "Classical", "Hip-Hop", "Electronic", "Country", "Metal",
          "Folk", "Reggae", "Soul", "Punk", "Schlager", "Chanson", "Soundtrack", "", "Other", "Alternative"]
EXTENSIONS = [".mp3"] * 12 + [".ogg"] * 3 + [".wma", ".wav"]


def name(rng, parts):
    text = "".join(rng.choice(SYLLABLES) for _ in range(parts))
    return text[:1].upper() + text[1:] if rng.random() < 0.8 else text


def artist_name(rng):
    kind = rng.random()
    if kind < 0.15:
        return "The " + name(rng, rng.randint(2, 3)) + "s"
    if kind < 0.55:
        return name(rng, rng.randint(2, 3)) + " " + name(rng, rng.randint(2, 4))
    if kind < 0.6:
        return name(rng, 2).upper()
    return name(rng, rng.randint(2, 4))


def title_text(rng):
    words = [rng.choice(WORDS) for _ in range(rng.randint(1, 5))]
    text = " ".join(words)
    return text[:1].upper() + text[1:]


def length_text(rng):
    seconds = int(rng.lognormvariate(5.4, 0.35)) if rng.random() < 0.995 else rng.randint(3599, 5 * 3600)
    if seconds >= 3599:
        return "%d:%02d:%02d" % (seconds // 3600, seconds // 60 % 60, seconds % 60)
    return "%d:%02d" % (seconds // 60, seconds % 60)


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    rows = int(sys.argv[1])
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) == 4 else 5)
    with open(sys.argv[2], "w", encoding="utf-8-sig", newline="") as out:
        written = 0
        while written < rows:
            artist = artist_name(rng)
            genre = rng.choice(GENRES)
            for _ in range(rng.randint(1, 8)):
                album = title_text(rng)
                year = str(rng.randint(1955, 2024)) if rng.random() < 0.9 else ""
                for number in range(1, rng.randint(4, 20)):
                    if written == rows:
                        break
                    title = title_text(rng)
                    track = str(number) if rng.random() < 0.93 else ""
                    extension = rng.choice(EXTENSIONS)
                    path = "/home/user/Music/%s/%s/%02d - %s%s" % (artist, album, number, title, extension)
                    fields = [artist, title, length_text(rng), album, track, year, genre, path]
                    out.write("|".join(field.replace("|", "l") for field in fields) + "\r\n")
                    written += 1


if __name__ == "__main__":
    main()
