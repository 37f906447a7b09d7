/*
 * Splits a title in place: "A - B.mp3" with an empty artist becomes artist "A" and title "B"; a
 * filled artist changes nothing.
 */
#include "library/name_fallback.h"

#include "text/wide_text.h"

void ApplyNameFallback(QString& artist, QString& title) {
    if (!artist.isEmpty() || !title.contains(u" - ")) return;
    for (const char16_t* extension : {u".mp3", u".wma", u".ogg", u".wav"}) {
        title = WideReplaceAll(title, QString::fromUtf16(extension), QString());
    }
    artist = title.left(title.indexOf(u" - "));
    title = WideReplaceAll(title, artist + QStringLiteral(" - "), QString());
}
