/*
 * Creates a textless action owned by the menu and named for later lookup.
 */
#include "ui/common/menu_item.h"

#include <QMenu>

QAction* AddMenuItem(QMenu& menu, const char* name, const QKeySequence& shortcut) {
    QAction* action = menu.addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    return action;
}
