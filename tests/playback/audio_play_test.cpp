/*
 * Runs the playback engine on real files and on made-up tones, through GStreamer, and watches what
 * it reports to its owner. A test creates the engine with a CountingOwner, drives it, and lets
 * QTest's waits run the event loop so that reports can arrive on the GUI thread. Errors found
 * while opening are thrown by Create; later ones reach the owner. Further tests look inside the
 * pipeline, at the gain elements and at the samples entering the sink, to check ReplayGain and the
 * joining of two files. Times are in units of which UnitsPerSecond make a second.
 */
#include "playback/audio_devices.h"
#include "playback/audio_play.h"
#include "playback/audio_play_error.h"
#include "playback/framework_language.h"
#include "playback/r128_gain.h"
#include "playback/wav_file.h"
#include "support/scoped_environment.h"
#include "support/temp_tree.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <mutex>
#include <string>
#include <vector>

namespace {

// Records what the engine reports. The counters and lists have no lock, so they rely on these
// calls arriving on the thread that reads them, the test's own. The name of the next file is
// guarded, so NextFile may be asked from another thread while a test sets it. Tests declare the
// owner before the engine, so it is destroyed after the engine that holds a reference to it.
struct CountingOwner : AudioEngineOwner {
    void EndOfStream() override { ++ends; }
    void DurationChanged() override { ++durationChanges; }
    void StreamFailed(const EcbAudioPlayError& error) override { failures.append(error.Message()); }
    QString NextFile() const override {
        const std::lock_guard guard(lock);
        return next;
    }
    void NextFileStarted(const QString& file) override { joined.append(file); }
    // As playback control does, the failed file is not named again.
    void NextFileFailed(const QString& file, const EcbAudioPlayError& error) override {
        failures.append(file + u' ' + error.Message());
        // SetNext takes the lock itself, and std::mutex cannot be locked twice by one thread, so
        // this method must not hold it here. Clearing the name is what keeps a broken file from
        // being offered and reported again.
        SetNext({});
    }
    void SetNext(const QString& file) {
        const std::lock_guard guard(lock);
        next = file;
    }
    int ends = 0;
    int durationChanges = 0;
    QStringList failures;
    QStringList joined;
    // Mutable because NextFile is const and still has to lock.
    mutable std::mutex lock;
    QString next;
};

QString Fixture(const char* name) { return QStringLiteral(TB_FIXTURES_DIR "/playback/") + QString::fromUtf8(name); }

// An unreadable fixture gives an empty array and no error, so a test for which empty data would
// mean something else has to check for it.
QByteArray FixtureBytes(const char* name) {
    QFile file(Fixture(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(TcbAudioPlay, CreatePreparesTheFileStoppedAtItsStart) {
    TempTree tree;
    CountingOwner owner;
    for (const QString& file : {tree.Write(QStringLiteral("tone.wav"), ToneWav(1.0)), Fixture("Tone - One Second.mp3"),
                                Fixture("Tone - One Second.ogg"), Fixture("picture-and-sound.avi")}) {
        const auto engine = TcbAudioPlay::Create(owner, 0, file);
        // The film lasts half a second, the other files one second; a tenth of a second either way
        // is allowed, as compressed files may be padded to whole frames.
        const int64_t expected = file.endsWith(u".avi") ? UnitsPerSecond / 2 : UnitsPerSecond;
        EXPECT_NEAR(engine->Duration(), expected, UnitsPerSecond / 10) << file.toStdString();
        EXPECT_EQ(engine->Capabilities() & (CanSeekAbsolute | CanGetDuration), CanSeekAbsolute | CanGetDuration);
        // States are numbers: 0 is stopped, 1 paused and 2 playing.
        EXPECT_EQ(engine->State(), 0);
        EXPECT_EQ(engine->GetPosition(), 0);
        EXPECT_EQ(engine->GetTimeFormat(), TimeFormatMediaTime);
        EXPECT_EQ(engine->FileName(), file);
    }
}

TEST(TcbAudioPlay, TheEndOfTheStreamReachesTheOwnerOnTheGuiThread) {
    TempTree tree;
    CountingOwner owner;
    const auto engine = TcbAudioPlay::Create(owner, 0, tree.Write(QStringLiteral("short.wav"), ToneWav(0.3)));
    engine->Play();
    EXPECT_EQ(engine->State(), 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return owner.ends == 1; }, 3000));
    // Goes on running the event loop for a moment, so that an end reported twice would be counted
    // before the check below.
    QTest::qWait(50);
    EXPECT_EQ(owner.ends, 1);
    EXPECT_TRUE(owner.failures.isEmpty());
}

TEST(TcbAudioPlay, TheLengthOfAnMp3WithoutHeaderArrivesWhileItPlays) {
    TempTree tree;
    // Bare frames carry no length; GStreamer estimates it after some of them.
    const QString file = tree.Write(QStringLiteral("bare.mp3"), FixtureBytes("headerless.mp3").repeated(3));
    CountingOwner owner;
    const auto engine = TcbAudioPlay::Create(owner, 0, file);
    // An unknown length reads as 0 with the CanGetDuration flag unset, so a caller can tell it
    // from a file that has no length at all.
    EXPECT_EQ(engine->Duration(), 0);
    EXPECT_EQ(engine->Capabilities() & CanGetDuration, 0u);
    engine->Play();
    EXPECT_TRUE(QTest::qWaitFor([&] { return owner.durationChanges > 0; }, 2500));
    // Three copies of the fixture make about three seconds. The length is an estimate from the
    // frames read so far, hence the wide tolerance of half a second.
    EXPECT_NEAR(engine->Duration(), 3 * UnitsPerSecond, UnitsPerSecond / 2);
    EXPECT_EQ(engine->Capabilities() & CanGetDuration, CanGetDuration);
}

TEST(TcbAudioPlay, VideoIsDecodedUnseenWhileItsSoundPlays) {
    CountingOwner owner;
    const auto engine = TcbAudioPlay::Create(owner, 0, Fixture("picture-and-sound.avi"));
    engine->Play();
    EXPECT_TRUE(QTest::qWaitFor([&] { return owner.ends == 1; }, 3000));
    // A video sink that opened a window of this program would leave a top-level widget behind.
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

TEST(TcbAudioPlay, PauseKeepsThePositionAndPlayGoesOnFromThere) {
    TempTree tree;
    CountingOwner owner;
    const auto engine = TcbAudioPlay::Create(owner, 0, tree.Write(QStringLiteral("tone.wav"), ToneWav(1.0)));
    engine->Play();
    QTest::qWait(300);
    engine->Pause();
    EXPECT_EQ(engine->State(), 1);
    const int64_t paused = engine->GetPosition();
    // Far below the 300 ms waited, since the sound may take a while to start.
    EXPECT_GT(paused, UnitsPerSecond / 10);
    QTest::qWait(200);
    // Exact equality: while paused the position must not creep on, even though 200 ms have passed.
    EXPECT_EQ(engine->GetPosition(), paused);
    engine->Play();
    QTest::qWait(100);
    const int64_t resumed = engine->GetPosition();
    EXPECT_GE(resumed, paused);
    // About 100 ms were played since the pause, so half a second more would mean that the position
    // jumped. The tone lasts a second and some 400 ms of it are used, so no end may have been
    // reported either.
    EXPECT_LT(resumed, paused + UnitsPerSecond / 2);
    EXPECT_EQ(owner.ends, 0);
}

TEST(TcbAudioPlay, SetPositionMovesToTheGivenTime) {
    TempTree tree;
    CountingOwner owner;
    const auto engine = TcbAudioPlay::Create(owner, 0, tree.Write(QStringLiteral("tone.wav"), ToneWav(1.0)));
    engine->Pause();
    engine->SetPosition(UnitsPerSecond / 2, AbsolutePositioning);
    engine->Pause();
    // Within 20 ms of the middle of the tone, and the second Pause must not move the position away
    // from where the seek put it.
    EXPECT_NEAR(engine->GetPosition(), UnitsPerSecond / 2, UnitsPerSecond / 50);
}

TEST(TcbAudioPlay, LoopStartsTheFileAgainWithoutAskingTheOwner) {
    TempTree tree;
    CountingOwner owner;
    const auto engine = TcbAudioPlay::Create(owner, 0, tree.Write(QStringLiteral("short.wav"), ToneWav(0.25)));
    engine->SetLoop(true);
    engine->Play();
    int restarts = 0;
    int64_t last = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 900) {
        QTest::qWait(20);
        const int64_t now = engine->GetPosition();
        // The position falls back only when the file starts over. Reading it every 20 ms is fine
        // enough not to miss a round of 250 ms, and 900 ms hold three full rounds, of which two
        // restarts are asked for to allow for a slow start.
        if (now < last) ++restarts;
        last = now;
    }
    EXPECT_GE(restarts, 2);
    EXPECT_EQ(owner.ends, 0);
    EXPECT_EQ(engine->State(), 2);
}

TEST(TcbAudioPlay, VolumeIsInHundredthsOfADecibel) {
    TempTree tree;
    CountingOwner owner;
    const auto engine = TcbAudioPlay::Create(owner, 0, tree.Write(QStringLiteral("tone.wav"), ToneWav(0.2)));
    EXPECT_EQ(engine->GetVolume(), 0);
    // -600 is -6 dB, about half the amplitude, and -10000 is -100 dB. The same whole number has to
    // come back, so any conversion to a linear volume must not lose a hundredth. Ending on 0 shows
    // that full volume returns after near silence.
    for (const int volume : {-2000, -600, -10000, 0}) {
        engine->SetVolume(volume);
        EXPECT_EQ(engine->GetVolume(), volume);
    }
    EXPECT_EQ(engine->GetBalance(), 0);
}

TEST(TcbAudioPlay, BadFilesFailInCreateWithTheFrameworksText) {
    TempTree tree;
    const QByteArray mp3 = FixtureBytes("Tone - One Second.mp3");
    // Without this check a missing fixture would turn the truncated file into a second empty one,
    // and the case would pass without testing what it names.
    ASSERT_FALSE(mp3.isEmpty());
    struct Case {
        const char* what;
        QString file;
        int32_t code;
    };
    const Case cases[] = {
        {"text named .mp3", tree.Write(QStringLiteral("text.mp3"), "just some words, no audio at all\n"), 0},
        {"zero bytes", tree.Write(QStringLiteral("empty.mp3")), 0},
        {"truncated mp3", tree.Write(QStringLiteral("cut.mp3"), mp3.left(150)), 0},
        {"a folder", tree.MakeDir(QStringLiteral("folder.ogg")), 0},
        {"missing", tree.Abs(QStringLiteral("gone.wav")), 0},
        {"picture only", Fixture("picture-only.avi"), NoAudioStreamCode},
    };
    // Loading GStreamer's plugins is not part of what the clock measures.
    gst_init(nullptr, nullptr);
    // A code of 0 in the table is a marker for "some framework failure", whose number and text
    // depend on the file; the film without sound is the case with a fixed code and message.
    for (const Case& test : cases) {
        CountingOwner owner;
        QElapsedTimer clock;
        clock.start();
        try {
            TcbAudioPlay::Create(owner, 0, test.file);
            ADD_FAILURE() << test.what << " was accepted";
        } catch (const EcbAudioPlayError& error) {
            if (test.code == NoAudioStreamCode) {
                EXPECT_EQ(error.Message(), u"Specified file doesn't have any audio stream.");
                EXPECT_EQ(error.StatusCode(), NoAudioStreamCode);
            } else {
                // The code is printed in hex and starts with 8, so its top bit is set, which is
                // why the same code read as a signed number is negative below. A carriage return
                // parts the code from the reason.
                EXPECT_TRUE(error.Message().startsWith(u"DirectShow call failed: 8")) << test.what << ": " << error.what();
                EXPECT_TRUE(error.Message().contains(u'\r')) << test.what;
                EXPECT_LT(error.StatusCode(), 0) << test.what;
            }
        }
        EXPECT_LT(clock.elapsed(), 3000) << test.what;
        // Lets queued events run: a failure thrown by Create must not reach the owner a second
        // time, nor be taken for the end of a stream.
        QTest::qWait(20);
        EXPECT_EQ(owner.ends + owner.failures.size(), 0) << test.what;
    }
}

// The framework's reason follows the program's language where GStreamer
// has that translation (its German catalogue comes with the library).
TEST(TcbAudioPlay, TheFrameworksReasonIsGermanWhenTheProgramIs) {
    TempTree tree;
    const QString text = tree.Write(QStringLiteral("text.mp3"), "just some words, no audio at all\n");
    gst_init(nullptr, nullptr);
    // Which of two reasons comes first is GStreamer's race: the stream's type
    // or the state change that it stops.
    const struct {
        bool german;
        const char* reasons[2];
    } cases[] = {
        {true, {"Die Art des Datenstroms konnte nicht ermittelt werden.", "GStreamer-Fehler: Zustandswechsel schlug fehl"}},
        {false, {"Could not determine type of stream.", "GStreamer error: state change failed"}},
    };
    // German comes first, so the second round also shows that the language can be switched back
    // within one process.
    for (const auto& c : cases) {
        SetFrameworkLanguage(c.german);
        CountingOwner owner;
        try {
            TcbAudioPlay::Create(owner, 0, text);
            ADD_FAILURE() << "text was accepted";
        } catch (const EcbAudioPlayError& error) {
            // Everything behind the first carriage return, which leaves out the line with the
            // code.
            const QString reason = error.Message().section(u'\r', 1);
            EXPECT_TRUE(reason.startsWith(QString::fromUtf8(c.reasons[0])) || reason.startsWith(QString::fromUtf8(c.reasons[1])))
                << c.german << ": " << error.what();
        }
    }
    // The language is set for the program and not for one engine, so it is put back for the tests
    // that follow.
    SetFrameworkLanguage(false);
}

TEST(TcbAudioPlay, APipelineThatNeverGetsReadyGivesUpInsteadOfFreezing) {
    TempTree tree;
    const QString file = tree.Write(QStringLiteral("tone.wav"), ToneWav(0.5));
    // The valve lets no buffer through, so the sink never prerolls.
    const ScopedEnvironment sink("TUNEBARROW_AUDIO_SINK", "valve drop=true ! fakesink");
    // The limit is shared by all engines, so the old value is kept and put back at the end. A
    // short limit keeps the test quick, and the 300 shows up again in the message.
    const auto previousLimit = std::exchange(TcbAudioPlay::StateWaitLimit, std::chrono::milliseconds(300));
    CountingOwner owner;
    QElapsedTimer clock;
    clock.start();
    try {
        TcbAudioPlay::Create(owner, 0, file);
        ADD_FAILURE() << "a pipeline that never prerolled was accepted";
    } catch (const EcbAudioPlayError& error) {
        // 80010004 is GStreamer's core domain with its state change error, the same code the table
        // of framework failures further down expects for that pair.
        EXPECT_EQ(error.Message(), u"DirectShow call failed: 80010004\rThe pipeline did not reach the paused state within 300 ms.");
    }
    EXPECT_LT(clock.elapsed(), 2000);
    TcbAudioPlay::StateWaitLimit = previousLimit;
}

TEST(TcbAudioPlay, ASinkDescriptionThatDoesNotParseFailsInCreate) {
    TempTree tree;
    const QString file = tree.Write(QStringLiteral("tone.wav"), ToneWav(0.2));
    const ScopedEnvironment sink("TUNEBARROW_AUDIO_SINK", "no_such_element_here");
    CountingOwner owner;
    EXPECT_THROW(TcbAudioPlay::Create(owner, 0, file), EcbAudioPlayError);
}

TEST(TcbAudioPlay, TheDefaultOutputComesFirstAndUnknownIndexesUseIt) {
    ASSERT_FALSE(AudioDevices().isEmpty());
    EXPECT_EQ(AudioDevices().first(), u"Default");
    TempTree tree;
    CountingOwner owner;
    const auto engine = TcbAudioPlay::Create(owner, 99, tree.Write(QStringLiteral("tone.wav"), ToneWav(0.2)));
    // An index without a device does not make Create fail, and the engine goes on reporting the
    // index it was asked for, not that of the output it fell back to.
    EXPECT_EQ(engine->DeviceIndex(), 99);
}

TEST(EcbAudioPlayError, FrameworkFailuresCarryTheCodeInHexAndTheFrameworksText) {
    struct Case {
        uint32_t domain;
        int code;
        const char* text;
        const char* message;
        uint32_t status;
    };
    // The status is 0x80000000 plus a domain number in the upper half and the low 16 bits of the
    // code. Core is 1, resource 3, stream 4 and an unknown domain 0, so a resource error of code 3
    // gives 80030003, and 0x1234A from elsewhere is cut to 234A. An empty text is replaced by a
    // stock sentence.
    const Case cases[] = {
        {GST_RESOURCE_ERROR, GST_RESOURCE_ERROR_NOT_FOUND, "Not found.", "DirectShow call failed: 80030003\rNot found.", 0x80030003},
        {GST_STREAM_ERROR, GST_STREAM_ERROR_TYPE_NOT_FOUND, "No type.", "DirectShow call failed: 80040004\rNo type.", 0x80040004},
        {GST_CORE_ERROR, GST_CORE_ERROR_STATE_CHANGE, "", "DirectShow call failed: 80010004\rUnrecognized error value.", 0x80010004},
        {g_quark_from_static_string("elsewhere"), 0x1234A, "x", "DirectShow call failed: 8000234A\rx", 0x8000234A},
    };
    for (const Case& test : cases) {
        GError* error = g_error_new_literal(test.domain, test.code, test.text);
        const EcbAudioPlayError result = EcbAudioPlayError::FromGError(error);
        // Freed before the result is read, so the result must hold its own copy of the text.
        g_error_free(error);
        EXPECT_EQ(result.Message(), QString::fromUtf8(test.message));
        EXPECT_EQ(static_cast<uint32_t>(result.StatusCode()), test.status);
    }
    // The reason is cut after 300 characters, and the code is printed without leading zeros.
    const EcbAudioPlayError longText = EcbAudioPlayError::FrameworkFailure(1, QString(400, u'a'));
    EXPECT_EQ(longText.Message(), QStringLiteral("DirectShow call failed: 1\r") + QString(300, u'a'));
    EXPECT_EQ(EcbAudioPlayError::DeviceNotConnected().StatusCode(), 1001);
    EXPECT_EQ(EcbAudioPlayError::DeviceNotConnected().Message(), u"Selected audio device not connected");
}

}  // namespace

namespace {

// The element of the pipeline's audio filter made by `factory`, or null.
GstElement* FilterElement(GstElement* pipeline, const char* factory) {
    // Searches the filter and any bins nested in it. A pipeline without a filter, as with
    // ReplayGain off, gives null. The element returned carries a reference that the caller has to
    // release.
    GstElement* filter = nullptr;
    g_object_get(pipeline, "audio-filter", &filter, nullptr);
    if (!filter) return nullptr;
    GstElement* found = nullptr;
    GstIterator* elements = gst_bin_iterate_recurse(GST_BIN(filter));
    GValue item = G_VALUE_INIT;
    while (!found && gst_iterator_next(elements, &item) == GST_ITERATOR_OK) {
        auto* element = GST_ELEMENT(g_value_get_object(&item));
        GstElementFactory* made = gst_element_get_factory(element);
        // The reference is taken before the value is reset, because the reset drops the one the
        // value holds. Resetting also readies the value for the next turn of the loop.
        if (made && g_str_equal(GST_OBJECT_NAME(made), factory)) found = GST_ELEMENT(gst_object_ref(element));
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(elements);
    gst_object_unref(filter);
    return found;
}

bool HasReplayGainPlugin() {
    // The registry can be searched after GStreamer is initialised, and initialising again is
    // harmless, so this works whichever test runs first.
    gst_init(nullptr, nullptr);
    GstElementFactory* factory = gst_element_factory_find("rgvolume");
    if (factory) gst_object_unref(factory);
    return factory != nullptr;
}

}  // namespace

TEST(TcbAudioPlay, ReplayGainPutsRgvolumeWithTheChosenModeAndALimiterIntoThePipeline) {
    if (!HasReplayGainPlugin()) GTEST_SKIP() << "GStreamer's rgvolume is not installed";
    TempTree tree;
    const QString file = tree.Write(QStringLiteral("tone.wav"), ToneWav(1.0));
    struct Case {
        ReplayGainMode mode;
        bool filtered;
        bool albumMode;
    };
    for (const Case c : {Case{ReplayGainMode::Off, false, false}, Case{ReplayGainMode::Track, true, false},
                         Case{ReplayGainMode::Album, true, true}}) {
        CountingOwner owner;
        // Just the mode is given, so the pre-amp and fallback gain of 0 checked below are the
        // defaults of the settings.
        const auto engine = TcbAudioPlay::Create(owner, 0, file, {c.mode});
        engine->Play();
        // A tone without gain tags plays through at the fallback gain.
        EXPECT_TRUE(QTest::qWaitFor([&] { return engine->GetPosition() > 0; }, 3000));
        GstElement* volume = FilterElement(engine->Pipeline(), "rgvolume");
        GstElement* limiter = FilterElement(engine->Pipeline(), "rglimiter");
        EXPECT_EQ(volume != nullptr, c.filtered) << int(c.mode);
        EXPECT_EQ(limiter != nullptr, c.filtered) << int(c.mode);
        if (volume) {
            // Starts as the opposite of what is expected, and the two gains at 1 instead of 0, so
            // a property that was not read cannot pass for a right one.
            gboolean albumMode = !c.albumMode;
            gdouble preAmp = 1, fallbackGain = 1;
            g_object_get(volume, "album-mode", &albumMode, "pre-amp", &preAmp, "fallback-gain", &fallbackGain, nullptr);
            EXPECT_EQ(bool(albumMode), c.albumMode);
            EXPECT_EQ(preAmp, 0.0);
            EXPECT_EQ(fallbackGain, 0.0);
            gst_object_unref(volume);
        }
        if (limiter) gst_object_unref(limiter);
        EXPECT_TRUE(owner.failures.isEmpty()) << owner.failures.join(u'\n').toStdString();
    }
}

// The gain rgvolume applies once the file plays, its tags read, for
// the tag sets users' files carry. A positive gain without a peak applies in
// full (the limiter keeps it from clipping), either mode falls back to the
// other gain, R128 comments of Opus count 5 dB louder than they read.
TEST(TcbAudioPlay, ReplayGainAppliesTheGainOfTheTagsTheModeAndTheSettingsName) {
    if (!HasReplayGainPlugin()) GTEST_SKIP() << "GStreamer's rgvolume is not installed";
    struct Case {
        const char* file;
        ReplayGainSettings settings;
        double applied;
    };
    constexpr auto Track = ReplayGainMode::Track;
    constexpr auto Album = ReplayGainMode::Album;
    // R128 values are in 1/256 dB: -256 is -1 dB and becomes 4 with the 5 dB added, 512 is 2 dB
    // and becomes 7. The pre-amp is added to whichever gain applies, so 3 with 1.5 gives 4.5, and
    // an untagged file with fallback -3 and pre-amp 2 gives -1.
    const Case cases[] = {
        {"track_only.mp3", {Track}, -4.0},          // ID3v2 TXXX, no peak
        {"track_only.mp3", {Album}, -4.0},          // no album gain: the track's
        {"album_only.mp3", {Album}, 3.0},           // positive without peak
        {"album_only.mp3", {Track}, 3.0},           // no track gain: the album's
        {"album_only.mp3", {Album, 1.5}, 4.5},      // with the pre-amp
        {"ape_track.mp3", {Track}, -5.0},           // APEv2 on MP3
        {"both_with_peaks.ogg", {Track}, -6.0},     // Vorbis comments with peaks
        {"both_with_peaks.ogg", {Album}, 6.0},      // peak 0.9 raised 6 dB: the limiter's job
        {"r128.opus", {Track}, 4.0},                // R128_TRACK_GAIN=-256
        {"r128.opus", {Album}, 7.0},                // R128_ALBUM_GAIN=512
        {"freeform.m4a", {Track}, -7.0},            // MP4 freeform atom
        {"untagged.flac", {Track}, 0.0},            // no tags: the fallback gain
        {"untagged.flac", {Album, 2.0, -3.0}, -1.0},
    };
    for (const Case& c : cases) {
        CountingOwner owner;
        const QString file = QStringLiteral(TB_FIXTURES_DIR "/playback/replaygain/") + QString::fromUtf8(c.file);
        const auto engine = TcbAudioPlay::Create(owner, 0, file, c.settings);
        GstElement* volume = FilterElement(engine->Pipeline(), "rgvolume");
        ASSERT_NE(volume, nullptr) << c.file;
        // The tags may pass after the first buffer; the end of the stream
        // resets the gain, so it is read while the song plays.
        engine->Play();
        // No row expects 99, so a gain that was never read cannot look settled.
        gdouble applied = 99.0;
        const bool settled = QTest::qWaitFor([&] {
            g_object_get(volume, "result-gain", &applied, nullptr);
            return std::abs(applied - c.applied) < 0.01;
        }, 1500);
        // The gain that did not settle in time is shown as it stood last.
        EXPECT_TRUE(settled) << c.file << " mode " << int(c.settings.mode) << ": the gain stayed at " << applied;
        EXPECT_NEAR(applied, c.applied, 0.01) << c.file << " mode " << int(c.settings.mode);
        gst_object_unref(volume);
    }
}

TEST(R128Gain, CommentsBecomeGainsWhereTheListHasNone) {
    gst_init(nullptr, nullptr);
    struct Case {
        std::vector<const char*> comments;
        double trackGain;  // NAN: none
        double albumGain;
        const char* trackTag;  // a track gain the list has of its own, or null
    };
    // A key matches in either case and a space before the number is accepted. "loud" is no number,
    // 99999 does not fit the signed 16 bits of an R128 gain, and in the last row the key is
    // COMMENT, with the rest merely its text.
    const Case cases[] = {
        {{"R128_TRACK_GAIN=-256", "R128_ALBUM_GAIN=512"}, 4.0, 7.0, nullptr},
        {{"r128_track_gain= 0"}, 5.0, NAN, nullptr},
        {{"R128_TRACK_GAIN=-256"}, -2.0, NAN, "-2.0"},  // the file's own gain wins
        {{"R128_TRACK_GAIN=loud", "R128_ALBUM_GAIN=99999"}, NAN, NAN, nullptr},
        {{"COMMENT=R128_TRACK_GAIN=1"}, NAN, NAN, nullptr},
    };
    for (const Case& c : cases) {
        GstTagList* tags = gst_tag_list_new_empty();
        // Appending keeps every comment; the default of replacing would leave the last one alone.
        for (const char* comment : c.comments) gst_tag_list_add(tags, GST_TAG_MERGE_APPEND, GST_TAG_EXTENDED_COMMENT, comment, nullptr);
        if (c.trackTag) gst_tag_list_add(tags, GST_TAG_MERGE_APPEND, GST_TAG_TRACK_GAIN, std::stod(c.trackTag), nullptr);
        // Null means that there was nothing to add. Otherwise the result is a list of its own, to
        // be released apart from the one passed in, which stays with the caller.
        GstTagList* converted = WithR128Gains(tags);
        // A gain the list already has calls for no change by itself, so the third row expects
        // null.
        const bool changes = (!std::isnan(c.trackGain) && !c.trackTag) || !std::isnan(c.albumGain);
        EXPECT_EQ(converted != nullptr, changes) << c.comments.front();
        // Falling back to the list passed in lets the same checks show that its own gain is still
        // there and was not overwritten.
        const GstTagList* result = converted ? converted : tags;
        gdouble gain = NAN;
        EXPECT_EQ(bool(gst_tag_list_get_double(result, GST_TAG_TRACK_GAIN, &gain)), !std::isnan(c.trackGain)) << c.comments.front();
        if (!std::isnan(c.trackGain)) {
            EXPECT_DOUBLE_EQ(gain, c.trackGain) << c.comments.front();
        }
        EXPECT_EQ(bool(gst_tag_list_get_double(result, GST_TAG_ALBUM_GAIN, &gain)), !std::isnan(c.albumGain)) << c.comments.front();
        if (!std::isnan(c.albumGain)) {
            EXPECT_DOUBLE_EQ(gain, c.albumGain) << c.comments.front();
        }
        if (converted) gst_tag_list_unref(converted);
        gst_tag_list_unref(tags);
    }
}

namespace {

// Counts the samples of 16-bit mono audio that reach the engine's sink.
class SinkSamples {
public:
    // Has to be built after Create, when the sink has prerolled, and before Play, so that no
    // buffer slips by between the preroll and the probe. Where no sink is found the count stays 0.
    explicit SinkSamples(TcbAudioPlay& engine) {
        GstElement* sink = nullptr;
        g_object_get(engine.Pipeline(), "audio-sink", &sink, nullptr);
        GstIterator* sinks = gst_bin_iterate_sinks(GST_BIN(sink));
        GValue item = G_VALUE_INIT;
        if (gst_iterator_next(sinks, &item) == GST_ITERATOR_OK) {
            GstElement* element = GST_ELEMENT(g_value_get_object(&item));
            pad_ = gst_element_get_static_pad(element, "sink");
            gst_pad_add_probe(pad_, GST_PAD_PROBE_TYPE_BUFFER, Count, this, nullptr);
            // The buffer the sink prerolled with passed before.
            GstSample* preroll = nullptr;
            g_object_get(element, "last-sample", &preroll, nullptr);
            if (preroll) {
                // Two bytes make one sample, as the audio is 16-bit mono; the probe below divides
                // in the same way.
                samples_ += static_cast<int64_t>(gst_buffer_get_size(gst_sample_get_buffer(preroll)) / 2);
                gst_sample_unref(preroll);
            }
            g_value_unset(&item);
        }
        gst_iterator_free(sinks);
        gst_object_unref(sink);
    }
    ~SinkSamples() {
        if (pad_) gst_object_unref(pad_);
    }
    int64_t Count() const { return samples_.load(); }

private:
    // Runs on GStreamer's streaming thread for every buffer entering the sink, and lets it pass
    // unchanged.
    static GstPadProbeReturn Count(GstPad*, GstPadProbeInfo* info, gpointer self) {
        static_cast<SinkSamples*>(self)->samples_ += static_cast<int64_t>(gst_buffer_get_size(GST_PAD_PROBE_INFO_BUFFER(info)) / 2);
        return GST_PAD_PROBE_OK;
    }
    GstPad* pad_ = nullptr;
    // Atomic, since the streaming thread adds to it while the test reads it.
    std::atomic<int64_t> samples_{0};
};

// One tone cut in two plays through one engine without a sample more: the
// second part joins the first, its start is told when it begins to sound,
// not when the engine took it.
TEST(TcbAudioPlay, TheNextFileJoinsWithoutAddedSilenceAndItsStartIsToldWhenItSounds) {
    TempTree tree;
    const QString first = tree.Write(QStringLiteral("first.wav"), ToneWav(0.75));
    // Starts at sample 6000, which is where the first part ends: 0.75 s at 8000 samples a second.
    const QString second = tree.Write(QStringLiteral("second.wav"), ToneWav(0.5, 8000, 6000));
    CountingOwner owner;
    // Set before the engine exists, so the name is there whenever the engine first asks for it.
    owner.SetNext(second);
    const auto engine = TcbAudioPlay::Create(owner, 0, first);
    const SinkSamples samples(*engine);
    QElapsedTimer clock;
    clock.start();
    engine->Play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !owner.joined.isEmpty(); }, 5000));
    // The sink holds a buffer or so ahead of what sounds.
    EXPECT_GE(clock.elapsed(), 500);
    // Once the owner hears of the start, the engine's name and length are those of the second
    // file, while no end has been reported for the first.
    EXPECT_EQ(owner.joined, QStringList{second});
    EXPECT_EQ(engine->FileName(), second);
    EXPECT_NEAR(engine->Duration(), UnitsPerSecond / 2, UnitsPerSecond / 20);
    ASSERT_TRUE(QTest::qWaitFor([&] { return owner.ends == 1; }, 5000));
    // 0.75 s and 0.5 s at 8000 samples a second. The match is exact: silence put in at the join
    // would raise the sum, and samples lost there would lower it.
    EXPECT_EQ(samples.Count(), 6000 + 4000);
    EXPECT_TRUE(owner.failures.isEmpty()) << owner.failures.join(u'\n').toStdString();
}

