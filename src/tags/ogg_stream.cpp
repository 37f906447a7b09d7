#include "tags/ogg_stream.h"

#include "tags/byte_order.h"

#include <algorithm>
#include <limits>

namespace {

// A tags packet holds a few pictures of at most 16 MB each, some thousand
// full pages; a walk past 20,000 pages is a damaged stream of tiny pages,
// and following it through a large file would take long.
constexpr int MaxPages = 20000;

uint8_t ByteAt(QByteArrayView bytes, qsizetype at) { return static_cast<uint8_t>(bytes[at]); }

}  // namespace

namespace OggStream {

qint64 LastPageStart(const TagSource& source, qint64 reach, qint64 headerBytes,
                     const std::function<bool(QByteArrayView page)>& accept) {
    const qint64 size = source.Size();
    const qint64 from = std::max<qint64>(size - reach, 0);
    const QByteArray tail = source.ReadAt(from, size - from);
    const QByteArrayView tailView(tail);
    for (qint64 at = tail.size() - headerBytes; at >= 0; --at) {
        if (tail[at] == 'O' && tailView.sliced(at, 4) == "OggS" && accept(tailView.sliced(at))) return from + at;
    }
    return -1;
}

int64_t LastGranule(const TagSource& source, uint32_t serial) {
    const auto ofStream = [serial](QByteArrayView page) {
        if (ByteAt(page, 4) != 0 || ByteOrder::Little32(page.data() + 14) != serial) return false;
        const qsizetype segments = ByteAt(page, 26);
        if (page.size() < PageHeaderLength + segments) return false;
        qint64 length = PageHeaderLength + segments;
        for (qsizetype i = 0; i < segments; ++i) length += ByteAt(page, PageHeaderLength + i);
        return length <= page.size();
    };
    const qint64 start = LastPageStart(source, MaxPageLength, PageHeaderLength, ofStream);
    if (start < 0) return -1;
    const QByteArray granule = source.ReadAt(start + 6, 8);
    return granule.size() < 8 ? -1 : static_cast<int64_t>(ByteOrder::Little64(granule.constData()));
}

}  // namespace OggStream

OggPacketBytes::OggPacketBytes(const TagSource& source, qint64 firstPage) : source_(source) {
    valid_ = LoadPage(firstPage);
    if (valid_) StartRun();
}

bool OggPacketBytes::LoadPage(qint64 position) {
    while (pagesRead_ < MaxPages) {
        const QByteArray header = source_.ReadAt(position, OggStream::PageHeaderLength);
        if (header.size() < OggStream::PageHeaderLength || !header.startsWith("OggS") || header[4] != 0) return false;
        const qint64 segments = static_cast<uint8_t>(header[26]);
        const QByteArray lacing = source_.ReadAt(position + OggStream::PageHeaderLength, segments);
        if (lacing.size() < segments) return false;
        const uint32_t serial = ByteOrder::Little32(header.constData() + 14);
        if (pagesRead_++ == 0) serial_ = serial;
        qint64 pageEnd = position + OggStream::PageHeaderLength + segments;
        for (const char value : lacing) pageEnd += static_cast<uint8_t>(value);
        if (serial == serial_) {
            lacing_ = lacing;
            lacingIndex_ = 0;
            runPosition_ = runEnd_ = position + OggStream::PageHeaderLength + segments;
            pageEnd_ = pageEnd;
            continued_ = static_cast<uint8_t>(header[5]) & 0x01;
            return true;
        }
        position = pageEnd;
    }
    return false;
}

void OggPacketBytes::StartRun() {
    runEnd_ = runPosition_;
    while (lacingIndex_ < lacing_.size()) {
        const uint8_t value = static_cast<uint8_t>(lacing_[lacingIndex_++]);
        runEnd_ += value;
        // A lacing value below 255 ends the packet.
        if (value < 255) {
            packetEndsHere_ = true;
            return;
        }
    }
    packetEndsHere_ = false;
}

bool OggPacketBytes::NextPageOfPacket() {
    // A page that does not continue the packet ends it: the packet was cut.
    if (!LoadPage(pageEnd_)) {
        ended_ = true;
    } else if (continued_) {
        StartRun();
        return true;
    }
    packetEndsHere_ = true;
    return false;
}

void OggPacketBytes::Move(qint64 count, QByteArray* into) {
    while (count > 0) {
        if (runPosition_ == runEnd_) {
            if (packetEndsHere_ || !NextPageOfPacket()) return;
            continue;
        }
        const qint64 step = std::min(count, runEnd_ - runPosition_);
        if (into) {
            const QByteArray bytes = source_.ReadAt(runPosition_, step);
            into->append(bytes);
            if (bytes.size() < step) {
                ended_ = packetEndsHere_ = true;
                runPosition_ = runEnd_;
                return;
            }
        }
        runPosition_ += step;
        count -= step;
    }
}

QByteArray OggPacketBytes::Read(qint64 count) {
    QByteArray bytes;
    Move(count, &bytes);
    return bytes;
}

bool OggPacketBytes::NextPacket() {
    Move(std::numeric_limits<qint64>::max(), nullptr);
    while (!ended_ && lacingIndex_ == lacing_.size()) {
        if (!LoadPage(pageEnd_)) ended_ = true;
    }
    if (ended_ || !valid_) return false;
    StartRun();
    return true;
}
