#include "playback/audio_play.h"

#include "playback/audio_devices.h"
#include "playback/audio_play_error.h"
#include "playback/r128_gain.h"
#include "text/file_uri.h"
#include "text/path_names.h"

#include <gst/audio/streamvolume.h>
#include <gst/gst.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>

// Shared between the engine and the pipeline's streaming threads, which
// post into it; the engine empties it before it goes away.
struct BusMailbox {
    // Held while a call is being queued, so the destructor cannot retire the listener in the
    // middle of it.
    std::mutex lock;
    QObject* listener = nullptr;
    TcbAudioPlay* engine = nullptr;
};

std::chrono::milliseconds TcbAudioPlay::StateWaitLimit{5000};

namespace {

constexpr int64_t NanosecondsPerUnit = 100;

constexpr auto HandledMessages =
    static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR | GST_MESSAGE_DURATION_CHANGED | GST_MESSAGE_STREAM_START);

// Runs on whichever thread posts a message. The messages HandleEvents acts
// on stay on the bus and wake it on the GUI thread; everything else is of no
// interest and is dropped.
GstBusSyncReply OnBusMessage(GstBus*, GstMessage* message, gpointer data) {
    if ((GST_MESSAGE_TYPE(message) & HandledMessages) == 0) return GST_BUS_DROP;
    BusMailbox& mailbox = **static_cast<std::shared_ptr<BusMailbox>*>(data);
    const std::lock_guard guard(mailbox.lock);
    if (mailbox.listener) {
        TcbAudioPlay* engine = mailbox.engine;
        // Queued because HandleEvents may change the pipeline's state, which must not be done from
        // a streaming thread. After several messages the first call may empty the bus; the later
        // ones then find nothing.
        QMetaObject::invokeMethod(mailbox.listener, [engine] { engine->HandleEvents(); }, Qt::QueuedConnection);
    }
    // The message stays on the bus, so a state change waiting on the GUI thread can fetch its
    // error through ThrowPipelineError before the queued call runs.
    return GST_BUS_PASS;
}

void ReleaseMailbox(gpointer data) { delete static_cast<std::shared_ptr<BusMailbox>*>(data); }

// playbin asks for the next URI on a streaming thread while the engine is
// alive: the destructor stops the pipeline, which ends those threads, first.
void OnAboutToFinish(GstElement*, gpointer engine) { static_cast<TcbAudioPlay*>(engine)->JoinNextFile(); }

QByteArray UriOf(const QString& fileName) { return FileUri::Of(PathNames::MakeAbsolute(fileName)); }

EcbAudioPlayError CoreFailure(GstCoreError code, const QString& text = {}) {
    gchar* generic = gst_error_get_message(GST_CORE_ERROR, code);
    const QString message = text.isEmpty() ? QString::fromUtf8(generic) : text;
    g_free(generic);
    return EcbAudioPlayError::FrameworkFailure(EcbAudioPlayError::StatusCodeOf(GST_CORE_ERROR, code), message);
}

EcbAudioPlayError ErrorOfMessage(GstMessage* message) {
    GError* error = nullptr;
    gst_message_parse_error(message, &error, nullptr);
    EcbAudioPlayError result = EcbAudioPlayError::FromGError(error);
    g_clear_error(&error);
    return result;
}

}  // namespace

std::unique_ptr<TcbAudioPlay> TcbAudioPlay::Create(AudioEngineOwner& owner, int deviceIndex, const QString& fileName,
                                                   const ReplayGainSettings& replayGain) {
    std::unique_ptr<TcbAudioPlay> engine(new TcbAudioPlay(owner, deviceIndex, fileName, replayGain));
    engine->Prepare();
    return engine;
}

TcbAudioPlay::TcbAudioPlay(AudioEngineOwner& owner, int deviceIndex, const QString& fileName,
                           const ReplayGainSettings& replayGain)
    : owner_(owner),
      fileName_(fileName),
      deviceIndex_(deviceIndex),
      replayGain_(replayGain),
      listener_(std::make_unique<QObject>()),
      mailbox_(std::make_shared<BusMailbox>()) {
    mailbox_->listener = listener_.get();
    mailbox_->engine = this;
}