// A next file that cannot be played is told as its failure; the file
// playing goes on to its end.
TEST(TcbAudioPlay, ANextFileThatFailsLeavesTheFilePlayingToItsEnd) {
    TempTree tree;
    const QString first = tree.Write(QStringLiteral("first.wav"), ToneWav(1.0));
    const QString broken = tree.Write(QStringLiteral("broken.wav"), "this is no sound at all");
    CountingOwner owner;
    owner.SetNext(broken);
    const auto engine = TcbAudioPlay::Create(owner, 0, first);
    engine->Play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !owner.failures.isEmpty(); }, 5000)) << owner.ends << " " << owner.joined.join(u' ').toStdString();
    // The failure names the broken file, not the one playing, so an owner can tell which of the
    // two to give up.
    EXPECT_TRUE(owner.failures.value(0).startsWith(broken + u' ')) << owner.failures.value(0).toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return owner.ends == 1; }, 5000));
    // Still one failure at the end, since the owner stopped naming the file after the first.
    EXPECT_EQ(owner.failures.size(), 1);
    EXPECT_TRUE(owner.joined.isEmpty());
    EXPECT_EQ(engine->FileName(), first);
    // The position stays at the end of the first file, one second in, and was not reset by the
    // failed attempt to open the next.
    EXPECT_NEAR(engine->GetPosition(), UnitsPerSecond, UnitsPerSecond / 10);
}

}  // namespace

