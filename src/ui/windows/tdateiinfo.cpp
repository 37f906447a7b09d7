/*
 * Shows where a song's file lies and lets the user open its folder or put the file on the
 * clipboard. The entry points differ in where the path comes from, a selected list row, the
 * player's song or the caller, and they meet in DateiAuslesen, which fills the three text fields
 * and asks the picture loader for the cover. The picture comes back through a signal and is
 * matched to the path then in ed_dateiname. That field is the window's only record of the file
 * shown, so copying works from its text as well.
 */
#include "ui/windows/tdateiinfo.h"

#include "library/song_store.h"
#include "playback/playback_control.h"
#include "search/quick_search.h"
#include "system/file_clipboard.h"
#include "text/file_status.h"
#include "text/file_uri.h"
#include "text/language.h"
#include "text/path_names.h"
#include "ui/common/language_text.h"
#include "ui/common/named_control.h"
#include "ui/common/song_picture_loader.h"
#include "ui/common/window_showing.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The greatest height of the cover in pixels. A picture of 600 x 480 is shown as 200 x 160, one of
// 100 x 90 keeps its size.
constexpr int PictureSide = 160;

}  // namespace

Tdateiinfo::Tdateiinfo(SongStore& store, const PlaybackControl& playback, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), store_(store), playback_(playback) {
    setObjectName(QStringLiteral("dateiinfo"));
    gb1 = NamedControl<QGroupBox>("gb1", this);
    Label1 = NamedControl<QLabel>("Label1", gb1);
    ed_datei = NamedControl<QLineEdit>("ed_datei", gb1);
    Label2 = NamedControl<QLabel>("Label2", gb1);
    ed_ordner = NamedControl<QLineEdit>("ed_ordner", gb1);
    Button1 = NamedControl<QPushButton>("Button1", gb1);
    Label3 = NamedControl<QLabel>("Label3", gb1);
    ed_dateiname = NamedControl<QLineEdit>("ed_dateiname", gb1);
    clipbrd = NamedControl<QPushButton>("clipbrd", gb1);
    Auslesenbt = NamedControl<QPushButton>("Auslesenbt", gb1);
    Schliessen = NamedControl<QPushButton>("Schliessen", gb1);
    coverbild = NamedControl<QLabel>("coverbild", gb1);
    coverbild->setAlignment(Qt::AlignTop);
    // A hidden widget takes no room in the layout, so the fields have the full width until a
    // picture is there.
    coverbild->hide();
    pictures_ = new SongPictureLoader(false, this);

    auto* fields = new QGridLayout;
    fields->addWidget(Label1, 0, 0, 1, 2);
    fields->addWidget(ed_datei, 1, 0, 1, 2);
    fields->addWidget(Label2, 2, 0, 1, 2);
    fields->addWidget(ed_ordner, 3, 0);
    fields->addWidget(Button1, 3, 1);
    fields->addWidget(Label3, 4, 0, 1, 2);
    fields->addWidget(ed_dateiname, 5, 0, 1, 2);
    fields->setColumnStretch(0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(clipbrd);
    buttons->addStretch(1);
    buttons->addWidget(Auslesenbt);
    buttons->addWidget(Schliessen);
    auto* text = new QVBoxLayout;
    text->addLayout(fields);
    text->addStretch(1);
    auto* inside = new QVBoxLayout(gb1);
    auto* beside = new QHBoxLayout;
    beside->addLayout(text, 1);
    beside->addWidget(coverbild);
    inside->addLayout(beside);
    inside->addLayout(buttons);
    auto* stack = new QVBoxLayout(this);
    stack->addWidget(gb1);
    resize(480, 230);

    connect(Button1, &QPushButton::clicked, this, &Tdateiinfo::Button1Click);
    connect(clipbrd, &QPushButton::clicked, this, &Tdateiinfo::clipbrdClick);
    connect(Auslesenbt, &QPushButton::clicked, this, &Tdateiinfo::Auslesen);
    connect(Schliessen, &QPushButton::clicked, this, &QWidget::close);
    connect(pictures_, &SongPictureLoader::PictureReady, this, [this](const QString& file, const QImage& picture) {
        // The answer may belong to a file that was replaced in the meantime; its picture must not
        // appear beside the new path.
        if (file != ed_dateiname->text()) return;
        // Shown at most as high as the window's fields, never stretched up.
        coverbild->setPixmap(QPixmap::fromImage(picture.height() > PictureSide ? picture.scaledToHeight(PictureSide, Qt::SmoothTransformation) : picture));
        // A null picture has height 0, so it passes the scaling untouched and leaves the label
        // hidden.
        coverbild->setVisible(!picture.isNull());
    });
    ApplyTexts(true);  // the design's texts stay for other codes
    LocalSpr();
}

void Tdateiinfo::ShowFile(const QString& path) {
    ShowCentred(*this);
    DateiAuslesen(path);
}

// The window opens even without a player; Auslesen then changes nothing and the fields keep what
// they held before.
void Tdateiinfo::mw6Click() {
    ShowCentred(*this);
    Auslesen();
}

// With three rows shown, 0 to 2 are accepted; -1, for no selection, and 3 return before anything
// changes. The row becomes the current one before its file is looked up, so it stays current even
// when no file is found and the window does not open.
void Tdateiinfo::p3Click(int selectedRow) {
    const SongRows shown = store_.ShownList();
    if (selectedRow < 0 || selectedRow >= static_cast<int>(shown.size())) return;
    store_.CurrentIndex = selectedRow;
    // No parameter hides the name here: path is the index of the row's path column, unlike in
    // ShowFile and DateiAuslesen.
    const QString real = store_.DateiFinden(shown[selectedRow][path]);
    if (FileStatus::IsFile(real)) ShowFile(real);
}

void Tdateiinfo::akp1Click() {
    if (playback_.AudioPlayer) ShowFile(playback_.CurrentSongPath);
}

// Works on the text of the path and does not test whether the file exists. The old cover is hidden
// at once, so it never stands beside the new path while the next one is read. The request comes
// last because the picture handler compares its file with ed_dateiname, which must hold the new
// path by then.
void Tdateiinfo::DateiAuslesen(const QString& path) {
    ed_dateiname->setText(path);
    ed_datei->setText(PathNames::StoredFileName(path));
    ed_ordner->setText(FolderOfPath(path));
    coverbild->hide();
    pictures_->Request(path, store_.Formats);
}

void Tdateiinfo::Auslesen() {
    if (playback_.AudioPlayer) DateiAuslesen(playback_.CurrentSongPath);
}

// An empty field opens nothing; a folder that is not there is the file
// manager's to report.
void Tdateiinfo::Button1Click() {
    const QString folder = ed_ordner->text();
    if (!folder.isEmpty()) QDesktopServices::openUrl(FileUri::UrlOf(PathNames::MakeAbsolute(folder)));
}

// Tests the path at the moment of the click, as the file may have gone since it was shown. The
// clipboard gets an absolute path, because a relative one has no meaning in another program.
void Tdateiinfo::clipbrdClick() {
    const QString file = ed_dateiname->text();
    if (FileStatus::IsFile(file)) FileClipboard::CopyFileToClipboard(PathNames::MakeAbsolute(file));
}

void Tdateiinfo::LocalSpr() {
    if (Language::IsKnown()) ApplyTexts(Language::IsGerman());
}

// Sets captions only; the three fields keep their contents, so the language can change while a
// file is shown.
void Tdateiinfo::ApplyTexts(bool german) {
    setWindowTitle(LanguageText(german, "Datei Informationen", "File Information"));
    gb1->setTitle(LanguageText(german, "Datei Informationen", "File Information"));
    Label1->setText(LanguageText(german, "Dateiname", "File Name"));
    Label2->setText(LanguageText(german, "Ordner", "Path"));
    Button1->setText(LanguageText(german, "Ordner Öffnen", "Open Folder"));
    Label3->setText(LanguageText(german, "Pfad und Dateiname", "Path and File Name"));
    clipbrd->setText(LanguageText(german, "Kopieren", "Copy"));
    Auslesenbt->setText(LanguageText(german, "Auslesen", "Read Info"));
    Schliessen->setText(LanguageText(german, "Schließen", "Close"));
}
