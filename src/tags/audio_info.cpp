#include "tags/audio_info.h"

#include "library/path_names.h"

#include <QFileInfo>

#include <exception>

void TAudioInfo::ReadInfo(const QString& path) {
    const QString extension = PathNames::ExtensionOf(path).toLower();
    bool read = false;
    try {
        if (extension == u".mp3" || extension == u".mp2" || extension == u".mp1") {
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

void TAudioInfo::InfoFromFileName(const QString& path) {
    const QFileInfo file(path);
    const QString name = file.isFile() ? PathNames::FileNameOf(path) : QString();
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
    return QFileInfo::exists(path) ? PathNames::FileNameOf(path) : QString();
}

// The format readers come with their own files; until a reader recognises the
// file, the file-name values stand.
bool TAudioInfo::ReadMpegInfo(const QString&) { return false; }
bool TAudioInfo::ReadOggInfo(const QString&) { return false; }
bool TAudioInfo::ReadWmaInfo(const QString&) { return false; }
