/*
 * Builds a text or HTML list of the store's songs from a template and shows it in an editable box,
 * from where it can be copied or saved. Changes to the controls mostly run through AutoUpdate to
 * SchreibenClick, which gathers the settings and hands a copy of the export to writes_;
 * ShowWritten takes the result back and has fill_ put it into the box. Hand edits count, so the
 * clipboard and the file get their text from OutputText. Actions that clear the box or reset the
 * template first drop the pending write, whose late result would otherwise undo them.
 */
#include "ui/windows/ttxtexport.h"

#include "library/song_store.h"
#include "library/store_job.h"
#include "output/output_settings.h"
#include "text/language.h"
#include "tools/text_export.h"
#include "ui/common/error_message_box.h"
#include "ui/common/kept_file_dialog.h"
#include "ui/common/language_text.h"
#include "ui/common/named_control.h"
#include "ui/common/window_showing.h"
#include "ui/common/store_job_runner.h"
#include "ui/windows/output_fill.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QVBoxLayout>

#include <array>

namespace {

// One control of a table: its object name and its caption in each language. The placeholder
// captions are more than labels, since CaptionAdden copies them into the template.
struct Caption {
    const char* name;
    const char* german;
    const char* english;
};

// The placeholder buttons of "Eingabehilfe", in their order on screen.
constexpr std::array<Caption, 11> PlaceholderButtons = {{
    {"Button1", "%interpret%", "%artist%"},
    {"Button2", "%titel%", "%title%"},
    {"Button3", "%album%", "%album%"},
    {"Button4", "%länge%", "%length%"},
    {"Button5", "%track%", "%track%"},
    {"Button6", "%genre%", "%genre%"},
    {"Button7", "%jahr%", "%year%"},
    {"Button8", "%pfad%", "%path%"},
    {"Button10", "%123%", "%123%"},
    {"Button11", "%dateiname%", "%filename%"},
    {"Button13", "%tab%", "%tab%"},
}};

// The filter's column boxes, one per field in field order.
constexpr std::array<Caption, SongFieldCount> FilterColumnBoxes = {{
    {"s_interpret", "Interpret", "Artist"},
    {"s_titel", "Titel", "Title"},
    {"s_laenge", "Länge", "Length"},
    {"s_album", "Album", "Album"},
    {"s_track", "Track", "Track"},
    {"s_jahr", "Jahr", "Year"},
    {"s_genre", "Genre", "Genre"},
    {"s_datei", "Pfad", "Path"},
}};

// A section: its check box on the first line shows or hides the rest.
QFrame* Section(QWidget* parent, QCheckBox* header, QWidget* rest) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* lines = new QVBoxLayout(frame);
    lines->setContentsMargins(6, 3, 6, 3);
    lines->addWidget(header);
    if (rest) {
        lines->addWidget(rest);
        // The first state is set by hand because toggled reports only changes. For cb_filter and
        // cb_suchen the header also switches the function itself on, while cb_einghilfe and
        // cb_einst merely unfold their section.
        rest->setVisible(header->isChecked());
        QObject::connect(header, &QCheckBox::toggled, rest, &QWidget::setVisible);
    }
    return frame;
}

// Wraps a layout in a widget, because Section can show or hide only a widget. The margins are
// cleared since the section's frame brings its own.
QWidget* Rest(QWidget* parent, QLayout* layout) {
    auto* rest = new QWidget(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    rest->setLayout(layout);
    return rest;
}

}  // namespace

