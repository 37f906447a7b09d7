/*
 * Creates the menu's items once, with a separator after the first two, and leaves their texts to
 * sprache, which can run again to change the language of the same actions. No item is connected to
 * a command here.
 */
#include "ui/main/help_menu.h"

#include "ui/common/language_text.h"
#include "ui/common/menu_item.h"

#include <QAction>
#include <QMenu>

HelpMenu::HelpMenu(QMenu& Info1, QObject& owner) : QObject(&owner) {
    i1 = AddMenuItem(Info1, "i1");
    m_bug_i = AddMenuItem(Info1, "m_bug_i");
    Info1.addSeparator();
    i2 = AddMenuItem(Info1, "i2");
    i3 = AddMenuItem(Info1, "i3");
    i4 = AddMenuItem(Info1, "i4");
}

void HelpMenu::sprache(bool german) {
    i1->setText(LanguageText(german, "Hilfe", "Help"));
    m_bug_i->setText(LanguageText(german, "Fehler oder Verbesserung melden..", "Report Bug or Improvement.."));
    i2->setText(LanguageText(german, "Empfehlungen", "Regards"));
    i3->setText(LanguageText(german, "Wieso Spenden", "Why Donate?"));
    i4->setText(LanguageText(german, "Lizenz", "Licence"));
}
