/*
 * Gives the tag readers reads by absolute position, clipped to the size taken at construction. The
 * buffer overload seeks and loops over partial reads; the QByteArray overload sizes an array and
 * hands it over to be filled. Device errors leave both as the exception thrown by Fail.
 */
#include "tags/tag_source.h"

#include "tags/tag_errors.h"

#include <QFileDevice>

#include <algorithm>

qint64 TagSource::ReadAt(qint64 position, char* into, qint64 count) const {
    if (position < 0 || position >= size_ || count <= 0) return 0;
    // Subtracting avoids the overflow that position + count could have: size 100, position 90 and
    // count 50 leave 10.
    count = std::min(count, size_ - position);
    if (device_.pos() != position && !device_.seek(position)) Fail();
    qint64 done = 0;
    while (done < count) {
        const qint64 got = device_.read(into + done, count - done);
        if (got < 0) Fail();
        if (got == 0) break;
        done += got;
    }
    return done;
}

QByteArray TagSource::ReadAt(qint64 position, qint64 count) const {
    if (position < 0 || position >= size_ || count <= 0) return {};
    QByteArray bytes(std::min(count, size_ - position), Qt::Uninitialized);
    // A device that delivers less than its size promised would leave uninitialized bytes at the
    // end, so they are cut off.
    bytes.truncate(ReadAt(position, bytes.data(), bytes.size()));
    return bytes;
}

void TagSource::Fail() const {
    const auto* file = qobject_cast<const QFileDevice*>(&device_);
    throw TagReadFailure(file ? QStringLiteral("%1: %2").arg(file->fileName(), device_.errorString()) : device_.errorString());
}
