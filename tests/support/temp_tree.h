#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A temporary folder that tests fill with small files.
class TempTree {
public:
    QString Path() const { return dir_.path(); }
    QString Abs(const QString& relative) const { return dir_.filePath(relative); }

    // Creates the file (and its folders) with the given bytes; returns its path.
    QString Write(const QString& relative, const QByteArray& bytes = {}) const {
        const QString full = Abs(relative);
        QDir().mkpath(QFileInfo(full).absolutePath());
        QFile file(full);
        if (file.open(QIODevice::WriteOnly)) file.write(bytes);
        return full;
    }
    QString MakeDir(const QString& relative) const {
        QDir().mkpath(Abs(relative));
        return Abs(relative);
    }

private:
    QTemporaryDir dir_;
};
