#include "support/qt_printers.h"
#include "system/admin_rights.h"
#include "system/desktop_entry.h"
#include "system/listed_types.h"
#include "system/shell_registration.h"
#include "text/language.h"

#include <QDirIterator>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using Registration = ShellRegistration::Registration;

// A file that is missing or cannot be read gives the same empty result as an empty one, so a
// caller that cares has to check for the file separately.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces what the file held. The ASSERT ends only this helper; the calling test goes on after
// the recorded failure.
void WriteFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

// The arguments a launcher makes of an Exec value (desktop entry rules:
// double quotes with \" \` \$ \\ inside, %% for a percent sign).
QStringList ExecArguments(const QString& exec) {
    QStringList arguments;
    QString current;
    bool quoted = false;
    // Tells an argument that is empty from no argument: an opening quote sets it, so "" counts as
    // one, while a second blank in a row adds nothing.
    bool started = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            // The character after a backslash is taken as it stands, so an escaped quote does not
            // end the quoted part.
            if (c == u'\\' && i + 1 < exec.size()) current += exec[++i];
            else if (c == u'"') quoted = false;
            else current += c;
        } else if (c == u'"') {
            quoted = started = true;
        } else if (c == u' ') {
            if (started) arguments << current;
            current.clear();
            started = false;
        } else {
            current += c;
            started = true;
        }
    }
    if (started) arguments << current;
    // Done after the split and on whole arguments. Field codes such as %F have a single percent
    // sign and pass through unchanged.
    for (QString& argument : arguments) argument.replace(QStringLiteral("%%"), QStringLiteral("%"));
    return arguments;
}

// A desktop file that has the keys every entry needs and, for an application
// entry, that desktop-file-validate accepts where it is installed (it knows
// only application entries, not KDE's service menus).
void ExpectValidDesktopFile(const QString& path) {
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    const QByteArray text = Contents(path);
    // An entry without a Type does not compare equal, so it skips the validator and fails at the
    // check for the key below.
    if (!validator.isEmpty() && DesktopEntry::Value(text, QStringLiteral("Desktop Entry"), QStringLiteral("Type")) == u"Application") {
        QProcess process;
        process.start(validator, {path});
        ASSERT_TRUE(process.waitForFinished(10000));
        EXPECT_EQ(process.exitCode(), 0) << path.toStdString() << ": " << process.readAllStandardOutput().toStdString();
    }
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n")) << path.toStdString();
    EXPECT_TRUE(DesktopEntry::Value(text, QStringLiteral("Desktop Entry"), QStringLiteral("Type"))) << path.toStdString();
    // Decoding puts the replacement character where bytes are not valid UTF-8, so finding none
    // shows that the file was written as proper UTF-8.
    EXPECT_FALSE(QString::fromUtf8(text).contains(QChar::ReplacementCharacter)) << path.toStdString();
}

// The check by QXmlStreamReader runs on every machine; xmllint is a second opinion where it
// exists. The reader stops at the first error, which ends the loop as well.
void ExpectValidXml(const QString& path) {
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (!xmllint.isEmpty()) {
        EXPECT_EQ(QProcess::execute(xmllint, {QStringLiteral("--noout"), path}), 0) << path.toStdString();
    }
    QXmlStreamReader reader(Contents(path));
    while (!reader.atEnd()) reader.readNext();
    EXPECT_FALSE(reader.hasError()) << path.toStdString() << ": " << reader.errorString().toStdString();
}

