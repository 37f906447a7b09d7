#pragma once

#include <QString>

// What a path names, asked of the system with the name's own bytes
// (FileNameBytes), so that a name that is not UTF-8 is found; QFileInfo
// would look for another name. Links are followed.
namespace FileStatus {

bool Exists(const QString& path);
bool IsFile(const QString& path);  // a regular file
bool IsFolder(const QString& path);
// Written to as it is, as a stream, never replaced: a named pipe, a device,
// a socket, or a name of an open descriptor (DescriptorNamed).
bool IsStream(const QString& path);
// The open descriptor that /dev/stdout, /dev/stderr, /dev/fd/N or
// /proc/self/fd/N stands for; -1 for any other name.
int DescriptorNamed(const QString& path);

}  // namespace FileStatus
