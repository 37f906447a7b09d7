#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

// File names as the system holds them: bytes, mostly UTF-8. A byte that is
// not part of valid UTF-8 becomes the lone surrogate U+DC80..U+DCFF (0xDC00 +
// the byte) when a name is read, and that byte again when the name is given
// back, so a Latin-1 name still names its file ("surrogate escape").
// QFile::encodeName/decodeName would turn such a byte into U+FFFD for good.
namespace FileNameBytes {

QString Decode(QByteArrayView bytes);
// Encode(Decode(b)) == b for any bytes without NUL. A lone surrogate
// outside U+DC80..U+DCFF, which no decoded name holds, is written as its
// three-byte form. A name holding U+0000 names no file: it gives no bytes,
// which the system refuses, rather than a cut name that may name another.
QByteArray Encode(QStringView name);
// The program's arguments, argv[0] included; QCoreApplication::arguments()
// would decode them lossily.
QStringList DecodeArguments(int argc, const char* const* argv);

}  // namespace FileNameBytes
