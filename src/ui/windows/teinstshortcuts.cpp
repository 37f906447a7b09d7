/*
 * Shows which desktop entries of the program are in effect and lets the user add or remove them.
 * The window keeps no state of its own about them: each click builds a new ShellRegistration,
 * carries out the change, shows an error if there is one, and then asks the desktop again for the
 * four status labels. The same check runs when the window is shown and when the language changes.
 * Registration for listed file types takes its types from a text field and has no status label. A
 * further button restarts the program with administrator rights.
 */
#include "ui/windows/teinstshortcuts.h"

#include "system/admin_rights.h"
#include "system/program_path.h"
#include "text/language.h"
#include "ui/common/error_message_box.h"
#include "ui/common/language_text.h"
#include "ui/common/named_control.h"
#include "ui/common/window_showing.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// Wrapping keeps the long explanations from stretching the window, whose size follows its layout.
QLabel* WrappedLabel(const char* name, QWidget* parent) {
    auto* label = NamedControl<QLabel>(name, parent);
    label->setWordWrap(true);
    return label;
}

// Green marks the wanted state and red the other one. Each call replaces the label's whole style
// sheet, so any other styling set that way on these labels would be lost.
void SetColour(QLabel& label, bool green) {
    label.setStyleSheet(green ? QStringLiteral("color: green;") : QStringLiteral("color: red;"));
}

}  // namespace

// `locations` is kept and called for each new ShellRegistration, so it must hold a callable for
// the life of the window.
Teinstshortcuts::Teinstshortcuts(QWidget* parent, std::function<ShellLocations()> locations)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint), locations_(std::move(locations)) {
    setObjectName(QStringLiteral("einstshortcuts"));
    auto* stack = new QVBoxLayout(this);

    Label6 = WrappedLabel("Label6", this);
    Label9 = WrappedLabel("Label9", this);
    AlsAdminStarten = NamedControl<QPushButton>("AlsAdminStarten", this);
    stack->addWidget(Label6);
    auto* adminRow = new QHBoxLayout;
    adminRow->addWidget(Label9, 1);
    adminRow->addWidget(AlsAdminStarten);
    stack->addLayout(adminRow);

    // One group: its text, the two buttons and, where it has one, the status.
    const auto group = [this, stack](const char* name, QLabel* text, QWidget* extra, QPushButton*& on, const char* onName,
                                     QPushButton*& off, const char* offName, QLabel** status, const char* statusName) {
        // `on` and `off` are references to the button fields and `status` points to a label field,
        // so this call is what fills those members. They are null until their group has been
        // built. Sprache finds the boxes by the object name given here.
        auto* box = new QGroupBox(this);
        box->setObjectName(QString::fromLatin1(name));
        auto* rows = new QVBoxLayout(box);
        // The text label was created as a child of the window; adding it to the box's layout makes
        // the box its parent.
        rows->addWidget(text);
        if (extra) rows->addWidget(extra);
        auto* buttons = new QHBoxLayout;
        on = NamedControl<QPushButton>(onName, box);
        off = NamedControl<QPushButton>(offName, box);
        buttons->addWidget(on);
        buttons->addWidget(off);
        buttons->addStretch(1);
        if (status) {
            auto* caption = new QLabel(box);
            // The captions have no fields of their own, so they are collected here for Sprache to
            // set their text.
            statusCaptions_ << caption;
            *status = NamedControl<QLabel>(statusName, box);
            buttons->addWidget(caption);
            buttons->addWidget(*status);
        }
        rows->addLayout(buttons);
        stack->addWidget(box);
    };
    Label1 = WrappedLabel("Label1", this);
    group("gb1", Label1, nullptr, KonfigAn, "KonfigAn", KonfigAus, "KonfigAus", &ver_konfig, "ver_konfig");
    Label7 = WrappedLabel("Label7", this);
    group("gb2", Label7, nullptr, SendenAnAn, "SendenAnAn", SendenAnAus, "SendenAnAus", &ver_sendenan, "ver_sendenan");
    Label4 = WrappedLabel("Label4", this);
    group("gb3", Label4, nullptr, OrdnerAn, "OrdnerAn", OrdnerAus, "OrdnerAus", &ver_ordner, "ver_ordner");
    // The fourth group holds all files and the listed types; only the first has a status.
    Label10 = WrappedLabel("Label10", this);
    group("gb4", Label10, nullptr, AlleDateienAn, "AlleDateienAn", AlleDateienAus, "AlleDateienAus", &ver_alledateien, "ver_alledateien");
    auto* gb4 = findChild<QGroupBox*>(QStringLiteral("gb4"));
    // The cast holds because `group` gives each box a QVBoxLayout. The listed types are appended
    // to it, below the buttons for all files.
    auto* gb4Rows = static_cast<QVBoxLayout*>(gb4->layout());
    Label3 = WrappedLabel("Label3", gb4);
    beldateien = NamedControl<QLineEdit>("beldateien", gb4);
    // Only a starting value: the user may edit the list, and the buttons below pass on whatever
    // the field holds when clicked.
    beldateien->setText(QStringLiteral("mp3,wav,ogg,wma"));
    BeliebigeDateienAn = NamedControl<QPushButton>("BeliebigeDateienAn", gb4);
    BeliebigeDateienAus = NamedControl<QPushButton>("BeliebigeDateienAus", gb4);
    gb4Rows->addWidget(Label3);
    gb4Rows->addWidget(beldateien);
    auto* listedButtons = new QHBoxLayout;
    listedButtons->addWidget(BeliebigeDateienAn);
    listedButtons->addWidget(BeliebigeDateienAus);
    listedButtons->addStretch(1);
    gb4Rows->addLayout(listedButtons);

    Label12 = WrappedLabel("Label12", this);
    Label70 = NamedControl<QLabel>("Label70", this);
    // The program's own help, not a web page.
    connect(Label70, &QLabel::linkActivated, this, &Teinstshortcuts::HelpWanted);
    stack->addWidget(Label12);
    stack->addWidget(Label70);
    OK = NamedControl<QPushButton>("OK", this);
    OK->setText(QStringLiteral("OK"));
    auto* okRow = new QHBoxLayout;
    okRow->addStretch(1);
    okRow->addWidget(OK);
    stack->addLayout(okRow);
    // The window is held at the size its layout asks for, so it adapts when a language change
    // makes the texts longer or shorter.
    stack->setSizeConstraint(QLayout::SetFixedSize);

    using R = ShellRegistration;
    // Each pair of buttons differs only in the last argument: true registers, false removes.
    connect(KonfigAn, &QPushButton::clicked, this, [this] { Change(R::PlaylistType, true); });
    connect(KonfigAus, &QPushButton::clicked, this, [this] { Change(R::PlaylistType, false); });
    connect(SendenAnAn, &QPushButton::clicked, this, [this] { Change(R::SendTo, true); });
    connect(SendenAnAus, &QPushButton::clicked, this, [this] { Change(R::SendTo, false); });
    connect(OrdnerAn, &QPushButton::clicked, this, [this] { Change(R::Folders, true); });
    connect(OrdnerAus, &QPushButton::clicked, this, [this] { Change(R::Folders, false); });
    connect(AlleDateienAn, &QPushButton::clicked, this, [this] { Change(R::AllFiles, true); });
    connect(AlleDateienAus, &QPushButton::clicked, this, [this] { Change(R::AllFiles, false); });
    connect(BeliebigeDateienAn, &QPushButton::clicked, this, [this] { ChangeListedTypes(true); });
    connect(BeliebigeDateienAus, &QPushButton::clicked, this, [this] { ChangeListedTypes(false); });
    connect(AlsAdminStarten, &QPushButton::clicked, this, &Teinstshortcuts::AlsAdminStartenClick);
    connect(OK, &QPushButton::clicked, this, &QWidget::close);
    // Has to come last, as it writes to nearly all the controls built above. It also makes the
    // first status check, unless the language is unknown; then the labels are filled when the
    // window is shown.
    Sprache();
}

