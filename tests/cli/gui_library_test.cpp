#include "support/temp_tree.h"

#include <QFile>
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

// A program away from its installation finds no helper: the picture is
// reported as not made and the old file stays. A helper on the search path or
// in the working folder is never run in its place.
TEST(CliLibraries, WithoutItsPictureHelperAPictureFailsAndTheOldFileStays) {
    TempTree tree;
    const QString program = tree.MakeDir(QStringLiteral("app/bin")) + QStringLiteral("/tunebarrow-cli");
    ASSERT_TRUE(QFile::copy(QStringLiteral(TB_BIN_DIR "/tunebarrow-cli"), program));
    tree.Write(QStringLiteral("work/here/in.txt"), "a line\r\n");
    const QString picture = tree.Write(QStringLiteral("work/here/out.bmp"), "old");
    // Where a lookup through the search path or the working folder would look.
    for (const QString& place : {QStringLiteral("path/tunebarrow-picture"), QStringLiteral("work/here/tunebarrow-picture"),
                                 QStringLiteral("work/libexec/tunebarrow/tunebarrow-picture")}) {
        QFile::setPermissions(tree.Write(place, "#!/bin/sh\necho impostor\n"), QFile::ReadOwner | QFile::ExeOwner);
    }
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), tree.Abs(QStringLiteral("path")) + u':' + environment.value(QStringLiteral("PATH")));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(tree.Abs(QStringLiteral("work/here")));
    process.start(program, {QStringLiteral("convert"), QStringLiteral("in.txt"), QStringLiteral("out.bmp")});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 1);
    const QString error = QString::fromUtf8(process.readAllStandardError());
    EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot create file \"%1\". The picture helper ").arg(picture))) << error.toStdString();
    EXPECT_TRUE(error.contains(u"cannot be started")) << error.toStdString();
    QFile old(picture);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
}

}  // namespace
