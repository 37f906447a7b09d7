#include "ui/main/list_window.h"

#include "support/byte_named_files.h"
#include "ui/main/list_drag.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

// A list of three songs whose files exist, one of them not UTF-8, and one
// whose file has gone; the drags it starts are kept, not run.
class ListDragTest : public ListWindow {
protected:
    ListDragTest() {
        files = {tree.Write(QStringLiteral("one.mp3")), WriteByteNamed(tree.Path(), NamesNotUtf8[0]), tree.Write(QStringLiteral("three.wav"))};
        AddRows({Song("A", "1", {}, {}, files[0]), Song("A", "2", {}, {}, tree.Abs(QStringLiteral("gone.mp3"))),
                 Song("A", "3", {}, {}, files[1]), Song("A", "4", {}, {}, files[2])});
        // The window's own drag gives way to one over the same list whose
        // drags the test runs.
        delete lv->findChild<ListDrag*>();
        new ListDrag(Store(), *lv, [this](QWidget& source, QMimeData* data) { startDrag(source, data); });
        startDrag = [this](QWidget&, QMimeData* data) {
            ++drags;
            dragged = data->data(QStringLiteral("text/uri-list"));
            delete data;
        };
    }

    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, lv->viewport()->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(lv->viewport(), &event);
    }
    // The left button goes down at `from` and the pointer moves by `by`, a pixel at a time.
    void PressAndMove(QPoint from, QPoint by) {
        Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        const int steps = std::max(std::abs(by.x()), std::abs(by.y()));
        for (int step = 1; step <= steps; ++step) Mouse(QEvent::MouseMove, from + by * step / steps, Qt::NoButton, Qt::LeftButton);
    }
    void PressMoveRelease(QPoint from, QPoint by) {
        PressAndMove(from, by);
        Mouse(QEvent::MouseButtonRelease, from + by, Qt::LeftButton, Qt::NoButton);
    }
    bool AllSelected() const {
        const RowRanges ranges = lv->SelectedRanges();
        return ranges.size() == 1 && ranges.front().first == 0 && ranges.front().last == 3;
    }
    void SelectAll() { Item("mp9")->trigger(); }

    QStringList files;
    ListDrag::DragRun startDrag;
    int drags = 0;
    QByteArray dragged;
};

TEST_F(ListDragTest, FivePixelsAwayInEitherDirectionStartADragFourDoNot) {
    struct Case {
        QPoint by;
        bool drags;
    };
    const Case cases[] = {{{4, 0}, false}, {{0, -4}, false}, {{4, 4}, false}, {{-4, 3}, false},
                          {{5, 0}, true},  {{0, 5}, true},   {{-5, 0}, true}, {{3, -5}, true}};
    for (const Case& c : cases) {
        SelectAll();
        drags = 0;
        const QPoint from = RowPoint(1);
        PressAndMove(from, c.by);
        EXPECT_EQ(drags, c.drags ? 1 : 0) << c.by.x() << "," << c.by.y();
        // Meanwhile the view selected nothing of its own.
        EXPECT_TRUE(AllSelected()) << c.by.x() << "," << c.by.y();
        Mouse(QEvent::MouseButtonRelease, from + c.by, Qt::LeftButton, Qt::NoButton);
    }
}

// The drag takes every selected row, not only the one pressed, and leaves
// the selection as it was.
TEST_F(ListDragTest, TheDragHoldsTheExistingFilesOfTheSelectedRowsInRowOrderWithTheirOwnBytes) {
    SelectAll();
    PressMoveRelease(RowPoint(2), {0, 6});
    ASSERT_EQ(drags, 1);
    EXPECT_EQ(dragged, FileUri::UriList(files));
    EXPECT_TRUE(dragged.contains("%E9")) << dragged.toStdString();
    EXPECT_TRUE(AllSelected());
}

TEST_F(ListDragTest, NoDragWithoutAnExistingFileOrWithoutASelection) {
    PressMoveRelease(RowPoint(1), {0, 8});  // the row of the file that has gone
    EXPECT_TRUE(lv->selectionModel()->isRowSelected(1, {}));
    EXPECT_EQ(drags, 0);

    lv->clearSelection();
    PressMoveRelease(EmptyPoint(), {8, 0});
    EXPECT_EQ(drags, 0);
}

// On X the drop target asks for the data only after QDrag::exec() has
// returned; a drag object gone by then hands it an empty uri-list.
TEST_F(ListDragTest, TheRealDragAndItsDataOutliveTheDragLoop) {
    startDrag = [this](QWidget& source, QMimeData* data) {
        ListDrag::RunQDrag(source, data);
        ++drags;
        const QList<QDrag*> left = lv->viewport()->findChildren<QDrag*>();
        ASSERT_EQ(left.size(), 1);
        ASSERT_TRUE(left.front()->mimeData());
        dragged = left.front()->mimeData()->data(QStringLiteral("text/uri-list"));
    };
    SelectAll();
    PressMoveRelease(RowPoint(0), {0, 6});
    ASSERT_EQ(drags, 1);
    EXPECT_EQ(dragged, FileUri::UriList(files));
    // Qt lets it go once the drop is over; nothing is left behind.
    QTRY_VERIFY(lv->viewport()->findChildren<QDrag*>().isEmpty());
}

}  // namespace
