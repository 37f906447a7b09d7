#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// Text rules shared by the tag readers.
namespace TagText {

// Without the characters of code 32 or below at both ends (blanks, NUL
// padding, control characters); such characters inside stay.
QString TrimLow(const QString& text);
QByteArray TrimLow(const QByteArray& bytes);

// The tags' UTF-8 as the program has always decoded it: one, two or three
// bytes per character (a lead byte with 0x20 set starts three), values kept
// to 16 bits, so four-byte sequences do not decode. Stops at the first byte
// that breaks these rules; `complete` tells whether the whole input decoded.
// Not the text files' decoder (TextCodecs), which can only fail a whole file: an Ogg comment keeps what came before the break.
QString DecodeUtf8(const char* bytes, qsizetype count, bool* complete);

// An optional sign and decimal digits, nothing else, within 32 bits.
bool ParseDecimal(QStringView text, int32_t* value);

}  // namespace TagText
