/*
 * Checks for root rights and starts a program with them through pkexec, which is searched for anew
 * at each call.
 */
#include "system/admin_rights.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <unistd.h>

namespace AdminRights {

namespace {

QString Pkexec() { return QStandardPaths::findExecutable(QStringLiteral("pkexec")); }

}  // namespace

bool IsUserAdmin() { return ::geteuid() == 0; }

bool CanRestartAsAdmin() { return !Pkexec().isEmpty(); }

bool RestartAsAdmin(const QString& programPath) {
    const QString pkexec = Pkexec();
    if (pkexec.isEmpty()) return false;
    // pkexec clears the environment; a window needs to know its display.
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The command becomes pkexec env DISPLAY=:0 program: env, already running as root, sets the
    // variables and then runs the program.
    QStringList arguments{QStringLiteral("env")};
    for (const char* variable : {"DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) {
        const QString name = QString::fromLatin1(variable);
        if (environment.contains(name)) arguments << name + u'=' + environment.value(name);
    }
    // True means that pkexec itself was started; whether the user then authenticates is not known
    // here.
    return QProcess::startDetached(pkexec, arguments << programPath);
}

}  // namespace AdminRights
