// The add-folder window over a folder of 20,000 files, and songs changing
// with and without pictures: for each, the wall time, the longest time the
// GUI thread handled no events (stall) and the paints. The folder is the
// mixed tree bench/tag_scan.sh makes. Run offscreen:
//
//     QT_QPA_PLATFORM=offscreen window_pictures_bench [--tree=FOLDER]
#include "stall_meter.h"
#include "library/song_store.h"
#include "playback/playback_control.h"
#include "ui/main/player_panel.h"
#include "ui/main/tprog.h"
#include "ui/program.h"
#include "ui/windows/taddordner.h"

#include <QApplication>
#include <QBuffer>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

void Settle(int ms) {
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// A cover as large as shops sell them: 1200 pixels square, a JPEG of some
// hundred KB.
QByteArray LargeCover() {
    QImage image(1200, 1200, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) line[x] = qRgb((x * 7 + y) & 255, (x ^ y) & 255, (x * y) & 255);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 92);
    return bytes;
}

// `count` songs of the tree, FLAC and MP3 (which every GStreamer plays),
// each copied into a folder of its own, with `cover` as its cover.jpg when
// given.
QStringList SongsInFolders(const QString& tree, const QString& out, int count, const QByteArray& cover) {
    QStringList songs;
    QDirIterator files(tree, {QStringLiteral("*.flac"), QStringLiteral("*.mp3")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext() && songs.size() < count) {
        const QString folder = QStringLiteral("%1/%2").arg(out).arg(songs.size());
        QDir().mkpath(folder);
        const QString song = folder + u'/' + files.nextFileInfo().fileName();
        QFile::copy(files.filePath(), song);
        if (!cover.isEmpty()) {
            QFile file(folder + QStringLiteral("/cover.jpg"));
            if (file.open(QIODevice::WriteOnly)) file.write(cover);
        }
        songs << song;
    }
    return songs;
}

struct ChangeFigures {
    double longestStallMs = 0;
    double meanWallMs = 0;
    int pictures = 0;
};

// Plays the songs one after another with ">>", each until its picture is
// shown (or, without one, for as long as a picture takes).
ChangeFigures ChangeSongs(Program& program, StallMeter& meter, const QStringList& songs) {
    SongStore& store = program.Store();
    PlaybackControl& playback = program.Playback();
    store.Clear();
    for (const QString& song : songs) store.AddFile(song, false);
    store.RefreshList();
    playback.zufall = false;
    auto* picture = program.MainWindow().findChild<QLabel*>(QStringLiteral("coverbild"));
    ChangeFigures figures;
    double wallTotal = 0;
    for (int i = 0; i < songs.size(); ++i) {
        Settle(30);
        meter.Reset();
        QElapsedTimer wall;
        wall.start();
        if (i == 0) playback.lvDblClick(0); else playback.weiterClick();
        while (!picture->isVisible() && wall.elapsed() < 400) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        wallTotal += wall.nsecsElapsed() / 1e6;
        Settle(20);
        figures.longestStallMs = std::max(figures.longestStallMs, meter.LongestMs());
        figures.pictures += picture->isVisible();
    }
    figures.meanWallMs = wallTotal / songs.size();
    playback.mw2Click();
    return figures;
}

QString TreeOption(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--tree=", 7) == 0) return QString::fromLocal8Bit(argv[i] + 7);
    }
    return QStringLiteral("/tmp/tunebarrow-tag-scan/mixed");
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TUNEBARROW_AUDIO_SINK", "fakesink sync=true");
    QTemporaryDir work;
    // The media controls' picture files go to a cache of the run's own.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(work.filePath(QStringLiteral("cache"))));
    QApplication app(argc, argv);
    const QString tree = TreeOption(argc, argv);
    if (!QFileInfo(tree).isDir()) {
        std::fprintf(stderr, "no tree at %s: run bench/tag_scan.sh first, or give --tree=FOLDER\n", qPrintable(tree));
        return 1;
    }

    Program program;
    Tprog& prog = program.MainWindow();
    prog.show();
    StallMeter meter;
    Settle(300);

    // The add-folder window over the whole tree.
    Q_EMIT prog.AddFolderWanted();
    Settle(100);
    QWidget* addordner = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == u"addordner") addordner = window;
    }
    EventCounter paints(QEvent::Paint);
    for (const char* counter : {"Label1", "Label2", "Label3"}) addordner->findChild<QLabel*>(QString::fromLatin1(counter))->installEventFilter(&paints);
    addordner->findChild<QLineEdit*>(QStringLiteral("ed_ort"))->setText(tree);
    meter.Reset();
    QElapsedTimer wall;
    wall.start();
    addordner->findChild<QPushButton*>(QStringLiteral("hinzufuegen"))->click();
    const double addMs = wall.nsecsElapsed() / 1e6;
    std::printf("add-folder window over %s: %zu rows in %.0f ms, stall %.0f ms, counters painted %d times\n", qPrintable(tree),
                program.Store().SongList.size(), addMs, meter.LongestMs(), paints.count);
    addordner->close();

    constexpr int Songs = 40;
    const QStringList plain = SongsInFolders(tree, work.filePath(QStringLiteral("plain")), Songs, {});
    const QStringList covered = SongsInFolders(tree, work.filePath(QStringLiteral("covered")), Songs, LargeCover());
    ChangeSongs(program, meter, plain.mid(0, 3));  // GStreamer's first pipelines are slower than the rest
    const ChangeFigures without = ChangeSongs(program, meter, plain);
    const ChangeFigures with = ChangeSongs(program, meter, covered);
    std::printf("%d song changes without pictures: longest stall %.1f ms\n", Songs, without.longestStallMs);
    std::printf("%d song changes with 1200x1200 JPEG covers: longest stall %.1f ms, %.0f ms each until shown, %d shown\n", Songs,
                with.longestStallMs, with.meanWallMs, with.pictures);
    std::printf("stall added by the pictures: %.1f ms\n", with.longestStallMs - without.longestStallMs);
    return 0;
}
