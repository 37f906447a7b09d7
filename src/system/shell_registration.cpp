/*
 * Makes, removes and checks the desktop files through which file managers hand files, folders and
 * playlists to the program. Files and ListedTypeFiles describe a registration as ShellFile
 * records, and the same records serve for writing, deleting and checking, so a path changed there
 * changes for all three. Change takes the steps in order: the files, the shared icon, then for the
 * playlist type the default program and the databases. Errors travel as text, empty meaning
 * success, and an error skips the later steps except the database update.
 */
#include "system/shell_registration.h"

#include "output/save_file.h"
#include "system/desktop_entry.h"
#include "system/listed_types.h"
#include "system/mime_defaults.h"
#include "text/file_errors.h"
#include "text/file_name_bytes.h"
#include "text/language.h"
#include "text/path_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

namespace {

using DesktopEntry::Group;

// The desktop entries name the icon by this word, and IconFile builds the file's name from it, so
// the two have to stay the same.
const QString Icon = QStringLiteral("tunebarrow");
const QString IconResource = QStringLiteral(":/icons/tunebarrow.svg");

QString Name(const char* text) { return QString::fromUtf8(text); }

// The values go into the XML as they are, so none of the constants may hold a character that needs
// escaping there.
QByteArray MimePackage() {
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
               "  <mime-type type=\"%1\">\n"
               "    <comment>%2</comment>\n"
               "    <sub-class-of type=\"text/plain\"/>\n"
               "    <icon name=\"%3\"/>\n"
               "    <glob pattern=\"*%4\"/>\n"
               "  </mime-type>\n"
               "</mime-info>\n")
        .arg(Name(ShellRegistration::PlaylistMimeType), Name(ShellRegistration::PlaylistTypeName), Icon, Name(ShellRegistration::PlaylistExtension))
        .toUtf8();
}

// A script that hands the selected files to the program, in the shell's
// single quotes, which keep every byte but the quote itself.
QByteArray Script(const QString& programPath) {
    QByteArray quoted = FileNameBytes::Encode(programPath);
    // Closes the quotes, adds an escaped quote and opens them again: it's becomes 'it'\''s' in the
    // script.
    quoted.replace('\'', "'\\''");
    return "#!/bin/sh\nexec '" + quoted + "' \"$@\"\n";
}

QString DesktopFileName(const QString& name) { return name + QStringLiteral(".desktop"); }

// Does nothing when the tool or the folder is missing, and reports no failure. The caller is
// blocked while the tool runs, for up to 60 seconds; one still running then is killed as `process`
// goes out of scope.
void RunIfInstalled(const QString& tool, const QString& folder) {
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty() || !QFileInfo(folder).isDir()) return;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, {folder});
    process.waitForFinished(60000);
}

}  // namespace

QString ShellRegistration::FolderVerbText() {
    return Language::IsGerman() ? QStringLiteral("Öffnen mit QVR Tunebarrow") : QStringLiteral("Open with QVR Tunebarrow");
}

QString ShellRegistration::FileVerbText() {
    return Language::IsGerman() ? QStringLiteral("Wiedergabe mit QVR Tunebarrow") : QStringLiteral("Play Back with Tunebarrow");
}

ShellRegistration::ShellRegistration(QString programPath, ShellLocations locations)
    : programPath_(std::move(programPath)), locations_(std::move(locations)) {
    // With the delimiter in place once, the paths below are made by plain appending.
    locations_.dataFolder = PathNames::WithTrailingDelimiter(locations_.dataFolder);
    locations_.configFolder = PathNames::WithTrailingDelimiter(locations_.configFolder);
}

// Empty when the path cannot be written as an Exec value. Write refuses such a path before it
// saves anything, and IsActive reports false for it.
QString ShellRegistration::Exec() const { return DesktopEntry::ExecValue(programPath_).value_or(QString()); }

