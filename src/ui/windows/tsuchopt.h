#pragma once

#include <QWidget>

class CriteriaControls;
class QGroupBox;
class QPushButton;
class SearchOptions;

// The window "Suchoptionen": the search criteria in the groups "Diese
// Spalten werden durchsucht" and "Einstellungen", with the buttons
// "Standard" and "OK". It shows the same criteria as the options panel of
// the main window, stays on top and is not modal.
class Tsuchopt : public QWidget {
    Q_OBJECT
public:
    // Takes its texts from the current language.
    Tsuchopt(SearchOptions& options, QWidget* parent);

    // Shows the window in front; one that was hidden opens in the middle of
    // the screen.
    void ShowWindow();
    // "Standard": every criterion to its default.
    void StandardClick();
    // The captions and the title in German or English; codes other than
    // "de" and "en" change nothing.
    void LocalSpr();

Q_SIGNALS:
    // "OK" or the close box closed the window.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    SearchOptions& options_;
    CriteriaControls* controls_ = nullptr;
    QGroupBox* GroupBox1 = nullptr;   // "Diese Spalten werden durchsucht"
    QGroupBox* GroupBox2 = nullptr;   // "Einstellungen"
    QPushButton* Standard = nullptr;  // "Standard"
    QPushButton* OK = nullptr;        // "OK": closes the window
};
