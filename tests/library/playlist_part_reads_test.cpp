#include "base/parallel_parts.h"
#include "library/playlist_reader.h"
#include "library/song_store.h"
#include "library/store_job.h"
#include "support/playlist_reference.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

// Each decoding thread reads its own part, and the thread that commits
// looks for where parts end through a small window; these are the ways
// that can go wrong.

QByteArray Encoded(const QString& text, int encoding) {
    QByteArray file = TextCodecs::Marker(encoding);
    TextCodecs::AppendEncoded(file, text, encoding);
    return file;
}

TWideSongArray ReadRows(OffsetReader& reader, PlaylistLineBreaks breaks, qsizetype partBytes, PlaylistReadResult* result = nullptr,
                        JobProgress* progress = nullptr) {
    SongStore store;
    const PlaylistReadResult outcome = AppendPlaylistRows(store, reader, breaks, progress, partBytes);
    if (result) *result = outcome;
    return store.SongList;
}

// Lines far longer than the window, so a part's end is found only after
// the window slid on several times (and read in growing steps), with every
// encoding's unit width. The long texts hold units whose bytes, read from
// a wrong offset, make a CR (U+0D00 U+0100): a window that loses its units'
// places finds a break there.
TEST(ReadPlaylistInParts, LinesLongerThanTheSearchWindowGiveTheRowsOfTheWholeText) {
    const ForcedParallelParts threeParts(3);
    using namespace TextEncoding;
    for (const qsizetype longUnits : {16 * 1024 - 40, 20 * 1024, 70 * 1024, 300 * 1024}) {
        QString text;
        for (int line = 0; line < 6; ++line) {
            text += QStringLiteral("Ar|Ti %1|1:00|Al|1|2000|Ge|").arg(line);
            text += QStringLiteral(u"a\u0D00\u0100").repeated(line % 2 ? longUnits / 3 : 1);
            text += QStringLiteral("\r\n");
        }
        for (const int encoding : {Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE, Ansi}) {
            const QByteArray file = Encoded(text, encoding);
            for (const PlaylistLineBreaks breaks : {PlaylistLineBreaks::MenuRule, PlaylistLineBreaks::DroppedRule}) {
                const TWideSongArray whole = PlaylistRowsOfWholeText(file, breaks);
                ASSERT_EQ(whole.size(), 6u);
                for (const qsizetype partBytes : {1, 100, 5001, 40000}) {
                    ByteArrayReader reader(file);
                    ASSERT_EQ(ReadRows(reader, breaks, partBytes), whole)
                        << "long line " << longUnits << " encoding " << encoding << " part bytes " << partBytes;
                }
            }
        }
    }
}

// A file whose reads of at least `failingCount` bytes fail where they
// cover `failFrom`, or that ends early (cut short after it was opened), or
// whose read is cancelled after a number of reads.
class FaultyReader final : public OffsetReader {
public:
    struct Faults {
        qint64 failFrom;
        qint64 failingCount;
        qint64 endsAt;
        int cancelAfterReads;  // 0: never
    };
    FaultyReader(QByteArray bytes, const Faults& faults, JobProgress& progress)
        : bytes_(std::move(bytes)), faults_(faults), progress_(progress) {}

    qint64 Size() const override { return bytes_.size(); }
    qint64 ReadAt(char* data, qint64 count, qint64 offset) override {
        if (++reads_ == faults_.cancelAfterReads) progress_.RequestCancel();
        if (offset <= faults_.failFrom && offset + count > faults_.failFrom && count >= faults_.failingCount) return -1;
        return ByteArrayReader(bytes_.left(faults_.endsAt)).ReadAt(data, count, offset);
    }

private:
    const QByteArray bytes_;
    const Faults faults_;
    JobProgress& progress_;
    std::atomic<int> reads_{0};
};

