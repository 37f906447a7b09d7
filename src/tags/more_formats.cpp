/*
 * Routes a file to the reader for its container by extension alone; that reader then judges the
 * content. The extensions listed and those dispatched must stay the same set, as must the entries
 * marked true in the picture table of front_picture.cpp.
 */
#include "tags/more_formats.h"

#include "tags/aiff_tag.h"
#include "tags/flac_tag.h"
#include "tags/mp4_tag.h"
#include "tags/ogg_codecs.h"
#include "tags/wav_tag.h"

namespace MoreFormats {

QStringList Extensions() {
    return {QStringLiteral(".flac"), QStringLiteral(".opus"), QStringLiteral(".oga"), QStringLiteral(".m4a"), QStringLiteral(".m4b"),
            QStringLiteral(".mp4"),  QStringLiteral(".wav"),  QStringLiteral(".aif"), QStringLiteral(".aiff")};
}

// Comparison is exact, so the caller lowers the extension first. An unlisted one returns false
// with values untouched.
bool ReadValues(const QString& lowerExtension, QIODevice& device, ReaderValues& values) {
    if (lowerExtension == u".flac") return FlacTag::ReadValues(device, values);
    if (lowerExtension == u".opus" || lowerExtension == u".oga") return OggCodecs::ReadValues(device, values);
    if (lowerExtension == u".m4a" || lowerExtension == u".m4b" || lowerExtension == u".mp4") return ReadMp4Values(device, values);
    if (lowerExtension == u".wav") return ReadWavValues(device, values);
    if (lowerExtension == u".aif" || lowerExtension == u".aiff") return ReadAiffValues(device, values);
    return false;
}

}  // namespace MoreFormats