// The entry has two groups: Actions in the first holds the verb key, and the second is named after
// that same key, which ties the menu item to its command. Exec stands only in the second, so that
// is the group IsCurrent is told to read.
ShellRegistration::ShellFile ShellRegistration::ServiceMenu(const QString& name, const QString& mimeTypes, const QString& verbText) const {
    const QString action = QStringLiteral("Desktop Action ") + Name(VerbKey);
    return {locations_.dataFolder + QStringLiteral("kio/servicemenus/") + DesktopFileName(name),
            DesktopEntry::Write({Group{QStringLiteral("Desktop Entry"),
                                       {{QStringLiteral("Type"), QStringLiteral("Service")},
                                        {QStringLiteral("MimeType"), mimeTypes},
                                        {QStringLiteral("Actions"), Name(VerbKey) + u';'},
                                        {QStringLiteral("X-KDE-ServiceTypes"), QStringLiteral("KonqPopupMenu/Plugin")}}},
                                 Group{action, {{QStringLiteral("Name"), verbText}, {QStringLiteral("Icon"), Icon}, {QStringLiteral("Exec"), Exec()}}}}),
            Check::Exec, action,
            // Dolphin takes a service menu of the user's own only when it may be run.
            true};
}

// Builds the records from the current paths without touching the disk. The contents matter to
// Write and, for scripts, to IsCurrent; Delete and FilesOf use just the paths.
std::vector<ShellRegistration::ShellFile> ShellRegistration::Files(Registration registration) const {
    const QString entryGroup = QStringLiteral("Desktop Entry");
    switch (registration) {
    case PlaylistType:
        return {{locations_.dataFolder + QStringLiteral("mime/packages/") + Name(VerbKey) + QStringLiteral(".xml"), MimePackage(), Check::Exists, {}, false},
                {locations_.dataFolder + QStringLiteral("applications/") + DesktopFileName(Name(VerbKey)),
                 DesktopEntry::Write({Group{entryGroup,
                                            {{QStringLiteral("Type"), QStringLiteral("Application")},
                                             {QStringLiteral("Name"), Name(SendToName)},
                                             {QStringLiteral("Comment"), Name(PlaylistTypeName)},
                                             {QStringLiteral("Icon"), Icon},
                                             {QStringLiteral("Exec"), Exec()},
                                             {QStringLiteral("MimeType"), Name(PlaylistMimeType) + u';'},
                                             {QStringLiteral("NoDisplay"), QStringLiteral("true")}}}}),
                 Check::Exec, entryGroup}};
    case SendTo: {
        std::vector<ShellFile> files{
            {locations_.dataFolder + QStringLiteral("Thunar/sendto/") + DesktopFileName(Name(VerbKey)),
             DesktopEntry::Write({Group{entryGroup,
                                        {{QStringLiteral("Type"), QStringLiteral("Application")},
                                         {QStringLiteral("Name"), Name(SendToName)},
                                         {QStringLiteral("Icon"), Icon},
                                         {QStringLiteral("Exec"), Exec()},
                                         {QStringLiteral("MimeType"), QStringLiteral("application/octet-stream;inode/directory;")}}}}),
             Check::Exec, entryGroup}};
        // The script is plain shell without an Exec key, so it is checked by its whole content.
        if (locations_.perUser) {
            files.push_back({locations_.dataFolder + QStringLiteral("nautilus/scripts/") + Name(SendToName), Script(programPath_), Check::Content, {}, true});
        }
        return files;
    }
    case Folders:
        return {ServiceMenu(Name(VerbKey) + QStringLiteral("-folders"), QStringLiteral("inode/directory;"), FolderVerbText())};
    case AllFiles:
        return {ServiceMenu(Name(VerbKey) + QStringLiteral("-allfiles"), QStringLiteral("all/allfiles;"), FileVerbText())};
    }
    return {};
}

