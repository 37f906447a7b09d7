/*
 * Passes on a rebuild request only while the window shows.
 */
#include "playback/recent_songs.h"

void RecentSongs::RebuildIfVisible() {
    if (RecentVisible) Q_EMIT RebuildWanted();
}
