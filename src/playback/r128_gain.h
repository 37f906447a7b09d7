#pragma once

using GstPad = struct _GstPad;
using GstTagList = struct _GstTagList;

// Opus files carry their loudness as the comments R128_TRACK_GAIN and
// R128_ALBUM_GAIN (Q7.8 decibels towards -23 LUFS), which GStreamer passes
// on only as extended comments, so rgvolume never sees them.

// A copy of `tags` with the ReplayGain track and album gains that its R128
// comments give (the gain + 5 dB, as ReplayGain aims 5 dB louder), where
// the list has no such gain of its own; null when there is nothing to add.
GstTagList* WithR128Gains(const GstTagList* tags);

// Rewrites the tag events that pass `pad` downstream as WithR128Gains says.
void ConvertR128Tags(GstPad* pad);
