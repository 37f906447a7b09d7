#pragma once

#include "search/search_criteria.h"

#include <QObject>

// The column presets of the options panel, a radio group of their own.
enum class ColumnPreset {
    AllColumns,  // "Alle Spalten": all eight columns on
    NoColumn,    // "Keine Spalte": all eight columns off
    Standard,    // "Standard": every criterion to its default
};

// The search's criteria as the options panel and the options window edit
// them. Both views show this one record, so they agree at all times; a
// change from either is announced to both.
class SearchOptions : public QObject {
    Q_OBJECT
public:
    explicit SearchOptions(TSearchCriteria& criteria, QObject* parent = nullptr);

    const TSearchCriteria& Criteria() const { return criteria_; }
    ColumnPreset ChosenPreset() const { return preset_; }

    // Takes the values of a view's controls; announced when they differ.
    void Set(const TSearchCriteria& criteria);
    void SetRegex(bool regex);
    // Every criterion but regex to its default: artist, title and album,
    // letter case ignored, not exact, not inverse, the whole term.
    void StandardClick();
    // Makes `preset` the chosen one. It acts only when another one was
    // chosen: choosing the chosen preset again changes nothing.
    void ChoosePreset(ColumnPreset preset);

Q_SIGNALS:
    // The criteria or the chosen preset changed.
    void Changed();

private:
    TSearchCriteria& criteria_;
    ColumnPreset preset_ = ColumnPreset::Standard;
};
