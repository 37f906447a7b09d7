/*
 * Builds a reusable file dialog that hides its completers' popups whenever it finishes, accepted
 * or not.
 */
#include "ui/common/kept_file_dialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>

QFileDialog* MakeKeptFileDialog(QWidget* parent, const char* name) {
    auto* dialog = new QFileDialog(parent);
    dialog->setObjectName(QString::fromLatin1(name));
    // The dialog is also the connection's context, so the handler ends with it.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog] {
        for (QCompleter* completer : dialog->findChildren<QCompleter*>()) {
            if (completer->popup()) completer->popup()->hide();
        }
    });
    return dialog;
}
