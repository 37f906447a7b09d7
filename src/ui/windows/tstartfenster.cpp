/*
 * Lists the paths in StartPlaylists as rows and reads the wanted ones into the store.
 * StartPlaylists has to be filled before the window is shown, because showEvent builds the rows
 * from it and closeEvent empties it. The buttons and the double click gather rows and hand them to
 * LoadRows, which takes each path from the row's text; EinzigeLaden goes the short way without
 * rows. Both read first, then refresh the store once, and report errors last.
 */
#include "ui/windows/tstartfenster.h"

#include "library/playlist_file.h"
#include "library/song_store.h"
#include "text/language.h"
#include "text/path_names.h"
#include "ui/common/error_message_box.h"
#include "ui/common/language_text.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The values are the tree's column indexes, so the header labels in sprache have to keep this
// order.
enum Column { NameColumn, PathColumn, SizeColumn };

// Writing and reading back sizes share this locale, so the decimal sign matches. Without group
// separators 1234567 bytes read as 1205.632 KB where the decimal sign is a point.
QLocale SizeLocale() {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// Cuts off the three characters of " KB" and parses the rest: "12.056 KB" gives 12.056. The text
// must have at least three characters, which holds for whatever SizeText returns.
double SizeOf(const QString& sizeText) { return SizeLocale().toDouble(sizeText.chopped(3)); }

// Names and paths sort as text without regard to case, sizes as numbers.
class PlaylistRow : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    // The tree's sortItems compares rows through this operator. Sizes compared as text would put
    // "12.056 KB" before "9.000 KB"; as numbers 9 comes first. A row outside a tree has no sort
    // column and is compared by name.
    bool operator<(const QTreeWidgetItem& other) const override {
        const int column = treeWidget() ? treeWidget()->sortColumn() : NameColumn;
        if (column == SizeColumn) return SizeOf(text(column)) < SizeOf(other.text(column));
        return text(column).compare(other.text(column), Qt::CaseInsensitive) < 0;
    }
};

}  // namespace

Tstartfenster::Tstartfenster(SongStore& store, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), store_(store) {
    setObjectName(QStringLiteral("startfenster"));
    stammordner = new QTreeWidget(this);
    stammordner->setObjectName(QStringLiteral("stammordner"));
    stammordner->setColumnCount(3);
    stammordner->setRootIsDecorated(false);
    stammordner->setSelectionMode(QAbstractItemView::ExtendedSelection);
    stammordner->setSelectionBehavior(QAbstractItemView::SelectRows);
    stammordner->setEditTriggers(QAbstractItemView::NoEditTriggers);
    stammordner->header()->setSectionsClickable(true);
    stammordner->header()->setStretchLastSection(false);
    stammordner->headerItem()->setTextAlignment(SizeColumn, Qt::AlignRight | Qt::AlignVCenter);
    stammordner->setColumnWidth(NameColumn, 150);
    stammordner->setColumnWidth(PathColumn, 250);
    stammordner->setColumnWidth(SizeColumn, 80);

    auto* buttons = new QHBoxLayout;
    Button5 = AddButton("Button5");
    Button1 = AddButton("Button1");
    Button4 = AddButton("Button4");
    Button3 = AddButton("Button3");
    Button2 = AddButton("Button2");
    for (QPushButton* button : {Button5, Button1, Button4, Button3, Button2}) buttons->addWidget(button);
    Button1->setEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(stammordner, 1);
    layout->addLayout(buttons);
    resize(520, 260);

    connect(Button5, &QPushButton::clicked, this, [this] {
        QList<QTreeWidgetItem*> rows;
        for (int row = 0; row < stammordner->topLevelItemCount(); ++row) rows << stammordner->topLevelItem(row);
        LoadRows(rows);
    });
    connect(Button1, &QPushButton::clicked, this, [this] {
        QList<QTreeWidgetItem*> rows;
        // The rows are walked by index instead of taking selectedItems, so the playlists load in
        // the order seen on screen, after any sorting.
        for (int row = 0; row < stammordner->topLevelItemCount(); ++row) {
            if (stammordner->topLevelItem(row)->isSelected()) rows << stammordner->topLevelItem(row);
        }
        LoadRows(rows);
    });
    connect(Button4, &QPushButton::clicked, this, [this] {
        // This window stays on top, so it closes before the signal lets the receiver open
        // something of its own.
        close();
        Q_EMIT OtherPlaylistWanted();
    });
    connect(Button3, &QPushButton::clicked, this, [this] {
        close();
        Q_EMIT FolderWanted();
    });
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);
    connect(stammordner, &QTreeWidget::itemSelectionChanged, this,
            [this] { Button1->setEnabled(!stammordner->selectedItems().isEmpty()); });
    // Only the row under the mouse is loaded, even when others are selected too.
    connect(stammordner, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* row) { LoadRows({row}); });
    connect(stammordner->header(), &QHeaderView::sectionClicked, this, &Tstartfenster::stammordnerColumnClick);
    sprache();
}

