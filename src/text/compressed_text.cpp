#include "text/compressed_text.h"

#include <utility>

namespace {

// The fastest level: a million export lines in about 0.2 s; higher levels
// take two to four times as long for a fifth less.
constexpr int Level = 1;

}  // namespace

std::optional<CompressedText> CompressedText::Of(QStringView text) {
    QByteArray bytes = qCompress(reinterpret_cast<const uchar*>(text.utf16()), text.size() * qsizetype(sizeof(char16_t)), Level);
    if (bytes.isEmpty()) return std::nullopt;
    // Made in room for the text as it was.
    bytes.squeeze();
    return CompressedText(std::move(bytes));
}

QString CompressedText::Text() const {
    const QByteArray units = qUncompress(bytes_);
    return QString(reinterpret_cast<const QChar*>(units.constData()), units.size() / qsizetype(sizeof(char16_t)));
}
