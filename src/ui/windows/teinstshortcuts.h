#pragma once

#include "system/shell_registration.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// Registration with the desktop: the playlist type, "Send To" and the file
// manager's context menus of folders, of all files and of listed types,
// each with a button to register and one to remove, and what is in effect.
class Teinstshortcuts : public QWidget {
    Q_OBJECT
public:
    // `locations` tells where the entries go, asked at each use.
    explicit Teinstshortcuts(QWidget* parent, std::function<ShellLocations()> locations = &ShellLocations::Current);

    // The window's texts in the current language, then CheckShortCuts and
    // the administrator line; codes other than "de" and "en" change nothing.
    void Sprache();
    // The four status labels from what the desktop holds now.
    void CheckShortCuts();
    void ShowWindow();

Q_SIGNALS:
    // The link below the buttons: the program's help.
    void HelpWanted();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Registers or removes, shows a file that could not be written, then
    // CheckShortCuts.
    void Change(ShellRegistration::Registration registration, bool make);
    void ChangeListedTypes(bool make);
    void ShowResult(const QString& error);
    void ShowShortcutState(bool present, QLabel& label);
    void AlsAdminStartenClick();
    ShellRegistration Registration() const;

    std::function<ShellLocations()> locations_;
    QLabel* Label6 = nullptr;
    QLabel* Label9 = nullptr;
    QPushButton* AlsAdminStarten = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* beldateien = nullptr;
    QPushButton* KonfigAn = nullptr;
    QPushButton* KonfigAus = nullptr;
    QPushButton* SendenAnAn = nullptr;
    QPushButton* SendenAnAus = nullptr;
    QPushButton* OrdnerAn = nullptr;
    QPushButton* OrdnerAus = nullptr;
    QPushButton* AlleDateienAn = nullptr;
    QPushButton* AlleDateienAus = nullptr;
    QPushButton* BeliebigeDateienAn = nullptr;
    QPushButton* BeliebigeDateienAus = nullptr;
    QLabel* ver_konfig = nullptr;
    QLabel* ver_sendenan = nullptr;
    QLabel* ver_ordner = nullptr;
    QLabel* ver_alledateien = nullptr;
    QList<QLabel*> statusCaptions_;  // "Status:" in front of each status label
    QLabel* Label12 = nullptr;
    QLabel* Label70 = nullptr;
    QPushButton* OK = nullptr;
};
