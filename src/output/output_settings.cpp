/*
 * Gives the output settings their starting values and converts the background colour to and from
 * hex text. After construction background_ changes only through its two setters.
 */
#include "output/output_settings.h"

#include "text/text_encoding.h"

namespace {

int HexValue(char16_t digit) {
    if (digit >= u'0' && digit <= u'9') return digit - u'0';
    if (digit >= u'a' && digit <= u'f') return digit - u'a' + 10;
    if (digit >= u'A' && digit <= u'F') return digit - u'A' + 10;
    // Marks a character that is no ASCII hex digit.
    return -1;
}

}  // namespace

OutputSettings::OutputSettings()
    : OutputEncoding(TextEncoding::Utf8), FontColor(Qt::black), background_(Qt::white) {
    Font.setFamily(QStringLiteral("Courier New"));
    Font.setPixelSize(11);
}

void OutputSettings::SetBackground(const QColor& colour) { background_ = colour.toRgb(); }

QString OutputSettings::BackgroundText() const {
    return QStringLiteral("#%1%2%3")
        .arg(background_.red(), 2, 16, QLatin1Char('0'))
        .arg(background_.green(), 2, 16, QLatin1Char('0'))
        .arg(background_.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

bool OutputSettings::SetBackgroundFromText(const QString& typed) {
    QString digits = typed;
    digits.remove(u'#');
    if (digits.size() != 6) return false;
    uint rgb = 0;
    for (const QChar digit : digits) {
        const int value = HexValue(digit.unicode());
        // Leaves before background_ is assigned, so a bad digit at the end changes nothing either.
        if (value < 0) return false;
        // Each digit moves the earlier ones up by four bits; "FF8000" ends as 0xFF8000, which is
        // split below into 255, 128 and 0.
        rgb = rgb << 4 | uint(value);
    }
    background_ = QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    return true;
}

QColor OutputSettings::BackgroundTextColor() const {
    const int sum = background_.red() + background_.green() + background_.blue();
    // Yellow sums to 510 and gets black text, pure green sums to 255 and gets white.
    return sum >= 500 ? QColor(Qt::black) : QColor(Qt::white);
}
