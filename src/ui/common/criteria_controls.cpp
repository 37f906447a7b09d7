/*
 * Keeps the controls and the shared SearchOptions in step in both directions. A toggle runs
 * AkPanel, which gathers the state of the controls and hands it to the options; their Changed
 * signal runs Show, which writes the criteria back into the controls. Show blocks the signals
 * while it does so, and that keeps the two from calling each other in a circle.
 */
#include "ui/common/criteria_controls.h"

#include "search/search_options.h"
#include "ui/common/language_text.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// The order must follow the values of SongField, because the same index picks the name, the box
// and the column of the criteria.
constexpr std::array<const char*, SongFieldCount> ColumnNames = {"s_interpret", "s_titel", "s_laenge", "s_album",
                                                                 "s_track",     "s_jahr",  "s_genre",  "s_datei"};

template <typename Control>
Control* Make(QWidget& view, const char* name) {
    auto* control = new Control(&view);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

}  // namespace

CriteriaControls::CriteriaControls(SearchOptions& options, QWidget& view, const char* exactName)
    : QObject(&view), options_(options) {
    for (int field = 0; field < SongFieldCount; ++field) columns[field] = Make<QCheckBox>(view, ColumnNames[field]);
    s_grkl = Make<QCheckBox>(view, "s_grkl");
    exact = Make<QCheckBox>(view, exactName);
    s_invers = Make<QCheckBox>(view, "s_invers");
    s_ganz = Make<QRadioButton>(view, "s_ganz");
    s_und = Make<QRadioButton>(view, "s_und");
    s_oder = Make<QRadioButton>(view, "s_oder");
    relation_ = new QButtonGroup(this);
    // The ids are the TWordRelation values themselves, so AkPanel can cast checkedId() back and
    // Show can find the button by the relation.
    relation_->addButton(s_ganz, wrWholeTerm);
    relation_->addButton(s_und, wrAll);
    relation_->addButton(s_oder, wrAny);
    // Checks a relation button before a toggle can reach AkPanel; with none checked, checkedId()
    // would return -1.
    Show();

    for (QCheckBox* box : columns) connect(box, &QCheckBox::toggled, this, &CriteriaControls::AkPanel);
    for (QCheckBox* box : {s_grkl, exact, s_invers}) connect(box, &QCheckBox::toggled, this, &CriteriaControls::AkPanel);
    // Only the button that becomes checked: the one it replaces reports first,
    // while neither is.
    connect(relation_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) AkPanel();
    });
    connect(&options_, &SearchOptions::Changed, this, &CriteriaControls::Show);
}

void CriteriaControls::AkPanel() {
    // Starts from a copy of the current criteria, so whatever has no control here keeps its value.
    TSearchCriteria criteria = options_.Criteria();
    for (int field = 0; field < SongFieldCount; ++field) criteria.columns.Include(static_cast<SongField>(field), columns[field]->isChecked());
    criteria.caseSensitive = s_grkl->isChecked();
    criteria.exact = exact->isChecked();
    criteria.inverse = s_invers->isChecked();
    criteria.relation = static_cast<TWordRelation>(relation_->checkedId());
    options_.Set(criteria);
}

QList<QWidget*> CriteriaControls::ColumnBoxes() const { return {columns.begin(), columns.end()}; }

QList<QWidget*> CriteriaControls::OtherControls() const { return {s_grkl, exact, s_invers, s_ganz, s_und, s_oder}; }

// Captions are matched by position: 0 to 7 are the column boxes, 8 to 13 the controls in the order
// of OtherControls. captions[9], for example, belongs to the exact box, so a change of order in
// either list moves the captions.
void CriteriaControls::SetCaptions(bool german, const Captions& captions) {
    const QList<QWidget*> controls = ColumnBoxes() + OtherControls();
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const auto& [germanCaption, englishCaption] = captions[i];
        if (germanCaption != nullptr) static_cast<QAbstractButton*>(controls[i])->setText(LanguageText(german, germanCaption, englishCaption));
    }
}

// Showing the criteria is no change of them, so the controls keep quiet.
void CriteriaControls::Show() {
    const TSearchCriteria& criteria = options_.Criteria();
    const auto set = [](QAbstractButton* button, bool checked) {
        // If the toggle were heard, AkPanel would run with some controls already new and others
        // still old, and would overwrite the criteria being shown.
        const QSignalBlocker quiet(button);
        button->setChecked(checked);
    };
    for (int field = 0; field < SongFieldCount; ++field) set(columns[field], criteria.columns.Contains(static_cast<SongField>(field)));
    set(s_grkl, criteria.caseSensitive);
    set(exact, criteria.exact);
    set(s_invers, criteria.inverse);
    // Blocking the button is not enough here: idToggled comes from the group, and checking one
    // button also unchecks another.
    const QSignalBlocker quiet(relation_);
    set(relation_->button(criteria.relation), true);
}
