/*
 * Lets the user choose the encoding of written text files and the look of picture output, and
 * writes each choice into the shared OutputSettings at once. There is nothing to apply or undo, so
 * the OK button merely closes the window. The radio buttons are built from a table that pairs a
 * control with its encoding code. Font and colours come from the standard dialogs, and after a
 * change ShowFont or ShowBackground repaints the samples from the settings, which remain the only
 * place where the values are kept.
 */
#include "ui/windows/teinstausgabe.h"

#include "output/output_settings.h"
#include "text/language.h"
#include "text/text_encoding.h"
#include "ui/common/language_text.h"
#include "ui/common/named_control.h"
#include "ui/common/window_showing.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// One radio button: its object name, by which the constructor finds it again, the code it stores
// in the settings, and its caption. Two entries share the code for UTF-8, so a code alone does not
// identify a button.
struct EncodingButton {
    const char* name;
    int code;
    const char* caption;  // the same in both languages but for two
};

// Top to bottom. "Wenn möglich beibehalten" would choose UTF-8, but it is
// never enabled.
constexpr EncodingButton EncodingButtons[] = {
    {"rb_ansi", TextEncoding::Ansi, "ANSI Text"},
    {"rb_utf7", TextEncoding::Utf7, "Unicode UTF-7"},
    {"rb_utf7ansi", TextEncoding::Utf7Ansi, "Unicode UTF-7 als ANSI gespeichert"},
    {"rb_utf8", TextEncoding::Utf8, "Unicode UTF-8"},
    {"rb_utf16le", TextEncoding::Utf16LE, "Unicode UTF-16 Little Endian (Standard Windows Unicode)"},
    {"rb_utf_be", TextEncoding::Utf16BE, "Unicode UTF-16 Big Endian"},
    {"rb_utf32le", TextEncoding::Utf32LE, "Unicode UTF-32 Little Endian"},
    {"rb_utf32be", TextEncoding::Utf32BE, "Unicode UTF-32 Big Endian"},
    {"rb_beibehalten", TextEncoding::Utf8, "Wenn möglich beibehalten"},
};

}  // namespace

