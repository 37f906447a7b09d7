#pragma once

#include "library/song_store.h"
#include "playback/playback_control.h"
#include "playback/recent_songs.h"
#include "playback/scripted_engine.h"
#include "support/temp_tree.h"

// Playback control over scripted engines, with its store, its history and a
// view that records; the rows play in order.
struct ScriptedPlayback {
    ScriptedPlayback() : control(store, recent, script.Factory()) {
        store.SetView(&view);
        control.SetView(&view);
        control.zufall = false;
    }

    TempTree tree;
    EngineScript script;
    RecordingView view;
    SongStore store;
    RecentSongs recent;
    PlaybackControl control;
};