// A home of the test's own; the program's path needs every escape of the
// desktop entry rules.
class ShellRegistrationTest : public ::testing::Test {
protected:
    // HOME and the XDG folders are set only in environment_, not in the process. The language,
    // however, is shared by the whole process, so it is set here and put back in TearDown.
    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        environment_.insert(QStringLiteral("HOME"), home_.path());
        environment_.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("data")));
        environment_.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
        Language::SetCode(QStringLiteral("en"));
    }
    void TearDown() override { Language::SetCode(QStringLiteral("en")); }

    // User id 1000 stands for an ordinary user and gives the per-user folders even when the tests
    // run as root. Objects made by separate calls share the same home, so one can see what another
    // has registered.
    ShellRegistration Registrations(const QString& programPath = ProgramPath) const {
        return ShellRegistration(programPath, ShellLocations::For(1000, environment_));
    }
    QString Data(const QString& name) const { return home_.filePath(QStringLiteral("data/") + name); }

    // Every file under the home that names the program or its entries.
    QStringList FilesOfOurs() const {
        // Looks at names and contents, hidden files included. The search for /opt/ also finds a
        // file that holds nothing of ours but the program's path, since ProgramPath begins with
        // it.
        QStringList found;
        QDirIterator files(home_.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            const QByteArray content = Contents(path);
            if (path.contains(u"QVR") || content.contains("QVRsongcrate") || content.contains("qvr-tunebarrow") || content.contains("QVR Tunebarrow") ||
                content.contains("/opt/")) {
                found << path;
            }
        }
        return found;
    }

    // Holds a blank, double quotes, a dollar sign, backticks, a backslash and a percent sign. An
    // escape left out anywhere changes the arguments that ExecArguments gets back.
    static inline const QString ProgramPath = QStringLiteral("/opt/QVR Media/\"x\" $HOME `y` \\z 100%/tunebarrow");
    QTemporaryDir home_;
    QProcessEnvironment environment_;
};

TEST_F(ShellRegistrationTest, EachRegistrationIsActiveWhenMadeAndLeavesNothingWhenRemoved) {
    const struct {
        Registration registration;
        const char* name;
    } registrations[] = {
        {ShellRegistration::PlaylistType, "playlist type"},
        {ShellRegistration::SendTo, "send to"},
        {ShellRegistration::Folders, "folders"},
        {ShellRegistration::AllFiles, "all files"},
    };
    ShellRegistration shell = Registrations();
    for (const auto& r : registrations) {
        SCOPED_TRACE(r.name);
        // Each round starts from a clean home, because the round before has removed its
        // registration again.
        EXPECT_FALSE(shell.IsActive(r.registration));
        EXPECT_EQ(shell.Register(r.registration), QString());
        EXPECT_TRUE(shell.IsActive(r.registration));
        // The registrations must not share the file by which they are recognised, or making one
        // would switch on another.
        for (const auto& other : registrations) {
            if (other.registration != r.registration) {
                EXPECT_FALSE(shell.IsActive(other.registration)) << other.name;
            }
        }
        // Whatever FilesOf lists must exist by now, and is checked by the kind its ending names.
        for (const QString& file : shell.FilesOf(r.registration)) {
            ASSERT_TRUE(QFile::exists(file)) << file.toStdString();
            if (file.endsWith(u".xml")) ExpectValidXml(file);
            if (file.endsWith(u".desktop")) ExpectValidDesktopFile(file);
        }
        EXPECT_EQ(shell.Remove(r.registration), QString());
        EXPECT_FALSE(shell.IsActive(r.registration));
        // update-mime-database leaves its database, which names nothing of
        // ours; a mimeapps.list that names nothing else goes.
        EXPECT_EQ(FilesOfOurs(), QStringList());
        EXPECT_FALSE(QFile::exists(home_.filePath(QStringLiteral("config/mimeapps.list"))));
        // Removing what is not there is no error, so a caller need not ask IsActive first.
        EXPECT_EQ(shell.Remove(r.registration), QString()) << "removing again";
    }
}

