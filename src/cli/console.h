#pragma once

#include <QString>

// Output of the command-line tool: UTF-8 without a byte-order mark, in the
// text file writer's own form, so that a name byte that is not UTF-8 (held as
// a lone surrogate) comes back as that byte when the output is read as a
// playlist, as it does from a file written with -o. The first
// failed write to stdout is kept: later output is dropped, and OutWritten and
// Finish report it once on stderr as "tunebarrow-cli: standard output: <reason>".
namespace Console {

void Out(QStringView text);
void OutBytes(const QByteArray& bytes);
void Err(const QString& line);  // one line; LF appended

// Flushes stdout; false when any write to it failed. A command calls it
// before a status line that would tell of success.
bool OutWritten();
// Flushes and closes stdout as the process ends: `exitCode`, or 1 when
// stdout failed.
int Finish(int exitCode);

// A progress line on stderr, shown only when stderr is a terminal.
class Progress {
public:
    explicit Progress(QString what);
    ~Progress();
    void Step(qsizetype done, qsizetype total);

private:
    QString what_;
    bool shown_;
    qint64 lastShownMs_ = -1;
};

}  // namespace Console
