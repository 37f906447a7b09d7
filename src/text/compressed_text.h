#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

// A long text held compressed while nobody reads it: a million lines of an
// export take 56 MB as UTF-16 and about 8 MB so. Its UTF-16 units are kept
// as they are, so every text, unpaired surrogates and all, comes back
// exactly as it went in.
class CompressedText {
public:
    // Nullopt when the text cannot be compressed (no memory, too long for
    // the format); the text must then be kept as it is.
    static std::optional<CompressedText> Of(QStringView text);

    QString Text() const;
    qsizetype CompressedBytes() const { return bytes_.size(); }

private:
    explicit CompressedText(QByteArray bytes) : bytes_(std::move(bytes)) {}

    QByteArray bytes_;
};