// The Build functions must run before the sections, the connections and LocalSpr, which use the
// controls and the lists placeholders_ and filterColumns_ they fill. LocalSpr comes last and also
// fills the template box from the history.
Ttxtexport::Ttxtexport(const SongStore& store, TTextExport& textExport, const OutputSettings& outputSettings, StoreJobRunner& jobs, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint),
      export_(textExport),
      outputSettings_(outputSettings),
      jobs_(jobs),
      writes_(store, jobs) {
    setObjectName(QStringLiteral("txtexport"));
    formstr = NamedControl<QComboBox>("formstr", this);
    formstr->setEditable(true);
    // Enter must not add the typed text to the list: ShowWritten compares the number of entries
    // with TemplateHistory, so both have to hold the same entries in the same order.
    formstr->setInsertPolicy(QComboBox::NoInsert);
    // Typing is not completed from the history: every keystroke writes.
    formstr->setCompleter(nullptr);
    // Keeps a long template in the history from widening the window.
    formstr->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    formstr->setMinimumContentsLength(40);
    formstr->lineEdit()->installEventFilter(this);

    QWidget* inputAssistance = BuildInputAssistance();
    QWidget* filter = BuildFilter();
    QWidget* findAndReplace = BuildFindAndReplace();
    cb_html = NamedControl<QCheckBox>("cb_html", this);
    QWidget* settings = BuildSettings();

    output = NamedControl<QPlainTextEdit>("output", this);
    output->setLineWrapMode(QPlainTextEdit::NoWrap);
    output->setMinimumHeight(120);
    outputProgress = NamedControl<QProgressBar>("outputProgress", this);
    outputProgress->setTextVisible(false);
    fill_ = new OutputFill(*output, *outputProgress, jobs);
    DelOutput = NamedControl<QPushButton>("DelOutput", this);
    Button14 = NamedControl<QPushButton>("Button14", this);
    Schreiben = NamedControl<QPushButton>("Schreiben", this);
    Speichern = NamedControl<QPushButton>("Speichern", this);
    sd = MakeKeptFileDialog(this, "sd");
    sd->setAcceptMode(QFileDialog::AcceptSave);
    sd->setFileMode(QFileDialog::AnyFile);
    sd->setNameFilter(QStringLiteral("Text, HTML (*.txt *.htm *.html)"));
    sd->setOption(QFileDialog::DontConfirmOverwrite);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {DelOutput, Button14, Schreiben, Speichern}) buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    layout->addWidget(formstr);
    layout->addWidget(Section(this, cb_einghilfe, inputAssistance));
    layout->addWidget(Section(this, cb_filter, filter));
    layout->addWidget(Section(this, cb_suchen, findAndReplace));
    layout->addWidget(Section(this, cb_html, nullptr));
    layout->addWidget(Section(this, cb_einst, settings));
    layout->addWidget(output, 1);
    layout->addWidget(outputProgress);
    layout->addLayout(buttons);
    resize(560, 600);

    // editTextChanged also fires when code changes the text, so the methods that set the template
    // or the history block formstr's signals.
    connect(formstr, &QComboBox::editTextChanged, this, &Ttxtexport::AutoUpdate);
    for (QLineEdit* edit : {sw, s_nach, s_ers}) connect(edit, &QLineEdit::textChanged, this, &Ttxtexport::AutoUpdate);
    for (QCheckBox* box : filterColumns_) connect(box, &QCheckBox::clicked, this, &Ttxtexport::AutoUpdate);
    // clicked, unlike toggled, is silent when code sets a box, so rb_alleClick can set all columns
    // and write once. cb_autodel and cb_autoupdate are not in this list: changing them takes
    // effect with the next write.
    for (QCheckBox* box : {cb_sort, cb_doppeltweg, cb_leereweg, cb_nullen, cb_filter, cb_suchen, cb_html}) {
        connect(box, &QCheckBox::clicked, this, &Ttxtexport::AutoUpdate);
    }
    for (QPushButton* button : placeholders_) {
        connect(button, &QPushButton::clicked, this, [this, button] { CaptionAdden(*button); });
    }
    connect(Button9, &QPushButton::clicked, this, &Ttxtexport::Button9Click);
    connect(Button12, &QPushButton::clicked, this, &Ttxtexport::Button12Click);
    connect(rb_alle, &QCheckBox::clicked, this, &Ttxtexport::rb_alleClick);
    connect(DelOutput, &QPushButton::clicked, this, &Ttxtexport::DelOutputClick);
    connect(Button14, &QPushButton::clicked, this, &Ttxtexport::Button14Click);
    connect(Schreiben, &QPushButton::clicked, this, &Ttxtexport::SchreibenClick);
    connect(Speichern, &QPushButton::clicked, this, &Ttxtexport::SpeichernClick);
    LocalSpr();
}

QWidget* Ttxtexport::BuildInputAssistance() {
    cb_einghilfe = NamedControl<QCheckBox>("cb_einghilfe", this);
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (const Caption& caption : PlaceholderButtons) {
        auto* button = NamedControl<QPushButton>(caption.name, this);
        // The list's size before the append is the button's index in a grid four wide: the
        // eleventh button has index 10 and lands in row 2, column 2.
        grid->addWidget(button, static_cast<int>(placeholders_.size()) / 4, static_cast<int>(placeholders_.size()) % 4);
        placeholders_ << button;
    }
    Button12 = NamedControl<QPushButton>("Button12", this);
    // Takes the cell right after the eleven placeholders. One more entry in PlaceholderButtons
    // would land in this same cell.
    grid->addWidget(Button12, 2, 3);
    edtxt = NamedControl<QLineEdit>("edtxt", this);
    edtxt->setText(QStringLiteral(" - "));
    Button9 = NamedControl<QPushButton>("Button9", this);
    grid->addWidget(edtxt, 3, 0, 1, 3);
    grid->addWidget(Button9, 3, 3);
    return Rest(this, grid);
}

