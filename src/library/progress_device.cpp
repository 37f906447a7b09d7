/*
 * Each read checks for a cancel first, then passes through to the wrapped device and advances the
 * progress only by bytes that arrived, not by 0 or -1.
 */
#include "library/progress_device.h"

#include "library/store_job.h"

ProgressDevice::ProgressDevice(QIODevice& device, JobProgress& progress) : device_(device), progress_(progress) {
    progress_.SetTotal(device_.size());
    // Unbuffered: the device below buffers already.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 ProgressDevice::readData(char* data, qint64 maxSize) {
    if (progress_.CancelRequested()) return -1;
    const qint64 read = device_.read(data, maxSize);
    if (read > 0) progress_.Advance(read);
    return read;
}
