#pragma once

#include <QByteArray>

// Appends one code point (a lone surrogate too) as its UTF-8 sequence of one
// to four bytes.
void AppendCodePointUtf8(QByteArray& out, char32_t codePoint);
