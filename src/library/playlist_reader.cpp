#include "library/playlist_reader.h"

#include "library/playlist_chunks.h"
#include "library/song_store.h"
#include "library/text_codecs.h"
#include "library/text_encoding.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using TextCodecs::DecodeResult;

struct Chunk {
    QByteArray bytes;
    qsizetype byteCount = 0;
    TWideSongArray rows;
    DecodeResult result = DecodeResult::Ok;
    bool decoded = false;
};

void DecodeChunk(Chunk& chunk, int encoding, PlaylistLineBreaks breaks) {
    QString text;
    chunk.result = TextCodecs::AppendDecoded(text, chunk.bytes, encoding);
    chunk.bytes = QByteArray();
    if (chunk.result != DecodeResult::Ok) return;
    ForEachPlaylistLine(text, breaks, [&chunk](QStringView line) {
        TWideSong song;
        if (SongFromPlaylistLine(line, song)) chunk.rows.push_back(std::move(song));
    });
}

// Decodes chunks on helper threads (or at once, without any); chunks are
// taken back in the order they were handed in.
class ChunkDecoder {
public:
    ChunkDecoder(int threads, int encoding, PlaylistLineBreaks breaks) : encoding_(encoding), breaks_(breaks) {
        for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
    }

    ~ChunkDecoder() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        work_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    void Submit(QByteArray bytes) {
        auto chunk = std::make_unique<Chunk>();
        chunk->byteCount = bytes.size();
        chunk->bytes = std::move(bytes);
        if (threads_.empty()) {
            DecodeChunk(*chunk, encoding_, breaks_);
            chunk->decoded = true;
            inOrder_.push_back(std::move(chunk));
            return;
        }
        {
            const std::lock_guard lock(mutex_);
            waiting_.push_back(chunk.get());
            inOrder_.push_back(std::move(chunk));
        }
        work_.notify_one();
    }

    size_t InFlight() const { return inOrder_.size(); }
    size_t MaxInFlight() const { return 2 * threads_.size() + 1; }

    // Waits until the first chunk handed in is decoded; empty when none is left.
    std::unique_ptr<Chunk> TakeFirst() {
        std::unique_lock lock(mutex_);
        if (inOrder_.empty()) return nullptr;
        decoded_.wait(lock, [this] { return inOrder_.front()->decoded; });
        std::unique_ptr<Chunk> first = std::move(inOrder_.front());
        inOrder_.pop_front();
        return first;
    }

private:
    void Work() {
        for (;;) {
            Chunk* chunk = nullptr;
            {
                std::unique_lock lock(mutex_);
                work_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
                if (stopping_) return;
                chunk = waiting_.front();
                waiting_.pop_front();
            }
            DecodeChunk(*chunk, encoding_, breaks_);
            {
                const std::lock_guard lock(mutex_);
                chunk->decoded = true;
            }
            decoded_.notify_all();
        }
    }

    const int encoding_;
    const PlaylistLineBreaks breaks_;
    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable decoded_;
    std::deque<std::unique_ptr<Chunk>> inOrder_;
    std::deque<Chunk*> waiting_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

// Appends up to `count` bytes from the device; false on a read error.
bool ReadMore(QIODevice& device, QByteArray& pending, qsizetype count, bool& atEnd) {
    const qsizetype start = pending.size();
    pending.resize(start + count);
    const qint64 read = device.read(pending.data() + start, count);
    if (read < 0) return false;
    pending.resize(start + read);
    atEnd = read == 0 || device.atEnd();
    return true;
}

int HelperThreads(const PlaylistChunking& chunking, qint64 size) {
    if (size <= 2 * chunking.chunkBytes) return 0;
    if (chunking.threads > 0) return chunking.threads;
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
}

// Room for the rows still to come, judged from the first piece's share of
// the file; the list still grows by half at least, so many small loads stay
// cheap.
void ReserveRows(TWideSongArray& list, const Chunk& first, qint64 fileSize) {
    if (first.byteCount <= 0 || fileSize <= first.byteCount) return;
    const double expected = double(first.rows.size()) * double(fileSize) / double(first.byteCount) * 1.02;
    const size_t needed = list.size() + static_cast<size_t>(expected) + 16;
    if (needed > list.capacity()) list.reserve(std::max(needed, list.capacity() + list.capacity() / 2));
}

}  // namespace

PlaylistReadResult AppendPlaylistRows(SongStore& store, QIODevice& device, PlaylistLineBreaks breaks,
                                      const PlaylistChunking& chunking) {
    const qsizetype chunkBytes = std::max<qsizetype>(chunking.chunkBytes, 1);
    QByteArray pending;
    bool atEnd = false;
    if (!ReadMore(device, pending, std::max<qsizetype>(chunkBytes, 8), atEnd)) return PlaylistReadResult::ReadFailed;
    const qint64 fileSize = std::max<qint64>(device.size(), pending.size());
    const int encoding = DetectEncodingOfBytes(pending, fileSize);
    pending.remove(0, std::min<qsizetype>(MarkerLength(encoding), pending.size()));

    TWideSongArray& list = store.SongList;
    const size_t rowsBefore = list.size();
    PlaylistReadResult outcome = PlaylistReadResult::Ok;
    bool brokenUtf8 = false;  // makes the whole text empty: no row at all
    bool reserved = false;
    ChunkDecoder decoder(HelperThreads(chunking, fileSize), encoding, breaks);
    const auto appendFirst = [&] {
        const std::unique_ptr<Chunk> chunk = decoder.TakeFirst();
        if (outcome != PlaylistReadResult::Ok || brokenUtf8) return;
        if (chunk->result == DecodeResult::InvalidUtf7) outcome = PlaylistReadResult::InvalidUtf7;
        if (chunk->result == DecodeResult::BrokenUtf8) brokenUtf8 = true;
        if (chunk->result != DecodeResult::Ok) return;
        if (!reserved) ReserveRows(list, *chunk, fileSize);
        reserved = true;
        for (TWideSong& song : chunk->rows) store.AppendSong(std::move(song));
    };

    const qsizetype firstSearch = chunkBytes - chunkBytes / 4;
    qsizetype searchFrom = firstSearch;
    while (!atEnd || !pending.isEmpty()) {
        const qsizetype cut =
            atEnd ? pending.size() : NextChunkStart(pending, std::max<qsizetype>(searchFrom, 1), encoding, breaks);
        if (cut < 0) {
            // No cut yet: read on, searching again from a little before the end.
            searchFrom = std::max<qsizetype>(searchFrom, pending.size() - 16);
            if (!ReadMore(device, pending, chunkBytes, atEnd)) outcome = PlaylistReadResult::ReadFailed;
        } else {
            decoder.Submit(pending.first(cut));
            pending.remove(0, cut);
            searchFrom = firstSearch;
            while (decoder.InFlight() >= decoder.MaxInFlight()) appendFirst();
            if (!atEnd && pending.size() < chunkBytes && !ReadMore(device, pending, chunkBytes, atEnd)) {
                outcome = PlaylistReadResult::ReadFailed;
            }
        }
        if (outcome != PlaylistReadResult::Ok || brokenUtf8) break;
    }
    while (decoder.InFlight() > 0) appendFirst();
    if (outcome != PlaylistReadResult::Ok || brokenUtf8) list.resize(rowsBefore);
    return outcome;
}
