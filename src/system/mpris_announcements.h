#pragma once

#include <QVariantMap>

// Which of the player's properties listeners have not been told yet: a
// change that ends where it began (pause and play in one step) is no news.
class MprisAnnouncements {
public:
    // The entries of `now` that differ from the last call (all of them at
    // the first), remembered as told.
    QVariantMap Changes(const QVariantMap& now);

private:
    QVariantMap told_;
};
