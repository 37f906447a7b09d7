// The two ends of a drag between processes on a real X display, for the
// test that drags rows out of the list as a user does:
//   drag_ends receive          a window that takes drops; prints "ready X Y"
//                              (its middle), "over" while a drag moves over
//                              it, then "dropped", each URI and "end"
//   drag_ends source FILE...   the program's main window with a row per
//                              file, all selected; prints "ready X Y" (the
//                              middle of the first row) and runs until its
//                              standard input closes
#include "library/song_store.h"
#include "ui/main/song_list_view.h"
#include "ui/main/tprog.h"
#include "ui/program.h"

#include <QApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QSocketNotifier>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {

void PrintLine(const QString& line) {
    std::fputs((line + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

void PrintReady(const QPoint& at) { PrintLine(QStringLiteral("ready %1 %2").arg(at.x()).arg(at.y())); }

class Receiver : public QWidget {
protected:
    void dragEnterEvent(QDragEnterEvent* event) override { event->acceptProposedAction(); }
    void dragMoveEvent(QDragMoveEvent* event) override {
        event->acceptProposedAction();
        PrintLine(QStringLiteral("over"));
    }
    void dropEvent(QDropEvent* event) override {
        PrintLine(QStringLiteral("dropped"));
        for (const QByteArray& uri : event->mimeData()->data(QStringLiteral("text/uri-list")).split('\n')) {
            if (!uri.trimmed().isEmpty()) PrintLine(QString::fromUtf8(uri.trimmed()));
        }
        event->acceptProposedAction();
        PrintLine(QStringLiteral("end"));
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.value(0) == u"receive") {
        Receiver receiver;
        receiver.setAcceptDrops(true);
        receiver.setGeometry(700, 100, 300, 300);
        receiver.show();
        QMetaObject::invokeMethod(&receiver, [&receiver] { PrintReady(receiver.mapToGlobal(receiver.rect().center())); }, Qt::QueuedConnection);
        return app.exec();
    }
    Program program;
    for (const QString& file : arguments.mid(1)) program.Store().AddFile(file, false);
    program.Store().RefreshList();
    Tprog& window = program.MainWindow();
    window.setGeometry(0, 0, 600, 400);
    window.show();
    auto* lv = window.findChild<SongListView*>(QStringLiteral("lv"));
    lv->selectAll();
    QMetaObject::invokeMethod(lv, [lv] {
        const QRect row = lv->visualRect(lv->model()->index(0, 2));
        PrintReady(lv->viewport()->mapToGlobal(row.center()));
    }, Qt::QueuedConnection);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&app] {
        char byte;
        if (::read(STDIN_FILENO, &byte, 1) <= 0) app.quit();
    });
    return app.exec();
}
