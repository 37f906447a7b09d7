/*
 * Fills the values of one audio file through a reader chosen by its extension. A reader that
 * returns false or throws leaves the work to InfoFromFileName, which sets all seven values again,
 * so nothing half read remains. Ogg, WMA and the further formats pass their results through
 * TakeReaderValues, while MPEG merges its two tags field by field.
 */
#include "tags/audio_info.h"

#include "tags/id3v1_tag.h"
#include "tags/id3v2_tag.h"
#include "tags/more_formats.h"
#include "tags/mpeg_info.h"
#include "tags/ogg_tag.h"
#include "tags/wma_tag.h"
#include "text/file_status.h"
#include "text/path_names.h"
#include "text/regular_file.h"

#include <algorithm>
#include <cmath>
#include <exception>

// With TagFormats::More the further formats are asked first. An extension that no branch knows
// leaves `read` false and gets the file-name values.
void TAudioInfo::ReadInfo(const QString& path, TagFormats formats) {
    const QString extension = PathNames::ExtensionOf(path).toLower();
    bool read = false;
    try {
        if (formats == TagFormats::More && MoreFormats::Extensions().contains(extension)) {
            read = ReadMoreFormatInfo(path, extension);
        } else if (extension == u".mp3" || extension == u".mp2" || extension == u".mp1") {
            read = ReadMpegInfo(path);
        } else if (extension == u".wma") {
            read = ReadWmaInfo(path);
        } else if (extension == u".ogg") {
            read = ReadOggInfo(path);
        }
    } catch (const std::exception&) {
        read = false;
    }
    if (!read) InfoFromFileName(path);
}

// Splits at the first " - ": "A - B - C.mp3" gives the artist "A" and the title "B - C". Without a
// separator the title is the whole name, extension included, as in "Song.mp3". A path that is no
// file leaves every text empty.
void TAudioInfo::InfoFromFileName(const QString& path) {
    const QString name = FileStatus::IsFile(path) ? PathNames::FileNameOf(path) : QString();
    const QString extension = PathNames::ExtensionOf(name);
    Artist.clear();
    Title.clear();
    if (name.contains(u" - ")) {
        QString withoutExtension = name;
        if (!extension.isEmpty()) withoutExtension.remove(extension, Qt::CaseSensitive);
        const qsizetype separator = withoutExtension.indexOf(u" - ");
        Artist = withoutExtension.left(separator);
        Title = withoutExtension.mid(separator + 3);
    } else {
        Title = name;
    }
    Album.clear();
    Year.clear();
    Genre.clear();
    Track.clear();
    Seconds = 0;
}

QString TAudioInfo::LongFileName(const QString& path) {
    // Linux has no short names: the long form is the path itself.
    return FileStatus::Exists(path) ? PathNames::FileNameOf(path) : QString();
}

namespace {

// Halves to even, as every rounding of the program.
int32_t RoundedSeconds(double seconds) {
    // 2.5 gives 2 and 3.5 gives 4. The clamp comes before the cast, since converting a double
    // outside the range of int32_t is undefined.
    return static_cast<int32_t>(std::nearbyint(std::clamp(seconds, 0.0, double{INT32_MAX})));
}

QString TrackText(int number) { return number == 0 ? QString() : QString::number(number); }

QString FirstNonEmpty(const QString& first, const QString& second) { return first.isEmpty() ? second : first; }

// The length does not count here, so a file with only a length is treated as untagged.
bool HasTexts(const ReaderValues& values) {
    return !values.title.isEmpty() || !values.artist.isEmpty() || !values.album.isEmpty() || !values.year.isEmpty() ||
           !values.genre.isEmpty() || values.track != 0;
}

void TakeReaderValues(TAudioInfo& info, const QString& path, const ReaderValues& values) {
    // The title that stands in for a missing one is the full file name, extension included and not
    // split at " - ".
    info.Title = values.title.isEmpty() ? TAudioInfo::LongFileName(path) : values.title;
    info.Artist = values.artist;
    info.Album = values.album;
    info.Year = values.year;
    info.Genre = values.genre;
    info.Seconds = RoundedSeconds(values.seconds);
    info.Track = TrackText(values.track);
}

}  // namespace

bool TAudioInfo::ReadMpegInfo(const QString& path) {
    RegularFile file(path);
    if (!file.Open()) return false;
    TID3v1Tag id3v1;
    id3v1.ReadFromStream(file);
    TID3v2Tag id3v2;
    id3v2.ReadFromStream(file);
    // The search for frames begins behind the ID3v2 tag, whose contents could otherwise be taken
    // for audio.
    file.seek(id3v2.Exists ? id3v2.TagSize : 0);
    TMpegInfo mpeg;
    mpeg.ReadFromStream(file);
    file.close();
    // Without a chain of frames the file is not MPEG audio: its tags do not count.
    if (mpeg.FirstFramePos < 0) return false;
    // The choice is made for each field: ID3v2 wins, and ID3v1 fills only what it leaves empty.
    Artist = FirstNonEmpty(id3v2.GetArtist(), id3v1.GetArtist());
    Title = FirstNonEmpty(id3v2.GetTitle(), id3v1.GetTitle());
    // An untagged MPEG file still counts as read, so its name becomes the title unsplit and the
    // artist stays empty.
    if (Title.isEmpty()) Title = LongFileName(path);
    Album = FirstNonEmpty(id3v2.GetAlbum(), id3v1.GetAlbum());
    Year = FirstNonEmpty(id3v2.GetYear(), id3v1.GetYear());
    // Without an ID3v1 tag its genre byte means nothing (it is not "Blues").
    Genre = FirstNonEmpty(id3v2.GetGenre(), id3v1.Exists ? id3v1.GetGenre() : QString());
    Track = FirstNonEmpty(id3v2.GetTrack(), id3v1.GetTrack());
    // A track of 0 means none, as in TrackText.
    if (Track == u"0") Track.clear();
    Seconds = mpeg.Duration;
    return true;
}

bool TAudioInfo::ReadOggInfo(const QString& path) {
    TOGGtag ogg;
    if (!ogg.ReadFromFile(path)) return false;
    TakeReaderValues(*this, path, ogg.Values());
    return true;
}

bool TAudioInfo::ReadMoreFormatInfo(const QString& path, const QString& extension) {
    RegularFile file(path);
    if (!file.Open()) return false;
    ReaderValues values;
    if (!MoreFormats::ReadValues(extension, file, values)) return false;
    if (HasTexts(values)) {
        TakeReaderValues(*this, path, values);
    } else {
        // An untagged file keeps the name rule ("Artist - Title.wav"), with the length its reader found.
        InfoFromFileName(path);
        // Must follow InfoFromFileName, which sets the length to 0.
        Seconds = RoundedSeconds(values.seconds);
    }
    return true;
}

bool TAudioInfo::ReadWmaInfo(const QString& path) {
    TWMATag wma;
    // A readable file that is no valid ASF gets empty values and a length of 0.
    if (!wma.ReadFromFile(path)) return false;
    // The braces fill ReaderValues by position, so their order must match its fields.
    TakeReaderValues(*this, path, {wma.Title, wma.Artist, wma.Album, wma.Year, wma.Genre, wma.Duration, wma.Track});
    return true;
}
