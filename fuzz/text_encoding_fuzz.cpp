// The text reader over any file, and every decoder over any bytes; what a
// decoder accepts must survive writing and reading again where the encoding
// holds every UTF-16 unit.
#include "text/text_codecs.h"
#include "text/text_encoding.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace {

using namespace TextEncoding;

void CheckRoundTrip(const QString& text, int encoding) {
    QByteArray bytes;
    TextCodecs::AppendEncoded(bytes, text, encoding);
    QString again;
    if (TextCodecs::AppendDecoded(again, bytes, encoding) != TextCodecs::DecodeResult::Ok || again != text) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const int encoding : {Ansi, Utf7, Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE}) {
        QString text;
        // Refusing the bytes is a valid outcome; only accepted text has to meet the checks below.
        if (TextCodecs::AppendDecoded(text, bytes, encoding) != TextCodecs::DecodeResult::Ok) continue;
        if (text.size() > 2 * bytes.size()) __builtin_trap();
        // Text from any of the seven decoders goes through these four, so units read as Utf16LE
        // are also tried in Utf7. Ansi is left out because it cannot hold every unit.
        for (const int written : {Utf7, Utf8, Utf16LE, Utf16BE}) CheckRoundTrip(text, written);
    }

    // One folder serves every run in the process; WriteOnly truncates the file, so a shorter input
    // keeps no tail of a longer one.
    static QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("input.txt"));
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), bytes.size()) != bytes.size()) return 0;
    // Closing flushes the buffered bytes before the readers open the file by name.
    file.close();
    QString error;
    const std::optional<QString> text = ReadTextFile(fileName, &error);
    // Invalid UTF-7 is the one accepted reason for giving no text.
    if (!text && !error.contains(u"Invalid UTF7")) __builtin_trap();
    if (DetectEncoding(fileName, &error) != DetectEncodingOfBytes(bytes, bytes.size())) __builtin_trap();
    return 0;
}
