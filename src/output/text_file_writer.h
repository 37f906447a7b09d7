#pragma once

#include "output/save_file.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

class OutputSettings;

// Writes `text` unchanged (no line breaks added) in the settings' output
// encoding, replacing the file; a name ending in .BMP, .GIF, .JPG or .JPEG (any
// case) gets a picture of the text instead, drawn in the settings' font and
// colours. The file is replaced only when everything was written; otherwise
// the old file stays and `error` names the file and the reason.
bool WriteTextFile(const QString& fileName, const QString& text, const OutputSettings& settings, QString* error);

// The same file written from a text that comes in pieces, each encoded and
// written when it comes, so the text is never held whole (no picture: that
// needs the whole text). Pieces must not split a character; the encodings'
// runs end with every line, so pieces of whole lines give the same bytes as
// the whole text.
class TextFileStream {
public:
    TextFileStream(const QString& fileName, const OutputSettings& settings);
    // Each step returns false with `error` set, as WriteTextFile does.
    bool Open(QString* error);
    bool Write(QStringView piece, QString* error);
    bool Commit(QString* error);

private:
    AtomicSaveFile file_;
    const int encoding_;
    QByteArray bytes_;  // reused for every piece
};