// The entries name the icon "tunebarrow"; per user it is installed with
// them where the icon theme looks, and goes with the last of them.
TEST_F(ShellRegistrationTest, TheIconTheEntriesNameComesWithThemAndGoesWithTheLast) {
    const QString icon = Data(QStringLiteral("icons/hicolor/scalable/apps/tunebarrow.svg"));
    // The picture from the source tree, which the installed icon must match byte for byte.
    // Checking that it is not empty keeps a wrong path from comparing nothing with nothing.
    const QByteArray picture = Contents(QStringLiteral(TB_FIXTURES_DIR "/../../data/tunebarrow.svg"));
    ASSERT_FALSE(picture.isEmpty());
    ShellRegistration shell = Registrations();
    ASSERT_FALSE(QFile::exists(icon));
    // From here three users of the icon come and go: "send to" is made first, then the folders and
    // the listed type mp3. They are removed in that same order, and the icon may go only with the
    // third.
    ASSERT_EQ(shell.Register(ShellRegistration::SendTo), QString());
    const QString entry = shell.FilesOf(ShellRegistration::SendTo).front();
    ASSERT_EQ(DesktopEntry::Value(Contents(entry), QStringLiteral("Desktop Entry"), QStringLiteral("Icon")), u"tunebarrow");
    EXPECT_EQ(Contents(icon), picture);
    ExpectValidXml(icon);
    ASSERT_EQ(shell.Register(ShellRegistration::Folders), QString());
    ASSERT_EQ(shell.RegisterListedTypes(QStringLiteral("mp3")), QString());
    ASSERT_EQ(shell.Remove(ShellRegistration::SendTo), QString());
    EXPECT_TRUE(QFile::exists(icon)) << "the folders' entry still names it";
    ASSERT_EQ(shell.Remove(ShellRegistration::Folders), QString());
    EXPECT_TRUE(QFile::exists(icon)) << "the listed types' entry still names it";
    ASSERT_EQ(shell.RemoveListedTypes(QStringLiteral("mp3")), QString());
    EXPECT_FALSE(QFile::exists(icon));
}

TEST_F(ShellRegistrationTest, EveryEntryRunsTheProgramWithTheFiles) {
    ShellRegistration shell = Registrations();
    // All four are registered side by side, so this also shows that none overwrites the entry of
    // another.
    for (const Registration registration : {ShellRegistration::PlaylistType, ShellRegistration::SendTo, ShellRegistration::Folders, ShellRegistration::AllFiles}) {
        ASSERT_EQ(shell.Register(registration), QString());
    }
    const struct {
        const char* file;
        const char* group;
    } entries[] = {
        {"applications/QVRsongcrate.desktop", "Desktop Entry"},
        {"Thunar/sendto/QVRsongcrate.desktop", "Desktop Entry"},
        {"kio/servicemenus/QVRsongcrate-folders.desktop", "Desktop Action QVRsongcrate"},
        {"kio/servicemenus/QVRsongcrate-allfiles.desktop", "Desktop Action QVRsongcrate"},
    };
    for (const auto& entry : entries) {
        const std::optional<QString> exec = DesktopEntry::Value(Contents(Data(entry.file)), entry.group, QStringLiteral("Exec"));
        ASSERT_TRUE(exec) << entry.file;
        // The path must come back as one argument, and %F must stand alone as the next so that the
        // launcher can put the files in its place.
        EXPECT_EQ(ExecArguments(*exec), (QStringList{ProgramPath, "%F"})) << entry.file;
    }
    // The script gets the files as its arguments.
    const QString script = Data(QStringLiteral("nautilus/scripts/QVR Tunebarrow"));
    EXPECT_TRUE(QFile::permissions(script) & QFile::ExeOwner);
    EXPECT_TRUE(QFile::permissions(Data(QStringLiteral("kio/servicemenus/QVRsongcrate-folders.desktop"))) & QFile::ExeOwner)
        << "Dolphin runs a service menu of the user's own only when it may be run";
    QTemporaryDir bin;
    // The apostrophe and the blank test the quoting in the shell script, where other characters
    // are special than in an Exec value.
    const QString fakeProgram = bin.filePath(QStringLiteral("it's tunebarrow"));
    // Prints each argument on a line of its own, so a name split at its blank would show as two
    // lines.
    WriteFile(fakeProgram, "#!/bin/sh\nprintf '%s\\n' \"$@\"\n");
    QFile::setPermissions(fakeProgram, QFile::permissions(fakeProgram) | QFile::ExeOwner);
    // Registering again in the same home for another program rewrites the script, which is why the
    // path found above can be run here.
    ShellRegistration fake = Registrations(fakeProgram);
    ASSERT_EQ(fake.Register(ShellRegistration::SendTo), QString());
    QProcess run;
    // Were the script to pass its arguments on unquoted, the blank would split the first name. The
    // $x has to arrive as plain text and not as a variable.
    run.start(QStringLiteral("/bin/sh"), {script, QStringLiteral("/music/a b.mp3"), QStringLiteral("/music/$x")});
    ASSERT_TRUE(run.waitForFinished(10000));
    EXPECT_EQ(run.readAllStandardOutput(), "/music/a b.mp3\n/music/$x\n");
}

