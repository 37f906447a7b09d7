#pragma once

#include "playback/audio_engine.h"
#include "playback/replay_gain_mode.h"

#include <QObject>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

using GstElement = struct _GstElement;
using GstBus = struct _GstBus;
using GstMessage = struct _GstMessage;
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
    // stream, an error, a new length or the start of a joined file: loops,
    // or tells the owner (which may destroy this engine, so nothing is
    // touched after that).
    void HandleEvents();
    // On a streaming thread: joins the owner's next file on, if it names one.
    void JoinNextFile();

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
    // Brings the pipeline to the null state, again if a first try ends short
    // of it; false when it is not there within StateWaitLimit.
    bool StopInFull();
    [[noreturn]] void ThrowPipelineError();
    // The URI of the file whose decoding an error came from; empty for
    // errors of the output.
    static QByteArray SourceUriOf(GstMessage* error);
    // Drops the joined file and opens the file playing anew at `position`,
    // in the state it was: after the joined file failed, or to seek once
    // the pipeline has read the file to its end; within a SeekingScope.
    void ReopenAt(int64_t position);
    void Seek(int64_t position);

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
    // The file handed to the pipeline to join on, until it starts or fails;
    // set on a streaming thread.
    std::mutex joinLock_;
    QString joinedFile_;
    // The next file is asked for only once the engine played (or goes):
    // the pipeline counts the streams of the group it sets up next, which
    // would confuse Create, and a file that fails to open would fail the
    // first Play.
    std::condition_variable joinAllowed_;
    bool played_ = false;
    bool closing_ = false;
    bool seeking_ = false;
    class SeekingScope;
    // The next stream start is the opened file's own, not a joined one's.
    bool ownStartDue_ = true;
    // The joined file that failed last, whose further errors are dropped.
    QByteArray failedJoinUri_;
    // The position the pipeline told last.
    int64_t lastPosition_ = 0;
};