Teinstausgabe::Teinstausgabe(OutputSettings& output, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      output_(output) {
    setObjectName(QStringLiteral("einstausgabe"));

    GroupBox1 = NamedControl<QGroupBox>("GroupBox1", this);
    Label1 = NamedControl<QLabel>("Label1", GroupBox1);
    Label3 = NamedControl<QLabel>("Label3", GroupBox1);
    Label3->setMinimumWidth(160);
    BitBtn6 = NamedControl<QPushButton>("BitBtn6", GroupBox1);
    schriftfarbe = NamedControl<QPushButton>("schriftfarbe", GroupBox1);
    Edit1 = NamedControl<QLineEdit>("Edit1", GroupBox1);
    // Fills the field once; from here on it is rewritten only when a colour is picked in the
    // dialog, not while the user types.
    Edit1->setText(output_.BackgroundText());
    BitBtn1 = NamedControl<QPushButton>("BitBtn1", GroupBox1);
    auto* picture = new QGridLayout(GroupBox1);
    picture->addWidget(Label1, 0, 0, 1, 3);
    picture->addWidget(Label3, 1, 0);
    picture->addWidget(BitBtn6, 1, 1);
    picture->addWidget(schriftfarbe, 1, 2);
    picture->addWidget(Edit1, 2, 0);
    picture->addWidget(BitBtn1, 2, 1, 1, 2);

    GroupBox2 = NamedControl<QGroupBox>("GroupBox2", this);
    Label2 = NamedControl<QLabel>("Label2", GroupBox2);
    auto* codes = new QVBoxLayout(GroupBox2);
    codes->addWidget(Label2);
    encodings_ = new QButtonGroup(this);
    // The table order is the order on screen. The handler is connected before the preset below, so
    // ticking the preset button runs it too and writes back the code already stored.
    for (const EncodingButton& entry : EncodingButtons) {
        auto* button = NamedControl<QRadioButton>(entry.name, GroupBox2);
        button->setText(QString::fromUtf8(entry.caption));
        encodings_->addButton(button);
        codes->addWidget(button);
        connect(button, &QRadioButton::toggled, this, [this, code = entry.code](bool on) {
            // A change of choice toggles two buttons, the old one off and the new one on. Only the
            // one going on may write, or the result would depend on the order of the two signals.
            if (on) output_.OutputEncoding = code;
        });
    }
    // These two are kept as members because their captions change with the language; the others
    // keep the caption from the table.
    rb_utf7ansi = findChild<QRadioButton*>(QStringLiteral("rb_utf7ansi"));
    rb_beibehalten = findChild<QRadioButton*>(QStringLiteral("rb_beibehalten"));
    rb_beibehalten->setEnabled(false);
    // Ticks the button of the stored encoding. The break matters for UTF-8: rb_utf8 comes first
    // and is taken, while going on would move the tick to the disabled rb_beibehalten, which has
    // the same code. A stored code that is not in the table ticks nothing and stays as it is.
    for (const EncodingButton& entry : EncodingButtons) {
        if (entry.code != output_.OutputEncoding) continue;
        findChild<QRadioButton*>(QString::fromLatin1(entry.name))->setChecked(true);
        break;
    }
    Label4 = NamedControl<QLabel>("Label4", GroupBox2);
    FormatHelp = NamedControl<QLabel>("FormatHelp", GroupBox2);
    codes->addWidget(Label4);
    codes->addWidget(FormatHelp);

    Button1 = NamedControl<QPushButton>("Button1", this);
    Button1->setText(QStringLiteral("OK"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    auto* stack = new QVBoxLayout(this);
    stack->addWidget(GroupBox1);
    stack->addWidget(GroupBox2);
    stack->addLayout(buttons);
    // The size follows the texts of the language, and the user cannot change it.
    stack->setSizeConstraint(QLayout::SetFixedSize);

    connect(BitBtn6, &QPushButton::clicked, this, &Teinstausgabe::BitBtn6Click);
    connect(BitBtn1, &QPushButton::clicked, this, &Teinstausgabe::BitBtn1Click);
    connect(schriftfarbe, &QPushButton::clicked, this, &Teinstausgabe::schriftfarbeClick);
    // textEdited reports only what the user types. The setText call in BitBtn1Click therefore does
    // not come back through Edit1Change.
    connect(Edit1, &QLineEdit::textEdited, this, &Teinstausgabe::Edit1Change);
    connect(FormatHelp, &QLabel::linkActivated, this, &Teinstausgabe::FormatHelpWanted);
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);

    // The texts of the design, German, stay for codes other than "de" and "en".
    ApplyTexts(true);
    // ApplyTexts has just set the other German wording. This one lasts only if the language is
    // unknown, since otherwise Sprache replaces it again.
    rb_beibehalten->setText(QStringLiteral("Wenn möglich beibehalten"));
    ShowFont();
    ShowBackground();
    Sprache();
}

void Teinstausgabe::ShowWindow() { ShowCentred(*this); }

void Teinstausgabe::BitBtn6Click() {
    // Preset with the family the name resolves to ("Courier New" is Liberation
    // Mono here), which the dialog lists.
    QFont preset;
    preset.fromString(output_.Font);
    // Only the dialog's preset gets the resolved family; the stored font keeps its own name if the
    // user cancels.
    preset.setFamily(QFontInfo(preset).family());
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, preset, this);
    // On cancel getFont returns the preset, which looks like a choice, so only the flag tells the
    // two apart.
    if (!chosen) return;
    // Stored in the text form of QFont, which ShowFont and the next preset read back with
    // fromString.
    output_.Font = font.toString();
    ShowFont();
}

void Teinstausgabe::BitBtn1Click() {
    const QColor colour = QColorDialog::getColor(QColor::fromRgba(output_.Background()), this);
    // A cancelled colour dialog returns an invalid colour; the settings and the field then stay
    // untouched.
    if (!colour.isValid()) return;
    output_.SetBackground(colour.rgb());
    // The field is rewritten from the settings, so it shows the new colour in their notation and
    // drops any unfinished typing.
    Edit1->setText(output_.BackgroundText());
    ShowBackground();
}

// Runs at each keystroke. While the text is not yet a colour the settings refuse it, and the field
// keeps the last valid background. The text itself is left alone, since setting it here would move
// the cursor to the end during typing.
void Teinstausgabe::Edit1Change(const QString& typed) {
    if (output_.SetBackgroundFromText(typed)) ShowBackground();
}

// A line edit paints its ground with the Base role and its letters with Text, so both are set
// together to keep the text readable on the new colour.
void Teinstausgabe::ShowBackground() {
    QPalette colours = Edit1->palette();
    colours.setColor(QPalette::Base, QColor::fromRgba(output_.Background()));
    colours.setColor(QPalette::Text, QColor::fromRgba(output_.BackgroundTextColor()));
    Edit1->setPalette(colours);
}

void Teinstausgabe::schriftfarbeClick() {
    const QColor colour = QColorDialog::getColor(QColor::fromRgba(output_.FontColor), this);
    if (!colour.isValid()) return;
    output_.FontColor = colour.rgba();
    ShowFont();
}

// Rebuilds the sample from the settings, so it serves a new font and a new colour alike. A label
// draws its text in the WindowText role. As the window's size is tied to its layout, a larger font
// makes the dialog grow.
void Teinstausgabe::ShowFont() {
    QFont font;
    font.fromString(output_.Font);
    Label3->setFont(font);
    QPalette colours = Label3->palette();
    colours.setColor(QPalette::WindowText, QColor::fromRgba(output_.FontColor));
    Label3->setPalette(colours);
}

void Teinstausgabe::Sprache() {
    if (Language::IsKnown()) ApplyTexts(Language::IsGerman());
}

// Leaves Edit1, the sample's font and the ticked encoding alone, so it can run at any time. The
// controls it names must exist already, which is why the constructor calls it after building them.
void Teinstausgabe::ApplyTexts(bool german) {
    setWindowTitle(LanguageText(german, "Ausgabe Einstellungen", "Output Settings"));
    GroupBox1->setTitle(LanguageText(german, "Ausgabe als Bild", "Output as Image"));
    Label1->setText(LanguageText(german, "Schrift und Hintergrundfarbe bei einer Ausgabe als Bild:",
                                 "Font and Background Color at an Output as Image:"));
    Label3->setText(LanguageText(german, "Aktuelle Schrift", "Current Font"));
    BitBtn6->setText(LanguageText(german, "Schrift wählen..", "Choose Font.."));
    schriftfarbe->setText(LanguageText(german, "Schriftfarbe..", "Font Color.."));
    BitBtn1->setText(LanguageText(german, "Hintergrundfarbe..", "Background Color.."));
    GroupBox2->setTitle(LanguageText(german, "Kodierung von Textdateien", "Coding of Text Files"));
    Label2->setText(LanguageText(german, "Die Textdateien werden in folgendem Format abgespeichert:",
                                 "Text Files are saved in this File Format:"));
    rb_utf7ansi->setText(LanguageText(german, "Unicode UTF-7 als ANSI gespeichert", "Unicode UTF-7 saved as ANSI"));
    rb_beibehalten->setText(LanguageText(german, "Wenn möglich, Kodierung übernehmen", "Adopt Coding if possible"));
    Label4->setText(LanguageText(german, "Informationen zu den Formaten erhalten Sie auf dieser Seite:",
                                 "Information to the File Formats, you can get on:"));
    // The href only makes the text a link that can be clicked; FormatHelpWanted takes no argument,
    // so its value goes nowhere.
    FormatHelp->setText(QStringLiteral("<a href=\"help\">%1</a>")
                            .arg(LanguageText(german, "Hilfe: Playlists und Kodierungen", "Help: Playlists and Encodings")));
}
