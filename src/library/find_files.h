#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// A folder that a scan could not list, and the system's reason.
struct UnlistedFolder {
    QString path;
    QString reason;
};

// Appends the full paths of the files below `folder` whose names end in one of
// `extensions` (each with its dot, compared without regard to case): with
// `recursive`, the files of every sub-folder first (depth first), then the
// folder's own files grouped by extension in the order given. Entries are
// taken in name order without regard to case, ties by exact comparison; a
// folder reached twice (a link loop) is entered once. Names are read with
// their own bytes (FileNameBytes), so one that is not UTF-8 is found too.
// A folder that cannot be listed adds nothing and the scan goes on; it is
// returned with its reason.
// `goOn`, when given, is asked before each entry that matches an extension
// and before each sub-folder; false ends the whole scan there.
QList<UnlistedFolder> WideFindFiles(QStringList& list, const QString& folder, const QStringList& extensions,
                                    bool recursive, const std::function<bool()>& goOn = {});
