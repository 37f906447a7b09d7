#include "ui/common/song_picture_loader.h"

#include "system/cover_art_file.h"
#include "tags/front_picture.h"

#include <QBuffer>
#include <QImageReader>

namespace {

// A picture of a few MB can claim a size whose pixels would need GBs; no
// cover needs more than this to decode.
constexpr int DecodeLimitMegabytes = 128;

QImage Decoded(const CoverPicture& picture) {
    QBuffer buffer;
    buffer.setData(picture.data);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(DecodeLimitMegabytes);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // JPEG decodes straight to the smaller size.
    if (size.isValid() && (size.width() > SongPictureLoader::MaxSide || size.height() > SongPictureLoader::MaxSide)) {
        reader.setScaledSize(size.scaled(SongPictureLoader::MaxSide, SongPictureLoader::MaxSide, Qt::KeepAspectRatio));
    }
    return reader.read();
}

}  // namespace

SongPictureLoader::SongPictureLoader(bool writeArtFiles, QObject* parent) : QObject(parent), writeArtFiles_(writeArtFiles) {
    pool_.setMaxThreadCount(1);
}

SongPictureLoader::~SongPictureLoader() {
    pool_.clear();
    pool_.waitForDone();
}

void SongPictureLoader::Request(const QString& path, TagFormats formats) {
    const int request = ++newest_;
    pool_.clear();
    if (path.isEmpty()) {
        Q_EMIT PictureReady(path, QImage(), QString());
        return;
    }
    pool_.start([this, request, path, formats] {
        QImage image;
        QString artFile;
        std::optional<CoverPicture> picture = ReadFrontPicture(path, formats);
        if (picture) image = Decoded(*picture);
        // A file's own picture that does not decode (damaged, or of a kind
        // without a decoder here) gives way to the folder's picture file.
        if (picture && image.isNull()) {
            std::optional<CoverPicture> folder = ReadFolderPicture(path);
            picture = folder && folder->data != picture->data ? std::move(folder) : std::nullopt;
            if (picture) image = Decoded(*picture);
        }
        if (picture && !image.isNull() && writeArtFiles_) artFile = CoverArtFile(*picture);
        // The loader outlives its thread's work (its destructor waits), so
        // `this` is alive when the answer is queued.
        QMetaObject::invokeMethod(this, [this, request, path, image, artFile] {
            if (request == newest_) Q_EMIT PictureReady(path, image, artFile);
        }, Qt::QueuedConnection);
    });
}
