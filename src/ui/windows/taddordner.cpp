/*
 * Lets the user pick a folder, file types and options, and adds the audio files found there to the
 * store. The scan runs synchronously on the GUI thread inside the click handler; its progress
 * callback updates the counters and handles pending events, so clicks and a close can arrive in
 * the middle of a run. running_ tells the handlers which case they are in, and a cancel travels to
 * the scan through the store's FolderOptions.cancelled. Folders that could not be read are
 * reported by signal once the run is over.
 */
#include "ui/windows/taddordner.h"

#include "library/audio_file_types.h"
#include "library/song_store.h"
#include "text/language.h"
#include "tools/add_folder_run.h"
#include "ui/common/language_text.h"
#include "ui/common/named_control.h"
#include "ui/common/window_showing.h"
#include "ui/common/store_job_runner.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace {

// The scan reports every file it finds; painting each would cost more than
// the scan itself.
constexpr int PaintIntervalMs = 40;

}  // namespace

// Builds every control before the layouts that place them. The texts are set before ShowTypes at
// the end, because that takes the window's height from the size hint, which depends on them.
Taddordner::Taddordner(SongStore& store, StoreJobRunner& jobs, QWidget* mainWindow)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint), store_(store), jobs_(jobs), mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("addordner"));
    // Not a window the program waits for when the main window closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The window has no Qt parent that would delete it, so its life is tied to the main window
    // here. With this window as the context object, the connection vanishes if it is destroyed
    // first.
    if (mainWindow) connect(mainWindow, &QObject::destroyed, this, [this] { delete this; });

    ed_ort = NamedControl<QLineEdit>("ed_ort", this);
    Button3 = NamedControl<QPushButton>("Button3", this);
    Button3->setText(QStringLiteral("..."));
    Button3->setFixedWidth(Button3->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
    uv = AddCheckBox("uv", true);
    relativ = AddCheckBox("relativ", store_.FolderOptions.relativ);
    nurneu = AddCheckBox("nurneu", true);
    Label7 = AddLabel("Label7");
    moreTypes_ = NamedControl<QWidget>("weitereTypen", this);
    // The further types in a row below the four, from where the first of them starts.
    auto* classicTypes = new QHBoxLayout;
    auto* moreTypes = new QHBoxLayout(moreTypes_);
    moreTypes->setContentsMargins(0, 0, 0, 0);
    auto* types = new QGridLayout;
    types->addWidget(Label7, 0, 0);
    types->addLayout(classicTypes, 0, 1);
    types->addWidget(moreTypes_, 1, 1);
    for (const AudioFileType& type : AudioFileTypes()) {
        const QString name = QStringLiteral("cb") + type.name.toUpper();
        // The further types' boxes are children of moreTypes_, so ShowTypes can show or hide them
        // all through that one widget. A type named "abc" would get the control name "cbABC" and
        // the text "ABC".
        QCheckBox* box = NamedControl<QCheckBox>(name.toLatin1().constData(), type.more ? moreTypes_ : this);
        box->setChecked(true);
        box->setText(type.name.toUpper());
        (type.more ? moreTypes : classicTypes)->addWidget(box);
        typeBoxes_.append({type.name, box});
    }
    classicTypes->addStretch(1);
    moreTypes->addStretch(1);
    Label4 = AddLabel("Label4");
    Label1 = AddLabel("Label1", QStringLiteral("0"));
    Label5 = AddLabel("Label5");
    Label2 = AddLabel("Label2", QStringLiteral("0"));
    Label6 = AddLabel("Label6");
    Label3 = AddLabel("Label3", QStringLiteral("0"));
    fs = NamedControl<QProgressBar>("fs", this);
    fs->setRange(0, 1);
    fs->setValue(0);
    fs->setTextVisible(false);
    hinzufuegen = NamedControl<QPushButton>("hinzufuegen", this);
    Button1 = NamedControl<QPushButton>("Button1", this);
    // hinzufuegenClick also reads this button's enabled state to decide whether a run may start,
    // so the guard covers the Enter key as well.
    jobs_.Guard(*hinzufuegen);

    auto* location = new QHBoxLayout;
    location->addWidget(ed_ort, 1);
    location->addWidget(Button3);
    auto* counters = new QGridLayout;
    counters->setColumnStretch(1, 1);
    counters->addWidget(Label4, 0, 0);
    counters->addWidget(Label1, 0, 1);
    counters->addWidget(Label5, 1, 0);
    counters->addWidget(Label2, 1, 1);
    counters->addWidget(Label6, 2, 0);
    counters->addWidget(Label3, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(hinzufuegen, 1);
    buttons->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(location);
    for (QWidget* option : std::initializer_list<QWidget*>{uv, relativ, nurneu}) layout->addWidget(option);
    layout->addLayout(types);
    layout->addLayout(counters);
    layout->addWidget(fs);
    layout->addLayout(buttons);

    connect(ed_ort, &QLineEdit::returnPressed, this, &Taddordner::hinzufuegenClick);
    connect(Button3, &QPushButton::clicked, this, &Taddordner::Button3Click);
    connect(hinzufuegen, &QPushButton::clicked, this, &Taddordner::hinzufuegenClick);
    connect(Button1, &QPushButton::clicked, this, &Taddordner::Button1Click);
    // Folders dropped on the list read the option too.
    connect(relativ, &QCheckBox::toggled, this, [this](bool checked) { store_.FolderOptions.relativ = checked; });
    // clicked comes only from the user, while toggled follows every change of state. The stored
    // option must follow both, but the typed folder may be replaced only when the user ticks the
    // box.
    connect(relativ, &QCheckBox::clicked, this, &Taddordner::relativClick);
    LocalSpr();
    resize(440, height());
    ShowTypes();
}

// Shows or hides the row of further types according to the store's current format setting. The
// width is kept; only the height follows the content.
void Taddordner::ShowTypes() {
    moreTypes_->setVisible(store_.Formats == TagFormats::More);
    // The window takes the row's height, or gives it back.
    layout()->activate();
    resize(width(), sizeHint().height());
}

QCheckBox* Taddordner::AddCheckBox(const char* name, bool checked) {
    auto* box = NamedControl<QCheckBox>(name, this);
    box->setChecked(checked);
    return box;
}

QLabel* Taddordner::AddLabel(const char* name, const QString& text) {
    auto* label = NamedControl<QLabel>(name, this);
    label->setText(text);
    return label;
}

void Taddordner::Open() {
    // Leaving search mode changes the store: not while a job reads it.
    jobs_.WhenIdle([this] { store_.ShowAll(); });
    // Kept above the main window and grouped with it by the window manager.
    winId();
    // winId() has forced the native window into being; before that, windowHandle() could be null
    // here. The main window's own handle is checked because it too is null until its native window
    // exists.
    if (mainWindow_ && mainWindow_->windowHandle()) windowHandle()->setTransientParent(mainWindow_->windowHandle());
    ShowCentred(*this);
}

void Taddordner::hinzufuegenClick() {
    // Enter in ed_ort comes here too: no second run, and none beside a store job.
    if (running_ || !hinzufuegen->isEnabled()) return;
    // Set before anything else, since ShowButton1 picks its text from it and the events handled
    // during the run can call this method again.
    running_ = true;
    hinzufuegen->setEnabled(false);
    ShowButton1();

    TAddFolderSettings settings;
    settings.location = ed_ort->text();
    settings.subfolders = uv->isChecked();
    settings.onlyNew = nurneu->isChecked();
    settings.types.clear();
    for (const auto& [type, box] : typeBoxes_) {
        if (box->isChecked()) settings.types << type;
    }
    // An invalid timer makes the first report paint at once. After that, reports less than 40 ms
    // after the last painting are skipped: of reports at 0, 10, 39 and 45 ms, those at 0 and 45
    // are shown. Events are handled on every report, painted or not, so a cancel is noticed
    // without waiting for the next painting.
    sinceShown_.invalidate();
    TAddFolderRun run(store_, [this](const TAddFolderProgress& progress) {
        if (!sinceShown_.isValid() || sinceShown_.elapsed() >= PaintIntervalMs) ShowProgress(progress);
        QCoreApplication::processEvents();
    });
    // The final counters are painted regardless of the interval, as the last reports of the scan
    // may have been skipped.
    ShowProgress(run.Run(settings));
    // A cancel clicked while the run showed its last counters came too late
    // to stop anything; it must not stop the next run.
    store_.FolderOptions.cancelled = false;

    running_ = false;
    ShowButton1();
    hinzufuegen->setEnabled(true);
    const bool german = Language::IsGerman();
    // Reported only after the controls are back to normal, so whoever receives the signal finds
    // the window idle.
    for (const UnlistedFolder& folder : run.Unlisted()) {
        // Both values go in with a single arg call, so a folder whose name contains "%2" is not
        // mistaken for a placeholder.
        Q_EMIT FolderUnlisted(LanguageText(german, "Ordner nicht lesbar: %1 (%2)", "Cannot read folder: %1 (%2)").arg(folder.path, folder.reason));
    }
}

void Taddordner::ShowProgress(const TAddFolderProgress& progress) {
    Label1->setText(QString::number(progress.found));
    Label2->setText(QString::number(progress.read));
    Label3->setText(QString::number(progress.added));
    // The scan does not know its total yet: an empty bar, not a busy one.
    fs->setRange(0, std::max(progress.maximum, 1));
    // Must follow setRange: QProgressBar ignores a value outside its current range.
    fs->setValue(progress.position);
    sinceShown_.start();
}

// One button with two roles, matching the text ShowButton1 gives it. During a run it only raises
// the flag and the window stays open; the run ends when the scan acts on it.
void Taddordner::Button1Click() {
    if (running_) {
        store_.FolderOptions.cancelled = true;
    } else {
        close();
    }
}

// A close during a run arrives through the callback's event handling, with hinzufuegenClick still
// on the stack. It asks the scan to stop and hides the window; the object stays alive, so the
// handler can finish normally.
void Taddordner::closeEvent(QCloseEvent* event) {
    if (running_) store_.FolderOptions.cancelled = true;
    QWidget::closeEvent(event);
}

void Taddordner::Button3Click() {
    const bool german = Language::IsGerman();
    const QString current = ed_ort->text();
    QFileDialog dialog(this, LanguageText(german, "Zielverzeichnis wählen", "Open Folder"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // The test for an empty text is needed because QDir takes an empty path as the working
    // directory, which exists. An empty field or a folder that is gone therefore opens the dialog
    // on the desktop folder.
    dialog.setDirectory(QDir(current).exists() && !current.isEmpty() ? current
                                                                     : QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    ed_ort->setText(dialog.selectedFiles().constFirst());
}

// Ticking the box overwrites whatever folder was entered; unticking leaves the field alone. The
// option itself is already stored by then, as Qt emits toggled before clicked.
void Taddordner::relativClick(bool checked) {
    if (checked) ed_ort->setText(store_.ProgramFolder());
}

void Taddordner::ShowButton1() {
    const bool german = Language::IsGerman();
    Button1->setText(running_ ? LanguageText(german, "Abbrechen", "Cancel") : LanguageText(german, "Schließen", "Close"));
}

// While no language is known the texts stay as they are; otherwise any language but German gets
// the English ones. Ending with ShowButton1 keeps the cancel text if the language changes during a
// run.
void Taddordner::LocalSpr() {
    if (!Language::IsKnown()) return;
    const bool german = Language::IsGerman();
    setWindowTitle(LanguageText(german, "Ordner Hinzufügen", "Add Folder"));
    uv->setText(LanguageText(german, "Auch alle Unterverzeichnisse durchsuchen", "Include all Subdirectories"));
    relativ->setText(LanguageText(german, "Dateipfad relativ zum Programmpfad (wenn möglich)", "Filepath relative to Application Path (if possible)"));
    nurneu->setText(LanguageText(german, "Nur hinzufügen wenn Datei noch nicht in Playlist enthalten", "Only add if File is not yet in PlayList"));
    Label7->setText(LanguageText(german, "Suchen nach:", "Search for:"));
    Label4->setText(LanguageText(german, "Gefundene Dateien:", "Files Found:"));
    Label5->setText(LanguageText(german, "Gelesene Dateien:", "Files Read:"));
    Label6->setText(LanguageText(german, "Hinzugefügte Dateien:", "Files Added:"));
    hinzufuegen->setText(LanguageText(german, "Durchsuchen und Hinzufügen", "Search and Add"));
    ShowButton1();
}
