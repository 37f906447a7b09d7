#include "library/playlist_reader.h"

#include "base/memory_room.h"
#include "base/parallel_parts.h"
#include "base/prefault.h"
#include "base/worker_pool.h"
#include "library/playlist_parts.h"
#include "library/length_text.h"
#include "library/song_store.h"
#include "library/store_job.h"
#include "library/text_block.h"
#include "text/text_codecs.h"
#include "text/text_encoding.h"

#include <QHashFunctions>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

using TextCodecs::DecodeResult;

struct Part {
    size_t number = 0;  // in file order, from 0
    qint64 offset = 0;  // in the file
    qint64 byteCount = 0;
    TWideSongArray rows;
    int64_t seconds = 0;  // the play time of the rows
    DecodeResult result = DecodeResult::Ok;
    bool readFailed = false;
    bool decoded = false;
    bool outOfMemory = false;  // on a helper thread; thrown again where it is committed
    std::function<void()> finish;  // a pass's own work on the part, done in file order
};

// The bytes of a file the reader reads, with its progress: a cancel asked
// there fails every read from then on.
struct PlaylistSource {
    OffsetReader& reader;
    JobProgress* progress;

    qint64 ReadAt(char* data, qint64 count, qint64 offset) const {
        if (progress && progress->CancelRequested()) return -1;
        return reader.ReadAt(data, count, offset);
    }
};

// The distinct texts of one repeated field within a part (the rows of one
// album follow each other), numbered from 1 as they first come; the pool
// is asked only for these, in one locked pass.
class PartTexts {
public:
    // `text` must stay unchanged until PoolIds.
    uint32_t LocalId(QStringView text) {
        if (text.isEmpty()) return 0;
        // A run of rows mostly repeats the row before: no hashing then.
        if (text == previous_) return previousId_;
        const auto found = ids_.find(text);
        if (found != ids_.end()) {
            Remember(text, found->second);
            return found->second;
        }
        distinct_.push_back(text);
        ids_.emplace(text, uint32_t(distinct_.size()));
        Remember(text, uint32_t(distinct_.size()));
        return uint32_t(distinct_.size());
    }
    const std::vector<QStringView>& Distinct() const { return distinct_; }
    // The pool id of each local id.
    std::vector<uint32_t> PoolIds(TextPool& pool) const {
        std::vector<uint32_t> ids(distinct_.size() + 1, 0);
        pool.Ids(distinct_.data(), distinct_.size(), ids.data() + 1);
        return ids;
    }

private:
    void Remember(QStringView text, uint32_t id) {
        previous_ = text;
        previousId_ = id;
    }

    // Not QHash, whose insert ends the program when memory runs out.
    std::unordered_map<QStringView, uint32_t> ids_;
    std::vector<QStringView> distinct_;
    QStringView previous_;  // the last text asked for, never empty once set
    uint32_t previousId_ = 0;
};

// A line cut into fields, before its row is made.
struct LineFields {
    TWideSong::RepeatedIds localIds;
    QStringView titleText;
    QStringView pathText;
    const QChar* lineStart;
};

int64_t PlayTime(const std::vector<LineFields>& lines, const std::array<PartTexts, RepeatedFields.size()>& repeated) {
    constexpr int lengthSlot = RepeatedSlotOf(length);
    const PartTexts& lengths = repeated[lengthSlot];
    std::vector<int64_t> seconds(lengths.Distinct().size() + 1, 0);
    for (size_t id = 1; id < seconds.size(); ++id) seconds[id] = SecondsOfLengthText(lengths.Distinct()[id - 1]).value_or(0);
    int64_t sum = 0;
    for (const LineFields& line : lines) sum += seconds[line.localIds[lengthSlot]];
    return sum;
}

// Moves each line's title, a NUL and its path to the line's start, where
// they then lie together as a row keeps them; the rest of the line is not
// read again. Both only move towards the start: the artist and a "|" come
// before the title, five fields and their "|" between title and path.
void GatherOwnTexts(QString& text, std::vector<LineFields>& lines) {
    char16_t* units = text.data_ptr().data();
    for (LineFields& line : lines) {
        char16_t* start = units + (line.lineStart - text.constData());
        const qsizetype titleSize = line.titleText.size();
        const qsizetype pathSize = line.pathText.size();
        std::memmove(start, line.titleText.utf16(), size_t(titleSize) * sizeof(char16_t));
        start[titleSize] = u'\0';
        std::memmove(start + titleSize + 1, line.pathText.utf16(), size_t(pathSize) * sizeof(char16_t));
        line.titleText = QStringView(start, titleSize);
        line.pathText = QStringView(start + titleSize + 1, pathSize);
    }
}

