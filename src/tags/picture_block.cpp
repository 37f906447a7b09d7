#include "tags/picture_block.h"

#include "tags/byte_order.h"

namespace PictureBlock {

uint32_t TypeOf(const QByteArray& blockStart) {
    return blockStart.size() < 4 ? UINT32_MAX : ByteOrder::Big32(blockStart.constData());
}

namespace {

// Walks the fields of a block; each length is checked against what is left.
class Fields {
public:
    explicit Fields(const QByteArray& block) : block_(block) {}
    bool Number(uint32_t& value) {
        if (block_.size() - position_ < 4) return false;
        value = ByteOrder::Big32(block_.constData() + position_);
        position_ += 4;
        return true;
    }
    bool Text(QByteArray& value) {
        uint32_t length = 0;
        if (!Number(length) || length > block_.size() - position_) return false;
        value = block_.sliced(position_, length);
        position_ += length;
        return true;
    }

private:
    const QByteArray& block_;
    qsizetype position_ = 0;
};

}  // namespace

bool Parse(const QByteArray& block, CoverPicture& picture) {
    Fields fields(block);
    uint32_t type = 0, number = 0;
    QByteArray mimeType, description, data;
    if (!fields.Number(type) || !fields.Text(mimeType) || !fields.Text(description)) return false;
    for (int i = 0; i < 4; ++i) {
        if (!fields.Number(number)) return false;
    }
    // "-->" marks a link to the picture, which a tag reader does not follow.
    if (!fields.Text(data) || data.isEmpty() || mimeType == "-->") return false;
    picture.data = data;
    picture.mimeType = QString::fromLatin1(mimeType);
    return true;
}

}  // namespace PictureBlock
