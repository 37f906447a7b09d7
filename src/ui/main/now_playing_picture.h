#pragma once

#include <QObject>
#include <QString>

class PlaybackControl;
class PlayerPanel;
class SongPictureLoader;
class SongStore;

// The playing song's picture in the bottom panel and for the desktop's media
// controls. Asked again whenever playback tells of a change; a new start
// asks for the new song's picture, read and decoded off the GUI thread, and
// the panel shows the old one no longer meanwhile. Nothing plays: no picture.
class NowPlayingPicture : public QObject {
    Q_OBJECT
public:
    NowPlayingPicture(const PlaybackControl& playback, const SongStore& store, PlayerPanel& panel, QObject& owner);

    // Called whenever playback changed; asks for a picture when the song did.
    void SongMaybeChanged();

Q_SIGNALS:
    // The picture file of the song file `songPath` for the media controls,
    // empty when it has none.
    void ArtFileChanged(const QString& songPath, const QString& artFile);

private:
    const PlaybackControl& playback_;
    const SongStore& store_;
    PlayerPanel& panel_;
    SongPictureLoader* loader_ = nullptr;
    // The start and file last asked for; -1 for none.
    int start_ = -1;
    QString path_;
};
