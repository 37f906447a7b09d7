/*
 * Presents the criteria of one SearchOptions in two groups, with a button for the defaults and one
 * to close. CriteriaControls owns the link between boxes and options, so no single criterion is
 * read or written here. It has to be built first, because both groups are filled from its widget
 * lists, and LocalSpr runs last, once the widgets it captions and the layout it measures exist.
 */
#include "ui/windows/tsuchopt.h"

#include "search/search_options.h"
#include "text/language.h"
#include "ui/common/criteria_controls.h"
#include "ui/common/group_box.h"
#include "ui/common/language_text.h"
#include "ui/common/window_showing.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The name serves as object name and as caption. LocalSpr sets no text for these buttons, so they
// keep it in both languages.
QPushButton* Button(const char* name, QWidget* parent) {
    auto* button = new QPushButton(QString::fromLatin1(name), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

}  // namespace

Tsuchopt::Tsuchopt(SearchOptions& options, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), options_(options) {
    setObjectName(QStringLiteral("suchopt"));
    controls_ = new CriteriaControls(options_, *this, "s_exakt");
    GroupBox1 = GroupBox("GroupBox1", this, controls_->ColumnBoxes());
    GroupBox2 = GroupBox("GroupBox2", this, controls_->OtherControls());
    Standard = Button("Standard", this);
    OK = Button("OK", this);
    // Set once here, since LocalSpr passes a null pair in place of this caption.
    controls_->columns[genre]->setText(QStringLiteral("Genre"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Standard);
    buttons->addWidget(OK);
    auto* stack = new QVBoxLayout(this);
    stack->addWidget(GroupBox1);
    stack->addWidget(GroupBox2);
    stack->addStretch(1);
    stack->addLayout(buttons);

    connect(Standard, &QPushButton::clicked, this, &Tsuchopt::StandardClick);
    // The button only closes the window; no criteria are applied at this point.
    connect(OK, &QPushButton::clicked, this, &QWidget::close);
    LocalSpr();
}

void Tsuchopt::ShowWindow() { ShowCentred(*this); }

void Tsuchopt::StandardClick() { options_.StandardClick(); }

void Tsuchopt::LocalSpr() {
    // An unknown code leaves the minimum size untouched as well as the texts.
    if (!Language::IsKnown()) return;
    const bool german = Language::IsGerman();
    SetLanguageTitle(*this, "Suchoptionen", "Search Options");
    GroupBox1->setTitle(LanguageText(german, "Diese Spalten werden durchsucht", "Search these Columns:"));
    GroupBox2->setTitle(LanguageText(german, "Einstellungen", "Settings"));
    // "Genre" is the same in both languages.
    controls_->SetCaptions(german, {{{"Interpret", "Artist"},
                                     {"Titel", "Title"},
                                     {"Länge", "Length"},
                                     {"Album", "Album"},
                                     {"Tracknummer", "Track"},
                                     {"Jahr", "Year"},
                                     {nullptr, nullptr},
                                     {"Dateiname und Pfad", "File"},
                                     {"Groß- und Kleinschreibung beachten", "Differ in Lower and Upper Words"},
                                     {"Exakter Suchbegriff", "Exact Term"},
                                     {"Inverse Suche", "Inverse Search"},
                                     {"Nach ganzem Suchbegriff suchen", "Search for whole Term"},
                                     {"UND-Verknüpfung zwischen Einzelwörtern", "AND-Relation between individual Words"},
                                     {"ODER-Verknüpfung zwischen Einzelwörtern", "OR-Relation betwenn individual Words"}}});
    // At least 300 x 470, and wide enough for the captions of the language:
    // an open window grows with them.
    layout()->activate();
    // activate() has to come first, so that the layout measures the new captions. Width and height
    // are raised separately: a layout minimum of 340 x 420 gives 340 x 470.
    setMinimumSize(layout()->minimumSize().expandedTo(QSize(300, 470)));
}

// Qt hides the window after this handler returns, so receivers of Closed still find it visible. A
// plain hide() does not emit the signal.
void Tsuchopt::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    Q_EMIT Closed();
}
