/*
 * Plays real audio files through PlaybackControl and the GStreamer engine and checks what the
 * recording view and the list of recent songs then hold. Each test adds rows to the store, starts
 * row 0 with lvDblClick and waits in the Qt event loop, because the move to the next song happens
 * while events are processed. The engine comes from a factory lambda that can delete a file just
 * before the engine opens it.
 */
#include "library/song_store.h"
#include "playback/audio_play.h"
#include "playback/playback_control.h"
#include "playback/recent_songs.h"
#include "playback/scripted_engine.h"
#include "playback/wav_file.h"
#include "support/byte_named_files.h"
#include "support/temp_tree.h"
#include "text/language.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <gst/gst.h>
#include <gtest/gtest.h>

namespace {

QString Fixture(const char* name) { return QStringLiteral(TB_FIXTURES_DIR "/playback/") + QString::fromUtf8(name); }

// Playback control over the GStreamer engine (the tests' sink is a fake
// that keeps real time), with a list of files.
class EndToEnd : public ::testing::Test {
protected:
    EndToEnd() {
        // The tests compare log lines with English text, so the language is fixed before anything
        // is logged.
        Language::SetCode(QStringLiteral("en"));
        store.SetView(&view);
        control.SetView(&view);
        // With random order off the rows play from top to bottom, which the tests rely on when
        // they expect row 1 after row 0.
        control.zufall = false;
    }
    void AddRow(const QString& path) {
        TWideSong song;
        song.Set(SongField::path, path);
        store.SongList.push_back(song);
    }
    // Waits until the nth song (1-based) has started.
    bool WaitForStarts(size_t count, int milliseconds) {
        // qWaitFor keeps processing events while it polls, and returns false if the count isn't
        // reached in time. An entry in recent counts as a start.
        return QTest::qWaitFor([&] { return recent.Entries().size() >= count; }, milliseconds);
    }

