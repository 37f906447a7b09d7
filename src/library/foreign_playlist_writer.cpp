#include "library/foreign_playlist_writer.h"

#include "library/length_text.h"
#include "output/save_file.h"
#include "text/file_name_bytes.h"
#include "text/file_uri.h"

#include <QDir>
#include <QFileInfo>
#include <QXmlStreamWriter>

namespace {

QString AbsolutePath(const QString& path, const QString& programFolder) {
    return QDir::isAbsolutePath(path) ? path : QDir::cleanPath(programFolder + u'/' + path);
}

QString DisplayTitle(const TWideSong& song) {
    return song[artist].isEmpty() ? song[title] : song[artist] + QStringLiteral(" - ") + song[title];
}

int64_t SecondsOf(const TWideSong& song) { return SecondsOfLengthText(song.View(length)).value_or(-1); }

// A line may hold no line break: the readers would take the rest as an entry.
QByteArray OneLine(const QString& text) {
    QString line = text;
    line.replace(u'\r', u' ').replace(u'\n', u' ');
    return line.toUtf8();
}

QByteArray M3u8(SongRows rows, const QString& programFolder) {
    QByteArray bytes = "#EXTM3U\n";
    for (const TWideSong& song : rows) {
        bytes += "#EXTINF:" + QByteArray::number(SecondsOf(song)) + ',' + OneLine(DisplayTitle(song)) + '\n';
        // The name's own bytes, so a name that is not UTF-8 still names its file.
        bytes += FileNameBytes::Encode(AbsolutePath(song[path], programFolder)) + '\n';
    }
    return bytes;
}

QByteArray Pls(SongRows rows, const QString& programFolder) {
    QByteArray bytes = "[playlist]\n";
    qsizetype number = 0;
    for (const TWideSong& song : rows) {
        const QByteArray n = QByteArray::number(++number);
        bytes += "File" + n + '=' + FileNameBytes::Encode(AbsolutePath(song[path], programFolder)) + '\n';
        bytes += "Title" + n + '=' + OneLine(DisplayTitle(song)) + '\n';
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
    writer.writeDefaultNamespace(QStringLiteral("http://xspf.org/ns/0/"));
    writer.writeStartElement(QStringLiteral("playlist"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("1"));
    writer.writeStartElement(QStringLiteral("trackList"));
    for (const TWideSong& song : rows) {
        writer.writeStartElement(QStringLiteral("track"));
        writer.writeTextElement(QStringLiteral("location"),
                                QString::fromLatin1(FileUri::Of(AbsolutePath(song[path], programFolder))));
        const auto optional = [&](const char* name, const QString& text) {
            if (!text.isEmpty()) writer.writeTextElement(QString::fromLatin1(name), text);
        };
        optional("title", song[title]);
        optional("creator", song[artist]);
        optional("album", song[album]);
        optional("trackNum", song[track]);
        if (const int64_t seconds = SecondsOf(song); seconds >= 0) {
            writer.writeTextElement(QStringLiteral("duration"), QString::number(seconds * 1000));
        }
        writer.writeEndElement();
    }
    writer.writeEndDocument();
    return bytes;
}

}  // namespace

std::optional<ForeignPlaylistFormat> ForeignPlaylistFormatOf(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"m3u8" || suffix == u"m3u") return ForeignPlaylistFormat::M3u8;
    if (suffix == u"pls") return ForeignPlaylistFormat::Pls;
    if (suffix == u"xspf") return ForeignPlaylistFormat::Xspf;
    return std::nullopt;
}

QByteArray ForeignPlaylistBytes(SongRows rows, const QString& programFolder, ForeignPlaylistFormat format) {
    switch (format) {
        case ForeignPlaylistFormat::Pls: return Pls(rows, programFolder);
        case ForeignPlaylistFormat::Xspf: return Xspf(rows, programFolder);
        case ForeignPlaylistFormat::M3u8: break;
    }
    return M3u8(rows, programFolder);
}

bool WriteForeignPlaylist(const QString& fileName, SongRows rows, const QString& programFolder,
                          ForeignPlaylistFormat format, QString* error) {
    return SaveFileAtomically(fileName, ForeignPlaylistBytes(rows, programFolder, format), error);
}
