/*
 * Finds the picture to show for a song. ReadFrontPicture first tries the picture inside the file,
 * choosing a container reader by file extension from a table, and then turns to an image file in
 * the song's folder. Anything that goes wrong with the embedded picture simply yields nothing,
 * which is what sends control on to the folder. Both routes apply MaxCoverPictureBytes themselves,
 * and nothing is cached between calls.
 */
#include "tags/front_picture.h"

#include "tags/aiff_tag.h"
#include "tags/flac_tag.h"
#include "tags/id3v2_picture.h"
#include "tags/mp4_tag.h"
#include "tags/ogg_codecs.h"
#include "tags/wav_tag.h"
#include "tags/wma_picture.h"
#include "text/path_names.h"
#include "text/regular_file.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <climits>
#include <exception>

namespace {

using PictureReader = bool (*)(QIODevice&, CoverPicture&);

struct EmbeddedPictures {
    const char16_t* extension;
    PictureReader read;
    bool more;  // a further container: only with more formats on
};

// Extensions are lower case with the dot, because EmbeddedPicture lowers the path's extension
// before an exact comparison. Entries marked true are skipped unless the caller passes
// TagFormats::More.
constexpr std::array<EmbeddedPictures, 14> Readers{{
    {u".mp3", ReadId3v2FrontPicture, false},
    {u".mp2", ReadId3v2FrontPicture, false},
    {u".mp1", ReadId3v2FrontPicture, false},
    {u".ogg", ReadOggFrontPicture, false},
    {u".wma", ReadWmaFrontPicture, false},
    {u".flac", ReadFlacFrontPicture, true},
    {u".opus", ReadOggFrontPicture, true},
    {u".oga", ReadOggFrontPicture, true},
    {u".m4a", ReadMp4FrontPicture, true},
    {u".m4b", ReadMp4FrontPicture, true},
    {u".mp4", ReadMp4FrontPicture, true},
    {u".wav", ReadWavFrontPicture, true},
    {u".aif", ReadAiffFrontPicture, true},
    {u".aiff", ReadAiffFrontPicture, true},
}};

std::optional<CoverPicture> EmbeddedPicture(const QString& path, TagFormats formats) {
    const QString extension = PathNames::ExtensionOf(path).toLower();
    for (const EmbeddedPictures& reader : Readers) {
        if (extension != reader.extension || (reader.more && formats != TagFormats::More)) continue;
        RegularFile file(path);
        CoverPicture picture;
        try {
            // Returning here rather than continuing is enough, as an extension occurs once in the
            // table. The empty result makes ReadFrontPicture try the folder.
            if (!file.Open() || !reader.read(file, picture)) return std::nullopt;
        } catch (const std::exception&) {
            return std::nullopt;
        }
        // Applied to the result of whichever reader ran, so the limit holds regardless of what
        // that reader checks.
        if (picture.data.size() > MaxCoverPictureBytes) return std::nullopt;
        return picture;
    }
    return std::nullopt;
}

QString MimeTypeOfPictureFile(const QString& file) {
    return PathNames::ExtensionOf(file).toLower() == u".png" ? QStringLiteral("image/png") : QStringLiteral("image/jpeg");
}

std::optional<CoverPicture> FolderPicture(const QString& path) {
    const QString file = FolderPictureFile(QFileInfo(path).absolutePath());
    if (file.isEmpty()) return std::nullopt;
    RegularFile picture(file);
    // The size is tested before readAll, so an oversized image is never loaded into memory.
    if (!picture.Open() || picture.size() > MaxCoverPictureBytes) return std::nullopt;
    QByteArray data = picture.readAll();
    if (data.isEmpty()) return std::nullopt;
    return CoverPicture{std::move(data), MimeTypeOfPictureFile(file)};
}

}  // namespace

std::optional<CoverPicture> ReadFrontPicture(const QString& path, TagFormats formats) {
    if (std::optional<CoverPicture> embedded = EmbeddedPicture(path, formats)) return embedded;
    return FolderPicture(path);
}

std::optional<CoverPicture> ReadFolderPicture(const QString& path) { return FolderPicture(path); }

QString FolderPictureFile(const QString& folder) {
    static const std::array<QString, 4> Names{QStringLiteral("cover"), QStringLiteral("folder"), QStringLiteral("front"),
                                              QStringLiteral("album")};
    static const std::array<QString, 3> Extensions{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png")};
    const QDir dir(folder);
    // Name filters ignore letter case unless QDir::CaseSensitive is given, so "COVER.JPG" is
    // listed too. The entries are bare names, hence dir.filePath below.
    const QStringList candidates =
        dir.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png")}, QDir::Files | QDir::Readable | QDir::Hidden);
    int best = INT_MAX;
    QString chosen;
    for (const QString& candidate : candidates) {
        const QFileInfo info(candidate);
        // An unknown name gives the index one past the end, which the next check rejects.
        // completeBaseName keeps inner dots, so "cover.old.jpg" does not count as "cover".
        const qsizetype name = std::find(Names.begin(), Names.end(), info.completeBaseName().toLower()) - Names.begin();
        const qsizetype extension = std::find(Extensions.begin(), Extensions.end(), info.suffix().toLower()) - Extensions.begin();
        if (name == qsizetype(Names.size()) || extension == qsizetype(Extensions.size())) continue;
        // The name outweighs the extension: "cover.png" ranks 0 * 3 + 2 = 2 and beats "folder.jpg"
        // with 1 * 3 + 0 = 3.
        const int rank = int(name * Extensions.size() + extension);
        if (rank < best) {
            best = rank;
            chosen = dir.filePath(candidate);
        }
    }
    return chosen;
}
