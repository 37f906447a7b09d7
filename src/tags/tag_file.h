#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

// A file opened read-only for the tag readers. Its size is taken once; reads
// name their offset (pread) and go through a window of 4 KiB, so a small
// file costs two reads, one at each end, however the readers jump about.
class TagFile : public QIODevice {
public:
    explicit TagFile(QString path) : path_(std::move(path)) {}
    ~TagFile() override;

    // False (with errorString() naming the file) when the path cannot be
    // opened or is not a regular file.
    bool Open();
    QString FileName() const { return path_; }

    qint64 size() const override { return size_; }
    bool isSequential() const override { return false; }
    void close() override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 Pread(char* data, qint64 count, qint64 position);
    void SetError(int error);

    QString path_;
    int fd_ = -1;
    qint64 size_ = 0;
    QByteArray window_;
    qint64 windowStart_ = 0;
};
