/*
 * Applies changes to the search criteria and announces them through Changed. Set compares whole
 * criteria and stays silent when they are equal, whereas ChoosePreset compares only the preset and
 * writes the criteria itself.
 */
#include "search/search_options.h"

namespace {

TSearchCriteria DefaultsWithRegex(bool regex) {
    TSearchCriteria defaults;
    defaults.regex = regex;
    return defaults;
}

}  // namespace

SearchOptions::SearchOptions(TSearchCriteria& criteria, QObject* parent) : QObject(parent), criteria_(criteria) {}

void SearchOptions::Set(const TSearchCriteria& criteria) {
    if (criteria == criteria_) return;
    criteria_ = criteria;
    Q_EMIT Changed();
}

void SearchOptions::SetRegex(bool regex) {
    TSearchCriteria criteria = criteria_;
    criteria.regex = regex;
    Set(criteria);
}

void SearchOptions::StandardClick() { Set(DefaultsWithRegex(criteria_.regex)); }

void SearchOptions::ChoosePreset(ColumnPreset preset) {
    // Set leaves preset_ alone, so choosing the current preset again does not undo column changes
    // made since.
    if (preset == preset_) return;
    preset_ = preset;
    switch (preset) {
    case ColumnPreset::AllColumns: criteria_.columns = TSearchColumns::All(); break;
    case ColumnPreset::NoColumn: criteria_.columns = {}; break;
    // Unlike the two cases above, this resets every setting but regex, not just the columns.
    case ColumnPreset::Standard: criteria_ = DefaultsWithRegex(criteria_.regex); break;
    }
    // The newly chosen preset is announced even when the criteria stay.
    Q_EMIT Changed();
}
