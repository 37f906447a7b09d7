#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// UTF-7 (RFC 2152) as the program writes and reads it.
namespace Utf7 {

// Letters, digits, the rest of RFC 2152 set D, blank, tab, CR, LF and all of
// set O stand for themselves; "+" becomes "+-"; every other unit goes into a
// base64 run that is closed with "-" only when a base64 character or "-"
// follows, and left open at the end of the text.
void AppendEncoded(QByteArray& out, QStringView text);

// False for input that breaks RFC 2152: a byte above 0x7F, non-zero bits left
// over at the end of a run, or "+" followed by neither base64 nor "-".
bool AppendDecoded(QString& text, QByteArrayView bytes);

}  // namespace Utf7
