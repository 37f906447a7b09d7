#pragma once

#include "library/song_store.h"
#include "playback/playback_control.h"
#include "playback/recent_songs.h"
#include "playback/scripted_engine.h"
#include "support/temp_tree.h"

// A store and playback over the scripted engine, with a folder for the
// song files: what the windows over playback need, without GStreamer.
struct ScriptedPlayback {
    ScriptedPlayback() {
        store.SetView(&view);
        playback.SetView(&view);
    }
    ~ScriptedPlayback() { playback.ClosePlayer(); }
    ScriptedPlayback(const ScriptedPlayback&) = delete;
    ScriptedPlayback& operator=(const ScriptedPlayback&) = delete;

    TempTree files;
    EngineScript script;
    RecordingView view;
    SongStore store;
    RecentSongs recent;
    PlaybackControl playback{store, recent, script.Factory()};
};
