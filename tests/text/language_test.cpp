/*
 * Checks how the start language follows from files in the working directory, and which codes count
 * as known. Both tests change process-wide state, the working directory or the language code, and
 * set it again before they end.
 */
#include "support/temp_tree.h"
#include "text/language.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

TEST(Language, StartCodeFollowsFilesNamedDeAndEnInTheWorkingDirectory) {
    struct Case {
        const char* what;
        QStringList files;
        QStringList folders;
        const char* code;
    };
    const Case cases[] = {
        {"nothing", {}, {}, "en"},
        {"a file en", {"en"}, {}, "en"},
        {"a file de", {"de"}, {}, "de"},
        {"both files", {"en", "de"}, {}, "de"},
        {"a folder de", {}, {"de"}, "en"},
        {"a file en and a folder de", {"en"}, {"de"}, "en"},
    };
    const QString previous = QDir::currentPath();
    // "de" wins over "en", a folder of that name does not count, and with neither file the code is
    // "en".
    for (const Case& test : cases) {
        TempTree tree;
        for (const QString& file : test.files) tree.Write(file);
        for (const QString& folder : test.folders) tree.MakeDir(folder);
        QDir::setCurrent(tree.Path());
        EXPECT_EQ(Language::StartCode(), QString::fromLatin1(test.code)) << test.what;
        // Leaves the tree before its destructor runs at the end of this round.
        QDir::setCurrent(previous);
    }
}

TEST(Language, OnlyDeAndEnAreKnownCodes) {
    for (const auto& [code, known] : {std::pair{"de", true}, std::pair{"en", true}, std::pair{"fr", false}, std::pair{"DE", false}}) {
        Language::SetCode(QString::fromLatin1(code));
        EXPECT_EQ(Language::IsKnown(), known) << code;
    }
    Language::SetCode(QStringLiteral("en"));
}

}  // namespace
