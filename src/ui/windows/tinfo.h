#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;
class QTabWidget;

// The window "Hilfe und Info": a picture across the top and two panels,
// `pinfo_de` with the German pages and `pinfo_en` with the English ones, of
// which the one of the language shows. Each holds the same five pages: help,
// recommendations, about, why donate, licence. A tool window on top.
class Tinfo : public QWidget {
    Q_OBJECT
public:
    // The pages in their order; "Hilfe", "Empfehlungen", "Wieso Spenden" and
    // "Lizenz" of the menu open four of them.
    enum Page { HelpPage, RegardsPage, AboutPage, DonatePage, LicencePage };

    // Shows the panel of the current language.
    explicit Tinfo(QWidget* parent);

    // The page in both panels, and the window in front.
    void ShowPage(int page);
    // The help page at its section on playlists and encodings.
    void ShowEncodingsHelp();
    // The page both panels show.
    int CurrentPage() const;
    // "<< zurück" and "weiter >>": one page back or on in both panels,
    // wrapping around at the ends.
    void zurueckClick();
    void weiterClick();
    // Shows the panel of the current language, and hides the other; with it
    // go the title and the buttons. Codes other than "de" and "en" change
    // nothing.
    void ShowLanguagePanel();

private:
    void SelectPage(int page);
    void ApplyTexts(bool german);

    QLabel* Image1 = nullptr;          // the picture across the top
    QWidget* pinfo_de = nullptr;       // the German pages
    QWidget* pinfo_en = nullptr;       // the English pages
    std::array<QTabWidget*, 2> pages_{};  // the page controls of pinfo_de and pinfo_en
    QPushButton* zurueck = nullptr;    // "<< zurück"
    QPushButton* weiter = nullptr;     // "weiter >>"
};
