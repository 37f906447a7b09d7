#pragma once

#include <QIODevice>

class JobProgress;

// A read-only view of an open device for a reader on a worker thread: it
// counts the bytes read in a JobProgress (whose total becomes the device's
// size) and fails every read once cancel is asked there.
class ProgressDevice : public QIODevice {
public:
    ProgressDevice(QIODevice& device, JobProgress& progress);

    qint64 size() const override { return device_.size(); }
    bool isSequential() const override { return device_.isSequential(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QIODevice& device_;
    JobProgress& progress_;
};