    TempTree tree;
    RecordingView view;
    SongStore store;
    RecentSongs recent;
    // Files named here vanish between the lookup and the engine.
    QStringList vanishing;
    // Declared last, so it is destroyed first: it is built on store and recent, and its factory
    // reads vanishing through this.
    PlaybackControl control{store, recent,
                            [this](AudioEngineOwner& owner, int device, const ReplayGainSettings& replayGain,
                                   const QString& file) -> std::unique_ptr<AudioEngine> {
                                if (vanishing.contains(file)) QFile::remove(file);
                                return TcbAudioPlay::Create(owner, device, file, replayGain);
                            }};
};

TEST_F(EndToEnd, EachSongStartsWhenTheOneBeforeHasEnded) {
    const QString wav = tree.Write(QStringLiteral("First - Wave.wav"), ToneWav(1.0));
    AddRow(wav);
    AddRow(Fixture("Tone - One Second.mp3"));
    AddRow(Fixture("Tone - One Second.ogg"));

    QElapsedTimer clock;
    clock.start();
    control.lvDblClick(0);
    ASSERT_TRUE(control.AudioPlayer);
    EXPECT_EQ(view.duration, u"00:00:01:000");
    EXPECT_EQ(view.button, u"X");
    EXPECT_EQ(view.status, u"First - Wave");

    ASSERT_TRUE(WaitForStarts(2, 3000));
    const qint64 secondStarted = clock.elapsed();
    // The first tone lasts 1000 ms; 100 ms of slack still shows that the second song didn't cut it
    // short.
    EXPECT_GE(secondStarted, 900);
    EXPECT_EQ(control.CurrentSongPath, Fixture("Tone - One Second.mp3"));
    EXPECT_EQ(store.CurrentIndex, 1);
    EXPECT_EQ(view.status, u"Tone - One Second");

    ASSERT_TRUE(WaitForStarts(3, 3000));
    EXPECT_GE(clock.elapsed() - secondStarted, 900);
    EXPECT_EQ(control.CurrentSongPath, Fixture("Tone - One Second.ogg"));
    EXPECT_TRUE(view.log.isEmpty()) << view.log.join(u'\n').toStdString();

    // The position moves on while it plays.
    QTest::qWait(300);
    // The recording view only notes that the timer is active, so the test makes the tick itself to
    // refresh bar and position.
    control.Timer1Timer();
    EXPECT_GT(view.bar, 100);
    EXPECT_NE(view.position, u"00:00:00:000");
}

TEST_F(EndToEnd, NamesThatAreNotUtf8PlayOneAfterTheOther) {
    ByteNamedTree named;
    QStringList files;
    for (const QByteArray& name : NamesNotUtf8) files << WriteByteNamed(named.Path(), name + " - Tone.wav", ToneWav(0.3));
    for (const QString& file : files) AddRow(file);
    control.lvDblClick(0);
    ASSERT_TRUE(WaitForStarts(3, 5000)) << view.log.join(u'\n').toStdString();
    EXPECT_TRUE(view.log.isEmpty()) << view.log.join(u'\n').toStdString();
    QStringList started;
    for (const auto& entry : recent.Entries()) started << entry.Path;
    // Entries come in the order of starting, so equal lists mean that no file was skipped,
    // repeated or altered in its name.
    EXPECT_EQ(started, files);
    EXPECT_EQ(view.status, FileNameBytes::Decode(NamesNotUtf8[2]) + QStringLiteral(" - Tone"));
}

TEST_F(EndToEnd, BadFilesAreLoggedAndSkippedWithoutHanging) {
    QFile mp3(Fixture("Tone - One Second.mp3"));
    ASSERT_TRUE(mp3.open(QIODevice::ReadOnly));
    const QString truncated = tree.Write(QStringLiteral("cut.mp3"), mp3.read(150));
    const QString empty = tree.Write(QStringLiteral("empty.ogg"));
    const QString folder = tree.MakeDir(QStringLiteral("folder.mp3"));
    const QString vanished = tree.Write(QStringLiteral("vanished.wav"), ToneWav(0.2));
    const QString text = tree.Write(QStringLiteral("words.mp3"), "this is not audio\n");
    const QString good = tree.Write(QStringLiteral("Good - Song.wav"), ToneWav(0.3));
    vanishing.append(vanished);
    for (const QString& file : {truncated, empty, folder, vanished, text, good}) AddRow(file);
    // Loading GStreamer's plugins is not part of what the clock measures.
    gst_init(nullptr, nullptr);

    QElapsedTimer clock;
    clock.start();
    control.lvDblClick(0);
    // No wait is needed before the next checks: the five bad files are passed over and the good
    // one is started within the lvDblClick call.
    EXPECT_LT(clock.elapsed(), 5000);
    ASSERT_EQ(recent.Entries().size(), 1u);
    EXPECT_EQ(recent.Entries()[0].Path, good);
    // Five failures came before the good song, yet none stays counted once it plays.
    EXPECT_EQ(control.ErrorCount, 0);

    // One block per bad file: quoted path, reason, and the engine's message
    // where the engine refused it.
    QStringList quoted;
    for (const QString& line : view.log) {
        if (line.startsWith(u'"')) quoted.append(line);
    }
    EXPECT_EQ(quoted, (QStringList{u'"' + truncated + u'"', u'"' + empty + u'"', u'"' + folder + u'"', u'"' + vanished + u'"',
                                   u'"' + text + u'"'}));
    EXPECT_EQ(view.log.count(QStringLiteral("> Try to load next file...")), 5);
    EXPECT_EQ(view.log.count(QStringLiteral("  File does not exist.")), 1);  // the folder
    // The truncated, empty, vanished and text files get as far as the engine. The vanished one
    // belongs here because it still existed at the lookup.
    EXPECT_EQ(view.log.count(QStringLiteral("  File can not be played. Error Code: ")), 4);
    for (const QString& line : view.log) {
        if (line.startsWith(u"  D")) {
            EXPECT_TRUE(line.startsWith(u"  DirectShow call failed: 8")) << line.toStdString();
        }
    }
}

TEST_F(EndToEnd, AnMp3CutInsideItsFramesPlaysWhatIsThereAndGoesOn) {
    QFile mp3(Fixture("Tone - One Second.mp3"));
    ASSERT_TRUE(mp3.open(QIODevice::ReadOnly));
    const QByteArray bytes = mp3.readAll();
    // Keeps the first half plus 77 bytes: of 8000 bytes, 4077 would remain.
    AddRow(tree.Write(QStringLiteral("half.mp3"), bytes.left(bytes.size() / 2 + 77)));
    AddRow(tree.Write(QStringLiteral("After - Wards.wav"), ToneWav(0.2)));
    control.lvDblClick(0);
    ASSERT_TRUE(WaitForStarts(2, 3000));
    EXPECT_TRUE(view.log.isEmpty());
}

TEST_F(EndToEnd, PauseThenPlayResumesWhereItStopped) {
    AddRow(tree.Write(QStringLiteral("tone.wav"), ToneWav(1.0)));
    control.lvDblClick(0);
    QTest::qWait(250);
    // The same click handler pauses a playing song and resumes a paused one.
    control.BtPlayClick();
    EXPECT_EQ(view.button, u">");
    const int64_t paused = control.AudioPlayer->GetPosition();
    QTest::qWait(200);
    control.BtPlayClick();
    EXPECT_EQ(view.button, u"X");
    const int64_t resumed = control.AudioPlayer->GetPosition();
    EXPECT_GE(resumed, paused);
    // A tenth of a second is allowed for the resume itself. If the position had run on during the
    // 200 ms pause, it would exceed this limit.
    EXPECT_LT(resumed, paused + UnitsPerSecond / 10);
}

}  // namespace