QWidget* Ttxtexport::BuildFilter() {
    cb_filter = NamedControl<QCheckBox>("cb_filter", this);
    Label3 = NamedControl<QLabel>("Label3", this);
    sw = NamedControl<QLineEdit>("sw", this);
    // The ticks come from a default TExportSettings, so window and export start from the same
    // columns.
    const TSearchColumns ticked = TExportSettings().filterColumns;
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    grid->addWidget(Label3, 0, 0);
    grid->addWidget(sw, 0, 1, 1, 3);
    for (int field = 0; field < SongFieldCount; ++field) {
        auto* box = NamedControl<QCheckBox>(FilterColumnBoxes[field].name, this);
        box->setChecked(ticked.Contains(static_cast<SongField>(field)));
        // Row 0 holds the search word, so field 5 lands in row 2, column 1. The boxes are appended
        // in field order, and ControlSettings and LocalSpr use the field number as index into
        // filterColumns_.
        grid->addWidget(box, 1 + field / 4, field % 4);
        filterColumns_ << box;
    }
    rb_alle = NamedControl<QCheckBox>("rb_alle", this);
    grid->addWidget(rb_alle, 3, 0, 1, 4);
    return Rest(this, grid);
}

QWidget* Ttxtexport::BuildFindAndReplace() {
    cb_suchen = NamedControl<QCheckBox>("cb_suchen", this);
    Label1 = NamedControl<QLabel>("Label1", this);
    s_nach = NamedControl<QLineEdit>("s_nach", this);
    Label2 = NamedControl<QLabel>("Label2", this);
    s_ers = NamedControl<QLineEdit>("s_ers", this);
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(s_nach, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(s_ers, 1, 1);
    return Rest(this, grid);
}

QWidget* Ttxtexport::BuildSettings() {
    cb_einst = NamedControl<QCheckBox>("cb_einst", this);
    const TExportSettings start;
    const auto box = [this](const char* name, bool checked) {
        auto* created = NamedControl<QCheckBox>(name, this);
        created->setChecked(checked);
        return created;
    };
    cb_sort = box("cb_sort", start.sortList);
    cb_autodel = box("cb_autodel", start.replaceOldList);
    cb_doppeltweg = box("cb_doppeltweg", start.removeDuplicates);
    cb_leereweg = box("cb_leereweg", start.removeEmpty);
    // Automatic update concerns only this window and has no counterpart in the export's settings,
    // so its start value stands here.
    cb_autoupdate = box("cb_autoupdate", true);
    cb_nullen = box("cb_nullen", start.leadingZeros);
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    int at = 0;
    for (QCheckBox* created : {cb_sort, cb_autodel, cb_doppeltweg, cb_leereweg, cb_autoupdate, cb_nullen}) {
        grid->addWidget(created, at / 2, at % 2);
        ++at;
    }
    return Rest(this, grid);
}

// Reads the controls into a fresh settings object, so a setting without a control here keeps its
// default. The export sees changed controls only through this snapshot, taken at each write.
TExportSettings Ttxtexport::ControlSettings() const {
    TExportSettings settings;
    settings.formstr = formstr->currentText();
    settings.useFilter = cb_filter->isChecked();
    settings.filterWord = sw->text();
    for (int field = 0; field < SongFieldCount; ++field) {
        settings.filterColumns.Include(static_cast<SongField>(field), filterColumns_[field]->isChecked());
    }
    settings.findAndReplace = cb_suchen->isChecked();
    settings.findText = s_nach->text();
    settings.replaceText = s_ers->text();
    settings.html = cb_html->isChecked();
    settings.sortList = cb_sort->isChecked();
    settings.replaceOldList = cb_autodel->isChecked();
    settings.removeDuplicates = cb_doppeltweg->isChecked();
    settings.removeEmpty = cb_leereweg->isChecked();
    settings.leadingZeros = cb_nullen->isChecked();
    return settings;
}

// Requests the write before showing the window. With automatic update off, no write starts and the
// earlier output stays.
void Ttxtexport::Open() {
    AutoUpdate();
    ShowCentred(*this);
}

void Ttxtexport::AutoUpdate() {
    if (cb_autoupdate->isChecked()) SchreibenClick();
}

void Ttxtexport::SchreibenClick() {
    export_.Settings = ControlSettings();
    // The job works on a copy, so export_ stays whole for the window until ShowWritten replaces it
    // with the finished run.
    TTextExport run = export_;
    // Only an HTML table added below keeps what the box holds, hand edits included.
    run.Output = run.Settings.html && !run.Settings.replaceOldList ? OutputText() : QString();
    // The result may arrive after the window is gone. The QPointer is null then and the result is
    // discarded.
    writes_.Write(std::move(run), [window = QPointer<Ttxtexport>(this)](TTextExport& written) {
        if (window) window->ShowWritten(written);
    });
}

void Ttxtexport::ShowWritten(TTextExport& written) {
    // Replaces the whole object, template history included. Whatever changed in export_ since the
    // write began is lost, so code that changes it has to drop the write first, as LocalSpr does.
    export_ = std::move(written);
    {
        const QSignalBlocker blocker(formstr);
        // Appends only what the box lacks: with 3 entries in the box and 5 in the history, entries
        // 3 and 4 are added. This relies on the history growing at its end; after a reset LocalSpr
        // refills the box.
        for (qsizetype entry = formstr->count(); entry < export_.TemplateHistory.size(); ++entry) {
            formstr->addItem(export_.TemplateHistory[entry]);
        }
    }
    // Start needs the text, so the copy may be dropped only after it.
    fill_->Start(export_.Output);
    DropOutputCopyWhileParked();
}

// Called after a write and after hiding, so the copy goes whichever of the two comes last.
void Ttxtexport::DropOutputCopyWhileParked() {
    // The box keeps its text compressed; the last write's copy would keep it whole.
    if (fill_->Parked()) export_.Output.clear();
}

// Sets the template without triggering AutoUpdate. The callers decide themselves: the two that
// append text call it once afterwards, while Button12Click clears the output instead.
void Ttxtexport::SetTemplate(const QString& text) {
    const QSignalBlocker blocker(formstr);
    formstr->setEditText(text);
}

QString Ttxtexport::OutputText() const {
    // While fill_ holds the text, it is the source; the box's document is read only otherwise.
    if (fill_->HoldsText()) return fill_->Text();
    // By hand: QString::replace takes seconds over a million line ends.
    const QString raw = output->document()->toRawText();
    QString text;
    // Each paragraph separator is one character and becomes two, so this is the exact final size:
    // "a", separator, "b" has 3 characters and gives the 4 of "a\r\nb".
    text.reserve(raw.size() + raw.count(QChar::ParagraphSeparator));
    QStringView rest = raw;
    for (qsizetype end; (end = rest.indexOf(QChar::ParagraphSeparator)) >= 0; rest = rest.sliced(end + 1)) {
        text += rest.first(end);
        text += u"\r\n";
    }
    // The part after the last separator gets no line end; SpeichernClick adds one for the file.
    text += rest;
    return text;
}

// Appends the button's caption in the current language at the end of the template, wherever the
// cursor stands.
void Ttxtexport::CaptionAdden(const QPushButton& button) {
    SetTemplate(formstr->currentText() + button.text());
    AutoUpdate();
}

void Ttxtexport::Button9Click() {
    SetTemplate(formstr->currentText() + edtxt->text());
    AutoUpdate();
}

// With automatic update on, the box is emptied directly rather than by writing with an empty
// template. With it off, only the template goes and the output stays.
void Ttxtexport::Button12Click() {
    SetTemplate(QString());
    if (!cb_autoupdate->isChecked()) return;
    writes_.Drop();
    fill_->Clear();
}

void Ttxtexport::rb_alleClick() {
    for (QCheckBox* box : filterColumns_) box->setChecked(rb_alle->isChecked());
    AutoUpdate();
}

// Empties the output but keeps the template. The drop comes first, or a write still running would
// fill the box again.
void Ttxtexport::DelOutputClick() {
    writes_.Drop();
    fill_->Clear();
}

void Ttxtexport::Button14Click() { QGuiApplication::clipboard()->setText(OutputText()); }

void Ttxtexport::SpeichernClick() {
    const bool html = cb_html->isChecked();
    sd->selectFile(ProposedExportName(html));
    if (sd->exec() != QDialog::Accepted) return;
    // Read after the dialog, so the file gets what the box holds when the name is accepted; html
    // keeps its state from before.
    QString text = OutputText();
    // The box's lines, each with its line end, also the last one typed by hand.
    if (!text.isEmpty() && !text.endsWith(u'\n')) text += QStringLiteral("\r\n");
    // A million lines take long to encode and write: a job, which closing
    // the window waits for, so no file is left cut short.
    jobs_.Run(StoreJob::Make(
        JobOnClose::Finish,
        [text = std::move(text), fileName = sd->selectedFiles().value(0), html, settings = outputSettings_](JobProgress&) {
            // The job uses only the values captured for it and no control, so the window may
            // change or go away meanwhile. An empty string means success.
            QString error;
            return SaveExport(text, fileName, html, settings, &error) ? QString() : error;
        },
        [window = QPointer<Ttxtexport>(this)](const QString& error) {
            if (window && !error.isEmpty()) ShowFileError(window, error);
        }));
}

void Ttxtexport::showEvent(QShowEvent* event) {
    fill_->Unpark();
    QWidget::showEvent(event);
}

// Not when minimized.
void Ttxtexport::hideEvent(QHideEvent* event) {
    // A spontaneous hide comes from the window system, as when minimizing, and leaves the text in
    // the box. The copy is dropped after this line because that depends on Parked().
    if (!event->spontaneous()) fill_->Park([this] { return OutputText(); });
    DropOutputCopyWhileParked();
    QWidget::hideEvent(event);
}

bool Ttxtexport::eventFilter(QObject* watched, QEvent* event) {
    if (watched == formstr->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter writes even with automatic update off. Returning true keeps the key from the line
        // edit.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            SchreibenClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Ttxtexport::LocalSpr() {
    if (!Language::IsKnown()) return;
    const bool german = Language::IsGerman();
    setWindowTitle(LanguageText(german, "Export als Text/HTML Tabelle", "Export as Text/HTML Table"));
    // Both loops pair a list with its table by index, so the Build functions must append the
    // controls in table order.
    for (qsizetype at = 0; at < placeholders_.size(); ++at) {
        placeholders_[at]->setText(LanguageText(german, PlaceholderButtons[at].german, PlaceholderButtons[at].english));
    }
    for (int field = 0; field < SongFieldCount; ++field) {
        filterColumns_[field]->setText(LanguageText(german, FilterColumnBoxes[field].german, FilterColumnBoxes[field].english));
    }
    cb_einghilfe->setText(LanguageText(german, "Eingabehilfe", "Input Assistance"));
    Button12->setText(LanguageText(german, "Alles Löschen", "Delete All"));
    Button9->setText(QStringLiteral("Text Hinzufügen"));
    cb_filter->setText(LanguageText(german, "Filter verwenden", "Use Filter"));
    Label3->setText(LanguageText(german, "Suche nach:", "Search For:"));
    rb_alle->setText(LanguageText(german, "Alle/Keine Markieren", "Select All/None"));
    cb_suchen->setText(LanguageText(german, "Suchen und Ersetzen", "Find and Replace"));
    Label1->setText(LanguageText(german, "Suchen nach:", "Search For:"));
    Label2->setText(LanguageText(german, "Ersetzen mit:", "Replace With:"));
    cb_html->setText(LanguageText(german, "HTML Tabelle erstellen", "Create HTML Table"));
    cb_einst->setText(LanguageText(german, "Einstellungen anzeigen", "Show Settings"));
    cb_sort->setText(LanguageText(german, "Liste Sortieren", "Sort List"));
    cb_autodel->setText(LanguageText(german, "Alte Liste überschreiben", "Replace old List"));
    cb_doppeltweg->setText(LanguageText(german, "Doppelte Einträge entfernen", "Remove Double Items"));
    cb_leereweg->setText(LanguageText(german, "Leere Einträge entfernen", "Remove empty Items"));
    cb_autoupdate->setText(LanguageText(german, "Automatisches Update", "Auto Update"));
    cb_nullen->setText(LanguageText(german, "Führende Nullen bei %123%", "Left-Hand Zeros at %123%"));
    DelOutput->setText(LanguageText(german, "Liste Löschen", "Delete List"));
    Button14->setText(LanguageText(german, "Zwischenablage", "Copy to Clipboard"));
    Schreiben->setText(LanguageText(german, "Liste Schreiben", "Write List"));
    Speichern->setText(LanguageText(german, "Liste Speichern", "Save List"));

    // A write begun with the old template would bring it back into the history.
    writes_.Drop();
    // Placeholders differ by language, as %titel% and %title% do, so template and history start
    // anew. The output in the box is left alone; no write follows.
    export_.ResetTemplate();
    // Without the blocker, emptying and refilling the box would trigger AutoUpdate on half-set
    // templates.
    const QSignalBlocker blocker(formstr);
    formstr->clear();
    formstr->addItems(export_.TemplateHistory);
    formstr->setEditText(export_.Settings.formstr);
}
