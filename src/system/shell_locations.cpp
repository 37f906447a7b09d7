/*
 * Chooses the two base folders for desktop files from the effective user and the environment;
 * Current feeds the live values into For, which itself reads no global state.
 */
#include "system/shell_locations.h"

#include "text/path_names.h"

#include <unistd.h>

namespace {

// An XDG variable counts only when it holds an absolute path.
QString XdgFolder(const QProcessEnvironment& environment, const QString& variable, const QString& belowHome) {
    const QString folder = environment.value(variable);
    // An unset or relative value falls through to HOME: /home/a gives /home/a/.local/share.
    if (folder.startsWith(PathNames::Delimiter)) return folder;
    return PathNames::WithTrailingDelimiter(environment.value(QStringLiteral("HOME"))) + belowHome;
}

}  // namespace

ShellLocations ShellLocations::For(unsigned effectiveUser, const QProcessEnvironment& environment) {
    // User 0 gets fixed folders whatever the environment says, even a HOME kept from another user.
    if (effectiveUser == 0) return {QStringLiteral("/usr/local/share"), QStringLiteral("/etc/xdg"), false};
    return {XdgFolder(environment, QStringLiteral("XDG_DATA_HOME"), QStringLiteral(".local/share")),
            XdgFolder(environment, QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral(".config")), true};
}

ShellLocations ShellLocations::Current() { return For(::geteuid(), QProcessEnvironment::systemEnvironment()); }
