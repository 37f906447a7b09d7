#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <mutex>

// Each distinct text once, named by a 32-bit id; id 0 is the empty text.
// Texts are never removed and never move: each chunk is twice the size of
// the one before and stays where it was made, so an id a thread holds is
// read without a lock while others add texts. Adding takes a mutex, once
// per batch for the playlist reader.
class TextPool {
public:
    TextPool() = default;
    TextPool(const TextPool&) = delete;
    TextPool& operator=(const TextPool&) = delete;
    ~TextPool();

    uint32_t Id(QStringView text);
    // The ids of `count` texts in one locked pass.
    void Ids(const QStringView* texts, size_t count, uint32_t* ids);

    const QString& Text(uint32_t id) const {
        static const QString empty;
        if (id == 0) return empty;
        const Place place = PlaceOf(id);
        return chunks_[place.chunk].load(std::memory_order_acquire)[place.index];
    }
    // The distinct texts held, the empty one not counted.
    size_t Count() const;

private:
    static constexpr int FirstChunkBits = 8;
    static constexpr uint64_t FirstChunkSize = uint64_t(1) << FirstChunkBits;
    static constexpr int ChunkCount = 32 - FirstChunkBits + 1;

    struct Place {
        int chunk;
        uint64_t index;  // within the chunk
    };
    // Chunk k holds ids from FirstChunkSize * (2^k - 1) on, FirstChunkSize << k of them.
    static Place PlaceOf(uint32_t id) {
        const uint64_t slot = uint64_t(id) + FirstChunkSize;
        const int chunk = std::bit_width(slot) - FirstChunkBits - 1;
        return {chunk, slot - (FirstChunkSize << chunk)};
    }

    uint32_t IdLocked(QStringView text);

    mutable std::mutex mutex_;
    QHash<QStringView, uint32_t> ids_;  // keys view the chunks' texts
    uint32_t next_ = 1;
    std::array<std::atomic<QString*>, ChunkCount> chunks_{};
};