TcbAudioPlay::~TcbAudioPlay() {
    {
        const std::lock_guard guard(mailbox_->lock);
        mailbox_->listener = nullptr;
    }
    {
        const std::lock_guard guard(joinLock_);
        closing_ = true;
    }
    joinAllowed_.notify_all();
    if (pipeline_) {
        StopInFull();
        gst_bus_set_sync_handler(bus_, nullptr, nullptr, nullptr);
        gst_object_unref(bus_);
        gst_object_unref(pipeline_);
    }
    if (audioSink_) gst_object_unref(audioSink_);
}

void TcbAudioPlay::Prepare() {
    static const bool initialised = gst_init_check(nullptr, nullptr, nullptr);
    pipeline_ = initialised ? gst_element_factory_make("playbin", nullptr) : nullptr;
    if (!pipeline_) throw CoreFailure(GST_CORE_ERROR_MISSING_PLUGIN, QStringLiteral("GStreamer's playbin is not installed."));
    gst_object_ref_sink(pipeline_);
    bus_ = gst_element_get_bus(pipeline_);
    gst_bus_set_sync_handler(bus_, OnBusMessage, new std::shared_ptr<BusMailbox>(mailbox_), ReleaseMailbox);

    // From the name's own bytes, so a name that is not UTF-8 plays too.
    g_object_set(pipeline_, "uri", UriOf(fileName_).constData(), nullptr);
    g_signal_connect(pipeline_, "about-to-finish", G_CALLBACK(OnAboutToFinish), this);

    audioSink_ = MakeAudioSink();
    g_object_set(pipeline_, "audio-sink", audioSink_, nullptr);
    if (GstElement* filter = MakeReplayGainFilter()) g_object_set(pipeline_, "audio-filter", filter, nullptr);
    GstElement* videoSink = gst_element_factory_make("fakesink", nullptr);
    if (videoSink) {
        g_object_set(videoSink, "sync", TRUE, nullptr);
        g_object_set(pipeline_, "video-sink", videoSink, nullptr);
    }

    ChangeState(GST_STATE_PAUSED);

    gint audioStreams = 0;
    g_object_get(pipeline_, "n-audio", &audioStreams, nullptr);
    if (audioStreams == 0) throw EcbAudioPlayError::NoAudioStream();
    GstPad* sinkPad = gst_element_get_static_pad(audioSink_, "sink");
    const bool connected = sinkPad && gst_pad_is_linked(sinkPad);
    if (sinkPad) gst_object_unref(sinkPad);
    if (!connected) throw EcbAudioPlayError::DeviceNotConnected();

    GstQuery* seeking = gst_query_new_seeking(GST_FORMAT_TIME);
    if (gst_element_query(pipeline_, seeking)) {
        gboolean seekable = FALSE;
        gst_query_parse_seeking(seeking, nullptr, &seekable, nullptr, nullptr);
        if (seekable) capabilities_ |= CanSeekAbsolute;
    }
    gst_query_unref(seeking);
    ReadDuration();
}

GstElement* TcbAudioPlay::MakeAudioSink() {
    GstElement* sink = nullptr;
    const QByteArray description = qgetenv("TUNEBARROW_AUDIO_SINK");
    if (!description.isEmpty()) {
        GError* error = nullptr;
        // TRUE gives the bin outer pads for its unlinked ones; Prepare looks for the one named
        // "sink".
        sink = gst_parse_bin_from_description(description.constData(), TRUE, &error);
        if (error) {
            if (sink) gst_object_unref(sink);
            const EcbAudioPlayError failure = EcbAudioPlayError::FromGError(error);
            g_clear_error(&error);
            throw failure;
        }
    } else if (deviceIndex_ > 0 && deviceIndex_ < AudioDevices().size()) {
        // The device list is filled once, so a device unplugged since is still in it and is
        // noticed only here.
        sink = CreateDeviceSink(AudioDevices().at(deviceIndex_));
        if (!sink) throw EcbAudioPlayError::DeviceNotConnected();
    } else {
        sink = gst_element_factory_make("autoaudiosink", nullptr);
        if (!sink) throw CoreFailure(GST_CORE_ERROR_MISSING_PLUGIN, QStringLiteral("GStreamer's autoaudiosink is not installed."));
    }
    // Kept alive by the engine as well as by the pipeline.
    return GST_ELEMENT(gst_object_ref_sink(sink));
}

