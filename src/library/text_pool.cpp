/*
 * Stores each new text as its size in two units, its own units and a NUL, and gives the position
 * of the first unit as the id. Adding goes through IdLocked under the mutex: look up, open a block
 * when the current one lacks room, write, advance next_, enter the text in the map. Reading by id
 * takes no lock, as a block's start is published before an id in it is returned.
 */
#include "library/text_pool.h"

#include "library/text_block.h"

#include <algorithm>
#include <limits>
#include <new>

uint32_t TextPool::Id(QStringView text) {
    if (text.isEmpty()) return 0;
    const std::lock_guard lock(mutex_);
    return IdLocked(text);
}

void TextPool::Ids(const QStringView* texts, size_t count, uint32_t* ids) {
    const std::lock_guard lock(mutex_);
    for (size_t i = 0; i < count; ++i) ids[i] = texts[i].isEmpty() ? 0 : IdLocked(texts[i]);
}

QString TextPool::Text(uint32_t id) const {
    if (id == 0) return {};
    // Short texts may follow a long one in its last block, whose own entry is null: after
    // 1,500,000 units put at block 1, next_ stands in block 2, and the loop steps back to block 1.
    size_t block = id >> BlockBits;
    // A text longer than a block lies in the first of its blocks.
    while (blocks_[block].isNull()) --block;
    return SharedPart(blocks_[block], View(id));
}

size_t TextPool::Count() const {
    const std::lock_guard lock(mutex_);
    return ids_ ? ids_->size() : 0;
}

uint32_t TextPool::IdLocked(QStringView text) {
    if (!ids_) ids_ = std::make_unique<std::unordered_map<QStringView, uint32_t>>();
    const auto found = ids_->find(text);
    if (found != ids_->end()) return found->second;
    if (uint64_t(text.size()) > std::numeric_limits<uint32_t>::max()) throw std::bad_alloc();
    // A first text "Abba" takes 2 + 4 + 1 = 7 units: it gets id 1 and next_ becomes 8.
    const uint64_t units = SizeUnits + uint64_t(text.size()) + 1;
    const uint64_t offset = next_ & BlockMask;
    if (next_ == 0 || offset == 0 || offset + units > BlockUnits) {
        // A new block, or several for a long text; the first block leaves
        // out unit 0, which would be id 0.
        const uint64_t first = (next_ + BlockMask) >> BlockBits;
        const uint64_t skipped = first == 0 ? 1 : 0;
        const uint64_t count = (skipped + units + BlockMask) >> BlockBits;
        if (first + count > BlockCount) throw std::bad_alloc();  // the 32-bit ids are used up
        QString& block = blocks_[first];
        block = QString(qsizetype(count * BlockUnits), Qt::Uninitialized);
        const char16_t* start = block.data_ptr().data();
        for (uint64_t i = 0; i < count; ++i) blockStarts_[first + i].store(start + i * BlockUnits, std::memory_order_release);
        next_ = (first << BlockBits) + skipped;
    }
    const uint32_t id = uint32_t(next_);
    char16_t* at = const_cast<char16_t*>(blockStarts_[id >> BlockBits].load(std::memory_order_relaxed)) + (id & BlockMask);
    const auto size = uint32_t(text.size());
    // An id may be odd, so the size can lie off a four-byte boundary; memcpy copes with that.
    std::memcpy(at, &size, sizeof size);
    std::copy_n(text.utf16(), text.size(), at + SizeUnits);
    at[SizeUnits + text.size()] = u'\0';
    next_ += units;
    ids_->emplace(QStringView(at + SizeUnits, text.size()), id);
    return id;
}
