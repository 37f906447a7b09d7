#pragma once

#include "library/song_store.h"
#include "library/song_store_events.h"
#include "playback/playback_control.h"
#include "playback/recent_songs.h"
#include "playback/scripted_engine.h"
#include "support/temp_tree.h"

#include <functional>

// Playback control over scripted engines, with its store, its history and a
// view that records; the rows play in order, random order as randomRow picks.
struct ScriptedPlayback {
    ScriptedPlayback() : control(store, recent, script.Factory(), [this](int count) { return randomRow(count); }) {
        store.SetView(&view);
        control.SetView(&view);
        control.zufall = false;
    }

    TempTree tree;
    EngineScript script;
    RecordingView view;
    SongStoreEvents events;
    SongStore store{&events};
    RecentSongs recent;
    std::function<int(int count)> randomRow = &PlaybackControl::GlobalRandomRow;
    PlaybackControl control;
};
