#include "playback/audio_devices.h"
#include "playback/audio_play.h"
#include "playback/audio_play_error.h"
#include "playback/framework_language.h"
#include "playback/wav_file.h"
#include "support/scoped_environment.h"
#include "support/temp_tree.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <gst/gst.h>
#include <gtest/gtest.h>

namespace {

struct CountingOwner : AudioEngineOwner {
    void EndOfStream() override { ++ends; }
    void DurationChanged() override { ++durationChanges; }
    void StreamFailed(const EcbAudioPlayError& error) override { failures.append(error.Message()); }
    int ends = 0;
    int durationChanges = 0;
    QStringList failures;
};

QString Fixture(const char* name) { return QStringLiteral(TB_FIXTURES_DIR "/playback/") + QString::fromUtf8(name); }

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
        const int64_t expected = file.endsWith(u".avi") ? UnitsPerSecond / 2 : UnitsPerSecond;
        EXPECT_NEAR(engine->Duration(), expected, UnitsPerSecond / 10) << file.toStdString();
        EXPECT_EQ(engine->Capabilities() & (CanSeekAbsolute | CanGetDuration), CanSeekAbsolute | CanGetDuration);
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
    EXPECT_EQ(engine->Duration(), 0);
    EXPECT_EQ(engine->Capabilities() & CanGetDuration, 0u);
    engine->Play();
    EXPECT_TRUE(QTest::qWaitFor([&] { return owner.durationChanges > 0; }, 2500));
    EXPECT_NEAR(engine->Duration(), 3 * UnitsPerSecond, UnitsPerSecond / 2);
    EXPECT_EQ(engine->Capabilities() & CanGetDuration, CanGetDuration);
}

TEST(TcbAudioPlay, VideoIsDecodedUnseenWhileItsSoundPlays) {
    CountingOwner owner;
    const auto engine = TcbAudioPlay::Create(owner, 0, Fixture("picture-and-sound.avi"));
    engine->Play();
    EXPECT_TRUE(QTest::qWaitFor([&] { return owner.ends == 1; }, 3000));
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
    EXPECT_GT(paused, UnitsPerSecond / 10);
    QTest::qWait(200);
    EXPECT_EQ(engine->GetPosition(), paused);
    engine->Play();
    QTest::qWait(100);
    const int64_t resumed = engine->GetPosition();
    EXPECT_GE(resumed, paused);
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
    for (const int volume : {-2000, -600, -10000, 0}) {
        engine->SetVolume(volume);
        EXPECT_EQ(engine->GetVolume(), volume);
    }
    EXPECT_EQ(engine->GetBalance(), 0);
}

TEST(TcbAudioPlay, BadFilesFailInCreateWithTheFrameworksText) {
    TempTree tree;
    const QByteArray mp3 = FixtureBytes("Tone - One Second.mp3");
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
                EXPECT_TRUE(error.Message().startsWith(u"DirectShow call failed: 8")) << test.what << ": " << error.what();
                EXPECT_TRUE(error.Message().contains(u'\r')) << test.what;
                EXPECT_LT(error.StatusCode(), 0) << test.what;
            }
        }
        EXPECT_LT(clock.elapsed(), 3000) << test.what;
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
    for (const auto& c : cases) {
        SetFrameworkLanguage(c.german);
        CountingOwner owner;
        try {
            TcbAudioPlay::Create(owner, 0, text);
            ADD_FAILURE() << "text was accepted";
        } catch (const EcbAudioPlayError& error) {
            const QString reason = error.Message().section(u'\r', 1);
            EXPECT_TRUE(reason.startsWith(QString::fromUtf8(c.reasons[0])) || reason.startsWith(QString::fromUtf8(c.reasons[1])))
                << c.german << ": " << error.what();
        }
    }
    SetFrameworkLanguage(false);
}

