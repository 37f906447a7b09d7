/*
 * Picks a text file's encoding from its first bytes and decodes what follows the marker.
 * ReadTextFile loads the whole file before detecting, while DetectEncoding asks only for the head.
 * Without a known marker the answer is Ansi, whose marker is empty, so such a file is decoded from
 * its first byte.
 */
#include "text/text_encoding.h"

#include "text/file_errors.h"
#include "text/regular_file.h"
#include "text/text_codecs.h"

#include <new>

int DetectEncodingOfBytes(QByteArrayView head, qint64 fileSize) {
    using namespace TextEncoding;
    if (fileSize <= 1) return Ansi;
    const auto startsWith = [head](const char* marker, qsizetype length) {
        return head.size() >= length && head.first(length) == QByteArrayView(marker, length);
    };
    if (startsWith("\xEF\xBB\xBF", 3)) return Utf8;
    if (startsWith("+/v8", 4)) return Utf7;
    // Must come before the UTF-16 test, since FF FE 00 00 also starts with FF FE. Lengths are
    // passed because these markers hold zero bytes.
    if (startsWith("\xFF\xFE\x00\x00", 4)) return Utf32LE;
    if (startsWith("\x00\x00\xFE\xFF", 4)) return Utf32BE;
    if (startsWith("\xFF\xFE", 2)) return Utf16LE;
    if (startsWith("\xFE\xFF", 2)) return Utf16BE;
    return Ansi;
}

int MarkerLength(int encoding) {
    // UTF-7's marker is read as its five bytes "+/v8-", whatever the fifth is.
    return encoding == TextEncoding::Utf7 ? 5 : static_cast<int>(TextCodecs::Marker(encoding).size());
}

std::optional<QString> ReadTextFile(const QString& fileName, QString* error) {
    // The bytes are held whole, and their text beside them: about three
    // times the file's size (100 MB of text: 291 MB at the peak).
    const std::optional<QByteArray> bytes = ReadRegularFile(fileName, 3, error);
    if (!bytes) return std::nullopt;
    try {
        const int encoding = DetectEncodingOfBytes(*bytes, bytes->size());
        // A file of just the four bytes "+/v8" counts as UTF-7 with a marker length of 5; the
        // minimum keeps the cut within the bytes and leaves an empty body.
        const QByteArrayView body = QByteArrayView(*bytes).sliced(qMin<qsizetype>(MarkerLength(encoding), bytes->size()));
        QString text;
        switch (TextCodecs::AppendDecoded(text, body, encoding)) {
        case TextCodecs::DecodeResult::Ok: return text;
        // A success with empty text, not an error: whatever was decoded before the broken sequence
        // is dropped.
        case TextCodecs::DecodeResult::BrokenUtf8: return QString();
        case TextCodecs::DecodeResult::InvalidUtf7: break;
        }
    } catch (const std::bad_alloc&) {
        if (error) *error = FileErrors::TooLarge(fileName);
        return std::nullopt;
    }
    if (error) *error = FileErrors::CannotRead(fileName, QStringLiteral("Invalid UTF7"));
    return std::nullopt;
}

std::optional<int> DetectEncoding(const QString& fileName, QString* error) {
    RegularFile file(fileName);
    if (!file.OpenToHold(0, error)) return std::nullopt;
    return DetectEncodingOfBytes(file.read(4), file.size());
}