QPushButton* Tstartfenster::AddButton(const char* name) {
    auto* button = new QPushButton(this);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QString Tstartfenster::SizeText(qint64 bytes) { return SizeLocale().toString(bytes / 1024.0, 'f', 3) + QStringLiteral(" KB"); }

void Tstartfenster::EinzigeLaden() {
    QString error;
    // Only the first entry is read; value(0) yields an empty path instead of an out-of-range
    // access when the list is empty.
    const bool read = ReadPlaylist(store_, StartPlaylists.value(0), &error);
    store_.RefreshList();
    StartPlaylists.clear();
    if (!read) ReportErrors({error});
}

void Tstartfenster::LoadRows(const QList<QTreeWidgetItem*>& rows) {
    QStringList errors;
    // A playlist that fails does not stop the ones after it; its message is kept, and all messages
    // appear together once the store is refreshed and the window closed.
    for (const QTreeWidgetItem* row : rows) {
        QString error;
        if (!ReadPlaylist(store_, row->text(PathColumn), &error)) errors << error;
    }
    store_.RefreshList();
    close();
    ReportErrors(errors);
}

void Tstartfenster::ReportErrors(const QStringList& errors) {
    // LoadRows has closed this window by the time it reports, so the parent is preferred as owner
    // of the message.
    if (!errors.isEmpty()) ShowFileError(parentWidget() ? parentWidget() : this, errors.join(u'\n'));
}

// The same column again turns the order round; another column sorts ascending.
void Tstartfenster::stammordnerColumnClick(int column) {
    // Clicking column 2 three times gives ascending, descending, ascending; a click on column 0
    // then starts ascending again. sortColumn_ starts at -1, so the first click on any column is
    // ascending.
    sortDescending_ = column == sortColumn_ && !sortDescending_;
    sortColumn_ = column;
    stammordner->sortItems(column, sortDescending_ ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void Tstartfenster::ShowInFront() {
    show();
    raise();
    activateWindow();
}

void Tstartfenster::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Rebuilding then would lose the selection and the sort order.
    if (event->spontaneous()) return;
    stammordner->clear();
    for (const QString& path : StartPlaylists) {
        auto* row = new PlaylistRow(stammordner);
        row->setText(NameColumn, PathNames::FileNameOf(path));
        row->setText(PathColumn, path);
        // QFileInfo reports size 0 for a file that is not there, so such a row shows zero KB.
        row->setText(SizeColumn, SizeText(QFileInfo(path).size()));
        row->setTextAlignment(SizeColumn, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The new rows start unselected, so the button is set here without relying on a selection
    // signal from the clearing.
    Button1->setEnabled(false);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
}

void Tstartfenster::closeEvent(QCloseEvent* event) {
    // The buttons, the double click and the close box all end in a close, so this one place
    // empties the list for each of them.
    StartPlaylists.clear();
    QWidget::closeEvent(event);
}

void Tstartfenster::sprache() {
    if (!Language::IsKnown()) return;
    const bool german = Language::IsGerman();
    setWindowTitle(LanguageText(german, "Playlist Öffnen", "Open Playlist"));
    Button5->setText(LanguageText(german, "Alle Laden", "Load All"));
    Button1->setText(LanguageText(german, "Gewählte Laden", "Load Selected"));
    Button4->setText(LanguageText(german, "Andere Playlist..", "Other Playlist.."));
    Button3->setText(LanguageText(german, "Ordner Öffnen..", "Open Folder.."));
    Button2->setText(LanguageText(german, "Zum Player", "Close Window"));
    stammordner->setHeaderLabels({QStringLiteral("Playlist"), LanguageText(german, "Dateipfad", "File"), LanguageText(german, "Größe", "Size")});
}