TEST(TcbAudioPlay, APipelineThatNeverGetsReadyGivesUpInsteadOfFreezing) {
    TempTree tree;
    const QString file = tree.Write(QStringLiteral("tone.wav"), ToneWav(0.5));
    // The valve lets no buffer through, so the sink never prerolls.
    const ScopedEnvironment sink("TUNEBARROW_AUDIO_SINK", "valve drop=true ! fakesink");
    const auto previousLimit = std::exchange(TcbAudioPlay::StateWaitLimit, std::chrono::milliseconds(300));
    CountingOwner owner;
    QElapsedTimer clock;
    clock.start();
    try {
        TcbAudioPlay::Create(owner, 0, file);
        ADD_FAILURE() << "a pipeline that never prerolled was accepted";
    } catch (const EcbAudioPlayError& error) {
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
    const Case cases[] = {
        {GST_RESOURCE_ERROR, GST_RESOURCE_ERROR_NOT_FOUND, "Not found.", "DirectShow call failed: 80030003\rNot found.", 0x80030003},
        {GST_STREAM_ERROR, GST_STREAM_ERROR_TYPE_NOT_FOUND, "No type.", "DirectShow call failed: 80040004\rNo type.", 0x80040004},
        {GST_CORE_ERROR, GST_CORE_ERROR_STATE_CHANGE, "", "DirectShow call failed: 80010004\rUnrecognized error value.", 0x80010004},
        {g_quark_from_static_string("elsewhere"), 0x1234A, "x", "DirectShow call failed: 8000234A\rx", 0x8000234A},
    };
    for (const Case& test : cases) {
        GError* error = g_error_new_literal(test.domain, test.code, test.text);
        const EcbAudioPlayError result = EcbAudioPlayError::FromGError(error);
        g_error_free(error);
        EXPECT_EQ(result.Message(), QString::fromUtf8(test.message));
        EXPECT_EQ(static_cast<uint32_t>(result.StatusCode()), test.status);
    }
    const EcbAudioPlayError longText = EcbAudioPlayError::FrameworkFailure(1, QString(400, u'a'));
    EXPECT_EQ(longText.Message(), QStringLiteral("DirectShow call failed: 1\r") + QString(300, u'a'));
    EXPECT_EQ(EcbAudioPlayError::DeviceNotConnected().StatusCode(), 1001);
    EXPECT_EQ(EcbAudioPlayError::DeviceNotConnected().Message(), u"Selected audio device not connected");
}

}  // namespace

namespace {

// The element of the pipeline's audio filter made by `factory`, or null.
GstElement* FilterElement(GstElement* pipeline, const char* factory) {
    GstElement* filter = nullptr;
    g_object_get(pipeline, "audio-filter", &filter, nullptr);
    if (!filter) return nullptr;
    GstElement* found = nullptr;
    GstIterator* elements = gst_bin_iterate_recurse(GST_BIN(filter));
    GValue item = G_VALUE_INIT;
    while (!found && gst_iterator_next(elements, &item) == GST_ITERATOR_OK) {
        auto* element = GST_ELEMENT(g_value_get_object(&item));
        GstElementFactory* made = gst_element_get_factory(element);
        if (made && g_str_equal(GST_OBJECT_NAME(made), factory)) found = GST_ELEMENT(gst_object_ref(element));
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(elements);
    gst_object_unref(filter);
    return found;
}

}  // namespace

TEST(TcbAudioPlay, ReplayGainPutsRgvolumeWithTheChosenModeAndALimiterIntoThePipeline) {
    gst_init(nullptr, nullptr);
    if (GstElementFactory* factory = gst_element_factory_find("rgvolume")) {
        gst_object_unref(factory);
    } else {
        GTEST_SKIP() << "GStreamer's rgvolume is not installed";
    }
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
        const auto engine = TcbAudioPlay::Create(owner, 0, file, c.mode);
        engine->Play();
        // A tone without gain tags plays through at the fallback gain.
        EXPECT_TRUE(QTest::qWaitFor([&] { return engine->GetPosition() > 0; }, 3000));
        GstElement* volume = FilterElement(engine->Pipeline(), "rgvolume");
        GstElement* limiter = FilterElement(engine->Pipeline(), "rglimiter");
        EXPECT_EQ(volume != nullptr, c.filtered) << int(c.mode);
        EXPECT_EQ(limiter != nullptr, c.filtered) << int(c.mode);
        if (volume) {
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