// Turns extensions into one service menu for each mime type. Extensions without a type of their
// own go to `unknown` when the caller passes a list, and yield no file.
std::vector<ShellRegistration::ShellFile> ShellRegistration::ListedTypeFiles(const QString& list, QStringList* unknown) const {
    // Like the file type an extension names: the type of the mime database.
    const QMimeDatabase database;
    QStringList types;
    for (const QString& extension : ListedTypes(list)) {
        // Matches by name alone, so the file need not exist; the x gives the extension a file name
        // to stand on.
        const QMimeType type = database.mimeTypeForFile(QStringLiteral("x") + extension, QMimeDatabase::MatchExtension);
        // The default type is the database's answer for a name it does not know.
        if (type.isDefault()) {
            if (unknown) *unknown << extension;
        } else if (!types.contains(type.name())) {
            // Several extensions may share a type; a second entry would only write the same file
            // again.
            types << type.name();
        }
    }
    std::vector<ShellFile> files;
    for (const QString& type : types) {
        // A slash in the type would make a subfolder, so audio/mpeg ends the file name as
        // -audio-mpeg.
        files.push_back(ServiceMenu(Name(VerbKey) + u'-' + QString(type).replace(u'/', u'-'), type + u';', FileVerbText()));
    }
    return files;
}

QString ShellRegistration::MimeAppsList() const { return locations_.configFolder + QStringLiteral("mimeapps.list"); }

QString ShellRegistration::IconFile() const { return locations_.dataFolder + QStringLiteral("icons/hicolor/scalable/apps/") + Icon + QStringLiteral(".svg"); }

// The icon goes through Write like the other files, so its folder is made when missing and a
// program path that is not UTF-8 is refused here too.
QString ShellRegistration::WriteIcon() const {
    QFile resource(IconResource);
    if (!resource.open(QIODevice::ReadOnly)) return FileErrors::CannotRead(IconResource, resource.errorString());
    return Write({{IconFile(), resource.readAll(), Check::Exists, {}, false}});
}

// The registrations share one icon, so it goes only when no file of any of them is left. Call this
// after deleting a registration's files, as they would otherwise count as still in use.
QString ShellRegistration::RemoveUnusedIcon() const {
    // Registering writes the icon per user only, so a system-wide one is left alone.
    if (!locations_.perUser) return {};
    for (const Registration registration : {PlaylistType, SendTo, Folders, AllFiles}) {
        for (const ShellFile& file : Files(registration)) {
            if (QFile::exists(file.path)) return {};
        }
    }
    // The entries of the listed types are named after the verb key.
    const QDir serviceMenus(locations_.dataFolder + QStringLiteral("kio/servicemenus"));
    // This catches the listed types' menus without knowing the list they came from.
    if (!serviceMenus.entryList({Name(VerbKey) + QStringLiteral("-*.desktop")}, QDir::Files).isEmpty()) return {};
    return Delete({{IconFile(), {}, Check::Exists, {}, false}});
}

