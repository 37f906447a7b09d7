#include "tags/more_formats.h"

#include "tags/flac_tag.h"
#include "tags/ogg_codecs.h"

namespace MoreFormats {

QStringList Extensions() { return {QStringLiteral(".flac"), QStringLiteral(".opus"), QStringLiteral(".oga")}; }

bool ReadValues(const QString& lowerExtension, QIODevice& device, ReaderValues& values) {
    if (lowerExtension == u".flac") return FlacTag::ReadValues(device, values);
    if (lowerExtension == u".opus" || lowerExtension == u".oga") return OggCodecs::ReadValues(device, values);
    return false;
}

}  // namespace MoreFormats