TEST(ReadPlaylistInParts, AFailingOrCancelledReadAddsNothingAndAShortenedFileGivesTheRowsItStillHas) {
    const ForcedParallelParts fourParts(4);
    QString text;
    for (int line = 0; line < 4000; ++line) text += QStringLiteral("Ar %1|Ti|1:00|Al|1|2000|Ge|p%1.mp3\r\n").arg(line);
    const QByteArray file = Encoded(text, TextEncoding::Utf8);
    const qint64 size = file.size();
    // Parts larger than the window the part ends are looked for through:
    // only a decoder reads this much at once.
    const qsizetype partBytes = 40000;
    struct Case {
        const char* what;
        FaultyReader::Faults faults;
        PlaylistReadResult expected;
    };
    const Case cases[] = {
        {"the first bytes fail", {0, 0, size, 0}, PlaylistReadResult::ReadFailed},
        {"looking for a part's end fails", {size / 2, 0, size, 0}, PlaylistReadResult::ReadFailed},
        {"a decoder's read fails", {size / 2, partBytes, size, 0}, PlaylistReadResult::ReadFailed},
        {"the last part's read fails", {size - 1, partBytes / 2, size, 0}, PlaylistReadResult::ReadFailed},
        {"cancelled after the first reads", {size, 0, size, 3}, PlaylistReadResult::ReadFailed},
        {"cut short in the middle of a line", {size, 0, size / 2 + 7, 0}, PlaylistReadResult::Ok},
        {"cut short after the marker", {size, 0, 3, 0}, PlaylistReadResult::Ok},
    };
    for (const Case& test : cases) {
        JobProgress progress;
        FaultyReader reader(file, test.faults, progress);
        SongStore store;
        store.AppendSong({QStringLiteral("kept"), {}, QStringLiteral("2:00")});
        EXPECT_EQ(AppendPlaylistRows(store, reader, PlaylistLineBreaks::MenuRule, &progress, partBytes), test.expected) << test.what;
        TWideSongArray expected = {store.SongList.front()};
        if (test.expected == PlaylistReadResult::Ok) {
            const TWideSongArray shortened = PlaylistRowsOfWholeText(file.left(test.faults.endsAt), PlaylistLineBreaks::MenuRule);
            expected.insert(expected.end(), shortened.begin(), shortened.end());
        }
        EXPECT_EQ(store.SongList, expected) << test.what;
        EXPECT_EQ(store.SongListSeconds(), 120 + 60 * int64_t(expected.size() - 1)) << test.what;
    }
}

// Runs of consecutive parts copy their titles and paths into one block,
// whose room the first part of the run judges; a part that no longer fits
// gets a block of its own, and the room a block is left with is given back,
// which must spare every text handed out.
TEST(ReadPlaylistInParts, RowsKeepTheirTextsWhateverBlockTheirPartsShare) {
    const ForcedParallelParts twoParts(2);
    struct Case {
        const char* what;
        int shortLines;  // the first lines have short paths: the first run's room is judged by them
    };
    for (const Case& test : {Case{"lines alike", 0}, Case{"the first parts' lines short", 200}}) {
        QString text;
        for (int line = 0; line < 6000; ++line) {
            // Other fields long enough that the parts copy their titles and paths.
            text += QStringLiteral("Ar %1|Ti %1|1:00|Al %2|1|2000|Ge|").arg(line % 7).arg(QString(80, QChar(u'a' + line % 5)));
            text += QString(line < test.shortLines ? 1 : 300 + line % 90, QChar(u'a' + line % 26)) + QStringLiteral("\r\n");
        }
        const QByteArray file = Encoded(text, TextEncoding::Utf8);
        ByteArrayReader reader(file);
        EXPECT_EQ(ReadRows(reader, PlaylistLineBreaks::MenuRule, 4096), PlaylistRowsOfWholeText(file, PlaylistLineBreaks::MenuRule))
            << test.what;
    }
}

TEST(ReadPlaylistInParts, ProgressCountsEveryByteOnceWhateverTheParts) {
    QString text;
    for (int line = 0; line < 300; ++line) text += QStringLiteral("Ar|Ti %1|1:00|Al|1|2000|Ge|p.mp3\r\n").arg(line);
    const QByteArray file = Encoded(text, TextEncoding::Utf16LE);
    for (const size_t parts : {1, 2, 5}) {
        const ForcedParallelParts forced(parts);
        JobProgress progress;
        ByteArrayReader reader(file);
        PlaylistReadResult result;
        EXPECT_EQ(ReadRows(reader, PlaylistLineBreaks::MenuRule, 700, &result, &progress).size(), 300u);
        EXPECT_EQ(result, PlaylistReadResult::Ok);
        EXPECT_EQ(progress.Total(), file.size());
        EXPECT_EQ(progress.Done(), file.size()) << parts << " parts";
    }
}

}  // namespace
