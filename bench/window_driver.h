#pragma once

// What the window benchmarks do as a user would: answer a file dialog,
// click a header, select rows, and let the event loop run a while.
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>

// Handles events for `ms` milliseconds.
inline void SettleEvents(int ms) {
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Answers the file dialog `name` below `window` with `fileName` once it
// shows, typed into its edit; `accepting` runs just before it is accepted,
// so a clock started there leaves the dialog itself out.
inline void AnswerFileDialog(QWidget& window, const char* name, const QString& fileName, std::function<void()> accepting) {
    auto* poll = new QTimer(&window);
    QObject::connect(poll, &QTimer::timeout, poll, [&window, poll, name, fileName, accepting = std::move(accepting)] {
        auto* dialog = window.findChild<QFileDialog*>(QString::fromLatin1(name));
        if (!dialog->isVisible()) return;
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(fileName);
        accepting();
        QMetaObject::invokeMethod(dialog, "accept");
        // A dialog still settling may not take the name yet: tried again.
        if (!dialog->isVisible()) poll->deleteLater();
    });
    poll->start(1);
}

inline void ClickHeader(QTableView& view, int column) {
    QHeaderView* header = view.horizontalHeader();
    const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
}

inline void SelectRows(QAbstractItemView& view, int first, int last) {
    QAbstractItemModel* model = view.model();
    view.selectionModel()->select(QItemSelection(model->index(first, 0), model->index(last, model->columnCount() - 1)),
                                  QItemSelectionModel::ClearAndSelect);
}
