/*
 * Turns song rows into the bytes of an M3U, PLS or XSPF playlist and saves them. The format is
 * worked out from the file name by a function of its own and handed in by the caller, so nothing
 * here ties the two together. Each layout's builder walks the rows once, with shared helpers for
 * absolute paths and lengths. Only the Latin-1 M3U can meet text it cannot hold; the paths of such
 * rows are gathered on the way and become the user's note once the save has succeeded.
 */
#include "library/foreign_playlist_writer.h"

#include "library/length_text.h"
#include "output/save_file.h"
#include "text/file_name_bytes.h"
#include "text/file_uri.h"
#include "text/language.h"

#include <QDir>
#include <QFileInfo>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {

// Only a relative path is cleaned: "../music/a.mp3" under "/opt/player" becomes
// "/opt/music/a.mp3", while an absolute one is passed on exactly as stored.
QString AbsolutePath(const QString& path, const QString& programFolder) {
    return QDir::isAbsolutePath(path) ? path : QDir::cleanPath(programFolder + u'/' + path);
}

// Without an artist the title stands alone, with no leading " - ".
QString DisplayTitle(const TWideSong& song) {
    return song[artist].isEmpty() ? song[title] : song[artist] + QStringLiteral(" - ") + song[title];
}

// -1 stands for a length that is missing or cannot be parsed; M3U and PLS write it as it is, XSPF
// leaves the element out.
int64_t SecondsOf(const TWideSong& song) { return SecondsOfLengthText(song.View(length)).value_or(-1); }

// A line may hold no line break: the readers would take the rest as an entry.
QString OneLine(const QString& text) {
    QString line = text;
    line.replace(u'\r', u' ').replace(u'\n', u' ');
    return line;
}

// Characters beyond U+FFFF fail too, as both halves of their surrogate pair lie above 0xFF.
bool IsLatin1(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; });
}

// Extended M3U; in UTF-8, or with `latin1` (a .m3u) in Latin-1 where a
// text fits it. A text that does not is written in UTF-8 rather than
// changed, and its row's path goes to `outsideLatin1`.
QByteArray M3u(SongRows rows, const QString& programFolder, bool latin1, QStringList* outsideLatin1) {
    QByteArray bytes = "#EXTM3U\n";
    for (const TWideSong& song : rows) {
        const QString display = OneLine(DisplayTitle(song));
        const QString file = AbsolutePath(song[path], programFolder);
        // The name's own bytes, so a name that is not UTF-8 still names its file.
        QByteArray name = FileNameBytes::Encode(file);
        bool fits = true;
        // Bytes that are not valid UTF-8 skip this step: they stay as encoded, and the path does
        // not count as outside Latin-1.
        if (latin1 && name.isValidUtf8()) {
            fits = IsLatin1(file);
            if (fits) name = file.toLatin1();
        }
        // The title is tested after the name is settled, so a Latin-1 path stays Latin-1 even
        // beside a title that has to go out in UTF-8. The reverse does not hold: a path that does
        // not fit puts its title in UTF-8 as well.
        fits = fits && (!latin1 || IsLatin1(display));
        bytes += "#EXTINF:" + QByteArray::number(SecondsOf(song)) + ',' + (latin1 && fits ? display.toLatin1() : display.toUtf8()) + '\n';
        bytes += name + '\n';
        if (!fits && outsideLatin1) *outsideLatin1 << file;
    }
    return bytes;
}

QByteArray Pls(SongRows rows, const QString& programFolder) {
    QByteArray bytes = "[playlist]\n";
    qsizetype number = 0;
    for (const TWideSong& song : rows) {
        // Counted up before use, so entries start at File1 and the final value is also the
        // NumberOfEntries, 0 for no rows.
        const QByteArray n = QByteArray::number(++number);
        bytes += "File" + n + '=' + FileNameBytes::Encode(AbsolutePath(song[path], programFolder)) + '\n';
        bytes += "Title" + n + '=' + OneLine(DisplayTitle(song)).toUtf8() + '\n';
        bytes += "Length" + n + '=' + QByteArray::number(SecondsOf(song)) + '\n';
    }
    bytes += "NumberOfEntries=" + QByteArray::number(number) + "\nVersion=2\n";
    return bytes;
}

QByteArray Xspf(SongRows rows, const QString& programFolder) {
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    // Declared before the start element so that it lands on the playlist element itself.
    writer.writeDefaultNamespace(QStringLiteral("http://xspf.org/ns/0/"));
    writer.writeStartElement(QStringLiteral("playlist"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("1"));
    writer.writeStartElement(QStringLiteral("trackList"));
    for (const TWideSong& song : rows) {
        writer.writeStartElement(QStringLiteral("track"));
        writer.writeTextElement(QStringLiteral("location"),
                                QString::fromLatin1(FileUri::Of(AbsolutePath(song[path], programFolder))));
        // An empty field gets no element at all, rather than an empty one.
        const auto optional = [&](const char* name, const QString& text) {
            if (!text.isEmpty()) writer.writeTextElement(QString::fromLatin1(name), text);
        };
        optional("title", song[title]);
        optional("creator", song[artist]);
        optional("album", song[album]);
        optional("trackNum", song[track]);
        if (const int64_t seconds = SecondsOf(song); seconds >= 0) {
            // XSPF durations are in milliseconds: a length of 3:05 is 185 seconds and is written
            // as 185000.
            writer.writeTextElement(QStringLiteral("duration"), QString::number(seconds * 1000));
        }
        writer.writeEndElement();
    }
    // Also closes the trackList and playlist elements, which are still open here.
    writer.writeEndDocument();
    return bytes;
}

}  // namespace

std::optional<ForeignPlaylistFormat> ForeignPlaylistFormatOf(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"m3u8") return ForeignPlaylistFormat::M3u8;
    if (suffix == u"m3u") return ForeignPlaylistFormat::M3u;
    if (suffix == u"pls") return ForeignPlaylistFormat::Pls;
    if (suffix == u"xspf") return ForeignPlaylistFormat::Xspf;
    return std::nullopt;
}

QByteArray ForeignPlaylistBytes(SongRows rows, const QString& programFolder, ForeignPlaylistFormat format,
                                QStringList* outsideLatin1) {
    switch (format) {
        case ForeignPlaylistFormat::Pls: return Pls(rows, programFolder);
        case ForeignPlaylistFormat::Xspf: return Xspf(rows, programFolder);
        case ForeignPlaylistFormat::M3u: return M3u(rows, programFolder, true, outsideLatin1);
        // M3u8 leaves the switch for the return below, which passes no list because UTF-8 holds
        // every title.
        case ForeignPlaylistFormat::M3u8: break;
    }
    return M3u(rows, programFolder, false, nullptr);
}

bool WriteForeignPlaylist(const QString& fileName, SongRows rows, const QString& programFolder,
                          ForeignPlaylistFormat format, QString* error, QString* note) {
    QStringList outsideLatin1;
    if (!SaveFileAtomically(fileName, ForeignPlaylistBytes(rows, programFolder, format, &outsideLatin1), error)) return false;
    // Reached only after the save succeeded; `note` is left untouched when every entry fitted.
    if (note && !outsideLatin1.isEmpty()) {
        *note = Language::IsGerman()
                    ? QStringLiteral("%1: %2 Einträge haben Zeichen außerhalb von Latin-1 und stehen in UTF-8 darin, zuerst %3")
                    : QStringLiteral("%1: %2 entries have characters outside Latin-1 and are written in UTF-8, the first %3");
        *note = note->arg(fileName).arg(outsideLatin1.size()).arg(outsideLatin1.front());
    }
    return true;
}
