/*
 * Compares a property map with the values last told and stores the differences, so the same map
 * given twice yields nothing the second time.
 */
#include "system/mpris_announcements.h"

QVariantMap MprisAnnouncements::Changes(const QVariantMap& now) {
    QVariantMap changes;
    for (auto property = now.cbegin(); property != now.cend(); ++property) {
        const auto told = told_.constFind(property.key());
        if (told == told_.cend() || *told != property.value()) changes.insert(property.key(), property.value());
    }
    // Merges rather than replaces: a key absent from `now` keeps its told value.
    told_.insert(changes);
    return changes;
}
