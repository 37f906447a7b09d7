#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The byte forms of the text encodings (TextEncoding codes), marker apart.
namespace TextCodecs {

// The marker bytes a file of this code starts with (empty for 0 and 64999).
QByteArray Marker(int encoding);
// Appends the text's bytes after the marker.
void AppendEncoded(QByteArray& out, QStringView text, int encoding);

enum class DecodeResult {
    Ok,
    BrokenUtf8,   // the whole text counts as empty
    InvalidUtf7,  // refused
};

// The bytes of the sequence that `lead` starts in the program's own UTF-8:
// one below 0x80, three for a lead with bit 5 set, two for any other. The
// decoder and the cutting of a playlist into parts at line ends both count
// by it, so a part never starts inside a sequence.
constexpr int Utf8SequenceLength(unsigned char lead) { return lead < 0x80 ? 1 : (lead & 0x20) ? 3 : 2; }

// Decodes bytes that follow the marker and appends them to `text`. A result
// other than Ok may leave part of the bytes appended.
DecodeResult AppendDecoded(QString& text, QByteArrayView body, int encoding);

}  // namespace TextCodecs
