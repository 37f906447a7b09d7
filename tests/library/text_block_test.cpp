#include "library/text_block.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// What SharedPart relies on in Qt's string data; a Qt with another layout
// fails here before any row holds such a string.
TEST(TextBlock, QtDataLayoutIsTheOneSharedPartBuildsOn) {
    static_assert(QT_VERSION_MAJOR == 6);
    static_assert(sizeof(QString) == sizeof(QString::DataPointer));
    static_assert(sizeof(QString::DataPointer) == 2 * sizeof(void*) + sizeof(qsizetype));
    QString whole = QStringLiteral("title") + QChar(u'\0') + QStringLiteral("path");
    whole.detach();
    const QString part = SharedPart(whole, QStringView(whole).sliced(6));
    // The part is the whole's units from the seventh on, counted as a second reference.
    EXPECT_EQ(part, u"path");
    EXPECT_EQ(part.constData(), whole.constData() + 6);
    EXPECT_EQ(part.data_ptr().freeSpaceAtBegin(), whole.data_ptr().freeSpaceAtBegin() + 6);
    EXPECT_EQ(part.capacity(), whole.capacity());
    EXPECT_FALSE(whole.isDetached());
    EXPECT_EQ(part.utf16()[part.size()], u'\0');
    // Changing either copies it and leaves the other as it was.
    QString changed = part;
    changed[0] = u'P';
    EXPECT_NE(changed.constData(), part.constData());
    EXPECT_EQ(QStringView(whole).sliced(6), u"path");
    changed.append(u"s");
    EXPECT_EQ(changed, u"Paths");
    QString first = SharedPart(whole, QStringView(whole).first(5));
    first.append(u"!");
    EXPECT_EQ(first, u"title!");
    EXPECT_EQ(QStringView(whole).sliced(6), u"path");
}

TEST(TextBlock, TextsShareOneBlockAndBehaveAsOwnStrings) {
    auto block = std::make_unique<TextBlock>((3 + 5 + 2) + (0 + 0 + 2) + (2 + 0 + 2));
    QString pair = block->AddPair(u"abc", u"hello");
    const QString empty = block->AddPair(u"", u"");
    QString last = block->AddPair(u"xy", u"");
    block.reset();  // the texts keep the block alive
    QString first = SharedPart(pair, QStringView(pair).first(3));
    QString second = SharedPart(pair, QStringView(pair).sliced(4));

    EXPECT_EQ(pair, QStringView(u"abc\0hello", 9));
    EXPECT_EQ(first, u"abc");
    EXPECT_EQ(second, u"hello");
    EXPECT_TRUE(empty.isNull());
    EXPECT_EQ(last, QStringView(u"xy\0", 3));
    // Qt reads a NUL behind the data of a string it owns.
    EXPECT_EQ(QString(reinterpret_cast<const QChar*>(first.utf16())), u"abc");
    EXPECT_EQ(QString(reinterpret_cast<const QChar*>(second.utf16())), u"hello");

    // A change detaches or stays within the text; its neighbours keep theirs.
    first.append(u"defgh");
    second[0] = u'J';
    EXPECT_EQ(first, u"abcdefgh");
    EXPECT_EQ(second, u"Jello");
    EXPECT_EQ(pair, QStringView(u"abc\0hello", 9));
    EXPECT_EQ(last, QStringView(u"xy\0", 3));

    // The last holder of the block may grow in place over the dead texts.
    last = SharedPart(last, QStringView(last).first(2));
    pair = QString();
    first = QString();
    second = QString();
    last.append(u"z");
    last.prepend(u"w");
    EXPECT_EQ(last, u"wxyz");
}

TEST(TextBlock, SharedTextsAreTheBlocksOwnUnits) {
    QString text = QString::fromLatin1("title|path\r");
    const QChar* units = text.constData();
    auto block = std::make_unique<TextBlock>(std::move(text));
    const QString title = block->Share(QStringView(units, 5));
    const QString path = block->Share(QStringView(units + 6, 4));
    const QString empty = block->Share(QStringView(units + 5, 0));
    block.reset();  // the texts keep the block alive

    EXPECT_EQ(title.constData(), units);  // no copy
    EXPECT_EQ(title, u"title");
    EXPECT_EQ(path, u"path");
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(QString(reinterpret_cast<const QChar*>(title.utf16())), u"title");
    EXPECT_EQ(QString(reinterpret_cast<const QChar*>(path.utf16())), u"path");
}

}  // namespace