namespace {

// A seek in the file playing after the engine took the next one: both play,
// the second (read to its end while the first opened anew) as usual.
TEST(TcbAudioPlay, ASeekWhileTheNextFileWaitsKeepsItJoined) {
    TempTree tree;
    const QString first = tree.Write(QStringLiteral("first.wav"), ToneWav(1.0));
    const QString second = tree.Write(QStringLiteral("second.wav"), ToneWav(0.5));
    CountingOwner owner;
    owner.SetNext(second);
    const auto engine = TcbAudioPlay::Create(owner, 0, first);
    engine->Play();
    engine->SetPosition(UnitsPerSecond / 2, AbsolutePositioning);
    // The seek may land up to 20 ms early.
    EXPECT_GE(engine->GetPosition(), UnitsPerSecond / 2 - UnitsPerSecond / 50);
    // Started after the seek, so it measures the half second left of the first file; if the seek
    // had dropped that rest, the end would come well before the 350 ms asked for below.
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return owner.ends == 1; }, 5000));
    // The rest of the first file.
    EXPECT_GE(clock.elapsed(), 350);
    EXPECT_EQ(engine->FileName(), first);
    EXPECT_TRUE(owner.failures.isEmpty()) << owner.failures.join(u'\n').toStdString();
}

}  // namespace
