#include "ui/common/kept_file_dialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QTreeView>

QFileDialog* MakeKeptFileDialog(QWidget* parent, const char* name) {
    auto* dialog = new QFileDialog(parent);
    dialog->setObjectName(QString::fromLatin1(name));
    for (QTreeView* view : dialog->findChildren<QTreeView*>()) view->setUniformRowHeights(true);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog] {
        for (QCompleter* completer : dialog->findChildren<QCompleter*>()) {
            if (completer->popup()) completer->popup()->hide();
        }
    });
    return dialog;
}
