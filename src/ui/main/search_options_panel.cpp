/*
 * Lays out two groups of search controls and keeps the three preset buttons in step with
 * SearchOptions in both directions. A button that becomes checked sends its preset to the options;
 * each Changed signal of the options comes back through ShowPreset, which checks the matching
 * button without reporting it as a new choice. The column boxes and the other criteria come from
 * CriteriaControls, which works on the same options.
 */
#include "ui/main/search_options_panel.h"

#include "search/search_options.h"
#include "ui/common/criteria_controls.h"
#include "ui/common/group_box.h"
#include "ui/common/language_text.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Gives the button its object name only; the caption comes from the constructor or from sprache.
QRadioButton* Preset(const char* name, QWidget* parent) {
    auto* button = new QRadioButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

}  // namespace

SearchOptionsPanel::SearchOptionsPanel(SearchOptions& options, QWidget* parent) : QWidget(parent), options_(options) {
    setObjectName(QStringLiteral("pa_suchopt"));
    controls_ = new CriteriaControls(options_, *this, "s_strexakt");
    sp_rballes = Preset("sp_rballes", this);
    sp_rbnix = Preset("sp_rbnix", this);
    sp_rbstandard = Preset("sp_rbstandard", this);
    sp_gb1 = GroupBox("sp_gb1", this, controls_->ColumnBoxes() << sp_rballes << sp_rbnix << sp_rbstandard);
    sp_gb2 = GroupBox("sp_gb2", this, controls_->OtherControls());
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(4, 4, 4, 4);
    stack->addWidget(sp_gb1);
    stack->addWidget(sp_gb2);
    // The stretch takes up spare height, so both groups stay at the top.
    stack->addStretch(1);
    // With Maximum the panel gets no wider than its size hint and leaves the remaining width to
    // its neighbours.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);

    // Captions that do not depend on the language are set once here; sprache passes an empty pair
    // in the place of this column.
    controls_->columns[genre]->setText(QStringLiteral("Genre"));
    sp_rbstandard->setText(QStringLiteral("Standard"));
    controls_->s_und->setToolTip(QStringLiteral("..\"abc def\".."));
    controls_->s_oder->setToolTip(QStringLiteral("..\"abc\"..\"def\".."));

    // The ids are the ColumnPreset values themselves, so the idToggled handler and ShowPreset can
    // cast between button and preset.
    presets_ = new QButtonGroup(this);
    presets_->addButton(sp_rballes, static_cast<int>(ColumnPreset::AllColumns));
    presets_->addButton(sp_rbnix, static_cast<int>(ColumnPreset::NoColumn));
    presets_->addButton(sp_rbstandard, static_cast<int>(ColumnPreset::Standard));
    // Runs before the connections below, so the first mark does not count as a choice.
    ShowPreset();
    // A preset acts when it becomes the chosen one; the chosen one clicked
    // again does not toggle.
    connect(presets_, &QButtonGroup::idToggled, this, [this](int preset, bool checked) {
        // A change of preset toggles two buttons, the old one off and the new one on; only the
        // second report may act.
        if (checked) options_.ChoosePreset(static_cast<ColumnPreset>(preset));
    });
    connect(&options_, &SearchOptions::Changed, this, &SearchOptionsPanel::ShowPreset);
    hide();
}

void SearchOptionsPanel::ShowPreset() {
    // Blocks the group's idToggled while the mark is set. Without it, showing a preset would
    // choose it again through ChoosePreset.
    const QSignalBlocker quiet(presets_);
    // button() returns null for an id it does not know, so each preset that ChosenPreset can give
    // needs a button in the group.
    presets_->button(static_cast<int>(options_.ChosenPreset()))->setChecked(true);
}

void SearchOptionsPanel::sprache(bool german) {
    sp_gb1->setTitle(LanguageText(german, "Suche: Spalten", "Search: Columns"));
    sp_gb2->setTitle(LanguageText(german, "Suche: Kriterien", "Search: Criteria"));
    // "Genre" is the same in both languages.
    controls_->SetCaptions(german, {{{"Interpret", "Artist"},
                                     {"Titel", "Title"},
                                     {"Länge", "Length"},
                                     {"Album", "Album"},
                                     {"Track", "Track"},
                                     {"Jahr", "Year"},
                                     {nullptr, nullptr},
                                     {"Pfad", "Filepath"},
                                     {"Groß und Klein", "Lower and Upper"},
                                     {"Exakter Begriff", "Exact Term"},
                                     {"Inverse Suche", "Inverse Search"},
                                     {"Ganzes Wort", "Whole Term"},
                                     {"UND-Suche", "AND-Relation"},
                                     {"ODER-Suche", "OR-Relation"}}});
    controls_->s_grkl->setToolTip(LanguageText(german, "Groß- und Kleinbuchstaben werden unterschieden", "Differ Lower and Upper Characters"));
    sp_rballes->setText(LanguageText(german, "Alle Spalten", "All Columns"));
    sp_rbnix->setText(LanguageText(german, "Keine Spalte", "No Column"));
}
