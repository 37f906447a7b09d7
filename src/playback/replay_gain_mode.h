#pragma once

// Which ReplayGain tags even out the loudness: none, each song's own, or
// its album's.
enum class ReplayGainMode { Off, Track, Album };

// What an engine evens the loudness out with, in decibels.
struct ReplayGainSettings {
    ReplayGainMode mode = ReplayGainMode::Off;
    double preAmp = 0.0;        // added to every song's gain
    double fallbackGain = 0.0;  // the gain of a song without gain tags

    friend bool operator==(const ReplayGainSettings&, const ReplayGainSettings&) = default;
};

// The range of both values that the settings and the dialog allow.
inline constexpr double ReplayGainLimit = 20.0;
