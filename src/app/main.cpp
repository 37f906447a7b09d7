#include "system/one_instance_check.h"
#include "system/one_instance_func.h"
#include "system/one_instance_util_window.h"
#include "system/program_path.h"
#include "system/termination_signals.h"
#include "text/file_name_bytes.h"
#include "text/language.h"
#include "ui/common/application_title.h"
#include "ui/program.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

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
        "of its own. A start that gets no answer from the running player within a\n"
        "minute says so and ends with status 1.\n"
        "\n"
        "Options:\n"
        "  --help     Show this help and end.\n"
        "  --version  Show the version and end.\n"
        "\n"
        "Environment:\n"
        "  TUNEBARROW_AUDIO_SINK  A GStreamer sink description to play into instead\n"
        "                         of the desktop's sound output.\n"
        "  XDG_RUNTIME_DIR        Where the running player listens; without it, the\n"
        "                         folder runtime-<user> in the temporary folder, used\n"
        "                         only when it is the user's own and closed to others.\n"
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
    NameApplication();
    Language::SetCode(Language::StartCode());
    // A file name that is not UTF-8 keeps its bytes.
    const QStringList arguments = FileNameBytes::DecodeArguments(argc, argv).mid(1);
    // A start with arguments hands them to the instance of this program file
    // that runs already, and ends before any window shows.
    OneInstanceFunc::Start start = OneInstanceFunc::SendToFirstInstance(ProgramPath(), arguments);
    if (!start.notice.isEmpty()) std::fprintf(stderr, "%s\n", FileNameBytes::Encode(start.notice).constData());
    if (start.outcome == OneInstanceFunc::Start::Outcome::HandedOver) return 0;
    if (start.outcome == OneInstanceFunc::Start::Outcome::GaveUp) return 1;
    // A termination signal from here on waits, so the socket file is removed
    // however the program ends.
    TerminationSignals termination;
    const OneInstanceUtilWindow utilWindow(start.serverName, DispatchNewInstance, std::move(start.lock));

    Program program;
    QObject::connect(&termination, &TerminationSignals::Received, &app, [&program] { program.End(); });
    program.Start(arguments);
    // Making the windows may run event loops of their own, in which ending
    // the program would do nothing; the first turn of this one is the time.
    QTimer::singleShot(0, &termination, &TerminationSignals::Deliver);
    return app.exec();
}
