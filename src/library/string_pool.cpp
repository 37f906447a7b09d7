/*
 * Equal texts come back as implicit shares of one stored QString.
 */
#include "library/string_pool.h"

QString StringPool::Shared(const QString& text) {
    if (text.isEmpty()) return {};
    const auto found = texts_.constFind(text);
    if (found != texts_.constEnd()) return *found;
    return *texts_.insert(text);
}
