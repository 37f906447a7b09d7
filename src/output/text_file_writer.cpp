#include "output/text_file_writer.h"

#include "output/output_settings.h"
#include "output/picture_output.h"
#include "output/save_file.h"
#include "text/text_codecs.h"

bool WriteTextFile(const QString& fileName, const QString& text, const OutputSettings& settings, QString* error) {
    if (IsPictureFileName(fileName)) return WritePicture(fileName, text, settings, error);
    QByteArray bytes = TextCodecs::Marker(settings.OutputEncoding);
    TextCodecs::AppendEncoded(bytes, text, settings.OutputEncoding);
    return SaveFileAtomically(fileName, bytes, error);
}