// rgvolume cuts any gain that would lift a song's peak above the headroom,
// and a song without a peak tag counts as peaking at full scale: with no
// headroom a positive gain without a peak would play at 0 dB. The limiter
// behind it keeps a raised song from clipping, so the whole gain applies.
// Album mode takes the track gain of a song without album gain, and the
// track mode the album gain of one without track gain.
GstElement* TcbAudioPlay::MakeReplayGainFilter() const {
    if (replayGain_.mode == ReplayGainMode::Off) return nullptr;
    GstElement* filter = gst_parse_bin_from_description("rgvolume name=rgvolume ! rglimiter ! audioconvert", TRUE, nullptr);
    if (!filter) return nullptr;
    GstElement* volume = gst_bin_get_by_name(GST_BIN(filter), "rgvolume");
    g_object_set(volume, "album-mode", replayGain_.mode == ReplayGainMode::Album, "pre-amp", replayGain_.preAmp, "fallback-gain",
                 replayGain_.fallbackGain, "headroom", 60.0, nullptr);
    GstPad* input = gst_element_get_static_pad(volume, "sink");
    ConvertR128Tags(input);
    gst_object_unref(input);
    gst_object_unref(volume);
    return filter;
}

void TcbAudioPlay::Play() {
    ChangeState(GST_STATE_PLAYING);
    state_ = 2;
    {
        const std::lock_guard guard(joinLock_);
        played_ = true;
    }
    joinAllowed_.notify_all();
}

void TcbAudioPlay::Pause() {
    ChangeState(GST_STATE_PAUSED);
    state_ = 1;
}

void TcbAudioPlay::ChangeState(int state) {
    if (gst_element_set_state(pipeline_, static_cast<GstState>(state)) == GST_STATE_CHANGE_FAILURE) ThrowPipelineError();
    WaitForState(state);
}

void TcbAudioPlay::WaitForState(int state) {
    const auto deadline = std::chrono::steady_clock::now() + StateWaitLimit;
    for (;;) {
        GstState current = GST_STATE_VOID_PENDING;
        const GstStateChangeReturn answer = gst_element_get_state(pipeline_, &current, nullptr, 10 * GST_MSECOND);
        if (answer == GST_STATE_CHANGE_FAILURE) ThrowPipelineError();
        // The state alone is not enough: after a flushing seek in PAUSED the pipeline still names
        // PAUSED while it prerolls anew, and only the ASYNC answer tells.
        if (current == state && answer != GST_STATE_CHANGE_ASYNC) return;
        // Checked after each wait of up to 10 ms, so the pipeline is asked at least once even with
        // a limit of 0.
        if (std::chrono::steady_clock::now() >= deadline) {
            throw CoreFailure(GST_CORE_ERROR_STATE_CHANGE,
                              QStringLiteral("The pipeline did not reach the %1 state within %2 ms.")
                                  .arg(QString::fromUtf8(gst_element_state_get_name(static_cast<GstState>(state))).toLower())
                                  .arg(StateWaitLimit.count()));
        }
    }
}

// playbin keeps the decoder of a joined file that failed among its children,
// and walking down it brings that decoder up once more, which fails again:
// the first stop can then end short of the null state. Until playbin went
// down in full it has not set its file groups for the next start, so a URI
// set now would go to the failed file's group and that file would open again.
bool TcbAudioPlay::StopInFull() {
    const auto deadline = std::chrono::steady_clock::now() + StateWaitLimit;
    for (;;) {
        if (gst_element_set_state(pipeline_, GST_STATE_NULL) != GST_STATE_CHANGE_FAILURE) {
            GstState current = GST_STATE_VOID_PENDING;
            gst_element_get_state(pipeline_, &current, nullptr, 0);
            if (current == GST_STATE_NULL) return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) return false;
    }
}

void TcbAudioPlay::ThrowPipelineError() {
    // The filtered pop discards messages queued ahead of the error. With no error on the bus, the
    // generic state change failure is thrown.
    if (GstMessage* message = gst_bus_pop_filtered(bus_, GST_MESSAGE_ERROR)) {
        const EcbAudioPlayError failure = ErrorOfMessage(message);
        gst_message_unref(message);
        throw failure;
    }
    throw CoreFailure(GST_CORE_ERROR_STATE_CHANGE);
}

int64_t TcbAudioPlay::GetPosition() {
    gint64 nanoseconds = 0;
    if (!gst_element_query_position(pipeline_, GST_FORMAT_TIME, &nanoseconds)) return 0;
    lastPosition_ = nanoseconds / NanosecondsPerUnit;
    return lastPosition_;
}

