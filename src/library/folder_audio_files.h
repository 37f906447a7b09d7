#pragma once

#include "tags/more_formats.h"

#include <QString>
#include <QStringList>

#include <functional>

// The audio files a folder tree holds, in the order AddFolder adds them: the
// files of every sub-folder first, then the folder's own ".mp3", ".wav",
// ".ogg" and ".wma" files, with more formats on followed by the further
// types' (library/audio_file_types.h), each extension in turn
// (WideFindFiles). `goOn`, when given, is asked as WideFindFiles asks it;
// false ends the scan.
QStringList FolderAudioFiles(const QString& folder, TagFormats formats, const std::function<bool()>& goOn = {});
