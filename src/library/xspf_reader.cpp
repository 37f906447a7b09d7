/*
 * Reads an XSPF document in one pass and turns each track that has a usable path into a playlist
 * entry. ParseXspf follows the tokens and keeps `depth` equal to the number of open elements;
 * FieldText collects the text of a track's direct child, and TakeField puts it into the entry.
 * Both helpers that read a whole element also consume its end tag, so the main loop has to lower
 * `depth` itself after them. An error anywhere drops the entries gathered so far.
 */
#include "library/xspf_reader.h"

#include "library/foreign_entry_path.h"

#include <QXmlStreamReader>

#include <limits>

namespace {

constexpr int MaxDepth = 64;

bool IsXspfElement(const QXmlStreamReader& reader) {
    const QStringView ns = reader.namespaceUri();
    return ns.isEmpty() || ns == u"http://xspf.org/ns/0/";
}

// A <location> is a URI; a relative one (no scheme) is percent-encoded as
// well, and its decoded bytes are the name's.
QByteArray LocationBytes(const QString& text) {
    const QByteArray bytes = text.trimmed().toUtf8();
    const qsizetype colon = bytes.indexOf(':');
    const qsizetype slash = bytes.indexOf('/');
    const bool hasScheme = colon > 1 && (slash < 0 || colon < slash);
    return hasScheme ? bytes : QByteArray::fromPercentEncoding(bytes);
}

void TakeField(ForeignPlaylistEntry& entry, QStringView name, const QString& text, const QString& playlistFolder, bool& remote) {
    if (name == u"location") {
        // The first location that gives a path wins. Until then each further one is tried, and
        // `remote` tells of the last one tried.
        if (entry.path.isEmpty()) {
            const QByteArray location = LocationBytes(text);
            entry.path = ForeignEntryPath(location, playlistFolder, false);
            remote = entry.path.isEmpty() && IsRemoteEntry(location);
        }
    } else if (name == u"title") {
        entry.title = text.trimmed();
    } else if (name == u"creator") {
        entry.artist = text.trimmed();
    } else if (name == u"album") {
        entry.album = text.trimmed();
    } else if (name == u"trackNum") {
        entry.track = text.trimmed();
    } else if (name == u"duration") {
        bool ok = false;
        const qlonglong milliseconds = text.trimmed().toLongLong(&ok);
        if (ok && milliseconds >= 0 && milliseconds / 1000 <= std::numeric_limits<int>::max()) {
            entry.seconds = static_cast<int>((milliseconds + 500) / 1000);
        }
    }
}

// The text of the element just started, as readElementText with
// SkipChildElements gives it, but its children count towards `depth`, so
// elements nested deep inside a field are refused like any others.
QString FieldText(QXmlStreamReader& reader, int depth) {
    QString text;
    int inner = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::Characters || token == QXmlStreamReader::EntityReference) {
            if (inner == 0) text += reader.text();
        } else if (token == QXmlStreamReader::StartElement) {
            // `depth` already counts the field itself: in a field at depth 4, children may nest 60
            // levels, and the 61st raises the error.
            if (depth + ++inner > MaxDepth) {
                reader.raiseError(QStringLiteral("elements nested deeper than %1 levels").arg(MaxDepth));
                break;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            // With no child open, this end tag is the field's own. Otherwise it closes a child,
            // whose text was left out.
            if (inner-- == 0) break;
        }
    }
    return text;
}

}  // namespace

std::optional<ForeignPlaylistEntries> ParseXspf(const QByteArray& bytes, const QString& playlistFolder,
                                                const QString& fileName, QString* error, int* remoteSkipped) {
    QXmlStreamReader reader(bytes);
    ForeignPlaylistEntries entries;
    std::optional<ForeignPlaylistEntry> track;
    int depth = 0;
    int trackDepth = -1;
    bool remoteTrack = false;  // the track's first location is a web address
    bool sawPlaylist = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (depth > MaxDepth) {
                reader.raiseError(QStringLiteral("elements nested deeper than %1 levels").arg(MaxDepth));
                break;
            }
            if (depth == 1) {
                // The root decides: any other element, or a playlist of a foreign namespace, ends
                // the reading at once.
                sawPlaylist = reader.name() == u"playlist" && IsXspfElement(reader);
                if (!sawPlaylist) {
                    reader.raiseError(QStringLiteral("not an XSPF playlist"));
                    break;
                }
            }
            if (!IsXspfElement(reader)) {
                reader.skipCurrentElement();
                // skipCurrentElement has read the end tag too, so the branch for end elements will
                // not see it.
                --depth;
            } else if (reader.name() == u"track" && !track) {
                track.emplace();
                trackDepth = depth;
                remoteTrack = false;
            } else if (track && depth == trackDepth + 1) {
                // Copied before FieldText reads on, because reader.name() views the current token
                // only.
                const QString name = reader.name().toString();
                const QString text = FieldText(reader, depth);
                // After an error the text may be cut short, so it must not reach the entry.
                if (reader.hasError()) break;
                --depth;
                TakeField(*track, name, text, playlistFolder, remoteTrack);
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (track && depth == trackDepth) {
                // A track without a path gives no entry. The count is only added to, never set to
                // 0 here, so the caller chooses its start value.
                if (!track->path.isEmpty()) entries.push_back(std::move(*track));
                else if (remoteSkipped && remoteTrack) ++*remoteSkipped;
                track.reset();
            }
            --depth;
        }
    }
    if (!reader.hasError() && !sawPlaylist) reader.raiseError(QStringLiteral("not an XSPF playlist"));
    if (reader.hasError()) {
        if (error) {
            *error = QStringLiteral("%1: line %2: %3").arg(fileName).arg(reader.lineNumber()).arg(reader.errorString());
        }
        return std::nullopt;
    }
    return entries;
}
