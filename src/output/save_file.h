#pragma once

#include <QByteArrayView>
#include <QString>

// Writes `bytes` to a temporary file beside `fileName` and renames it over
// the target, so a failed write leaves the old file as it was.
bool SaveFileAtomically(const QString& fileName, QByteArrayView bytes, QString* error);
