#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// The output settings of the running program: the encoding of written text
// files and the font and background of picture output. They are not stored;
// every start begins with UTF-8, "Courier New" 11 pixels in black, on white.
class OutputSettings {
public:
    OutputSettings();

    int OutputEncoding;  // the TextEncoding code text files are written in
    QFont Font;          // of the text in pictures
    QColor FontColor;

    const QColor& Background() const { return background_; }
    // The colour dialog's choice.
    void SetBackground(const QColor& colour);
    // What the background field shows: "#" and RRGGBB in upper-case hex.
    QString BackgroundText() const;
    // Typed text: every "#" is dropped; six hex digits (red, green, blue) set
    // the colour, anything else changes nothing. True when it was set.
    bool SetBackgroundFromText(const QString& typed);
    // The colour the background field's text is written in: black on light
    // colours (red + green + blue of 500 or more), else white.
    QColor BackgroundTextColor() const;

private:
    QColor background_;
};
