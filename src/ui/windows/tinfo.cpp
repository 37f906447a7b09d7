/*
 * Builds the help window with the pages of both languages at once and then only switches which
 * panel is visible. Both tab controls are kept on the same page: a tab click, the two buttons and
 * ShowPage all end in SelectPage, which sets the index on each. A change of language therefore
 * keeps the page, and ShowLanguagePanel has only to swap the panels and the captions.
 */
#include "ui/windows/tinfo.h"

#include "text/language.h"
#include "ui/common/language_text.h"
#include "ui/common/named_control.h"
#include "ui/common/window_showing.h"
#include "ui/windows/splash_pictures.h"
#include "ui/windows/tinfo_pages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// The splash picture's sky with the program's name.
constexpr QRect BannerPart{0, 30, 400, 100};

// A panel with the five pages of one language. Links lead only to the
// sections of a page.
QWidget* Panel(const char* name, bool german, QTabWidget*& pages, QWidget* parent) {
    // The tab control goes back through the reference `pages`, so that the window can turn the
    // pages of both panels later.
    auto* panel = NamedControl<QWidget>(name, parent);
    pages = NamedControl<QTabWidget>(german ? "pc_de" : "pc_en", panel);
    for (const InfoPage& page : InfoPages(german)) {
        auto* text = new QTextBrowser(pages);
        text->setOpenLinks(true);
        text->setOpenExternalLinks(false);
        text->setHtml(page.html);
        pages->addTab(text, page.caption);
    }
    auto* fill = new QVBoxLayout(panel);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(pages);
    return panel;
}

}  // namespace

Tinfo::Tinfo(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("info"));
    Image1 = NamedControl<QLabel>("Image1", this);
    // Cuts out rows 30 to 129 and columns 0 to 399 at their own size; the label centres them
    // without scaling.
    Image1->setPixmap(SplashPictures::Image1().copy(BannerPart));
    Image1->setAlignment(Qt::AlignCenter);
    // The sky goes on left and right of the picture.
    Image1->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #152440, stop:1 #19384e);"));
    pinfo_de = Panel("pinfo_de", true, pages_[0], this);
    pinfo_en = Panel("pinfo_en", false, pages_[1], this);
    zurueck = NamedControl<QPushButton>("zurueck", this);
    weiter = NamedControl<QPushButton>("weiter", this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(zurueck);
    buttons->addWidget(weiter);
    auto* stack = new QVBoxLayout(this);
    stack->addWidget(Image1);
    // A hidden widget takes no room in a layout, so whichever panel is visible fills this place;
    // the stretch of 1 gives it the spare height.
    stack->addWidget(pinfo_de, 1);
    stack->addWidget(pinfo_en, 1);
    stack->addLayout(buttons);
    resize(620, 600);

    // A page chosen on one panel's tabs is chosen on the other's too.
    for (QTabWidget* panelPages : pages_) connect(panelPages, &QTabWidget::currentChanged, this, &Tinfo::SelectPage);
    connect(zurueck, &QPushButton::clicked, this, &Tinfo::zurueckClick);
    connect(weiter, &QPushButton::clicked, this, &Tinfo::weiterClick);
    // The design shows the German panel.
    ApplyTexts(true);
    // This is the state that stays when the language is not known, because ShowLanguagePanel then
    // returns without a change.
    pinfo_en->hide();
    ShowLanguagePanel();
}

void Tinfo::ShowPage(int page) {
    SelectPage(page);
    ShowCentred(*this);
}

void Tinfo::ShowEncodingsHelp() {
    ShowPage(HelpPage);
    // Both panels are scrolled, so the section is also in place after a change of language. The
    // cast holds because Panel adds nothing but QTextBrowser pages.
    for (QTabWidget* panelPages : pages_) {
        static_cast<QTextBrowser*>(panelPages->widget(HelpPage))->scrollToAnchor(QString::fromLatin1(EncodingsAnchor));
    }
}

int Tinfo::CurrentPage() const { return pages_[0]->currentIndex(); }

// Adding the count first keeps the value from going negative: with five pages, page 0 gives (0 + 5
// - 1) % 5 = 4.
void Tinfo::zurueckClick() { SelectPage((CurrentPage() + InfoPageCount - 1) % InfoPageCount); }

void Tinfo::weiterClick() { SelectPage((CurrentPage() + 1) % InfoPageCount); }

// Runs again through currentChanged, but ends by itself: QTabWidget sends no signal when the index
// stays the same. A click on tab 3 of one panel moves the other to 3, and the call that follows
// finds both there.
void Tinfo::SelectPage(int page) {
    for (QTabWidget* panelPages : pages_) panelPages->setCurrentIndex(page);
}

void Tinfo::ShowLanguagePanel() {
    if (!Language::IsKnown()) return;
    const bool german = Language::IsGerman();
    pinfo_de->setVisible(german);
    pinfo_en->setVisible(!german);
    ApplyTexts(german);
}

void Tinfo::ApplyTexts(bool german) {
    setWindowTitle(LanguageText(german, "Hilfe und Info", "Help and Information"));
    zurueck->setText(LanguageText(german, "<< zurück", "<< back"));
    weiter->setText(LanguageText(german, "weiter >>", "next >>"));
}
