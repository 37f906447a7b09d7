#pragma once

#include "playback/replay_gain_mode.h"

#include <QString>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <memory>

class EcbAudioPlayError;

// Capability bits of an engine.
inline constexpr uint32_t CanSeekAbsolute = 0x01;
inline constexpr uint32_t CanGetDuration = 0x20;
// SetPosition flags.
inline constexpr int AbsolutePositioning = 1;
// Time values count units of 100 ns.
inline constexpr int64_t UnitsPerSecond = 10'000'000;
// The time format whose units are 100 ns.
inline const QUuid TimeFormatMediaTime{0x7B785574, 0x8C82, 0x11CF, 0xBC, 0x0C, 0x00, 0xAA, 0x00, 0xAC, 0x74, 0xF6};

// What playback control needs of the engine that plays one file; the real
// one is TcbAudioPlay, tests script their own.
class AudioEngine {
public:
    virtual ~AudioEngine() = default;
    // Both return once the pipeline reports the state.
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual int64_t GetPosition() = 0;
    virtual void SetPosition(int64_t position, int flags) = 0;
    virtual QUuid GetTimeFormat() = 0;
    // 0 when the length is unknown.
    virtual int64_t Duration() const = 0;
    virtual uint32_t Capabilities() const = 0;
    // At the end of the stream start again instead of telling the owner.
    virtual void SetLoop(bool loop) = 0;
    // The volume of the window's slider, 0 to 1 on a cubic scale (as the
    // ear hears it), and whether the output is muted.
    virtual void SetOutputVolume(double level, bool muted) = 0;
};

// Where an engine reports, on the GUI thread. Either call may destroy the
// engine that makes it.
class AudioEngineOwner {
public:
    virtual ~AudioEngineOwner() = default;
    virtual void EndOfStream() = 0;
    // The length became known, or changed, after the start: GStreamer
    // estimates it for MP3 files without a header while they play.
    virtual void DurationChanged() = 0;
    // The stream broke while playing (a decoding error, a lost device).
    virtual void StreamFailed(const EcbAudioPlayError& error) = 0;

    // Gapless playback. Asked on a streaming thread shortly before the
    // stream ends, so it must not touch anything but what it locks: the
    // resolved path of the file to join on without a gap, or empty for
    // none (the stream then ends as usual).
    virtual QString NextFile() const = 0;
    // The file NextFile named began to play in the same engine.
    virtual void NextFileStarted(const QString& file) = 0;
    // It could not be played; the song before goes on to its end.
    virtual void NextFileFailed(const QString& file, const EcbAudioPlayError& error) = 0;
};

// Opens and prepares one file, or throws EcbAudioPlayError.
using AudioEngineFactory = std::function<std::unique_ptr<AudioEngine>(AudioEngineOwner& owner, int deviceIndex,
                                                                       const ReplayGainSettings& replayGain,
                                                                       const QString& fileName)>;