// The blocks the titles and paths of parts are copied into, each shared by
// a run of consecutive parts: a part's texts (about 250 KB) are far less
// than a huge page, a run's lie on several, so far fewer page faults (each
// costs about as much as filling its page) and far fewer pages to give back
// when the list goes. `tunebarrow-cli total` of 1,000,000 rows (hyperfine,
// load average 6): 84 ms with 32 parts to a block, 127 ms with a block per
// part (system time 84 -> 174 ms); peak resident 267 vs 253 MB.
class PartTextBlocks {
public:
    explicit PartTextBlocks(size_t partsPerBlock) : partsPerBlock_(partsPerBlock) {}
    // The room each block is left with goes back to the system.
    ~PartTextBlocks() {
        for (auto& [run, block] : blocks_) block.ReleaseRoom();
    }

    // Room for `units` for the part with number `part`, to be filled by the
    // caller alone. Any thread.
    TextBlock Claim(size_t part, qsizetype units) {
        const std::lock_guard lock(mutex_);
        const size_t run = part / partsPerBlock_;
        auto found = blocks_.find(run);
        // The first part of a run to come judges the room of the others, a
        // quarter more each; a part of one huge line does not make a block
        // of many times its size.
        if (found == blocks_.end()) {
            constexpr qsizetype MaximumGuessedUnits = qsizetype(8) << 20;
            const qsizetype others = std::min(units / 4 * 5 * qsizetype(partsPerBlock_ - 1), MaximumGuessedUnits);
            found = blocks_.emplace(run, TextBlock(units + others)).first;
        }
        if (found->second.Room() < units) return TextBlock(units);
        return found->second.Claim(units);
    }

private:
    const size_t partsPerBlock_;
    std::mutex mutex_;
    std::map<size_t, TextBlock> blocks_;
};

// What a pass does with a part, on the helper that read it: `bytes`, when
// it reads the file's encoding, is tried on the part's bytes first; a part
// it leaves is decoded and its text goes to `decoded` (the text is the
// helper's, reused for its next part).
struct PartWork {
    PartBytesPass bytes;
    std::function<void(Part& part, QString& text)> decoded;

    bool ReadsBytesOf(int encoding) const { return bytes.reads && bytes.reads(encoding); }
};

// A helper's room for a part's bytes and text, reused for its next part:
// fresh memory for every part costs the kernel a page clearing each time.
struct PartScratch {
    QByteArray bytes;
    QString text;
};

void DecodePart(Part& part, const PlaylistSource& source, int encoding, PartScratch& scratch, const PartWork& work) {
    // A part is large only when a line is: its bytes, its text and the
    // row's copy of the text are held at once, about three times its size
    // (a file of 100 MB without line breaks: 292 MB). What the memory
    // cannot hold now is refused before any of it is taken.
    constexpr qint64 LargePartBytes = qint64(16) << 20;
    if (part.byteCount > LargePartBytes && !MemoryCanHold(3 * part.byteCount)) throw std::bad_alloc();
    QByteArray& bytes = scratch.bytes;
    bytes.resize(part.byteCount);
    const qint64 read = source.ReadAt(bytes.data(), bytes.size(), part.offset);
    if (read < 0) {
        part.readFailed = true;
        return;
    }
    // A file cut short meanwhile ends where its bytes end.
    bytes.truncate(read);
    if (work.ReadsBytesOf(encoding)) {
        if (std::optional<std::function<void()>> finish = work.bytes.pass(bytes, encoding)) {
            part.finish = std::move(*finish);
            return;
        }
    }
    scratch.text.resize(0);
    part.result = TextCodecs::AppendDecoded(scratch.text, bytes, encoding);
    // A large part's bytes go before its rows are made.
    if (part.byteCount > LargePartBytes) bytes = QByteArray();
    if (part.result == DecodeResult::Ok) work.decoded(part, scratch.text);
}

