/*
 * Turns a picture request into four program arguments and back; both functions must keep the same
 * order: format, font, text colour, background, the colours in hexadecimal.
 */
#include "output/picture_request.h"

QStringList PictureRequestArguments(const PictureRequest& request) {
    return {request.Format, request.Settings.Font, QString::number(request.Settings.FontColor, 16),
            QString::number(request.Settings.Background(), 16)};
}

std::optional<PictureRequest> ReadPictureRequest(const QStringList& arguments) {
    if (arguments.size() != 4) return std::nullopt;
    PictureRequest request{arguments[0], {}};
    if (request.Format != u"BMP" && request.Format != u"GIF" && request.Format != u"JPEG") return std::nullopt;
    bool fontColorRead = false, backgroundRead = false;
    request.Settings.Font = arguments[1];
    request.Settings.FontColor = arguments[2].toUInt(&fontColorRead, 16);
    request.Settings.SetBackground(arguments[3].toUInt(&backgroundRead, 16));
    // toUInt gives 0 for text it cannot read, so only these flags tell a bad colour from a real 0.
    if (!fontColorRead || !backgroundRead) return std::nullopt;
    return request;
}
