#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Appends the full paths of the files below `folder` whose names end in one of
// `extensions` (each with its dot, compared without regard to case): with
// `recursive`, the files of every sub-folder first (depth first), then the
// folder's own files grouped by extension in the order given. Entries are
// taken in name order without regard to case, ties by exact comparison; a
// folder reached twice (a link loop) is entered once. A folder that cannot be
// listed adds nothing.
// `goOn`, when given, is asked before each entry that matches an extension
// and before each sub-folder; false ends the whole scan there.
void WideFindFiles(QStringList& list, const QString& folder, const QStringList& extensions, bool recursive,
                   const std::function<bool()>& goOn = {});
