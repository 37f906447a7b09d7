#pragma once

#include <QString>

// What a path names, asked of the system with the name's own bytes
// (FileNameBytes), so that a name that is not UTF-8 is found; QFileInfo
// would look for another name. Links are followed.
namespace FileStatus {

bool Exists(const QString& path);
bool IsFile(const QString& path);  // a regular file
bool IsFolder(const QString& path);

}  // namespace FileStatus
