#pragma once

#include "text/offset_reader.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <mutex>
#include <optional>

// A regular file opened read-only, without blocking: a named pipe, a device
// or a folder is refused, so none of them can hold a reader or feed it
// without end. Its size is taken once; reads name their offset (pread) and go
// through a window of 4 KiB, so a small file costs two reads, one at each
// end, however a reader jumps about. ReadAt reads past the window and may
// be called from several threads at once.
class RegularFile : public QIODevice, public OffsetReader {
public:
    explicit RegularFile(QString path) : path_(std::move(path)) {}
    ~RegularFile() override;

    // False when the path cannot be opened or is not a regular file.
    bool Open();
    // Open for a reader that holds `heldPerFileByte` bytes in memory for
    // each byte of the file; false with `error` naming the file and the
    // reason, also when that could not be held at all.
    bool OpenToHold(double heldPerFileByte, QString* error);
    QString FileName() const { return path_; }
    // Why opening or the last read failed; errorString() is the same after
    // the file's name.
    QString Reason() const { return reason_; }

    qint64 size() const override { return size_; }
    qint64 Size() const override { return size_; }
    qint64 ReadAt(char* data, qint64 count, qint64 offset) override;
    bool isSequential() const override { return false; }
    void close() override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 Pread(char* data, qint64 count, qint64 position);
    void SetError(const QString& reason);

    QString path_;
    std::mutex errorMutex_;  // readers on several threads may fail at once
    QString reason_;
    int fd_ = -1;
    qint64 size_ = 0;
    QByteArray window_;
    qint64 windowStart_ = 0;
};

// The whole of a regular file, for a reader that holds `heldPerFileByte`
// bytes in memory for each byte of it (see OpenToHold); nullopt with `error`
// naming the file and the reason, also when memory runs out while reading.
std::optional<QByteArray> ReadRegularFile(const QString& fileName, double heldPerFileByte, QString* error);
