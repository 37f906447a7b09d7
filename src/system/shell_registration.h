#pragma once

#include "system/shell_locations.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// The desktop registrations of the program, as freedesktop files, for the
// window Teinstshortcuts:
//   PlaylistType: the type audio/x-qvr-tunebarrow-playlist for "*.qbl" (a
//     shared-mime-info package), an application entry that opens it, and
//     that entry as its default in mimeapps.list (what `xdg-mime default`
//     writes);
//   SendTo: "QVR Tunebarrow" in Thunar's "Send To" menu and, per user, in
//     the Scripts menu of Nautilus;
//   Folders, AllFiles: an entry in the context menu of folders or of all
//     files (Dolphin service menus);
//   the listed types: an entry in the context menu of the types the
//     extensions of `beldateien` name (Dolphin service menus, one per type).
// Every entry runs the command text: the program's path in double quotes,
// then the files. The verb texts are those of the current language when an
// entry is made. Per user, the icon the entries name goes with them into
// the user's icon theme folder, and leaves with the last of them (the
// administrator's come with make install). After a change of the playlist
// type the mime and desktop
// databases are updated when update-mime-database and
// update-desktop-database are installed.
class ShellRegistration {
public:
    enum Registration { PlaylistType, SendTo, Folders, AllFiles };

    static constexpr const char* PlaylistExtension = ".qbl";
    static constexpr const char* PlaylistTypeName = "Playlist QVR Tunebarrow";
    static constexpr const char* PlaylistMimeType = "audio/x-qvr-tunebarrow-playlist";
    static constexpr const char* VerbKey = "QVRsongcrate";
    static constexpr const char* SendToName = "QVR Tunebarrow";
    static QString FolderVerbText();  // "Öffnen mit QVR Tunebarrow" / "Open with QVR Tunebarrow"
    static QString FileVerbText();    // "Wiedergabe mit QVR Tunebarrow" / "Play Back with Tunebarrow"

    // `programPath` as ProgramPath() gives it; `locations` as
    // ShellLocations::Current() gives them.
    ShellRegistration(QString programPath, ShellLocations locations);

    // Each returns an error naming the file, empty when done. Removing what
    // is not there is done at once.
    QString Register(Registration registration);
    QString Remove(Registration registration);
    // BeliebigeDateienAn/-Aus: the extensions of `list` (ListedTypes); an
    // extension whose type the mime database does not know goes to
    // `unknown` and gets no entry.
    QString RegisterListedTypes(const QString& list, QStringList* unknown = nullptr);
    QString RemoveListedTypes(const QString& list);

    // CheckShortCuts: a registration is active when each of its files
    // exists and, where it runs the program, runs the current command text,
    // so after the program has moved none is.
    bool IsActive(Registration registration) const;

    // The files a registration writes, for the tests.
    QStringList FilesOf(Registration registration) const;

private:
    // What makes a written file current: being there (the type's mime
    // package), its Exec running the program (a desktop entry), or all of
    // its content (a script).
    enum class Check { Exists, Exec, Content };
    struct ShellFile {
        QString path;
        QByteArray content;
        Check check = Check::Exists;
        QString execGroup;  // with Check::Exec
        bool executable = false;
    };

    // Makes or removes the files, and the type's default application.
    QString Change(Registration registration, bool make);
    std::vector<ShellFile> Files(Registration registration) const;
    std::vector<ShellFile> ListedTypeFiles(const QString& list, QStringList* unknown) const;
    ShellFile ServiceMenu(const QString& name, const QString& mimeTypes, const QString& verbText) const;
    QString Exec() const;
    QString Write(const std::vector<ShellFile>& files) const;
    QString Delete(const std::vector<ShellFile>& files) const;
    bool IsCurrent(const ShellFile& file) const;
    QString IconFile() const;
    QString WriteIcon() const;
    // Removes the icon once no entry of ours is left to name it.
    QString RemoveUnusedIcon() const;
    QString MimeAppsList() const;
    void UpdateDatabases() const;

    QString programPath_;
    ShellLocations locations_;
};
