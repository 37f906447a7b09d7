#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringView>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>

// Each distinct text once, named by a 32-bit id; id 0 is the empty text.
// The id is where the text lies: in one of the pool's blocks, after its
// size and followed by a NUL, so reading it costs one look-up in a small
// table and then the text itself, as a string of its own would. Texts are
// never removed and blocks never move, so an id a thread holds is read
// without a lock while others add texts; adding takes a mutex, once per
// batch for the playlist reader.
class TextPool {
public:
    constexpr TextPool() = default;
    TextPool(const TextPool&) = delete;
    TextPool& operator=(const TextPool&) = delete;

    uint32_t Id(QStringView text);
    // The ids of `count` texts in one locked pass.
    void Ids(const QStringView* texts, size_t count, uint32_t* ids);

    QStringView View(uint32_t id) const {
        if (id == 0) return {};
        const char16_t* at = blockStarts_[id >> BlockBits].load(std::memory_order_acquire) + (id & BlockMask);
        uint32_t size;
        std::memcpy(&size, at, sizeof size);
        return QStringView(at + SizeUnits, qsizetype(size));
    }
    // The text as a string sharing the pool's block.
    QString Text(uint32_t id) const;
    // The distinct texts held, the empty one not counted.
    size_t Count() const;

private:
    static constexpr int BlockBits = 20;  // blocks of a million units
    static constexpr uint32_t BlockMask = (1u << BlockBits) - 1;
    static constexpr size_t BlockUnits = size_t(1) << BlockBits;
    static constexpr size_t BlockCount = size_t(1) << (32 - BlockBits);
    static constexpr size_t SizeUnits = sizeof(uint32_t) / sizeof(char16_t);

    uint32_t IdLocked(QStringView text);

    mutable std::mutex mutex_;
    // Keys view the blocks' texts. Not QHash, whose insert ends the
    // program when memory runs out; made with the first text, as the pool
    // is made before any code runs.
    std::unique_ptr<std::unordered_map<QStringView, uint32_t>> ids_;
    uint64_t next_ = 0;                 // where the next text goes; 0 before the first
    // A text longer than a block gets blocks of its own, made as one; the
    // first holds it, the others start inside it.
    std::array<QString, BlockCount> blocks_{};
    std::array<std::atomic<const char16_t*>, BlockCount> blockStarts_{};
};
