// Rows dragged out of the list onto another program's window on a real X
// display (Xvfb), the pointer moved by xdotool as a user's hand: on X the
// target asks for the data only after the drag loop has ended. Both tools
// come with the setup; without them the test fails, saying so.
#include "support/temp_tree.h"
#include "text/file_uri.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A process whose standard output is read line by line as it comes.
class LineProcess {
public:
    LineProcess(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment) {
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(program, arguments);
    }
    ~LineProcess() {
        process_.terminate();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    // The next line, once it is there; empty after 20 s or at the end.
    QString NextLine() {
        if (!QTest::qWaitFor([this] { return process_.canReadLine() || process_.state() == QProcess::NotRunning; }, 20000)) return {};
        return QString::fromUtf8(process_.readLine()).trimmed();
    }
    // Lines until one equal to `line`; false when it does not come.
    bool WaitFor(const QString& line) {
        for (QString next = NextLine(); !next.isEmpty(); next = NextLine()) {
            if (next == line) return true;
        }
        return false;
    }
private:
    QProcess process_;
};

QPoint ReadyPoint(LineProcess& process) {
    const QStringList parts = process.NextLine().split(u' ');
    EXPECT_EQ(parts.value(0), u"ready");
    return {parts.value(1).toInt(), parts.value(2).toInt()};
}

bool RunXdotool(const QString& xdotool, const QProcessEnvironment& environment, const QStringList& arguments) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(xdotool, arguments);
    return process.waitForFinished(10000) && process.exitCode() == 0;
}

QStringList At(QPoint point) { return {QString::number(point.x()), QString::number(point.y())}; }

TEST(ListDragOnX, TheDroppedWindowOfAnotherProgramGetsTheFiles) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    ASSERT_FALSE(xvfb.isEmpty() || xdotool.isEmpty()) << "scripts/setup.sh installs xvfb and xdotool";
    TempTree tree;
    const QStringList files = {tree.Write(QStringLiteral("a song.mp3"), "x"), tree.Write(QStringLiteral("b.ogg"), "x")};

    // A display of its own, whatever number is free.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    LineProcess server(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                              QStringLiteral("1100x500x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")},
                       environment);
    const QString display = server.NextLine();
    ASSERT_FALSE(display.isEmpty());
    environment.insert(QStringLiteral("DISPLAY"), u':' + display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("HOME"), tree.Path());
    // libxkbcommon-x11 hands strndup key names that end without a NUL, which
    // the sanitizer's strict string checks (when CI sets them) take for an
    // overflow, so the two helpers run without them (this program keeps them).
    if (environment.contains(QStringLiteral("ASAN_OPTIONS"))) {
        environment.insert(QStringLiteral("ASAN_OPTIONS"), environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":strict_string_checks=0"));
    }

    LineProcess receiver(QStringLiteral(TB_DRAG_ENDS), {QStringLiteral("receive")}, environment);
    const QPoint target = ReadyPoint(receiver);
    LineProcess source(QStringLiteral(TB_DRAG_ENDS), QStringList{QStringLiteral("source")} + files, environment);
    const QPoint row = ReadyPoint(source);
    ASSERT_FALSE(row.isNull() || target.isNull());

    // Down on a row, past the 5 pixels, then over the other window: the
    // button comes up once that window has seen the drag move over it.
    ASSERT_TRUE(RunXdotool(xdotool, environment,
                           QStringList{QStringLiteral("mousemove")} + At(row) + QStringList{QStringLiteral("mousedown"), QStringLiteral("1"),
                           QStringLiteral("mousemove")} + At(row + QPoint(0, 3)) + QStringList{QStringLiteral("mousemove")} +
                               At(row + QPoint(0, 10)) + QStringList{QStringLiteral("mousemove")} + At(target) +
                               QStringList{QStringLiteral("mousemove")} + At(target + QPoint(5, 5))));
    ASSERT_TRUE(receiver.WaitFor(QStringLiteral("over")));
    ASSERT_TRUE(RunXdotool(xdotool, environment, {QStringLiteral("mouseup"), QStringLiteral("1")}));
    ASSERT_TRUE(receiver.WaitFor(QStringLiteral("dropped")));
    QStringList dropped;
    for (QString line = receiver.NextLine(); !line.isEmpty() && line != u"end"; line = receiver.NextLine()) dropped << line;
    QStringList expected;
    for (const QString& file : files) expected << QString::fromLatin1(FileUri::Of(file));
    EXPECT_EQ(dropped, expected);
}

}  // namespace
