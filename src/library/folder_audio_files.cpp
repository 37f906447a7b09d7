/*
 * Runs one recursive WideFindFiles with fixed extensions; files found before `goOn` ends it are
 * still returned.
 */
#include "library/folder_audio_files.h"

#include "library/find_files.h"

QStringList FolderAudioFiles(const QString& folder, const std::function<bool()>& goOn) {
    QStringList files;
    WideFindFiles(files, folder, {QStringLiteral(".mp3"), QStringLiteral(".wav"), QStringLiteral(".ogg"), QStringLiteral(".wma")}, true,
                  goOn);
    return files;
}
