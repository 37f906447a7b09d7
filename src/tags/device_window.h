#pragma once

#include <QIODevice>

// A part of another device, read as a device of its own from position 0: a
// tag stored inside a container chunk goes to the reader of that tag as if
// it were the file. Reads go to the other device as they come, so a reader
// that jumps over frames does not load them.
class DeviceWindow : public QIODevice {
public:
    // The window is cut to what the device holds from `start` on.
    DeviceWindow(QIODevice& device, qint64 start, qint64 length);

    qint64 size() const override { return length_; }
    bool isSequential() const override { return false; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QIODevice& device_;
    qint64 start_;
    qint64 length_;
};
