/*
 * Scans a folder and its sub-folders for the extensions of every type the given formats allow.
 */
#include "library/folder_audio_files.h"

#include "library/audio_file_types.h"
#include "library/find_files.h"

QStringList FolderAudioFiles(const QString& folder, TagFormats formats, const std::function<bool()>& goOn) {
    QStringList files;
    WideFindFiles(files, folder, ScanExtensions(AudioFileTypeNames(formats), formats), true, goOn);
    return files;
}
