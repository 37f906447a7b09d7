#pragma once

#include <QString>

// The default application of a type in a mimeapps.list file, as `xdg-mime
// default` sets it. Every other line of the file stays as it was; the file
// is replaced in one step. Each returns an error naming the file, empty when
// done.
namespace MimeDefaults {

QString SetDefault(const QString& listFile, const QString& mimeType, const QString& desktopId);
// Takes `desktopId` out of the type's default entry, and the entry out when
// it names nothing else; another program's default stays.
QString RemoveDefault(const QString& listFile, const QString& mimeType, const QString& desktopId);

}  // namespace MimeDefaults
