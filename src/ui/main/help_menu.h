#pragma once

#include <QObject>

class QAction;
class QMenu;

// The items of the menu "Hilfe und Info"; the main window owns the menu.
class HelpMenu : public QObject {
    Q_OBJECT
public:
    HelpMenu(QMenu& Info1, QObject& owner);

    // Texts of the items in German or English.
    void sprache(bool german);

    QAction* i1 = nullptr;       // "Hilfe"
    QAction* m_bug_i = nullptr;  // "Fehler oder Verbesserung melden.."
    QAction* i2 = nullptr;       // "Empfehlungen"
    QAction* i3 = nullptr;       // "Wieso Spenden"
    QAction* i4 = nullptr;       // "Lizenz"
};
