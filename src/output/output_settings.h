#pragma once

#include <QString>

// The output settings of the running program: the encoding of written text
// files and the font and colours of picture output. They are not stored;
// every start begins with UTF-8, "Courier New" 11 pixels in black, on white.
// They are plain values, so a program that writes only text never loads the
// GUI library; the picture helper turns them into a font and colours.
class OutputSettings {
public:
    OutputSettings();

    int OutputEncoding;  // the TextEncoding code text files are written in
    // Of the text in pictures: name, size and style as QFont::toString() writes them.
    QString Font;
    quint32 FontColor;  // 0xAARRGGBB, the layout of QRgb

    quint32 Background() const { return background_; }
    // The colour dialog's choice, opaque.
    void SetBackground(quint32 rgb);
    // What the background field shows: "#" and RRGGBB in upper-case hex.
    QString BackgroundText() const;
    // Typed text: every "#" is dropped; six hex digits (red, green, blue) set
    // the colour, anything else changes nothing. True when it was set.
    bool SetBackgroundFromText(const QString& typed);
    // The colour the background field's text is written in: black on light
    // colours (red + green + blue of 500 or more), else white.
    quint32 BackgroundTextColor() const;

private:
    quint32 background_;
};

// The font description (as QFont::toString() writes it) of `family` at
// `pixels` pixels high in the normal style.
QString PixelFontDescription(const QString& family, int pixels);
