#pragma once

#include "playback/audio_engine.h"
#include "playback/replay_gain_mode.h"

#include <QObject>

#include <chrono>
#include <memory>

using GstElement = struct _GstElement;
using GstBus = struct _GstBus;
struct BusMailbox;

// Plays one audio file through a GStreamer playbin. The output is the
// device of DeviceIndex in AudioDevices(), or the pipeline that the
// environment variable TUNEBARROW_AUDIO_SINK describes (for example
// "fakesink sync=true"). Video is decoded into a fake sink and never shown.
class TcbAudioPlay final : public AudioEngine {
public:
    // Opens the file and prepares it, stopped at its start; throws
    // EcbAudioPlayError on any failure and leaves nothing behind. The
    // ReplayGain mode holds for the engine's whole life.
    static std::unique_ptr<TcbAudioPlay> Create(AudioEngineOwner& owner, int deviceIndex, const QString& fileName,
                                                const ReplayGainSettings& replayGain = {});
    ~TcbAudioPlay() override;
    TcbAudioPlay(const TcbAudioPlay&) = delete;
    TcbAudioPlay& operator=(const TcbAudioPlay&) = delete;

    void Play() override;
    void Pause() override;
    int64_t GetPosition() override;
    void SetPosition(int64_t position, int flags) override;
    QUuid GetTimeFormat() override { return TimeFormatMediaTime; }
    int64_t Duration() const override { return duration_; }
    uint32_t Capabilities() const override { return capabilities_; }
    void SetLoop(bool loop) override { loop_ = loop; }
    void SetOutputVolume(double level, bool muted) override;

    // 0 after Create, 1 paused, 2 running.
    int32_t State() const { return state_; }
    const QString& FileName() const { return fileName_; }
    int DeviceIndex() const { return deviceIndex_; }
    // The playbin, for looking at the elements it holds.
    GstElement* Pipeline() const { return pipeline_; }
    // Hundredths of a decibel, -10000 (silent) to 0 (full).
    int32_t GetVolume();
    void SetVolume(int32_t volume);
    // -10000 (left) to 10000 (right).
    int32_t GetBalance();

    // Runs on the GUI thread when the pipeline reported the end of the
    // stream, an error or a new length: loops, or tells the owner (which may
    // destroy this engine, so nothing is touched after that).
    void HandleEvents();

    // Longest wait for the pipeline to reach a state before Create, Play or
    // Pause give up with an error. A window must not freeze on a file that
    // never gets ready (a stalled network share, a sink that never prerolls).
    static std::chrono::milliseconds StateWaitLimit;

private:
    TcbAudioPlay(AudioEngineOwner& owner, int deviceIndex, const QString& fileName, const ReplayGainSettings& replayGain);
    void Prepare();
    GstElement* MakeAudioSink();
    // rgvolume ! rglimiter ! audioconvert for playbin's audio filter, with
    // R128 comments turned into gains on the way in; null when ReplayGain
    // is off or its plugin is not installed.
    GstElement* MakeReplayGainFilter() const;
    // Takes the length when the pipeline knows it.
    bool ReadDuration();
    void ChangeState(int state);
    void WaitForState(int state);
    [[noreturn]] void ThrowPipelineError();

    AudioEngineOwner& owner_;
    QString fileName_;
    int deviceIndex_;
    ReplayGainSettings replayGain_;
    int64_t duration_ = 0;
    uint32_t capabilities_ = 0;
    int32_t state_ = 0;
    bool loop_ = false;
    // The queued calls of the pipeline land here, so they die with the engine.
    std::unique_ptr<QObject> listener_;
    std::shared_ptr<BusMailbox> mailbox_;
    GstElement* pipeline_ = nullptr;
    GstElement* audioSink_ = nullptr;
    GstBus* bus_ = nullptr;
};
