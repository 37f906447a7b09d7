#include "library/text_pool.h"

#include <limits>
#include <new>

TextPool::~TextPool() {
    for (std::atomic<QString*>& chunk : chunks_) delete[] chunk.load(std::memory_order_relaxed);
}

uint32_t TextPool::Id(QStringView text) {
    if (text.isEmpty()) return 0;
    const std::lock_guard lock(mutex_);
    return IdLocked(text);
}

void TextPool::Ids(const QStringView* texts, size_t count, uint32_t* ids) {
    const std::lock_guard lock(mutex_);
    for (size_t i = 0; i < count; ++i) ids[i] = texts[i].isEmpty() ? 0 : IdLocked(texts[i]);
}

size_t TextPool::Count() const {
    const std::lock_guard lock(mutex_);
    return next_ - 1;
}

uint32_t TextPool::IdLocked(QStringView text) {
    const auto found = ids_.constFind(text);
    if (found != ids_.constEnd()) return *found;
    // The last slot would need a chunk past the 32-bit range.
    if (uint64_t(next_) + FirstChunkSize > std::numeric_limits<uint32_t>::max()) throw std::bad_alloc();
    const uint32_t id = next_;
    const Place place = PlaceOf(id);
    QString* texts = chunks_[place.chunk].load(std::memory_order_relaxed);
    if (!texts) {
        texts = new QString[FirstChunkSize << place.chunk];
        chunks_[place.chunk].store(texts, std::memory_order_release);
    }
    QString& stored = texts[place.index];
    stored = text.toString();
    ids_.insert(QStringView(stored), id);
    ++next_;
    return id;
}
