/*
 * Translates between lists of file paths and the clipboard's MIME data. Copying writes the same
 * files in two formats, and pasting reads one of them, with a single line parser serving both.
 * CopySelectedFiles first makes the paths absolute, as the functions that build the data expect.
 */
#include "system/file_clipboard.h"

#include "text/file_status.h"
#include "text/file_uri.h"
#include "text/path_names.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace FileClipboard {

namespace {

const QString UriListType = QStringLiteral("text/uri-list");
const QString GnomeCopiedFilesType = QStringLiteral("x-special/gnome-copied-files");

// URI lines: CR LF or LF ends a line, "#" starts a comment.
QStringList PathsOfUriLines(const QList<QByteArray>& lines) {
    QStringList paths;
    for (const QByteArray& line : lines) {
        // Splitting at LF leaves the CR of a CR LF line end on the line; trimming removes it.
        const QByteArray uri = line.trimmed();
        if (uri.isEmpty() || uri.startsWith('#')) continue;
        const QString path = FileUri::PathOf(QUrl::fromEncoded(uri));
        if (!path.isEmpty()) paths << path;
    }
    return paths;
}

// A folder does not count as an existing file here.
bool Exists(const QString& path) { return FileStatus::Exists(path) && !FileStatus::IsFolder(path); }

}  // namespace

QMimeData* MimeDataOf(const QStringList& absolutePaths) {
    auto* data = new QMimeData;
    data->setData(UriListType, FileUri::UriList(absolutePaths));
    // The result is "copy", then one URI per line, with no line break after the last.
    QByteArray gnome = "copy";
    for (const QString& path : absolutePaths) gnome += '\n' + FileUri::Of(path);
    data->setData(GnomeCopiedFilesType, gnome);
    return data;
}

QStringList PathsOf(const QMimeData& data) {
    // When this format is present it decides alone: even if it yields no local path, the other one
    // is not tried.
    if (data.hasFormat(UriListType)) return PathsOfUriLines(data.data(UriListType).split('\n'));
    if (!data.hasFormat(GnomeCopiedFilesType)) return {};
    // The first line says "copy" or "cut".
    return PathsOfUriLines(data.data(GnomeCopiedFilesType).split('\n').mid(1));
}

void CopyFileToClipboard(const QString& absolutePath) { CopyFilesToClipboard({absolutePath}); }

// The clipboard takes ownership of the data, so it must not be deleted here.
void CopyFilesToClipboard(const QStringList& absolutePaths) { QGuiApplication::clipboard()->setMimeData(MimeDataOf(absolutePaths)); }

void CopySelectedFiles(const QStringList& resolvedPaths, const QString& programFolder) {
    QStringList paths;
    for (const QString& path : resolvedPaths) {
        paths << (path.startsWith(PathNames::Delimiter) ? path : PathNames::WithTrailingDelimiter(programFolder) + path);
    }
    // The single path is tested before the clipboard is touched, which keeps the old content when
    // the file is missing.
    if (paths.size() == 1) {
        if (Exists(paths.first())) CopyFileToClipboard(paths.first());
    } else if (!paths.isEmpty()) {
        CopyFilesToClipboard(paths);
    }
}

QStringList PastedFiles() {
    // The data stays the clipboard's own, and the pointer may be null, which gives an empty list.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data ? PathsOf(*data) : QStringList();
}

}  // namespace FileClipboard