// Stops at the first failure and leaves the files already written in place; registering again
// replaces them. The path is checked before the loop, so a bad one changes nothing on disk.
QString ShellRegistration::Write(const std::vector<ShellFile>& files) const {
    if (!DesktopEntry::ExecValue(programPath_)) {
        return QStringLiteral("The program's path \"%1\" is not UTF-8 text, which desktop files need.").arg(programPath_);
    }
    for (const ShellFile& file : files) {
        if (!QDir().mkpath(QFileInfo(file.path).absolutePath())) return FileErrors::CannotCreate(file.path, QStringLiteral("Its folder cannot be made."));
        QString error;
        if (!SaveFileAtomically(file.path, file.content, &error)) return error;
        // Adds the run bits to the mode the saved file has, and keeps the others.
        if (file.executable) QFile::setPermissions(file.path, QFile::permissions(file.path) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    }
    return {};
}

// A file that is not there counts as deleted, so removing twice is no error. The first failure
// ends the loop with the later files still in place.
QString ShellRegistration::Delete(const std::vector<ShellFile>& files) const {
    for (const ShellFile& file : files) {
        QFile existing(file.path);
        if (existing.exists() && !existing.remove()) return FileErrors::CannotDelete(file.path, existing.errorString());
    }
    return {};
}

QString ShellRegistration::Change(Registration registration, bool make) {
    const std::vector<ShellFile> files = Files(registration);
    QString error = make ? Write(files) : Delete(files);
    // Only once the files are dealt with: RemoveUnusedIcon looks at what is left on disk, and
    // after a failed step the icon stays as it is.
    if (error.isEmpty()) error = make ? (locations_.perUser ? WriteIcon() : QString()) : RemoveUnusedIcon();
    // The other registrations write no mime package and nothing under applications/, so they need
    // neither a default program nor a database update.
    if (registration != PlaylistType) return error;
    if (error.isEmpty()) {
        const QString type = Name(PlaylistMimeType);
        const QString entry = DesktopFileName(Name(VerbKey));
        error = make ? MimeDefaults::SetDefault(MimeAppsList(), type, entry) : MimeDefaults::RemoveDefault(MimeAppsList(), type, entry);
    }
    // Runs after an error too, as some of the files may have changed before it.
    UpdateDatabases();
    return error;
}

QString ShellRegistration::Register(Registration registration) { return Change(registration, true); }

QString ShellRegistration::Remove(Registration registration) { return Change(registration, false); }

QString ShellRegistration::RegisterListedTypes(const QString& list, QStringList* unknown) {
    const std::vector<ShellFile> files = ListedTypeFiles(list, unknown);
    const QString error = Write(files);
    // A list that gave no files writes no icon, which nothing would use; an error from Write is
    // passed on unchanged.
    return error.isEmpty() && !files.empty() && locations_.perUser ? WriteIcon() : error;
}

QString ShellRegistration::RemoveListedTypes(const QString& list) {
    // Works the file names out again from the list, so it finds just the menus of the types this
    // list names now.
    const QString error = Delete(ListedTypeFiles(list, nullptr));
    return error.isEmpty() ? RemoveUnusedIcon() : error;
}

// How strictly a file is compared depends on its record: presence for the mime package, every byte
// for the script, the Exec value alone for desktop entries.
bool ShellRegistration::IsCurrent(const ShellFile& file) const {
    QFile existing(file.path);
    if (file.check == Check::Exists) return existing.exists();
    if (!existing.open(QIODevice::ReadOnly)) return false;
    // One byte more than expected is read, so a file that merely begins with the right content
    // does not pass.
    if (file.check == Check::Content) return existing.read(file.content.size() + 1) == file.content;
    // Desktop entries are small; one edited by hand may have grown a little.
    const QByteArray content = existing.read(qsizetype(1) << 16);
    // Comparing only Exec lets a changed name or icon pass, while an entry that starts a program
    // at another path does not count.
    return DesktopEntry::Value(content, file.execGroup, QStringLiteral("Exec")) == Exec();
}

// Every file of the registration has to be current; one missing or pointing elsewhere makes the
// whole inactive. The icon and the default program are not looked at.
bool ShellRegistration::IsActive(Registration registration) const {
    const std::vector<ShellFile> files = Files(registration);
    return !Exec().isEmpty() && std::all_of(files.begin(), files.end(), [this](const ShellFile& file) { return IsCurrent(file); });
}

QStringList ShellRegistration::FilesOf(Registration registration) const {
    QStringList paths;
    for (const ShellFile& file : Files(registration)) paths << file.path;
    return paths;
}

void ShellRegistration::UpdateDatabases() const {
    // The tool takes the mime folder itself, the parent of the packages folder the file was
    // written to.
    RunIfInstalled(QStringLiteral("update-mime-database"), locations_.dataFolder + QStringLiteral("mime"));
    RunIfInstalled(QStringLiteral("update-desktop-database"), locations_.dataFolder + QStringLiteral("applications"));
}