// While the pipeline seeks or opens its file anew, nothing is joined on.
class TcbAudioPlay::SeekingScope {
public:
    explicit SeekingScope(TcbAudioPlay& engine) : engine_(engine) {
        {
            const std::lock_guard guard(engine_.joinLock_);
            engine_.seeking_ = true;
        }
        engine_.joinAllowed_.notify_all();
    }
    ~SeekingScope() {
        const std::lock_guard guard(engine_.joinLock_);
        engine_.seeking_ = false;
    }
    SeekingScope(const SeekingScope&) = delete;
    SeekingScope& operator=(const SeekingScope&) = delete;

private:
    TcbAudioPlay& engine_;
};

void TcbAudioPlay::SetPosition(int64_t position, int flags) {
    // Only absolute positioning is known; any other mode leaves the position.
    if ((flags & 3) != AbsolutePositioning) return;
    const SeekingScope seeking(*this);
    bool joining = false;
    {
        const std::lock_guard guard(joinLock_);
        joining = !joinedFile_.isEmpty();
    }
    // The pipeline has read this file to its end and holds the next one:
    // a seek there would skip to the next file's end.
    if (joining) {
        ReopenAt(position);
    } else {
        Seek(position);
    }
}

void TcbAudioPlay::Seek(int64_t position) {
    const auto seekFlags = static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE);
    if (!gst_element_seek_simple(pipeline_, GST_FORMAT_TIME, seekFlags, position * NanosecondsPerUnit)) {
        throw CoreFailure(GST_CORE_ERROR_SEEK);
    }
    // A flushing seek prerolls again; until then the position reads as 0.
    WaitForState(state_ == 2 ? GST_STATE_PLAYING : GST_STATE_PAUSED);
}

int32_t TcbAudioPlay::GetVolume() {
    // Silence is minus infinity decibels, which the clamp turns into -10000.
    const double decibels = gst_stream_volume_get_volume(GST_STREAM_VOLUME(pipeline_), GST_STREAM_VOLUME_FORMAT_DB);
    // A linear volume of 0.5 is about -6.02 dB and gives -602; a gain above 0 dB reads as 0.
    return static_cast<int32_t>(std::clamp(std::round(decibels * 100.0), -10000.0, 0.0));
}

void TcbAudioPlay::SetVolume(int32_t volume) {
    if (volume <= -10000) {
        // Set as a linear zero because -10000 taken as decibels, -100 dB, would still let through
        // a factor of 0.00001.
        gst_stream_volume_set_volume(GST_STREAM_VOLUME(pipeline_), GST_STREAM_VOLUME_FORMAT_LINEAR, 0.0);
    } else {
        gst_stream_volume_set_volume(GST_STREAM_VOLUME(pipeline_), GST_STREAM_VOLUME_FORMAT_DB, std::min(volume, 0) / 100.0);
    }
}

void TcbAudioPlay::SetOutputVolume(double level, bool muted) {
    gst_stream_volume_set_volume(GST_STREAM_VOLUME(pipeline_), GST_STREAM_VOLUME_FORMAT_CUBIC, std::clamp(level, 0.0, 1.0));
    gst_stream_volume_set_mute(GST_STREAM_VOLUME(pipeline_), muted);
}

// The pipeline has no panorama stage, so the output is always centred.
int32_t TcbAudioPlay::GetBalance() { return 0; }

void TcbAudioPlay::JoinNextFile() {
    // Nothing to join (gapless playback is off): the stream ends as usual.
    if (owner_.NextFile().isEmpty()) return;
    std::unique_lock lock(joinLock_);
    // A seek waits for this thread, so it is not kept waiting here.
    joinAllowed_.wait_for(lock, StateWaitLimit, [this] { return played_ || closing_ || seeking_; });
    // A file so short that the pipeline read the one it just took to its
    // end before that started: the owner names the file after it only once
    // it started, so this one ends as usual; so does one read to its end
    // while a seek runs.
    if (!played_ || closing_ || seeking_ || !joinedFile_.isEmpty()) return;
    lock.unlock();
    const QString next = owner_.NextFile();
    if (next.isEmpty()) return;
    lock.lock();
    if (closing_ || seeking_) return;
    // Under the lock, so a seek sees the file handed over or not at all.
    joinedFile_ = next;
    g_object_set(pipeline_, "uri", UriOf(next).constData(), nullptr);
}


