#pragma once

#include <QString>
#include <QStringList>

class QMimeData;

// Files on the clipboard as file managers put them there and take them:
// text/uri-list, and x-special/gnome-copied-files for GNOME's, the names in
// the order given, each as the file: URI of its own bytes (FileUri).
namespace FileClipboard {

// The two formats for `absolutePaths`; the caller owns the data.
QMimeData* MimeDataOf(const QStringList& absolutePaths);
// The local files a pasted QMimeData names, in its order: text/uri-list,
// else x-special/gnome-copied-files; other URLs are left out. Empty when it
// names none.
QStringList PathsOf(const QMimeData& data);

// The clipboard's content becomes the one file, or the files.
void CopyFileToClipboard(const QString& absolutePath);
void CopyFilesToClipboard(const QStringList& absolutePaths);
// p_copyfileClick below the window: `resolvedPaths` are the selected rows'
// paths in row order after DateiFinden; one still relative gets
// `programFolder` in front. One row is copied only when its file exists,
// otherwise the clipboard stays as it was; several are copied all, missing
// files too. No row: nothing.
void CopySelectedFiles(const QStringList& resolvedPaths, const QString& programFolder);
// The files on the clipboard (PathsOf).
QStringList PastedFiles();

}  // namespace FileClipboard
