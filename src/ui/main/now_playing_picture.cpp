/*
 * Watches for a change of song, blanks the panel's picture and asks the loader for the new one.
 * The answer comes later through PictureReady and goes to the panel and, as a signal, to
 * listeners.
 */
#include "ui/main/now_playing_picture.h"

#include "library/song_store.h"
#include "playback/playback_control.h"
#include "ui/common/song_picture_loader.h"
#include "ui/main/player_panel.h"

#include <QImage>

NowPlayingPicture::NowPlayingPicture(const PlaybackControl& playback, const SongStore& store, PlayerPanel& panel, QObject& owner)
    : QObject(&owner), playback_(playback), store_(store), panel_(panel), loader_(new SongPictureLoader(true, this)) {
    connect(loader_, &SongPictureLoader::PictureReady, this, [this](const QString& path, const QImage& picture, const QString& artFile) {
        // A song that is no longer playing keeps its picture to itself.
        if (path != path_) return;
        panel_.ShowPicture(picture);
        Q_EMIT ArtFileChanged(path, artFile);
    });
}

void NowPlayingPicture::SongMaybeChanged() {
    const int start = playback_.AudioPlayer ? playback_.EnginesOpened : -1;
    const QString path = playback_.AudioPlayer ? playback_.CurrentSongPath : QString();
    // If the same file is started again, say with EnginesOpened going from 3 to 4, this test lets
    // it through: start_ is updated and the picture stays.
    if (start == start_ && path == path_) return;
    const bool sameFile = path == path_;
    start_ = start;
    path_ = path;
    // The same file started again keeps its picture.
    if (sameFile) return;
    panel_.ShowPicture(QImage());
    loader_->Request(path, store_.Formats);
}
