/*
 * Maps each read in the window to the same offset behind start_ in the other device, which must
 * outlive the window because only a reference is kept.
 */
#include "tags/device_window.h"

#include <algorithm>

DeviceWindow::DeviceWindow(QIODevice& device, qint64 start, qint64 length)
    : device_(device), start_(start), length_(std::clamp<qint64>(length, 0, std::max<qint64>(device.size() - start, 0))) {
    // Unbuffered: QIODevice would otherwise read ahead by 16 KiB on every seek.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 DeviceWindow::readData(char* data, qint64 maxSize) {
    const qint64 count = std::min(maxSize, length_ - pos());
    if (count <= 0) return 0;
    // The other device's position is shared, so it is set anew before every read.
    if (!device_.seek(start_ + pos())) {
        setErrorString(device_.errorString());
        return -1;
    }
    const qint64 got = device_.read(data, count);
    if (got < 0) setErrorString(device_.errorString());
    return got;
}