// The rows of a part's text, their texts copied into a block of `blocks`.
void MakeRows(Part& part, QString& text, PlaylistLineBreaks breaks, PartTextBlocks& blocks) {
    // Room for lines of 64 units spares most of the growth; counting the
    // line breaks first would take another pass over the text.
    std::vector<LineFields> lines;
    lines.reserve(size_t(text.size() / 64) + 1);
    std::array<PartTexts, RepeatedFields.size()> repeated;
    qsizetype ownUnits = 0;
    ForEachPlaylistRow(text, breaks, [&](QStringView line, const PlaylistFields& fields) {
        LineFields& added = lines.emplace_back();
        for (size_t slot = 0; slot < RepeatedFields.size(); ++slot) added.localIds[slot] = repeated[slot].LocalId(fields[RepeatedFields[slot]]);
        added.titleText = fields[title];
        added.pathText = fields[path];
        added.lineStart = line.data();
        ownUnits += fields[title].size() + fields[path].size() + 2;
    });
    part.seconds = PlayTime(lines, repeated);
    std::array<std::vector<uint32_t>, RepeatedFields.size()> poolIds;
    for (size_t slot = 0; slot < RepeatedFields.size(); ++slot) poolIds[slot] = repeated[slot].PoolIds(RepeatedFieldPool(int(slot)));
    const auto rowOf = [&](const LineFields& line, QString&& titleAndPath) {
        TWideSong::RepeatedIds ids;
        for (size_t slot = 0; slot < RepeatedFields.size(); ++slot) ids[slot] = poolIds[slot][line.localIds[slot]];
        return TWideSong(std::move(titleAndPath), line.titleText.size(), ids);
    };
    part.rows.reserve(lines.size());
    // A part that is mostly one long title or path (a line of hundreds of
    // megabytes) keeps its decoded text instead of a copy beside it.
    if (ownUnits > text.size() / 8 * 7) {
        GatherOwnTexts(text, lines);
        TextBlock block(std::move(text));
        for (const LineFields& line : lines) {
            const bool none = line.titleText.isEmpty() && line.pathText.isEmpty();
            const QStringView both(line.titleText.utf16(), line.titleText.size() + 1 + line.pathText.size());
            part.rows.push_back(rowOf(line, none ? QString() : block.Share(both)));
        }
        return;
    }
    TextBlock block = blocks.Claim(part.number, ownUnits);
    for (const LineFields& line : lines) part.rows.push_back(rowOf(line, block.AddPair(line.titleText, line.pathText)));
}

// Reads and decodes parts on helper threads and hands each to `commit`, in
// the order they came in, on the thread that submits them. `commit` returns
// where the part's rows go (nullptr: nowhere), and a helper moves them
// there: the committing thread touches no row, and the rows of many parts
// move at once. Without helpers, Submit does all at once.
class PartPipeline {
public:
    using Commit = std::function<TWideSong*(Part&)>;

    // At most `partsInFlight` parts are handed in and not yet committed.
    PartPipeline(int threads, size_t partsInFlight, const PlaylistSource& source, int encoding, PartWork work, Commit commit)
        : source_(source), encoding_(encoding), partWork_(std::move(work)), commit_(std::move(commit)), maxInFlight_(partsInFlight) {
        // Helpers no worker takes (no memory, the limit of threads
        // reached) leave fewer; with none, Submit does all.
        try {
            helpers_.reserve(size_t(threads));
            for (int i = 0; i < threads; ++i) {
                const auto ended = std::make_shared<std::promise<void>>();
                std::future<void> helper = ended->get_future();
                if (!RunOnWorker([this, ended] {
                        Work();
                        ended->set_value();
                    })) {
                    break;
                }
                helpers_.push_back(std::move(helper));
            }
        } catch (const std::bad_alloc&) {
        }
    }

