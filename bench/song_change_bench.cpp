// The pause between two songs that join (one tone cut in two), with and
// without gapless playback, through the program's own playback control and
// the real engine into a fake sink that plays in real time:
//   silence  - the stretch of the sink's running time without samples
//              between the first song's last sample and the second's first
//   handover - wall-clock time from the end of the first song's last
//              buffer to the second's first, both as the sink renders them
// Run: TUNEBARROW_AUDIO_SINK="fakesink sync=true signal-handoffs=true" build/bin/song_change_bench
#include "core_application_main.h"

#include "library/song_store.h"
#include "playback/audio_play.h"
#include "playback/playback_control.h"
#include "playback/playback_view.h"
#include "playback/recent_songs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gst/gst.h>

#include <atomic>
#include <cmath>

namespace {

class SilentView : public PlaybackView {
public:
    void ShowPlaying(bool) override {}
    void SetTimerActive(bool) override {}
    void ShowDurationText(const QString&) override {}
    void ShowPositionText(const QString&) override {}
    void SetBarPosition(int) override {}
    void AppendLogLine(const QString&) override {}
    void SetSongHint(const QString&) override {}
    QString StatusText() const override { return {}; }
    void ShowWindowTitle(const QString&) override {}
    void ShowVolume(int, bool) override {}
};

// 44.1 kHz stereo 16-bit, the tone going on from sample `first`.
QByteArray Tone(double seconds, uint32_t first) {
    const auto frames = static_cast<uint32_t>(seconds * 44100);
    QByteArray wav("RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x01\0\x02\0\x44\xAC\0\0\x10\xB1\x02\0\x04\0\x10\0data\0\0\0\0", 44);
    const auto put32 = [&wav](int at, uint32_t value) {
        for (int i = 0; i < 4; ++i) wav[at + i] = char(value >> (8 * i));
    };
    put32(4, 36 + frames * 4);
    put32(40, frames * 4);
    for (uint32_t i = 0; i < frames; ++i) {
        const auto value = static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440 * (first + i) / 44100.0));
        const char bytes[4] = {char(value), char(value >> 8), char(value), char(value >> 8)};
        wav.append(bytes, 4);
    }
    return wav;
}

// What reaches the sink of whichever engine plays: per buffer the running
// time it ends at and the wall clock it arrives at.
struct SinkTimes {
    std::atomic<int64_t> lastEnd{0};       // running time, ns, of the first engine's last sample
    std::atomic<int64_t> lastDueWall{0};   // wall clock, ns, when it has played
    std::atomic<int64_t> firstOfSecond{-1};
    std::atomic<int64_t> firstOfSecondWall{0};
};

// A fake sink's handoff comes when the buffer is due, as a device plays it.
void OnRendered(GstElement*, GstBuffer* buffer, GstPad* pad, gpointer data) {
    auto& times = *static_cast<SinkTimes*>(data);
    GstEvent* segmentEvent = gst_pad_get_sticky_event(pad, GST_EVENT_SEGMENT, 0);
    const GstSegment* segment = nullptr;
    gst_event_parse_segment(segmentEvent, &segment);
    const int64_t start = gst_segment_to_running_time(segment, GST_FORMAT_TIME, GST_BUFFER_PTS(buffer));
    gst_event_unref(segmentEvent);
    const int64_t wall = g_get_monotonic_time() * 1000;
    // Every song's first buffer starts at its time 0.
    if (times.firstOfSecond < 0 && GST_BUFFER_PTS(buffer) == 0 && times.lastEnd > 0) {
        times.firstOfSecond = start;
        times.firstOfSecondWall = wall;
    } else if (times.firstOfSecond < 0) {
        times.lastEnd = start + int64_t(GST_BUFFER_DURATION(buffer));
        times.lastDueWall = wall + int64_t(GST_BUFFER_DURATION(buffer));
    }
}

void BM_SongChange(benchmark::State& state) {
    const bool gapless = state.range(0) != 0;
    QTemporaryDir folder;
    const QString first = folder.filePath(QStringLiteral("first.wav"));
    const QString second = folder.filePath(QStringLiteral("second.wav"));
    for (const auto& [name, bytes] : {std::pair{first, Tone(0.5, 0)}, std::pair{second, Tone(0.5, 22050)}}) {
        QFile file(name);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    double silence = 0, handover = 0;
    for (auto _ : state) {
        SinkTimes times;
        SongStore store;
        RecentSongs recent;
        SilentView view;
        PlaybackControl control(store, recent, [&times](AudioEngineOwner& owner, int device, const ReplayGainSettings& gain, const QString& file) {
            auto engine = TcbAudioPlay::Create(owner, device, file, gain);
            GstElement* bin = nullptr;
            g_object_get(engine->Pipeline(), "audio-sink", &bin, nullptr);
            GstIterator* sinks = gst_bin_iterate_sinks(GST_BIN(bin));
            GValue item = G_VALUE_INIT;
            if (gst_iterator_next(sinks, &item) == GST_ITERATOR_OK) {
                g_signal_connect(g_value_get_object(&item), "handoff", G_CALLBACK(OnRendered), &times);
                g_value_unset(&item);
            }
            gst_iterator_free(sinks);
            gst_object_unref(bin);
            return std::unique_ptr<AudioEngine>(std::move(engine));
        });
        control.SetView(&view);
        control.zufall = false;
        control.SetGapless(gapless);
        for (const QString& path : {first, second}) {
            TWideSong song;
            song.Set(SongField::path, path);
            store.SongList.push_back(song);
        }
        control.lvDblClick(0);
        QTest::qWaitFor([&] { return times.firstOfSecond >= 0; }, 5000);
        // Without gapless the second engine starts its running time anew,
        // so the silence is the wall-clock pause.
        silence += gapless ? double(times.firstOfSecond - times.lastEnd) / 1e6 : double(times.firstOfSecondWall - times.lastDueWall) / 1e6;
        handover += double(times.firstOfSecondWall - times.lastDueWall) / 1e6;
        state.SetIterationTime(double(times.firstOfSecondWall - times.lastDueWall) / 1e9);
        control.ClosePlayer();
    }
    state.counters["silence_ms"] = benchmark::Counter(silence, benchmark::Counter::kAvgIterations);
    state.counters["handover_ms"] = benchmark::Counter(handover, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SongChange)->Arg(0)->Arg(1)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksInCoreApplication(argc, argv); }
