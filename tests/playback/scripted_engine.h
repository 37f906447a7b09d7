#pragma once

#include "library/song_store_view.h"
#include "playback/audio_engine.h"
#include "playback/audio_play_error.h"
#include "playback/playback_view.h"

#include <QSet>
#include <QStringList>

#include <map>
#include <memory>

// A stand-in for the GStreamer engine: files it was told to refuse fail in
// Create, everything else "plays" at a position the test sets.
struct ScriptedFile {
    int64_t duration = 3 * UnitsPerSecond;
    uint32_t capabilities = CanSeekAbsolute | CanGetDuration;
    QUuid timeFormat = TimeFormatMediaTime;
};

class ScriptedEngine;

struct EngineScript {
    std::map<QString, QString> refused;  // file -> message of the error
    std::map<QString, ScriptedFile> files;
    QStringList created;                 // every file an engine was created for
    QList<ReplayGainSettings> replayGains;  // the ReplayGain settings of each of them
    ScriptedEngine* live = nullptr;      // the engine that exists, if any
    int engineCount = 0;

    AudioEngineFactory Factory();
};

class ScriptedEngine : public AudioEngine {
public:
    ScriptedEngine(EngineScript& script, AudioEngineOwner& owner, const QString& file, ScriptedFile setup)
        : script_(script), owner_(owner), file_(file), setup_(setup) {
        script_.live = this;
        ++script_.engineCount;
    }
    ~ScriptedEngine() override {
        if (script_.live == this) script_.live = nullptr;
        --script_.engineCount;
    }

    void Play() override { state = 2; }
    void Pause() override { state = 1; }
    int64_t GetPosition() override { return position; }
    void SetPosition(int64_t value, int flags) override {
        seeks.push_back(value);
        if (flags == AbsolutePositioning) position = value;
    }
    QUuid GetTimeFormat() override { return setup_.timeFormat; }
    int64_t Duration() const override { return setup_.duration; }
    uint32_t Capabilities() const override { return setup_.capabilities; }
    void SetLoop(bool value) override { loop = value; }
    void SetOutputVolume(double level, bool muted) override {
        volume = level;
        this->muted = muted;
    }

    // What the real engine does at the end of the stream.
    void FinishStream() {
        if (loop) {
            Pause();
            SetPosition(0, AbsolutePositioning);
            Play();
            ++restarts;
            return;
        }
        owner_.EndOfStream();
    }
    // What the real engine does near the end with gapless playback: joins
    // the owner's next file on, or fails to, or ends as usual.
    void JoinNext(const QString& failure = {}) {
        const QString next = owner_.NextFile();
        if (next.isEmpty()) {
            FinishStream();
        } else if (!failure.isEmpty()) {
            owner_.NextFileFailed(next, EcbAudioPlayError(failure, 42));
        } else {
            StartJoined(next);
        }
    }
    // The engine took `file` earlier and now it starts.
    void StartJoined(const QString& file) {
        file_ = file;
        owner_.NextFileStarted(file);
    }
    // What the real engine does when it learns the length while playing.
    void ChangeDuration(int64_t duration) {
        setup_.duration = duration;
        owner_.DurationChanged();
    }

    const QString& File() const { return file_; }
    int state = 0;
    int64_t position = 0;
    bool loop = false;
    int restarts = 0;
    double volume = -1;
    bool muted = false;
    std::vector<int64_t> seeks;

private:
    EngineScript& script_;
    AudioEngineOwner& owner_;
    QString file_;
    ScriptedFile setup_;
};

inline AudioEngineFactory EngineScript::Factory() {
    return [this](AudioEngineOwner& owner, int, const ReplayGainSettings& replayGain, const QString& file) -> std::unique_ptr<AudioEngine> {
        created.append(file);
        replayGains.append(replayGain);
        if (const auto refusal = refused.find(file); refusal != refused.end()) {
            throw EcbAudioPlayError(refusal->second, 42);
        }
        const auto setup = files.find(file);
        return std::make_unique<ScriptedEngine>(*this, owner, file, setup == files.end() ? ScriptedFile{} : setup->second);
    };
}

// Records what playback and the store show.
class RecordingView : public PlaybackView, public SongStoreView {
public:
    void SetRowCount(int) override {}
    void SetStatusText(const QString& text) override { status = text; }
    void SetBusy(bool) override {}

    void ShowPlaying(bool value) override { button = value ? QStringLiteral("X") : QStringLiteral(">"); }
    void SetTimerActive(bool active) override { timer = active; }
    void ShowDurationText(const QString& text) override { duration = text; }
    void ShowPositionText(const QString& text) override { position = text; }
    void SetBarPosition(int value) override { bar = value; }
    void AppendLogLine(const QString& line) override { log.append(line); }
    void SetSongHint(const QString& path) override { hint = path; }
    QString StatusText() const override { return status; }
    void ShowWindowTitle(const QString& text) override { title = text; }
    void ShowVolume(int value, bool muted) override { volume = muted ? -value : value; }

    QString button = QStringLiteral(">");
    bool timer = false;
    QString duration;
    QString position;
    int bar = -1;
    QStringList log;
    QString hint;
    QString status;
    QString title;
    int volume = 100;  // negative while muted
};
