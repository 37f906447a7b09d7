/*
 * Turns text into a file: a picture name goes whole to WritePicture, other text passes through a
 * TextFileStream. Its calls must come in the order Open, Write, Commit; Open already writes the
 * encoding's marker.
 */
#include "output/text_file_writer.h"

#include "output/output_settings.h"
#include "output/picture_output.h"
#include "text/text_codecs.h"

bool WriteTextFile(const QString& fileName, const QString& text, const OutputSettings& settings, QString* error) {
    if (IsPictureFileName(fileName)) return WritePicture(fileName, text, settings, error);
    TextFileStream file(fileName, settings);
    return file.Open(error) && file.Write(text, error) && file.Commit(error);
}

TextFileStream::TextFileStream(const QString& fileName, const OutputSettings& settings)
    : file_(fileName), encoding_(settings.OutputEncoding) {}

bool TextFileStream::Open(QString* error) { return file_.Open(error) && file_.Write(TextCodecs::Marker(encoding_), error); }

bool TextFileStream::Write(QStringView piece, QString* error) {
    // AppendEncoded adds to the buffer, so without this the earlier pieces would be written again.
    bytes_.resize(0);
    TextCodecs::AppendEncoded(bytes_, piece, encoding_);
    return file_.Write(bytes_, error);
}

bool TextFileStream::Commit(QString* error) { return file_.Commit(error); }
