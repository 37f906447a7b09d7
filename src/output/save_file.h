#pragma once

#include <QByteArrayView>
#include <QFile>
#include <QSaveFile>
#include <QString>

// A file written to a temporary file beside `fileName` and renamed over the
// target by Commit, so a failed write leaves the old file as it was. The
// bytes may come in pieces, so a large text never has to be held whole.
// A named pipe, a device or a descriptor's name (/dev/stdout) is written to
// as it is: renaming a file over it would replace the node.
class AtomicSaveFile {
public:
    explicit AtomicSaveFile(const QString& fileName);
    // Each step returns false with `error` naming the file and the reason;
    // after a failure the temporary file is gone and no later step writes.
    bool Open(QString* error);
    bool Write(QByteArrayView bytes, QString* error);
    bool Commit(QString* error);

private:
    bool Fail(QString* error, const QString& message);
    QFileDevice& Device();

    QString fileName_;
    const bool stream_;
    QSaveFile file_;
    QFile streamFile_;
    bool failed_ = false;
};

// Writes `bytes` through an AtomicSaveFile.
bool SaveFileAtomically(const QString& fileName, QByteArrayView bytes, QString* error);