TEST_F(ShellRegistrationTest, ThePlaylistTypeIsKnownAndOpensWithTheProgram) {
    const QString mimeApps = home_.filePath(QStringLiteral("config/mimeapps.list"));
    ASSERT_TRUE(QDir().mkpath(home_.filePath(QStringLiteral("config"))));
    // The groups hold entries of other programs. They have to stay byte for byte, and [Default
    // Applications] stands last, so the new line is expected at the very end of the file.
    const QByteArray before = "[Added Associations]\ntext/plain=editor.desktop;\n\n[Default Applications]\ntext/html=browser.desktop\n";
    WriteFile(mimeApps, before);

    ShellRegistration shell = Registrations();
    ASSERT_EQ(shell.Register(ShellRegistration::PlaylistType), QString());
    const QByteArray package = Contents(Data(QStringLiteral("mime/packages/QVRsongcrate.xml")));
    EXPECT_TRUE(package.contains("<mime-type type=\"audio/x-qvr-tunebarrow-playlist\">"));
    EXPECT_TRUE(package.contains("<comment>Playlist QVR Tunebarrow</comment>"));
    EXPECT_TRUE(package.contains("<glob pattern=\"*.qbl\"/>"));
    const QByteArray entry = Contents(Data(QStringLiteral("applications/QVRsongcrate.desktop")));
    EXPECT_EQ(DesktopEntry::Value(entry, QStringLiteral("Desktop Entry"), QStringLiteral("MimeType")), u"audio/x-qvr-tunebarrow-playlist;");
    EXPECT_EQ(DesktopEntry::Value(entry, QStringLiteral("Desktop Entry"), QStringLiteral("Comment")), u"Playlist QVR Tunebarrow");
    EXPECT_EQ(Contents(mimeApps), before + "audio/x-qvr-tunebarrow-playlist=QVRsongcrate.desktop\n");
    // Without the tool there is no compiled database to look at, so this part is left out rather
    // than failed.
    if (!QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty()) {
        EXPECT_TRUE(Contents(Data(QStringLiteral("mime/globs2"))).contains("audio/x-qvr-tunebarrow-playlist:*.qbl")) << "the mime database was updated";
    }

    ASSERT_EQ(shell.Remove(ShellRegistration::PlaylistType), QString());
    // The file was there before the registration, so it is restored and not deleted.
    EXPECT_EQ(Contents(mimeApps), before);
    if (!QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty()) {
        EXPECT_FALSE(Contents(Data(QStringLiteral("mime/globs2"))).contains("qbl"));
    }
}

TEST_F(ShellRegistrationTest, RemovingThePlaylistTypeKeepsAnotherProgramsDefault) {
    ShellRegistration shell = Registrations();
    ASSERT_EQ(shell.Register(ShellRegistration::PlaylistType), QString());
    const QString mimeApps = home_.filePath(QStringLiteral("config/mimeapps.list"));
    // Puts another program in front of ours, as if the user had chosen it after the registration.
    WriteFile(mimeApps, "[Default Applications]\naudio/x-qvr-tunebarrow-playlist=other.desktop;QVRsongcrate.desktop;\n");
    ASSERT_EQ(shell.Remove(ShellRegistration::PlaylistType), QString());
    // Only our entry leaves the list; the other program remains, now without the closing
    // semicolon.
    EXPECT_EQ(Contents(mimeApps), "[Default Applications]\naudio/x-qvr-tunebarrow-playlist=other.desktop\n");
    WriteFile(mimeApps, "[Default Applications]\naudio/x-qvr-tunebarrow-playlist=other.desktop\n");
    // The type is already removed by now. The call still succeeds and leaves a default that does
    // not name us alone.
    ASSERT_EQ(shell.Remove(ShellRegistration::PlaylistType), QString());
    EXPECT_EQ(Contents(mimeApps), "[Default Applications]\naudio/x-qvr-tunebarrow-playlist=other.desktop\n");
}

