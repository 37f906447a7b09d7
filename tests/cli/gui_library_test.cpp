#include "support/temp_tree.h"

#include <QImageReader>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

struct LoadedRun {
    int exitCode;
    QByteArray loaderLog;  // the dynamic loader's list of the libraries it loaded, on stderr
};

LoadedRun RunCliListingLibraries(const QStringList& arguments, const QString& workingDirectory) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingDirectory);
    process.start(QStringLiteral(TB_BIN_DIR "/tunebarrow-cli"), arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardError()};
}

// Every command starts without Qt's GUI library and the picture codecs; only
// the picture helper loads them, when a picture is drawn.
TEST(CliLibraries, NoCommandLoadsTheGuiLibraryAPictureIsStillDrawn) {
    TempTree tree;
    tree.Write(QStringLiteral("in.txt"), "a line\r\n");
    tree.Write(QStringLiteral("list.qbl"), "Artist|Title|3:05|Album|1|2004|Pop|/music/a.mp3\r\n");
    const QStringList runs[] = {
        {"--version"},
        {"total", "list.qbl"},
        {"search", "list.qbl", "artist"},
        {"sort", "--column", "artist", "list.qbl"},
        {"export", "--template", "%artist%", "list.qbl"},
        {"convert", "in.txt", "out.txt"},
        {"convert", "in.txt", "out.bmp"},
        {"sort", "--column", "title", "-o", "sorted.qbl.gif", "list.qbl"},
    };
    for (const QStringList& arguments : runs) {
        const LoadedRun run = RunCliListingLibraries(arguments, tree.Path());
        EXPECT_EQ(run.exitCode, 0) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.loaderLog.contains("libQt6Core")) << "the loader's list is there";
        for (const char* library : {"libQt6Gui", "libjpeg", "libgif"}) {
            EXPECT_FALSE(run.loaderLog.contains(library)) << arguments.join(u' ').toStdString() << " loads " << library;
        }
    }
    for (const auto& [name, format] : {std::pair{"out.bmp", "bmp"}, std::pair{"sorted.qbl.gif", "gif"}}) {
        QImageReader picture(tree.Abs(QString::fromLatin1(name)));
        EXPECT_EQ(picture.format(), format) << name;
        EXPECT_FALSE(picture.read().isNull()) << name;
    }
}

}  // namespace
