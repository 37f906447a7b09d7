#pragma once

#include <QWidget>

class OutputSettings;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The dialog "Ausgabe Einstellungen": the encoding of written text files and
// the font, text colour and background of picture output. Every change goes straight to
// the output settings. Fixed size, a close box only, on top, not modal.
class Teinstausgabe : public QWidget {
    Q_OBJECT
public:
    // Shows the settings as they are; takes its texts from the current language.
    Teinstausgabe(OutputSettings& output, QWidget* parent);

    // "Speicheroptionen..": shows the dialog in front; a hidden one opens in
    // the middle of the screen.
    void ShowWindow();
    // "Schrift wählen..": the font dialog, preset with the output font.
    void BitBtn6Click();
    // "Hintergrundfarbe..": the colour dialog, preset with the background.
    void BitBtn1Click();
    // "Schriftfarbe..": the colour dialog, preset with the text colour.
    void schriftfarbeClick();
    // The window's texts in the current language; codes other than "de"
    // and "en" change nothing.
    void Sprache();

Q_SIGNALS:
    // The link below the encodings: the help on playlists and encodings.
    void FormatHelpWanted();

private:
    void ApplyTexts(bool german);
    // Typed text in Edit1: six hex digits, "#" left out, set the background.
    void Edit1Change(const QString& typed);
    // Edit1 in the background colour, its text black or white on it.
    void ShowBackground();
    // Label3 in the output font and colour.
    void ShowFont();

    OutputSettings& output_;
    QGroupBox* GroupBox1 = nullptr;      // "Ausgabe als Bild"
    QLabel* Label1 = nullptr;            // "Schrift und Hintergrundfarbe bei einer Ausgabe als Bild:"
    QLabel* Label3 = nullptr;            // "Aktuelle Schrift", in the output font
    QPushButton* BitBtn6 = nullptr;      // "Schrift wählen.."
    QPushButton* schriftfarbe = nullptr; // "Schriftfarbe..": the text colour of pictures
    QLineEdit* Edit1 = nullptr;          // the background as "#RRGGBB", in that colour
    QPushButton* BitBtn1 = nullptr;      // "Hintergrundfarbe.."
    QGroupBox* GroupBox2 = nullptr;      // "Kodierung von Textdateien"
    QLabel* Label2 = nullptr;            // "Die Textdateien werden in folgendem Format abgespeichert:"
    QButtonGroup* encodings_ = nullptr;  // the radio buttons, each with its code as id
    QRadioButton* rb_utf7ansi = nullptr;     // "Unicode UTF-7 als ANSI gespeichert"
    QRadioButton* rb_beibehalten = nullptr;  // "Wenn möglich beibehalten", always disabled
    QLabel* Label4 = nullptr;            // "Informationen zu den Formaten erhalten Sie auf dieser Seite:"
    QLabel* FormatHelp = nullptr;        // link to the help on encodings
    QPushButton* Button1 = nullptr;      // "OK": closes the dialog
};
