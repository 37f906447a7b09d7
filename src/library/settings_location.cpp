/*
 * Chooses the path by asking the file system on each call and creates nothing, so the answer can
 * change with the folder's contents or permissions.
 */
#include "library/settings_location.h"

#include "text/file_name_bytes.h"
#include "text/file_status.h"
#include "text/path_names.h"

#include <QDir>

#include <unistd.h>

namespace {

const QString FileName = QStringLiteral("songcrate.ini");

bool MayWriteIn(const QString& folder) { return ::access(FileNameBytes::Encode(folder).constData(), W_OK) == 0; }

QString ConfigurationFolder() {
    const QString configured = qEnvironmentVariable("XDG_CONFIG_HOME");
    // Relative paths are not valid there.
    if (configured.startsWith(PathNames::Delimiter)) return PathNames::WithTrailingDelimiter(configured);
    return PathNames::WithTrailingDelimiter(QDir::homePath()) + QStringLiteral(".config/");
}

}  // namespace

QString SettingsFileName(const QString& programFolder) {
    const QString folder = PathNames::WithTrailingDelimiter(programFolder);
    // An existing file wins even where the folder cannot be written.
    if (FileStatus::Exists(folder + FileName) || MayWriteIn(folder)) return folder + FileName;
    return ConfigurationFolder() + QStringLiteral("tunebarrow/") + FileName;
}
