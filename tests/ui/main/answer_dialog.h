#pragma once

#include "ui/main/tprog.h"

#include <QFileDialog>
#include <QTimer>

#include <gtest/gtest.h>

// Answers the dialog of that name when it opens: a file name, or Cancel for an empty one.
inline void AnswerDialog(Tprog& prog, const char* name, const QString& fileName) {
    QTimer::singleShot(0, &prog, [&prog, name, fileName] {
        auto* dialog = prog.findChild<QFileDialog*>(QString::fromLatin1(name));
        ASSERT_TRUE(dialog && dialog->isVisible()) << name;
        if (fileName.isEmpty()) {
            dialog->reject();
        } else {
            dialog->selectFile(fileName);
            QMetaObject::invokeMethod(dialog, "accept");
            // A name the dialog refuses fails the test instead of waiting for a user.
            if (dialog->isVisible()) {
                ADD_FAILURE() << name << " did not take " << fileName.toStdString();
                dialog->reject();
            }
        }
    });
}

