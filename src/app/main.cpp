#include "system/one_instance_check.h"
#include "system/one_instance_func.h"
#include "system/one_instance_util_window.h"
#include "system/program_path.h"
#include "text/file_name_bytes.h"
#include "text/language.h"
#include "ui/program.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

namespace {

// Asked for by users and by the manual's generator; answered before Qt needs
// a display. Any other argument is a file, folder or playlist.
bool AnsweredHelpOrVersion(int argc, char** argv) {
    if (argc != 2) return false;
    if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("tunebarrow %s\n", TUNEBARROW_VERSION);
        return true;
    }
    if (std::strcmp(argv[1], "--help") != 0) return false;
    std::printf(
        "Usage: tunebarrow [FILE|FOLDER|PLAYLIST]...\n"
        "An audio player for very large playlists.\n"
        "\n"
        "Each file, folder (searched for audio files) and playlist (.qbl) given is\n"
        "added to the playlist in order. While a player runs, a start with\n"
        "arguments hands them to it and ends; one without arguments opens a player\n"
        "of its own.\n"
        "\n"
        "Options:\n"
        "  --help     Show this help and end.\n"
        "  --version  Show the version and end.\n"
        "\n"
        "Environment:\n"
        "  TUNEBARROW_AUDIO_SINK  A GStreamer sink description to play into instead\n"
        "                         of the desktop's sound output.\n"
        "\n"
        "Files:\n"
        "  songcrate.ini  The settings: beside the program when it can be written\n"
        "                 there, else in $XDG_CONFIG_HOME/tunebarrow/.\n");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (AnsweredHelpOrVersion(argc, argv)) return 0;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tunebarrow"));
    QApplication::setApplicationDisplayName(QStringLiteral("QVR Media Tunebarrow"));
    QApplication::setApplicationVersion(QStringLiteral(TUNEBARROW_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(TUNEBARROW_APP_ID));
    Language::SetCode(Language::StartCode());
    // A file name that is not UTF-8 keeps its bytes.
    const QStringList arguments = FileNameBytes::DecodeArguments(argc, argv).mid(1);
    // A start with arguments hands them to the instance of this program file
    // that runs already, and ends before any window shows.
    const QString programPath = ProgramPath();
    if (OneInstanceFunc::SendToFirstInstance(programPath, arguments)) return 0;
    const OneInstanceUtilWindow utilWindow(OneInstanceFunc::ServerName(programPath), DispatchNewInstance);

    Program program;
    program.Start(arguments);
    return app.exec();
}
