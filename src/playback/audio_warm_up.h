#pragma once

#include <future>

// The first song of a run would wait for GStreamer to start: reading its
// plugin registry, loading the player, the decoders and the sound output.
// This does that on a worker from the program's start, so the first
// song starts as fast as the later ones. GStreamer keeps what it loaded.
class AudioWarmUp {
public:
    AudioWarmUp();
    // Waits for the worker.
    ~AudioWarmUp();
    AudioWarmUp(const AudioWarmUp&) = delete;
    AudioWarmUp& operator=(const AudioWarmUp&) = delete;

private:
    std::future<void> done_;
};
