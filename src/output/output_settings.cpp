/*
 * Holds the start values of the output settings and converts the background colour between its
 * stored number and the text of its field. Each way of setting background_ makes it opaque, so the
 * alpha byte is always 0xFF.
 */
#include "output/output_settings.h"

#include "text/text_encoding.h"

namespace {

constexpr quint32 Opaque = 0xFF000000;
constexpr quint32 Black = Opaque;
constexpr quint32 White = 0xFFFFFFFF;

int HexValue(char16_t digit) {
    if (digit >= u'0' && digit <= u'9') return digit - u'0';
    if (digit >= u'a' && digit <= u'f') return digit - u'a' + 10;
    if (digit >= u'A' && digit <= u'F') return digit - u'A' + 10;
    return -1;
}

int Red(quint32 rgb) { return int(rgb >> 16 & 0xFF); }
int Green(quint32 rgb) { return int(rgb >> 8 & 0xFF); }
int Blue(quint32 rgb) { return int(rgb & 0xFF); }

}  // namespace

QString PixelFontDescription(const QString& family, int pixels) {
    // Qt 6's form: family, point size (-1: none), pixel size, style hint,
    // weight, then the style flags and spacings at their defaults.
    return QStringLiteral("%1,-1,%2,5,400,0,0,0,0,0,0,0,0,0,0,1").arg(family).arg(pixels);
}

OutputSettings::OutputSettings()
    : OutputEncoding(TextEncoding::Utf8),
      Font(PixelFontDescription(QStringLiteral("Courier New"), 11)),
      FontColor(Black),
      background_(White) {}

void OutputSettings::SetBackground(quint32 rgb) { background_ = rgb | Opaque; }

QString OutputSettings::BackgroundText() const {
    // The mask drops the alpha byte and the width of 6 keeps leading zeros: 0xFF00000A gives
    // "#00000A".
    return QStringLiteral("#%1").arg(background_ & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

bool OutputSettings::SetBackgroundFromText(const QString& typed) {
    QString digits = typed;
    digits.remove(u'#');
    if (digits.size() != 6) return false;
    quint32 rgb = 0;
    for (const QChar digit : digits) {
        const int value = HexValue(digit.unicode());
        // Leaves before background_ is written, so text with a wrong digit keeps the old colour.
        if (value < 0) return false;
        // Each digit moves the earlier ones up four bits: "#1E90FF" ends as 0x1E90FF and is stored
        // as 0xFF1E90FF.
        rgb = rgb << 4 | quint32(value);
    }
    background_ = rgb | Opaque;
    return true;
}

quint32 OutputSettings::BackgroundTextColor() const {
    const int sum = Red(background_) + Green(background_) + Blue(background_);
    // #FF9664 sums to 255 + 150 + 100 = 505 and gets black text; #FFD700 sums to 470 and gets
    // white.
    return sum >= 500 ? Black : White;
}
