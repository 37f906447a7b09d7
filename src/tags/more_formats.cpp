#include "tags/more_formats.h"

namespace MoreFormats {

QStringList Extensions() { return {}; }

bool ReadValues(const QString& lowerExtension, QIODevice& device, ReaderValues& values) {
    Q_UNUSED(lowerExtension);
    Q_UNUSED(device);
    Q_UNUSED(values);
    return false;
}

}  // namespace MoreFormats
