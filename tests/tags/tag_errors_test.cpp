/*
 * Runs the ID3 readers over devices that break or run short and checks which failures reach
 * TagErrors::Report and what the tag still holds. The fixture's ReporterScope gathers reports into
 * a list while a test runs, and FailingDevice decides by offset where reading breaks. The last
 * test has no fixture, because it also checks where a report goes while no scope is alive.
 */
#include "support/captured_messages.h"
#include "support/id3_bytes.h"
#include "tags/id3v1_tag.h"
#include "tags/id3v2_tag.h"
#include "tags/tag_errors.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// Serves its bytes, except that reading at or after `failFrom` fails the way
// a disk error does.
class FailingDevice : public QIODevice {
public:
    FailingDevice(QByteArray bytes, qint64 failFrom) : bytes_(std::move(bytes)), failFrom_(failFrom) {
        // Unbuffered, so the reader's own request sizes reach readData; QIODevice's read-ahead
        // would ask for larger blocks and cross failFrom_ too early.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    qint64 size() const override { return bytes_.size(); }
    bool isSequential() const override { return false; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        // A request that would end beyond failFrom_ fails whole: with failFrom_ 5, four bytes from
        // 0 are served, but six fail without delivering the five good ones.
        if (pos() + maxSize > failFrom_) {
            setErrorString(QStringLiteral("Input/output error"));
            return -1;
        }
        const qint64 count = std::min(maxSize, bytes_.size() - pos());
        std::memcpy(data, bytes_.constData() + pos(), count);
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes_;
    qint64 failFrom_;
};

class ReportedErrors : public ::testing::Test {
protected:
    QStringList messages;
    // Declared after messages, so it is destroyed first and no report can reach a list that is
    // already gone.
    const TagErrors::ReporterScope scope{[this](const QString& message) { messages.append(message); }};
};

TEST_F(ReportedErrors, Id3v1ReportsAReadErrorAndReturnsTheExceptionCode) {
    FailingDevice device(Bytes().Fill(100).Add(Id3v1("T")), 0);
    TID3v1Tag tag;
    EXPECT_EQ(tag.ReadFromStream(device), ResultException);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(u"Input/output error")) << messages[0].toStdString();
}

TEST_F(ReportedErrors, Id3v2KeepsTheFramesReadBeforeTheError) {
    const QByteArray title = Id3v2Text(3, "TIT2", "Kept");
    const QByteArray body = Bytes(title).Add(Id3v2Text(3, "TPE1", "Lost"));
    // The limit lies five bytes into the TPE1 frame, behind the 10-byte tag header and the whole
    // TIT2 frame.
    FailingDevice device(Id3v2(3, body), 10 + title.size() + 5);
    TID3v2Tag tag;
    EXPECT_EQ(tag.ReadFromStream(device), ResultException);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(tag.GetTitle(), u"Kept");
    EXPECT_EQ(tag.GetArtist(), QString());
}

TEST_F(ReportedErrors, ShortFilesAreNoError) {
    // Four bytes are too few for the 10-byte ID3v2 header and the 128-byte ID3v1 tag; running out
    // of data gives ResultReadError, not an exception.
    ByteStream stream(QByteArray("ID3\x03", 4));
    TID3v2Tag v2;
    EXPECT_EQ(v2.ReadFromStream(stream), ResultReadError);
    TID3v1Tag v1;
    EXPECT_EQ(v1.ReadFromStream(stream), ResultReadError);
    EXPECT_TRUE(messages.isEmpty());
}

TEST(ReporterScope, TheNewestLivingScopeReportsAndEndingOneKeepsTheOthers) {
    QStringList first;
    QStringList second;
    const CapturedMessages warnings("default");
    TagErrors::Report(QStringLiteral("before"));
    {
        auto outer = std::make_unique<TagErrors::ReporterScope>([&](const QString& message) { first.append(message); });
        TagErrors::Report(QStringLiteral("one"));
        {
            const TagErrors::ReporterScope inner([&](const QString& message) { second.append(message); });
            TagErrors::Report(QStringLiteral("two"));
        }
        TagErrors::Report(QStringLiteral("three"));

        // Out of order: the older scope ends while the newer one lives on.
        auto newer = std::make_unique<TagErrors::ReporterScope>([&](const QString& message) { second.append(message); });
        // Restoring a remembered predecessor would not do here: newer would put the dead outer
        // reporter back when it ends, and "after" would reach it.
        outer.reset();
        TagErrors::Report(QStringLiteral("four"));
        newer.reset();
    }
    TagErrors::Report(QStringLiteral("after"));
    EXPECT_EQ(first, (QStringList{QStringLiteral("one"), QStringLiteral("three")}));
    EXPECT_EQ(second, (QStringList{QStringLiteral("two"), QStringLiteral("four")}));
    EXPECT_EQ(warnings.Lines(), (QStringList{QStringLiteral("before"), QStringLiteral("after")}));
}

}  // namespace
