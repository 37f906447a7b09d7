#pragma once

#include <QWidget>

class CriteriaControls;
class QButtonGroup;
class QGroupBox;
class QRadioButton;
class SearchOptions;

// The options panel `pa_suchopt` at the left edge of the main window: the
// group "Suche: Spalten" with the eight column boxes and the three column
// presets, and the group "Suche: Kriterien" with the other six criteria. It
// starts hidden.
class SearchOptionsPanel : public QWidget {
    Q_OBJECT
public:
    SearchOptionsPanel(SearchOptions& options, QWidget* parent);

    // Captions and hints in German or English.
    void sprache(bool german);

private:
    void ShowPreset();

    SearchOptions& options_;
    CriteriaControls* controls_ = nullptr;
    QGroupBox* sp_gb1 = nullptr;             // "Suche: Spalten"
    QGroupBox* sp_gb2 = nullptr;             // "Suche: Kriterien"
    QRadioButton* sp_rballes = nullptr;      // "Alle Spalten": every column on
    QRadioButton* sp_rbnix = nullptr;        // "Keine Spalte": every column off
    QRadioButton* sp_rbstandard = nullptr;   // "Standard": every criterion to its default
    QButtonGroup* presets_ = nullptr;
};
