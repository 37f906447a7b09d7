#pragma once

#include "support/run_cli.h"
#include "text/file_name_bytes.h"

#include <QFile>
#include <QTemporaryFile>

#include <functional>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs the built tunebarrow-cli with its arguments and working directory as
// the names' own bytes (FileNameBytes): QProcess would pass the lossy UTF-8
// form of a name that is not UTF-8. `childSetUp` runs in the child before the
// program starts (another user, a limit). Its peak size is its own.
inline CliResult RunCliWithBytes(const QStringList& arguments, const QString& workingDirectory = {},
                                 const std::function<void()>& childSetUp = {}) {
    QList<QByteArray> bytes{QByteArrayLiteral(TB_BIN_DIR "/tunebarrow-cli")};
    for (const QString& argument : arguments) bytes << FileNameBytes::Encode(argument);
    std::vector<char*> argv;
    for (QByteArray& argument : bytes) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const QByteArray folder = FileNameBytes::Encode(workingDirectory);
    QTemporaryFile out, err;
    if (!out.open() || !err.open()) return {-1, {}, "cannot create the output files"};

    const pid_t child = ::fork();
    if (child == 0) {
        if ((!folder.isEmpty() && ::chdir(folder.constData()) != 0) || ::dup2(out.handle(), STDOUT_FILENO) < 0 ||
            ::dup2(err.handle(), STDERR_FILENO) < 0) {
            ::_exit(127);
        }
        if (childSetUp) childSetUp();
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    struct rusage usage {};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child) return {-1, {}, "cannot run tunebarrow-cli"};
    const auto written = [](const QTemporaryFile& file) {
        QFile again(file.fileName());
        return again.open(QIODevice::ReadOnly) ? again.readAll() : QByteArray();
    };
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, written(out), written(err), usage.ru_maxrss};
}
