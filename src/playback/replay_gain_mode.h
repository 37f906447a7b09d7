#pragma once

// Which ReplayGain tags even out the loudness: none, each song's own, or
// its album's.
enum class ReplayGainMode { Off, Track, Album };
