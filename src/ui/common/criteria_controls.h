#pragma once

#include "library/song.h"

#include <QList>
#include <QObject>

#include <array>
#include <utility>

class QButtonGroup;
class QCheckBox;
class QRadioButton;
class QWidget;
class SearchOptions;

// The fourteen criteria controls of a view of the search options: the eight
// column boxes, letter case, exact, inverse and the three relation buttons.
// They always show the shared criteria; a change of any of them, by a click
// or by code, hands the values of all fourteen to the criteria. The view
// places them and gives them their captions.
class CriteriaControls : public QObject {
    Q_OBJECT
public:
    // `exactName` is the object name of the exact box, which differs
    // between the panel and the window.
    CriteriaControls(SearchOptions& options, QWidget& view, const char* exactName);

    // s_interpret, s_titel, s_laenge, s_album, s_track, s_jahr, s_genre,
    // s_datei: the columns in row order.
    std::array<QCheckBox*, SongFieldCount> columns{};
    QCheckBox* s_grkl = nullptr;      // letter case matters
    QCheckBox* exact = nullptr;       // a term equals a whole column value
    QCheckBox* s_invers = nullptr;    // keep the songs that do not match
    QRadioButton* s_ganz = nullptr;   // the whole text is one term
    QRadioButton* s_und = nullptr;    // every word must occur
    QRadioButton* s_oder = nullptr;   // one word is enough

    // The eight column boxes, and the six other controls, for the view's groups.
    QList<QWidget*> ColumnBoxes() const;
    QList<QWidget*> OtherControls() const;

    // German and English captions of the fourteen controls in the order
    // above; a control whose German caption is null keeps its caption.
    using Captions = std::array<std::pair<const char*, const char*>, SongFieldCount + 6>;
    void SetCaptions(bool german, const Captions& captions);

    // Copies the values of the fourteen controls into the criteria.
    void AkPanel();

private:
    void Show();

    SearchOptions& options_;
    QButtonGroup* relation_ = nullptr;
};
