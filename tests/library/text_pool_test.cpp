#include "library/text_pool.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(TextPool, EachDistinctTextGetsOneIdThatReadsItBack) {
    TextPool pool;
    EXPECT_EQ(pool.Id(u""), 0u);
    EXPECT_TRUE(pool.View(0).isEmpty());
    EXPECT_TRUE(pool.Text(0).isNull());
    // Enough texts to fill several chunks of growing size.
    std::vector<uint32_t> ids;
    for (int i = 0; i < 5000; ++i) ids.push_back(pool.Id(QString::number(i)));
    for (int i = 0; i < 5000; ++i) {
        EXPECT_EQ(pool.View(ids[i]), QString::number(i)) << i;
        EXPECT_EQ(pool.Id(QString::number(i)), ids[i]) << i;
    }
    EXPECT_EQ(pool.Count(), 5000u);

    const QStringView batch[] = {u"7", u"", u"new", u"new"};
    uint32_t batchIds[4];
    pool.Ids(batch, 4, batchIds);
    EXPECT_EQ(batchIds[0], ids[7]);
    EXPECT_EQ(batchIds[1], 0u);
    EXPECT_EQ(batchIds[2], batchIds[3]);
    EXPECT_EQ(pool.Text(batchIds[2]), u"new");
    EXPECT_EQ(pool.Count(), 5001u);
}

// Texts that do not fit the rest of a block, and texts longer than a block,
// read back whole, as views and as strings, each followed by a NUL.
TEST(TextPool, TextsAcrossBlockEndsAndLongerThanABlockReadBack) {
    TextPool pool;
    std::vector<QString> texts;
    for (int i = 0; i < 30; ++i) texts.push_back(QString(100'000 + i, QChar(u'a' + i % 26)));
    texts.push_back(QString(3'000'000, u'L'));
    texts.push_back(QStringLiteral("after the long one"));
    texts.push_back(QString(2'500'000, u'M'));
    std::vector<uint32_t> ids;
    for (const QString& text : texts) ids.push_back(pool.Id(text));
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(pool.View(ids[i]), texts[i]) << i;
        const QString shared = pool.Text(ids[i]);
        EXPECT_EQ(shared, texts[i]) << i;
        EXPECT_EQ(shared.constData()[shared.size()], u'\0') << i;
        EXPECT_EQ(pool.Id(texts[i]), ids[i]) << i;
    }
}

// Threads adding the same texts at once agree on their ids, and each reads
// any id it holds while the others keep adding.
TEST(TextPool, ThreadsAddingAtOnceAgreeOnTheIds) {
    TextPool pool;
    constexpr int Threads = 8;
    constexpr int Texts = 3000;
    std::vector<std::vector<uint32_t>> ids(Threads, std::vector<uint32_t>(Texts));
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([&pool, &ids, t] {
            for (int i = 0; i < Texts; ++i) {
                const int text = (i + t * 397) % Texts;  // each thread from its own start
                ids[t][text] = pool.Id(QString::number(text));
                if (pool.View(ids[t][text]) != QString::number(text)) ids[t][text] = 0;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(pool.Count(), size_t(Texts));
    for (int t = 0; t < Threads; ++t) {
        for (int text = 0; text < Texts; ++text) {
            ASSERT_NE(ids[t][text], 0u) << t << " " << text;
            ASSERT_EQ(ids[t][text], ids[0][text]) << t << " " << text;
        }
    }
}

}  // namespace