// Built anew for each use and not stored, so that a changed answer from `locations_` takes effect
// with the next click or check.
ShellRegistration Teinstshortcuts::Registration() const { return ShellRegistration(ProgramPath(), locations_()); }

void Teinstshortcuts::Sprache() {
    // Leaves before anything is touched, so an unknown language also skips the status check and
    // the administrator line below.
    if (!Language::IsKnown()) return;
    const bool german = Language::IsGerman();
    SetLanguageTitle(*this, "Verknüpfungen", "Shortcuts");
    Label6->setText(LanguageText(german, "Das Programm muss für diese Änderungen als Administrator ausgeführt werden.",
                                 "The Program must be executed as an Administrator to apply this functions."));
    AlsAdminStarten->setText(LanguageText(german, "Programm als Admin neu starten", "Restart Program as Admin"));
    // The result of findChild is used without a test, so the names gb1 to gb4 must match those
    // given in the constructor.
    findChild<QGroupBox*>(QStringLiteral("gb1"))->setTitle(LanguageText(german, "Verknüpfung mit Playlisten (*.qbl)", "Shortcut to Playlists (*.qbl)"));
    Label1->setText(LanguageText(german, "Verknüpfung dieses Programms mit Playlist-Dateien (Dateiendung: .qbl)",
                                 "Shortcut of this Application with Playlist Files (File Extension: .qbl)"));
    findChild<QGroupBox*>(QStringLiteral("gb2"))->setTitle(LanguageText(german, "Senden an", "Send to"));
    Label7->setText(LanguageText(german, "Anzeige dieses Programms im \"Senden an\" - Explorer Kontextmenü",
                                 "Show this Application in the Explorer Context Menu \"Send to\""));
    findChild<QGroupBox*>(QStringLiteral("gb3"))->setTitle(LanguageText(german, "Verknüpfung mit Ordnern", "Shortcut with Folders"));
    Label4->setText(LanguageText(german, "Anzeige dieses Programms im Explorer Kontextmenü von Ordnern",
                                 "Show this Application in the Explorer Context Menu of Folders"));
    findChild<QGroupBox*>(QStringLiteral("gb4"))->setTitle(LanguageText(german, "Verknüpfung mit Dateien", "Shortcut with Files"));
    Label10->setText(LanguageText(german, "Anzeige dieses Programms im Explorer Kontextmenü aller Dateien",
                                  "Show this Application in the Explorer Context Menu of all Files"));
    Label3->setText(LanguageText(german, "Anzeige dieses Programms im Explorer Kontextmenü dieser Dateien:",
                                 "Show this Application in the Explorer Context Menu of these Files:"));
    // The five pairs of buttons share their texts; a new pair has to be added to both lists.
    for (QPushButton* on : {KonfigAn, SendenAnAn, OrdnerAn, AlleDateienAn, BeliebigeDateienAn}) on->setText(LanguageText(german, "Verknüpfen", "Register"));
    for (QPushButton* off : {KonfigAus, SendenAnAus, OrdnerAus, AlleDateienAus, BeliebigeDateienAus}) {
        off->setText(LanguageText(german, "Entfernen", "Remove"));
    }
    for (QLabel* caption : statusCaptions_) caption->setText(QStringLiteral("Status:"));
    Label70->setText(QStringLiteral("<a href=\"help\">%1</a>").arg(LanguageText(german, "Hilfe und Info", "Help and Information")));
    Label12->setText(LanguageText(german, "Hilfe und weitere Informationen zu Verknüpfungen und Administratorrechten auf:",
                                  "Help and more Information regarding Shortcuts and Administrator Rights on:"));
    // The status words are language texts too, so they must be written again after a change of
    // language.
    CheckShortCuts();

    // The rights of a process do not change while it runs.
    const bool admin = AdminRights::IsUserAdmin();
    Label9->setText(admin ? LanguageText(german, "Das Programm wird gerade als Administrator ausgeführt.", "The Program is running as an Administrator.")
                          : LanguageText(german, "Das Programm wird gerade nicht als Administrator ausgeführt.",
                                         "The Program is not running as an Administrator."));
    SetColour(*Label9, admin);
    const bool canRestart = AdminRights::CanRestartAsAdmin();
    // The button works only where a restart would gain something and is possible. For an
    // administrator it is disabled; for a normal user it is enabled if canRestart is true, and
    // otherwise disabled with the tooltip below giving the reason.
    AlsAdminStarten->setEnabled(!admin && canRestart);
    AlsAdminStarten->setToolTip(canRestart ? QString() : LanguageText(german, "pkexec ist nicht installiert.", "pkexec is not installed."));
}