QByteArray TcbAudioPlay::SourceUriOf(GstMessage* error) {
    // The decoder bin of each file knows its URI; errors of the output have none.
    for (GstObject* element = GST_MESSAGE_SRC(error); element && !GST_IS_PIPELINE(element); element = GST_OBJECT_PARENT(element)) {
        if (!g_object_class_find_property(G_OBJECT_GET_CLASS(element), "uri")) continue;
        gchar* uri = nullptr;
        g_object_get(element, "uri", &uri, nullptr);
        const QByteArray source(uri);
        g_free(uri);
        return source;
    }
    return {};
}

void TcbAudioPlay::ReopenAt(int64_t position) {
    {
        const std::lock_guard guard(joinLock_);
        joinedFile_.clear();
    }
    const int state = state_;
    // Only a stop in full clears an error the pipeline had.
    if (!StopInFull()) {
        throw CoreFailure(GST_CORE_ERROR_STATE_CHANGE,
                          QStringLiteral("The pipeline did not stop within %1 ms.").arg(StateWaitLimit.count()));
    }
    // The reports of the file dropped are of no interest now.
    while (GstMessage* stale = gst_bus_pop_filtered(bus_, HandledMessages)) gst_message_unref(stale);
    g_object_set(pipeline_, "uri", UriOf(fileName_).constData(), nullptr);
    ownStartDue_ = true;
    ChangeState(GST_STATE_PAUSED);
    state_ = 1;
    Seek(position);
    if (state == 2) Play();
}

void TcbAudioPlay::HandleEvents() {
    for (;;) {
        GstMessage* message = gst_bus_pop_filtered(bus_, HandledMessages);
        if (!message) return;
        const GstMessageType type = GST_MESSAGE_TYPE(message);
        if (type == GST_MESSAGE_ERROR) {
            const EcbAudioPlayError failure = ErrorOfMessage(message);
            const QByteArray source = SourceUriOf(message);
            gst_message_unref(message);
            // A failed file may report more than once.
            if (!source.isEmpty() && source == failedJoinUri_) continue;
            QString joined;
            {
                const std::lock_guard guard(joinLock_);
                joined = joinedFile_;
            }
            if (joined.isEmpty() || source != UriOf(joined)) {
                owner_.StreamFailed(failure);
                return;
            }
            // A pipeline in error may not tell its position.
            const int64_t position = std::max(GetPosition(), lastPosition_);
            failedJoinUri_ = source;
            owner_.NextFileFailed(joined, failure);
            // The file playing has (all but) ended: opened anew at its end it
            // would tell no end.
            if (duration_ > 0 && position >= duration_ - UnitsPerSecond / 5) {
                owner_.EndOfStream();
                return;
            }
            try {
                const SeekingScope seeking(*this);
                ReopenAt(position);
            } catch (const EcbAudioPlayError& resumeFailure) {
                owner_.StreamFailed(resumeFailure);
                return;
            }
            continue;
        }
        gst_message_unref(message);
        if (type == GST_MESSAGE_DURATION_CHANGED) {
            if (ReadDuration()) owner_.DurationChanged();
            continue;
        }
        if (type == GST_MESSAGE_STREAM_START) {
            // The opened file's own start is Create's business.
            if (std::exchange(ownStartDue_, false)) continue;
            QString joined;
            {
                const std::lock_guard guard(joinLock_);
                joined = std::exchange(joinedFile_, QString());
            }
            if (joined.isEmpty()) continue;
            fileName_ = joined;
            duration_ = 0;
            capabilities_ &= ~CanGetDuration;
            ReadDuration();
            owner_.NextFileStarted(joined);
            return;
        }
        if (!loop_) {
            owner_.EndOfStream();
            return;
        }
        try {
            Pause();
            SetPosition(0, AbsolutePositioning);
            Play();
        } catch (const EcbAudioPlayError& failure) {
            owner_.StreamFailed(failure);
            return;
        }
    }
}

bool TcbAudioPlay::ReadDuration() {
    gint64 nanoseconds = 0;
    // A failed query or a length of 0 or less keeps the previous duration_. Three minutes,
    // 180,000,000,000 ns, become 1,800,000,000 units.
    if (!gst_element_query_duration(pipeline_, GST_FORMAT_TIME, &nanoseconds) || nanoseconds <= 0) return false;
    capabilities_ |= CanGetDuration;
    duration_ = nanoseconds / NanosecondsPerUnit;
    return true;
}