    // Rows handed out are moved to their place first, so the list holds
    // what the committed parts' play time says.
    ~PartPipeline() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        work_.notify_all();
        for (const std::future<void>& helper : helpers_) helper.wait();
    }

    // Commits the oldest parts while too many are on their way.
    void Submit(qint64 offset, qint64 byteCount) {
        auto part = std::make_unique<Part>();
        part->number = submitted_++;
        part->offset = offset;
        part->byteCount = byteCount;
        if (helpers_.empty()) {
            PartScratch scratch;
            DecodePart(*part, source_, encoding_, scratch, partWork_);
            if (TWideSong* destination = commit_(*part)) Place({std::move(part), destination});
            return;
        }
        {
            const std::lock_guard lock(mutex_);
            waiting_.push_back(part.get());
        }
        inOrder_.push_back(std::move(part));
        work_.notify_one();
        while (inOrder_.size() >= maxInFlight_) CommitOldest();
    }

    // Commits every part handed in and waits until their rows are in place.
    void Finish() {
        while (!inOrder_.empty()) CommitOldest();
        WaitForPlacements();
    }

    // Waits until no helper moves rows, so the list may grow (and move).
    void WaitForPlacements() {
        std::unique_lock lock(mutex_);
        placed_.wait(lock, [this] { return placing_.empty() && moving_ == 0; });
    }

private:
    struct Placement {
        std::unique_ptr<Part> part;
        TWideSong* destination;
    };

    static void Place(Placement placement) {
        std::move(placement.part->rows.begin(), placement.part->rows.end(), placement.destination);
    }

    void CommitOldest() {
        {
            std::unique_lock lock(mutex_);
            partDecoded_.wait(lock, [this] { return inOrder_.front()->decoded; });
        }
        std::unique_ptr<Part> part = std::move(inOrder_.front());
        inOrder_.pop_front();
        TWideSong* destination = commit_(*part);
        if (!destination) return;
        {
            const std::lock_guard lock(mutex_);
            placing_.push_back({std::move(part), destination});
        }
        work_.notify_one();
    }

    void Work() {
        PartScratch scratch;
        for (;;) {
            Part* part = nullptr;
            {
                std::unique_lock lock(mutex_);
                work_.wait(lock, [this] { return stopping_ || !waiting_.empty() || !placing_.empty(); });
                // Rows to move come first: they end a part's stay in memory.
                if (!placing_.empty()) {
                    Placement placement = std::move(placing_.front());
                    placing_.pop_front();
                    ++moving_;
                    lock.unlock();
                    Place(std::move(placement));
                    lock.lock();
                    --moving_;
                    placed_.notify_all();
                    continue;
                }
                if (stopping_) return;
                part = waiting_.front();
                waiting_.pop_front();
            }
            try {
                DecodePart(*part, source_, encoding_, scratch, partWork_);
            } catch (const std::bad_alloc&) {
                part->outOfMemory = true;
            }
            {
                const std::lock_guard lock(mutex_);
                part->decoded = true;
            }
            partDecoded_.notify_all();
        }
    }

    const PlaylistSource source_;
    const int encoding_;
    const PartWork partWork_;
    const Commit commit_;
    const size_t maxInFlight_;
    size_t submitted_ = 0;
    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable partDecoded_;
    std::condition_variable placed_;
    std::deque<std::unique_ptr<Part>> inOrder_;  // touched by the submitting thread only
    std::deque<Part*> waiting_;
    std::deque<Placement> placing_;
    int moving_ = 0;  // placements a helper has taken and not finished
    bool stopping_ = false;
    std::vector<std::future<void>> helpers_;
};

// The end of the part that starts at `start`: the first cut (see
// NextPartStart) at least `partBytes` on, or the end of the file. The bytes
// are looked at through a small window that slides on, so a long line is
// read once here and once by its decoder, and is never held twice.
std::optional<qint64> PartEnd(const PlaylistSource& source, qint64 bodyStart, qint64 start, qint64 fileSize,
                              qsizetype partBytes, int encoding, PlaylistLineBreaks breaks) {
    const qint64 from = start + partBytes;
    // UTF-7 is never cut.
    if (from >= fileSize || encoding == TextEncoding::Utf7) return fileSize;
    // The window starts a unit of any width before `from`, on a unit
    // boundary of the body, so the unit before a break lies in it.
    constexpr qint64 UnitAlign = 4;
    qint64 windowStart = bodyStart + std::max<qint64>(0, from - bodyStart - UnitAlign) / UnitAlign * UnitAlign;
    qsizetype searchFrom = qsizetype(from - windowStart);
    QByteArray window;
    qsizetype readBytes = qsizetype(1) << 12;
    for (;;) {
        const qsizetype kept = window.size();
        const qint64 wanted = std::min<qint64>(readBytes, fileSize - (windowStart + kept));
        window.resize(kept + wanted);
        const qint64 read = source.ReadAt(window.data() + kept, wanted, windowStart + kept);
        if (read < 0) return std::nullopt;
        window.truncate(kept + read);
        const qsizetype cut = NextPartStart(window, searchFrom, encoding, breaks);
        if (cut >= 0) return windowStart + cut;
        if (read < wanted || windowStart + window.size() >= fileSize) return fileSize;
        // A break may lie across the window's end: its last units stay and
        // are searched again. Long lines are read in growing steps.
        constexpr qsizetype Overlap = 16;
        const qsizetype dropped = (window.size() - Overlap) / UnitAlign * UnitAlign;
        window.remove(0, dropped);
        windowStart += dropped;
        searchFrom = UnitAlign;
        readBytes = std::min<qsizetype>(readBytes * 2, PlaylistPartBytes);
    }
}

