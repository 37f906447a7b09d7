#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

// Runs the built tunebarrow-cli and collects what it wrote.
struct CliResult {
    int exitCode;  // -1 when it did not exit (a signal ended it)
    QByteArray out;
    QByteArray err;
    long peakKiB = 0;  // the largest resident size it reached (RunCliWithBytes only)
};

inline CliResult RunCli(const QStringList& arguments, const QString& workingDirectory = {}) {
    QProcess process;
    if (!workingDirectory.isEmpty()) process.setWorkingDirectory(workingDirectory);
    process.start(QStringLiteral(TB_BIN_DIR "/tunebarrow-cli"), arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// The same with a set-up in the child (limits, another user) and, when
// `stdoutFile` is given, stdout going there instead.
inline CliResult RunCliWith(const QStringList& arguments, const std::function<void()>& childSetUp,
                            const QString& stdoutFile = {}, const QString& workingDirectory = {}) {
    QProcess process;
    if (!workingDirectory.isEmpty()) process.setWorkingDirectory(workingDirectory);
    if (!stdoutFile.isEmpty()) process.setStandardOutputFile(stdoutFile);
    process.setChildProcessModifier(childSetUp);
    process.start(QStringLiteral(TB_BIN_DIR "/tunebarrow-cli"), arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}
