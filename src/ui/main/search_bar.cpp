#include "ui/main/search_bar.h"

#include "library/song_store.h"
#include "search/regex_error.h"
#include "search/search_options.h"
#include "search/song_search.h"
#include "text/language.h"
#include "ui/common/error_message_box.h"
#include "ui/common/language_text.h"
#include "ui/main/live_search.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

SearchBar::SearchBar(SongSearch& search, SongStore& store, StoreJobRunner& jobs, SearchOptions& options, QWidget* parent)
    : QWidget(parent), search_(search), store_(store), options_(options) {
    setObjectName(QStringLiteral("pa_suche"));
    suchwort = new QLineEdit(this);
    suchwort->setObjectName(QStringLiteral("suchwort"));
    Suchen = AddButton("Suchen");
    Opt = AddButton("Opt");
    Alle = AddButton("Alle");
    regexsuche = new QCheckBox(QStringLiteral("RegEx"), this);
    regexsuche->setObjectName(QStringLiteral("regexsuche"));
    suchhinweis = new QLabel(this);
    suchhinweis->setObjectName(QStringLiteral("suchhinweis"));
    suchhinweis->setTextFormat(Qt::PlainText);
    QPalette warning = suchhinweis->palette();
    warning.setColor(QPalette::WindowText, Qt::darkRed);
    suchhinweis->setPalette(warning);
    // Its line stays reserved and its text never widens the bar, so a note
    // coming and going moves no control under the pointer.
    QSizePolicy noteSize(QSizePolicy::Ignored, QSizePolicy::Fixed);
    noteSize.setRetainSizeWhenHidden(true);
    suchhinweis->setSizePolicy(noteSize);
    suchhinweis->hide();

    auto* row = new QHBoxLayout;
    row->addWidget(suchwort, 1);
    row->addWidget(Suchen);
    row->addWidget(Opt);
    row->addWidget(Alle);
    row->addWidget(regexsuche);
    // The note takes a line of its own, so the word keeps its width.
    auto* lines = new QVBoxLayout(this);
    lines->setContentsMargins(4, 4, 4, 4);
    lines->setSpacing(2);
    lines->addLayout(row);
    lines->addWidget(suchhinweis);

    // The refresh in search mode searches the word standing in the edit.
    // Keys in a burst restart the pause, so only the last word is searched.
    typingPause_ = new QTimer(this);
    typingPause_->setObjectName(QStringLiteral("typingPause"));
    typingPause_->setSingleShot(true);
    typingPause_->setInterval(TypingPause);
    live_ = new LiveSearch(search_, store, jobs, *this);
    connect(typingPause_, &QTimer::timeout, live_, &LiveSearch::Search);
    connect(live_, &LiveSearch::Shown, this, &SearchBar::Searched);
    connect(suchwort, &QLineEdit::textChanged, this, [this](const QString& word) {
        search_.SearchWord = word;
        ShowSearchNote();
    });
    // A search of the word before the edit is of no use any more.
    connect(suchwort, &QLineEdit::textEdited, this, [this] {
        if (!searchWhileTyping_) return;
        live_->Cancel();
        typingPause_->start();
    });
    suchwort->installEventFilter(this);
    connect(Suchen, &QPushButton::clicked, this, &SearchBar::SuchenClick);
    connect(Alle, &QPushButton::clicked, this, &SearchBar::AlleClick);
    connect(Opt, &QPushButton::clicked, this, &SearchBar::OptClicked);
    connect(regexsuche, &QCheckBox::clicked, &options_, &SearchOptions::SetRegex);
    connect(&options_, &SearchOptions::Changed, this, [this] {
        regexsuche->setChecked(options_.Criteria().regex);
        ShowSearchNote();
    });
    hide();
}

QPushButton* SearchBar::AddButton(const char* name) {
    auto* button = new QPushButton(this);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

void SearchBar::sprache(bool german) {
    const auto text = [german](QPushButton* button, const char* germanCaption, const char* englishCaption, const char* germanHint,
                               const char* englishHint) {
        button->setText(LanguageText(german, germanCaption, englishCaption));
        button->setToolTip(LanguageText(german, germanHint, englishHint));
    };
    text(Suchen, "Suchen", "Search", "Nach diesem Begriff Suchen", "Search for this Term");
    text(Opt, "Optionen", "Options", "Suchoptionen Anzeigen", "Show Search Options");
    text(Alle, "Alle Zeigen", "Show All", "Alle Titel der Playlist Zeigen", "Show All Songs from Playlist");
    // The note is composed text, so it has to be built again in the new language.
    ShowSearchNote();
}

// The word is searched on a worker thread, as a typed one is, and its rows
// are swapped in once found, so the window goes on handling events meanwhile.
// An empty word shows all songs, which takes no pass over the rows: at once.
void SearchBar::SuchenClick() {
    if (search_.SearchWord.isEmpty()) {
        DropTypedSearch();
        ShowingErrors(window(), [this] { search_.SuchenClick(); });
        Q_EMIT Searched();
        return;
    }
    typingPause_->stop();
    live_->Search();
}

void SearchBar::SetSearchWhileTyping(bool on) {
    searchWhileTyping_ = on;
    // A pause already running would still start a search after the switch to off.
    if (!on) DropTypedSearch();
}

// Covers both stages of a typed search: the pause that has not yet ended and the search that is
// already under way.
void SearchBar::DropTypedSearch() {
    typingPause_->stop();
    live_->Cancel();
}

// Dropping the typed search keeps a late result from replacing the full list. Searched is not
// emitted here, as no search was made.
void SearchBar::AlleClick() {
    DropTypedSearch();
    ShowingErrors(window(), [this] { search_.AlleClick(); });
}

void SearchBar::ShowWithFocus() {
    show();
    suchwort->setFocus();
}

void SearchBar::SetWord(const QString& word) { suchwort->setText(word); }

// Enter searches and goes no further, so no other control takes it.
bool SearchBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == suchwort && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Key_Return is the main key and Key_Enter the one on the keypad; Qt reports them
        // separately.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            SuchenClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// An expression that does not compile finds nothing, which would otherwise
// look like an honest empty result. Regular-expression errors are German for
// every language but English.
void SearchBar::ShowSearchNote() {
    QString note;
    QString wordHint;
    if (const auto error = SearchRegexErrorOf(options_.Criteria(), suchwort->text())) {
        if (Language::Code() == u"en") {
            note = QStringLiteral("Invalid regular expression at offset %1: %2").arg(error->offset).arg(error->reason);
        } else {
            const QString reason = GermanRegexReason(error->code);
            note = QStringLiteral("Ungültiger regulärer Ausdruck bei Position %1").arg(error->offset);
            if (!reason.isEmpty()) note += QStringLiteral(": ") + reason;
        }
        wordHint = note;
    } else if (store_.SearchMode && search_.Stopped()) {
        note = LanguageText(Language::IsGerman(), "Suche abgebrochen, weil sie zu lange dauerte: nicht alle Titel wurden durchsucht",
                            "Search stopped because it took too long: not every song was searched");
    }
    suchhinweis->setText(note);
    suchhinweis->setVisible(!note.isEmpty());
    suchwort->setToolTip(wordHint);
}