void Teinstshortcuts::CheckShortCuts() {
    // One object answers all four questions, so the labels describe the same locations. The listed
    // types are not asked about, as they have no label.
    const ShellRegistration registration = Registration();
    ShowShortcutState(registration.IsActive(ShellRegistration::PlaylistType), *ver_konfig);
    ShowShortcutState(registration.IsActive(ShellRegistration::SendTo), *ver_sendenan);
    ShowShortcutState(registration.IsActive(ShellRegistration::Folders), *ver_ordner);
    ShowShortcutState(registration.IsActive(ShellRegistration::AllFiles), *ver_alledateien);
}

void Teinstshortcuts::ShowShortcutState(bool present, QLabel& label) {
    // Asks for the language itself, because CheckShortCuts also runs without Sprache. A language
    // other than German gets the English words.
    const bool german = Language::IsGerman();
    label.setText(present ? LanguageText(german, "Aktiv", "Activated") : LanguageText(german, "Nicht aktiv", "Not activated"));
    SetColour(label, present);
}

void Teinstshortcuts::ShowWindow() { ShowCentred(*this); }

void Teinstshortcuts::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored, and are passed over. When the program shows the window, the entries are read
    // again, since they may have changed while it was hidden.
    if (!event->spontaneous()) CheckShortCuts();
}

void Teinstshortcuts::Change(ShellRegistration::Registration registration, bool make) {
    ShellRegistration shell = Registration();
    // Both calls return an error text that is empty on success, which is what ShowResult tests.
    ShowResult(make ? shell.Register(registration) : shell.Remove(registration));
}

void Teinstshortcuts::ChangeListedTypes(bool make) {
    ShellRegistration shell = Registration();
    // Removal uses the list as it stands now, not the one used to register. If "mp3,wav" was
    // registered and the field now says "mp3", the call names only mp3.
    ShowResult(make ? shell.RegisterListedTypes(beldateien->text()) : shell.RemoveListedTypes(beldateien->text()));
}

void Teinstshortcuts::ShowResult(const QString& error) {
    if (!error.isEmpty()) ShowFileError(this, error);
    // Runs after a failure as well, so the labels show what is really in effect and not what the
    // click asked for.
    CheckShortCuts();
}

// This instance ends whether or not the new one could be started.
void Teinstshortcuts::AlsAdminStartenClick() {
    AdminRights::RestartAsAdmin(ProgramPath());
    // window() climbs from the parent to its top-level window, and closing that is what ends this
    // instance. Without a parent, nothing is closed here. The restart has to be requested first,
    // while this instance is still running.
    if (parentWidget()) parentWidget()->window()->close();
}
