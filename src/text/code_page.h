#pragma once

#include <QByteArray>
#include <QString>

// The 8-bit code page the program uses at its edges (ID3 encoding 0, the ANSI
// text encoding, settings files): Windows-1252.
namespace CodePage {

QString ToUnicode(const char* bytes, qsizetype count);
// The same behind what `text` holds, with no text in between: a large one is
// not held twice.
void AppendUnicode(QString& text, const char* bytes, qsizetype count);
inline QString ToUnicode(const QByteArray& bytes) { return ToUnicode(bytes.constData(), bytes.size()); }

// Characters the code page lacks become '?'.
QByteArray FromUnicode(QStringView text);
char16_t UnicodeOf(unsigned char byte);
// The byte of a character, or '?' when the code page lacks it.
char ByteOf(char16_t unit);

}  // namespace CodePage
