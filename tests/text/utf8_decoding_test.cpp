#include "text/text_codecs.h"
#include "text/text_encoding.h"

#include <gtest/gtest.h>

namespace {

using TextCodecs::DecodeResult;

// ASCII runs are decoded many bytes at a time: a sequence of another kind
// must be found wherever it starts within or after such a run, whatever
// the run's length and what follows, and text already there stays.
TEST(Utf8Decoding, SequencesAnywhereAmongAsciiDecodeAsByteByByte) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QString decoded;  // empty: the bytes are broken
    };
    const Case cases[] = {
        {"two bytes", "\xC3\xA4", QStringLiteral(u"\u00E4")},
        {"three bytes", "\xE2\x82\xAC", QStringLiteral(u"\u20AC")},
        {"a four-byte lead takes three, cut to 16 bits", "\xF0\x9D\x84", QString(QChar(char16_t(0x744)))},
        {"two in a row", "\xC3\xA4\xE2\x82\xAC", QStringLiteral(u"\u00E4\u20AC")},
        {"a lead before ASCII", "\xC3" "a", {}},
        {"a follow byte alone", "\x84", {}},  // read as a two-byte lead
        {"a lead cut short", "\xE2\x82", {}},
    };
    const QString before = QStringLiteral("kept");
    for (const Case& c : cases) {
        for (int ascii = 0; ascii <= 40; ++ascii) {
            for (const int after : {0, 1, 15, 16, 17, 33}) {
                const QByteArray head(ascii, 'a');
                const QByteArray tail(after, 'z');
                QString text = before;
                const DecodeResult result = TextCodecs::AppendDecoded(text, head + c.bytes + tail, TextEncoding::Utf8);
                const QString where = QStringLiteral("%1 after %2, before %3").arg(QString::fromUtf8(c.name)).arg(ascii).arg(after);
                if (c.decoded.isEmpty()) {
                    EXPECT_EQ(result, DecodeResult::BrokenUtf8) << where.toStdString();
                    continue;
                }
                ASSERT_EQ(result, DecodeResult::Ok) << where.toStdString();
                EXPECT_EQ(text, before + QString::fromLatin1(head) + c.decoded + QString::fromLatin1(tail)) << where.toStdString();
            }
        }
    }
}

TEST(Utf8Decoding, AsciiOfEveryLengthComesBackUnchanged) {
    QByteArray bytes;
    for (int size = 0; size <= 70; ++size) {
        QString text;
        ASSERT_EQ(TextCodecs::AppendDecoded(text, bytes, TextEncoding::Utf8), DecodeResult::Ok);
        EXPECT_EQ(text, QString::fromLatin1(bytes)) << size;
        bytes += char(' ' + size % 95);
    }
}

}  // namespace