// Room for the rows still to come, judged from the first part's share of
// the file; the list still grows by half at least, so many small loads stay
// cheap. The new room takes huge pages where it can: a page fault costs
// about as much as filling the page with rows. `tunebarrow-cli total` of
// 1,000,000 rows (perf stat, 15 runs, load average 8-10): 17,500-21,100
// page faults with the advice, 30,600-31,400 without; the time within noise.
void ReserveRows(TWideSongArray& list, const Part& first, qint64 fileSize) {
    if (first.byteCount <= 0 || fileSize <= first.byteCount) return;
    const double expected = double(first.rows.size()) * double(fileSize) / double(first.byteCount) * 1.02;
    const size_t needed = list.size() + static_cast<size_t>(expected) + 16;
    if (needed <= list.capacity()) return;
    list.reserve(std::max(needed, list.capacity() + list.capacity() / 2));
    AdviseHugePages(list.data() + list.size(), (list.capacity() - list.size()) * sizeof(TWideSong));
}

// The helpers that decode a file of this size; none for a single part,
// which is read on the calling thread.
int DecodingThreads(qint64 fileSize, qsizetype partBytes, size_t maximumParts = MaximumDecodingParts) {
    const size_t parts = ParallelParts(size_t(fileSize), size_t(partBytes), maximumParts);
    return parts > 1 ? int(parts) : 0;
}

// Hands each part that decoded without failure, in file order until the
// first that did not, to `commit`, which returns where the part's rows go
// (nullptr: nowhere).
using CommitPart = std::function<TWideSong*(Part& part, PartPipeline& pipeline)>;

struct PassOutcome {
    PlaylistReadResult result = PlaylistReadResult::Ok;
    bool brokenUtf8 = false;  // makes the whole text empty: no row at all
};

// Finds the encoding, cuts the file into parts and decodes them side by
// side on helper threads while this one finds where they end and commits
// them; a single part is read here. `boundedInFlight`: a few parts per
// helper at most wait for their commit, so the rows of many parts are not
// held at once; without it a helper held up (a busy machine) holds up none
// of the others.
PassOutcome PassParts(const PlaylistSource& source, qsizetype partBytes, PlaylistLineBreaks breaks, bool boundedInFlight,
                      const PartWork& work, const CommitPart& commit) {
    const qint64 fileSize = source.reader.Size();
    if (source.progress) source.progress->SetTotal(fileSize);
    // The encoding's marker, at most five bytes.
    QByteArray head(std::min<qint64>(fileSize, 8), Qt::Uninitialized);
    const qint64 headRead = source.ReadAt(head.data(), head.size(), 0);
    if (headRead < 0) return {PlaylistReadResult::ReadFailed};
    head.truncate(headRead);
    const int encoding = DetectEncodingOfBytes(head, fileSize);
    const qint64 bodyStart = std::min<qint64>(MarkerLength(encoding), head.size());
    if (source.progress) source.progress->Advance(bodyStart);

    PassOutcome outcome;
    bool failed = false;
    const int threads = DecodingThreads(fileSize, partBytes, work.ReadsBytesOf(encoding) ? work.bytes.maximumParts : MaximumDecodingParts);
    const size_t partsInFlight = boundedInFlight ? 2 * size_t(threads) + 1 : SIZE_MAX;
    PartPipeline pipeline(threads, partsInFlight, source, encoding, work, [&](Part& part) -> TWideSong* {
        if (failed) return nullptr;
        if (part.outOfMemory) throw std::bad_alloc();
        if (part.readFailed) outcome.result = PlaylistReadResult::ReadFailed;
        if (part.result == DecodeResult::InvalidUtf7) outcome.result = PlaylistReadResult::InvalidUtf7;
        if (part.result == DecodeResult::BrokenUtf8) outcome.brokenUtf8 = true;
        if (part.readFailed || part.result != DecodeResult::Ok) {
            failed = true;
            return nullptr;
        }
        if (source.progress) source.progress->Advance(part.byteCount);
        return commit(part, pipeline);
    });
    for (qint64 start = bodyStart; start < fileSize && !failed;) {
        const std::optional<qint64> end = PartEnd(source, bodyStart, start, fileSize, partBytes, encoding, breaks);
        if (!end) {
            outcome.result = PlaylistReadResult::ReadFailed;
            break;
        }
        pipeline.Submit(start, *end - start);
        start = *end;
    }
    pipeline.Finish();
    return outcome;
}

