#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// The encodings of the program's text files, by their integer codes.
namespace TextEncoding {

inline constexpr int Ansi = 0;          // Windows-1252, no marker
inline constexpr int Utf7 = 65000;      // "+/v8-", then UTF-7
inline constexpr int Utf7Ansi = 64999;  // UTF-7 without marker
inline constexpr int Utf8 = 65001;      // EF BB BF, then UTF-8
inline constexpr int Utf16LE = 1200;    // FF FE, then UTF-16 low byte first
inline constexpr int Utf16BE = 1201;    // FE FF, then UTF-16 high byte first
inline constexpr int Utf32LE = 65005;   // FF FE 00 00, then 32-bit values low byte first
inline constexpr int Utf32BE = 65006;   // 00 00 FE FF, then 32-bit values high byte first

}  // namespace TextEncoding

// The whole file's text, decoded by the encoding its first bytes show.
// Nothing when the file is not a regular one, is too large to be held, cannot
// be read or its UTF-7 is broken ("Invalid UTF7"); `error` then names the
// file and the reason.
std::optional<QString> ReadTextFile(const QString& fileName, QString* error);

// The code the file's first bytes show (never 64999); nothing when the file
// cannot be opened or is not a regular one.
std::optional<int> DetectEncoding(const QString& fileName, QString* error);

// The same decisions on bytes in memory, for callers that hold them already.
// `head` is the start of the file (at least four bytes when it has them) and
// `fileSize` its whole size.
int DetectEncodingOfBytes(QByteArrayView head, qint64 fileSize);
// Length of the marker that ReadTextFile skips for a detected code.
int MarkerLength(int encoding);
