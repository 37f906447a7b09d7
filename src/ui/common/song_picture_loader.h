#pragma once

#include "tags/more_formats.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>

// A song's front picture, found, decoded and handed to the desktop's media
// controls as a file on a thread of its own, so a change of song never waits
// for it. Only the newest request is answered: one asked before it and not
// yet started is not run, one that ran is dropped.
class SongPictureLoader : public QObject {
    Q_OBJECT
public:
    // The longer side of a delivered picture at most, in pixels.
    static constexpr int MaxSide = 300;

    // Without `writeArtFiles` no cache file is written (and none told).
    SongPictureLoader(bool writeArtFiles, QObject* parent);
    // Waits for the request that runs, if any.
    ~SongPictureLoader() override;

    // The picture of the song file `path`, read with `formats`; an empty path
    // asks for none, which is answered at once.
    void Request(const QString& path, TagFormats formats);

Q_SIGNALS:
    // The answer to the newest request: a null image when the song has no
    // picture or its picture does not decode; `artFile` the picture's cache
    // file (system/cover_art_file.h), empty then or when it could not be written.
    void PictureReady(const QString& path, const QImage& picture, const QString& artFile);

private:
    const bool writeArtFiles_;
    QThreadPool pool_;
    std::atomic<int> newest_{0};
};
