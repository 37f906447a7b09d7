/*
 * Encodes an image as a GIF of one frame, built in memory by giflib. The pixels are split into one
 * plane per primary and reduced to palette indexes, the palette is then recomputed from the pixels
 * behind each index, and the rows of indexes go out through a write callback. The caller's array
 * is set only after giflib has closed the file without an error, so a failure leaves it unchanged.
 */
#include "picture/gif_writer.h"

#include <gif_lib.h>

#include <array>
#include <memory>
#include <vector>

namespace {

// giflib calls this for its output: UserData is the array passed to EGifOpen, and returning the
// whole count reports a complete write.
int AppendToBuffer(GifFileType* gif, const GifByteType* bytes, int count) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), count);
    return count;
}

QString GifReason(int code) {
    const char* text = GifErrorString(code);
    return text ? QString::fromLatin1(text) : QStringLiteral("GIF error %1").arg(code);
}

}  // namespace

bool EncodeGif(const QImage& image, QByteArray* gif, QString* reason) {
    // GIF stores both sides in 16 bits.
    if (image.width() > 0xFFFF || image.height() > 0xFFFF) {
        if (reason) *reason = QStringLiteral("A GIF picture holds at most 65535 x 65535 pixels");
        return false;
    }
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const size_t pixels = static_cast<size_t>(rgb.width()) * static_cast<size_t>(rgb.height());
    std::vector<GifByteType> red(pixels), green(pixels), blue(pixels), indexes(pixels);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // Widened before multiplying, because near the size limit row times width no longer
            // fits an int.
            const size_t at = static_cast<size_t>(y) * rgb.width() + x;
            red[at] = static_cast<GifByteType>(qRed(line[x]));
            green[at] = static_cast<GifByteType>(qGreen(line[x]));
            blue[at] = static_cast<GifByteType>(qBlue(line[x]));
        }
    }
    int colourCount = 256;
    GifColorType colours[256] = {};
    if (GifQuantizeBuffer(rgb.width(), rgb.height(), &colourCount, red.data(), green.data(), blue.data(),
                          indexes.data(), colours) == GIF_ERROR) {
        if (reason) *reason = QStringLiteral("The colours of the picture could not be reduced");
        return false;
    }
    // The quantiser keeps five bits per primary; give each colour the mean of
    // the pixels it stands for, so a white background stays white.
    std::vector<std::array<quint64, 4>> sums(256, {0, 0, 0, 0});
    for (size_t at = 0; at < pixels; ++at) {
        std::array<quint64, 4>& sum = sums[indexes[at]];
        sum[0] += red[at];
        sum[1] += green[at];
        sum[2] += blue[at];
        ++sum[3];
    }
    for (int index = 0; index < 256; ++index) {
        const std::array<quint64, 4>& sum = sums[index];
        // No pixel uses this index: its colour stays as it was, and the division by zero below is
        // avoided.
        if (sum[3] == 0) continue;
        // Adding half the count rounds to the nearest value: a sum of 764 over 3 pixels gives (764
        // + 1) / 3 = 255, where plain division would give 254.
        colours[index] = {static_cast<GifByteType>((sum[0] + sum[3] / 2) / sum[3]),
                          static_cast<GifByteType>((sum[1] + sum[3] / 2) / sum[3]),
                          static_cast<GifByteType>((sum[2] + sum[3] / 2) / sum[3])};
    }
    const std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> colourMap(GifMakeMapObject(256, colours),
                                                                                GifFreeMapObject);
    int error = 0;
    QByteArray bytes;
    GifFileType* file = EGifOpen(&bytes, AppendToBuffer, &error);
    if (!file || !colourMap) {
        if (reason) *reason = GifReason(file ? E_GIF_ERR_NOT_ENOUGH_MEM : error);
        if (file) EGifCloseFile(file, &error);
        return false;
    }
    bool written = EGifPutScreenDesc(file, rgb.width(), rgb.height(), 8, 0, colourMap.get()) == GIF_OK &&
                   EGifPutImageDesc(file, 0, 0, rgb.width(), rgb.height(), false, nullptr) == GIF_OK;
    for (int y = 0; written && y < rgb.height(); ++y) {
        written = EGifPutLine(file, indexes.data() + static_cast<size_t>(y) * rgb.width(), rgb.width()) == GIF_OK;
    }
    // Read before the close, which frees the file structure. An earlier write error is the one
    // reported; the close's own error counts only when all rows went out.
    const int writeError = file->Error;
    if (EGifCloseFile(file, &error) == GIF_ERROR && written) {
        written = false;
    } else if (!written) {
        error = writeError;
    }
    if (!written) {
        if (reason) *reason = GifReason(error);
        return false;
    }
    *gif = std::move(bytes);
    return true;
}