TEST_F(ShellRegistrationTest, AfterTheProgramHasMovedNoRegistrationIsActive) {
    ShellRegistration shell = Registrations();
    const Registration all[] = {ShellRegistration::PlaylistType, ShellRegistration::SendTo, ShellRegistration::Folders, ShellRegistration::AllFiles};
    for (const Registration registration : all) ASSERT_EQ(shell.Register(registration), QString());
    // Looks at the same files with a different program path. The entries exist but run another
    // program, and that must not count as registered.
    const ShellRegistration moved = Registrations(QStringLiteral("/elsewhere/tunebarrow"));
    for (const Registration registration : all) {
        EXPECT_TRUE(shell.IsActive(registration)) << registration;
        EXPECT_FALSE(moved.IsActive(registration)) << registration;
    }
}

TEST_F(ShellRegistrationTest, VerbTextsFollowTheLanguageWhenAnEntryIsMade) {
    // The text is chosen when the entry is written. No French wording is expected: with "fr" set
    // the entry gets the same words as the listed types get in English.
    const struct {
        const char* code;
        Registration registration;
        const char* file;
        const char16_t* verb;
    } cases[] = {
        {"de", ShellRegistration::Folders, "kio/servicemenus/QVRsongcrate-folders.desktop", u"Öffnen mit QVR Tunebarrow"},
        {"en", ShellRegistration::Folders, "kio/servicemenus/QVRsongcrate-folders.desktop", u"Open with QVR Tunebarrow"},
        {"de", ShellRegistration::AllFiles, "kio/servicemenus/QVRsongcrate-allfiles.desktop", u"Wiedergabe mit QVR Tunebarrow"},
        {"fr", ShellRegistration::AllFiles, "kio/servicemenus/QVRsongcrate-allfiles.desktop", u"Play Back with Tunebarrow"},
    };
    ShellRegistration shell = Registrations();
    for (const auto& c : cases) {
        Language::SetCode(QString::fromLatin1(c.code));
        ASSERT_EQ(shell.Register(c.registration), QString());
        EXPECT_EQ(DesktopEntry::Value(Contents(Data(c.file)), QStringLiteral("Desktop Action QVRsongcrate"), QStringLiteral("Name")), QStringView(c.verb))
            << c.code;
        // Goes back to English before asking, so for the German and French entries the text on
        // disk comes from another language than the current one. IsActive must not depend on that
        // text.
        Language::SetCode(QStringLiteral("en"));
        EXPECT_TRUE(shell.IsActive(c.registration)) << "made in another language";
    }
    EXPECT_EQ(DesktopEntry::Value(Contents(Data("kio/servicemenus/QVRsongcrate-allfiles.desktop")), QStringLiteral("Desktop Entry"),
                                  QStringLiteral("MimeType")),
              u"all/allfiles;");
    EXPECT_EQ(DesktopEntry::Value(Contents(Data("kio/servicemenus/QVRsongcrate-folders.desktop")), QStringLiteral("Desktop Entry"),
                                  QStringLiteral("MimeType")),
              u"inode/directory;");
}

TEST(ListedTypes, PiecesAreTrimmedDottedAndChecked) {
    // Traced: mp3 gets its dot and .ogg loses its blanks. x.wav has its dot in the wrong place,
    // the empty piece and the lone dot name nothing, and .a*b holds a wildcard, so all four are
    // dropped without an error.
    EXPECT_EQ(ListedTypes(QStringLiteral("mp3, .ogg ,x.wav,,.a*b,.")), (QStringList{".mp3", ".ogg"}));
    EXPECT_EQ(ListedTypes(QStringLiteral("mp3,wav,ogg,wma")), (QStringList{".mp3", ".wav", ".ogg", ".wma"}));
    // Tabs and line ends around a piece are trimmed and its case is kept. Each of the other pieces
    // has one character that is not allowed, so one that slipped through would show up in the
    // result.
    EXPECT_EQ(ListedTypes(QStringLiteral("\t.MP3\n,a b,c/d,e:f,g?h,i\"j,k|l,m<n,o>p,q\\r")), (QStringList{".MP3"}));
    EXPECT_EQ(ListedTypes(QString()), QStringList());
}

