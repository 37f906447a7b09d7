#pragma once

#include "tags/tag_source.h"
#include "tags/vorbis_comments.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <functional>

namespace OggStream {

constexpr qint64 PageHeaderLength = 27;
// 27 bytes, 255 lacing values of 255 bytes each: no page is longer, so the
// last page begins within this many bytes of the end.
constexpr qint64 MaxPageLength = PageHeaderLength + 255 + 255 * 255;

// The start of the last "OggS" within `reach` bytes of the end that leaves
// `headerBytes` in the file and that `accept` takes (it gets the bytes from
// there to the end); -1 when there is none. One read of `reach` bytes.
qint64 LastPageStart(const TagSource& source, qint64 reach, qint64 headerBytes,
                     const std::function<bool(QByteArrayView page)>& accept);

// The last page of the stream `serial` that ends inside the file, within
// the largest page length of the end; its granule position, -1 without one.
int64_t LastGranule(const TagSource& source, uint32_t serial);

}  // namespace OggStream

// The packets of the logical stream whose first page is at `firstPage`, one
// after another: pages of other streams are passed over, a packet that goes
// on over several pages is read across their headers, and a packet's bytes
// are read only as far as asked.
class OggPacketBytes : public CommentBytes {
public:
    OggPacketBytes(const TagSource& source, qint64 firstPage);

    // False when the first page is no Ogg page.
    bool Valid() const { return valid_; }
    uint32_t Serial() const { return serial_; }
    // Moves to the start of the next packet; false when the stream ends.
    bool NextPacket();

    QByteArray Read(qint64 count) override;
    void Skip(qint64 count) override { Move(count, nullptr); }
    qint64 Left() const override { return source_.Size() - runPosition_; }

private:
    bool LoadPage(qint64 position);
    // Takes the lacing values of the packet's part on this page.
    void StartRun();
    // Moves on by `count` bytes of the packet, appending them to `into`.
    void Move(qint64 count, QByteArray* into);
    bool NextPageOfPacket();

    const TagSource& source_;
    bool valid_ = false;
    bool ended_ = false;  // no further page of the stream
    uint32_t serial_ = 0;
    int pagesRead_ = 0;
    QByteArray lacing_;
    qsizetype lacingIndex_ = 0;
    qint64 pageEnd_ = 0;
    qint64 runPosition_ = 0;
    qint64 runEnd_ = 0;
    bool packetEndsHere_ = false;
    bool continued_ = false;  // the page goes on with the packet of the page before
};