PlaylistReadResult AppendRows(SongStore& store, const PlaylistSource& source, PlaylistLineBreaks breaks, qsizetype partBytes) {
    const qint64 fileSize = source.reader.Size();
    const bool helpers = DecodingThreads(fileSize, partBytes) > 0;
    // Thirty-two parts (about 10 MB of text) to a block when helpers decode;
    // a lone part has a block of its own size.
    PartTextBlocks blocks(helpers ? 32 : 1);
    TWideSongArray& list = store.SongList;
    const size_t rowsBefore = list.size();
    bool reserved = false;
    const PassOutcome outcome = PassParts(
        source, partBytes, breaks, true, {{}, [&](Part& part, QString& text) { MakeRows(part, text, breaks, blocks); }},
        [&](Part& part, PartPipeline& pipeline) -> TWideSong* {
            if (part.rows.empty()) return nullptr;
            // Growing the list moves it: no helper may be moving rows into it then.
            if (!reserved || list.size() + part.rows.size() > list.capacity()) pipeline.WaitForPlacements();
            if (!reserved) ReserveRows(list, part, fileSize);
            reserved = true;
            return store.AppendEmptyRows(part.rows.size(), part.seconds);
        });
#ifdef __GLIBC__
    // The helpers' scratch memory (decoded text, part rows), freed as they
    // ended, goes back to the system.
    if (helpers) malloc_trim(0);
#endif
    if (outcome.result != PlaylistReadResult::Ok || outcome.brokenUtf8) store.TruncateSongList(rowsBefore);
    return outcome.result;
}

}  // namespace

PlaylistReadResult AppendPlaylistRows(SongStore& store, OffsetReader& reader, PlaylistLineBreaks breaks,
                                      JobProgress* progress, qsizetype partBytes) {
    const size_t rowsBefore = store.SongList.size();
    try {
        return AppendRows(store, {reader, progress}, breaks, std::max<qsizetype>(partBytes, 1));
    } catch (const std::bad_alloc&) {
        store.TruncateSongList(rowsBefore);
        return PlaylistReadResult::TooLarge;
    }
}

PlaylistReadResult PassPlaylistParts(OffsetReader& reader, PlaylistLineBreaks breaks, const PartPass& pass, qsizetype partBytes,
                                     const PartBytesPass& bytesPass) {
    std::vector<std::function<void()>> finishes;
    const PartWork work{bytesPass, [&](Part& part, QString& text) { part.finish = pass(text); }};
    try {
        const PassOutcome outcome = PassParts(
            {reader, nullptr}, std::max<qsizetype>(partBytes, 1), breaks, false, work,
            [&](Part& part, PartPipeline&) -> TWideSong* {
                finishes.push_back(std::move(part.finish));
                return nullptr;
            });
        if (outcome.result != PlaylistReadResult::Ok || outcome.brokenUtf8) return outcome.result;
        for (const std::function<void()>& finish : finishes) finish();
    } catch (const std::bad_alloc&) {
        return PlaylistReadResult::TooLarge;
    }
    return PlaylistReadResult::Ok;
}
