/*
 * Checks which settings file SettingsFileName picks for a program folder. A folder that can be
 * written, or that already holds the file, keeps it; otherwise the answer lies below the user's
 * configuration folder. File modes do not stop root, so the read-only cases run in a child process
 * that gives up root first, and the parent judges them by the child's exit code.
 */
#include "library/settings_location.h"
#include "support/as_nobody.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cstdio>
#include <sys/stat.h>

namespace {

TEST(SettingsLocation, AWritableProgramFolderHoldsTheFile) {
    TempTree tree;
    EXPECT_EQ(SettingsFileName(tree.Path()), tree.Path() + QStringLiteral("/songcrate.ini"));
    EXPECT_EQ(SettingsFileName(tree.Path() + u'/'), tree.Path() + QStringLiteral("/songcrate.ini"));
}

// The wrong answers for program folders the user may not write, one with
// the file and one without, under several configuration folders.
QString WrongAnswersForReadOnlyFolders(const QString& withFile, const QString& withoutFile) {
    qputenv("HOME", "/home/someone");
    struct Case {
        const char* configured;  // nullptr: unset
        QString folder;
        QString expected;
    };
    // An empty or relative XDG_CONFIG_HOME counts like an unset one and gives way to .config below
    // HOME; the closing slash of /xdg/ must not come out doubled.
    const Case cases[] = {
        {"/xdg", withFile, withFile + QStringLiteral("/songcrate.ini")},
        {"/xdg", withoutFile, QStringLiteral("/xdg/tunebarrow/songcrate.ini")},
        {"/xdg/", withoutFile, QStringLiteral("/xdg/tunebarrow/songcrate.ini")},
        {nullptr, withoutFile, QStringLiteral("/home/someone/.config/tunebarrow/songcrate.ini")},
        {"", withoutFile, QStringLiteral("/home/someone/.config/tunebarrow/songcrate.ini")},
        {"relative", withoutFile, QStringLiteral("/home/someone/.config/tunebarrow/songcrate.ini")},
    };
    QString wrong;
    for (const Case& c : cases) {
        if (c.configured) qputenv("XDG_CONFIG_HOME", c.configured);
        else qunsetenv("XDG_CONFIG_HOME");
        const QString got = SettingsFileName(c.folder);
        if (got != c.expected) wrong += got + QStringLiteral(" instead of ") + c.expected + u'\n';
    }
    return wrong;
}

TEST(SettingsLocation, AReadOnlyProgramFolderHoldsTheFileOnlyWhenItIsThere) {
    TempTree tree;
    const QString withFile = tree.MakeDir(QStringLiteral("with"));
    tree.Write(QStringLiteral("with/songcrate.ini"), "[a]\n");
    const QString withoutFile = tree.MakeDir(QStringLiteral("without"));
    const auto setMode = [&](mode_t mode) {
        for (const QString& folder : {withFile, withoutFile}) chmod(QFile::encodeName(folder).constData(), mode);
    };
    chmod(QFile::encodeName(tree.Path()).constData(), 0755);
    setMode(0555);
    // In a child of its own, as a user whom the permissions stop.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style starts the test program anew and runs this test up to here, so the
    // child makes its own folders and modes. Mismatches come back as exit code 1, with their text
    // on stderr.
    EXPECT_EXIT(
        {
            BecomeNobodyIfRoot();
            const QString wrong = WrongAnswersForReadOnlyFolders(withFile, withoutFile);
            std::fputs(qPrintable(wrong), stderr);
            std::_Exit(wrong.isEmpty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    setMode(0755);  // so the tree can be removed
}

}  // namespace