TEST_F(ShellRegistrationTest, ListedTypesGetAnEntryUnderTheirMimeType) {
    const QMimeDatabase database;
    // MatchExtension goes by the name alone, so x.mp3 need not exist. Asking the database keeps
    // the test independent of the type names a system uses.
    const QString mp3 = database.mimeTypeForFile(QStringLiteral("x.mp3"), QMimeDatabase::MatchExtension).name();
    const QString ogg = database.mimeTypeForFile(QStringLiteral("x.ogg"), QMimeDatabase::MatchExtension).name();
    ASSERT_NE(mp3, ogg);
    // A slash cannot be part of a file name, so the type's slash becomes a hyphen: audio/mpeg
    // would give QVRsongcrate-audio-mpeg.desktop.
    const auto menuOf = [&](const QString& type) { return Data(QStringLiteral("kio/servicemenus/QVRsongcrate-") + QString(type).replace(u'/', u'-') + ".desktop"); };

    ShellRegistration shell = Registrations();
    QStringList unknown;
    // mp3 and .MP3 lead to the same type and so to one entry. zzqxv is well formed but has no
    // known type and is reported; x.wav is not a valid piece and is dropped without being
    // reported.
    ASSERT_EQ(shell.RegisterListedTypes(QStringLiteral("mp3, .MP3 ,ogg,zzqxv,x.wav"), &unknown), QString());
    EXPECT_EQ(unknown, QStringList{".zzqxv"});
    for (const QString& type : {mp3, ogg}) {
        const QByteArray menu = Contents(menuOf(type));
        EXPECT_EQ(DesktopEntry::Value(menu, QStringLiteral("Desktop Entry"), QStringLiteral("MimeType")), type + u';');
        EXPECT_EQ(DesktopEntry::Value(menu, QStringLiteral("Desktop Action QVRsongcrate"), QStringLiteral("Name")), u"Play Back with Tunebarrow");
    }
    QDir menus(Data(QStringLiteral("kio/servicemenus")));
    // Two files for five pieces: one for each type that was found.
    EXPECT_EQ(menus.entryList(QDir::Files).size(), 2);

    ASSERT_EQ(shell.RemoveListedTypes(QStringLiteral("mp3")), QString());
    EXPECT_FALSE(QFile::exists(menuOf(mp3)));
    EXPECT_TRUE(QFile::exists(menuOf(ogg)));
    // The list may name types that were never registered or are already removed, as mp3 is here;
    // ogg is the one left to take away.
    ASSERT_EQ(shell.RemoveListedTypes(QStringLiteral("mp3,wav,ogg,wma")), QString());
    EXPECT_EQ(FilesOfOurs(), QStringList());
}

TEST_F(ShellRegistrationTest, AFileThatCannotBeWrittenIsNamed) {
    ASSERT_TRUE(QDir().mkpath(home_.filePath(QStringLiteral("data"))));
    // A plain file blocks the folder of that name. This stops root as well, which a folder without
    // write permission would not.
    WriteFile(Data(QStringLiteral("kio")), "a file where a folder must be");
    ShellRegistration shell = Registrations();
    const QString error = shell.Register(ShellRegistration::Folders);
    // The message has to name the file that was to be written, so that the user can see where it
    // failed.
    EXPECT_TRUE(error.contains(Data(QStringLiteral("kio/servicemenus/QVRsongcrate-folders.desktop")))) << error.toStdString();
    EXPECT_FALSE(shell.IsActive(ShellRegistration::Folders));
}

TEST_F(ShellRegistrationTest, AProgramPathThatIsNotUtf8CannotBeRegistered) {
    // The lone surrogate stands for a byte that is not UTF-8. Desktop entries are UTF-8 text and
    // could not hold such a path, so registering is refused and no file is left behind.
    ShellRegistration shell = Registrations(QStringLiteral("/opt/") + QChar(0xDCE4) + QStringLiteral("/tunebarrow"));
    EXPECT_TRUE(shell.Register(ShellRegistration::AllFiles).contains(u"not UTF-8"));
    EXPECT_FALSE(shell.IsActive(ShellRegistration::AllFiles));
    EXPECT_EQ(FilesOfOurs(), QStringList());
}

