#pragma once

#include <QString>

// Output of the command-line tool: UTF-8 without a byte-order mark.
namespace Console {

void Out(const QString& text);
void OutBytes(const QByteArray& bytes);
void Err(const QString& line);  // one line; LF appended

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