TEST(ShellLocations, PerUserUnderXdgFoldersSystemWideForRoot) {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("HOME"), QStringLiteral("/home/u"));
    // User id 0 gets the system-wide folders, even with HOME set in the environment.
    const ShellLocations root = ShellLocations::For(0, environment);
    EXPECT_EQ(root.dataFolder, u"/usr/local/share");
    EXPECT_EQ(root.configFolder, u"/etc/xdg");
    EXPECT_FALSE(root.perUser);

    const ShellLocations plain = ShellLocations::For(1000, environment);
    EXPECT_EQ(plain.dataFolder, u"/home/u/.local/share");
    EXPECT_EQ(plain.configFolder, u"/home/u/.config");
    EXPECT_TRUE(plain.perUser);

    environment.insert(QStringLiteral("XDG_DATA_HOME"), QStringLiteral("/x/data"));
    // The two variables are judged separately: the absolute data folder is used, while the
    // relative one for the configuration falls back to the folder under HOME.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("relative/config"));
    const ShellLocations xdg = ShellLocations::For(1000, environment);
    EXPECT_EQ(xdg.dataFolder, u"/x/data");
    EXPECT_EQ(xdg.configFolder, u"/home/u/.config") << "a relative XDG folder counts for nothing";
}

TEST(ShellLocations, SystemWideThereIsNoScriptFolder) {
    QTemporaryDir folder;
    // Filled in by hand with perUser false, so the system-wide case can be tested without root and
    // outside the real folders.
    ShellLocations system{folder.filePath(QStringLiteral("share")), folder.filePath(QStringLiteral("etc")), false};
    ShellRegistration shell(QStringLiteral("/usr/bin/tunebarrow"), system);
    // Per user the same registration also writes the Nautilus script, which lies in a user's own
    // data folder.
    EXPECT_EQ(shell.FilesOf(ShellRegistration::SendTo), QStringList{folder.filePath(QStringLiteral("share/Thunar/sendto/QVRsongcrate.desktop"))});
}

TEST(AdminRights, TheAdministratorIsRootAndRestartsThroughPkexec) {
    EXPECT_EQ(AdminRights::IsUserAdmin(), ::geteuid() == 0);

    QTemporaryDir bin;
    const QByteArray path = qgetenv("PATH");
    // Only the empty temporary folder is searched now, so an installed pkexec is neither found nor
    // started by the test.
    qputenv("PATH", QFile::encodeName(bin.path()));
    EXPECT_FALSE(AdminRights::CanRestartAsAdmin());
    EXPECT_FALSE(AdminRights::RestartAsAdmin(QStringLiteral("/usr/bin/tunebarrow")));

    const QString pkexec = bin.filePath(QStringLiteral("pkexec"));
    // Writes its arguments to a file, one on each line. It works with the narrowed PATH because
    // the shell is named by its full path and printf is built into common shells.
    WriteFile(pkexec, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1/called'\n").arg(bin.path()).toUtf8());
    QFile::setPermissions(pkexec, QFile::permissions(pkexec) | QFile::ExeOwner);
    // Kept so that the test can put it back. A null value means the variable was not set at all,
    // and then it is unset again below instead of being set to an empty text.
    const QByteArray display = qgetenv("DISPLAY");
    qputenv("DISPLAY", ":7");
    // From here until the variables are restored only EXPECT is used; an ASSERT would leave the
    // test early, with PATH still changed for those that follow.
    EXPECT_TRUE(AdminRights::CanRestartAsAdmin());
    EXPECT_TRUE(AdminRights::RestartAsAdmin(QStringLiteral("/opt/my tunebarrow")));
    qputenv("PATH", path);
    if (display.isNull()) qunsetenv("DISPLAY");
    else qputenv("DISPLAY", display);

    const QString called = bin.filePath(QStringLiteral("called"));
    // The program is started without waiting for its end, so the file may appear late. The
    // program's path is the last argument, so a file that ends with it is complete; its blank
    // shows that it stayed one argument.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Contents(called).endsWith("/opt/my tunebarrow\n"); }, 10000));
    const QList<QByteArray> arguments = Contents(called).trimmed().split('\n');
    // pkexec starts programs with a reduced environment, so the display has to be passed on the
    // command line through env.
    EXPECT_EQ(arguments.first(), "env");
    EXPECT_TRUE(arguments.contains("DISPLAY=:7"));
}

}  // namespace
