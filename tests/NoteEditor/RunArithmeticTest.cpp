/*
 * Checks the run functions that need no editor: measuring, splitting, merging and filling an empty
 * list. Offsets and lengths are in UTF-16 units, and an attachment counts as one unit. Text, flags
 * and links must come through a split, and neighbours may be joined only where nothing is lost.
 */
#include "NoteEditorTestSupport.h"

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::notetest;

TEST(NoteEditorRuns, LengthsAndUnits)
{
    EXPECT_EQ(T::unitLength({}), 0);
    // The run's own text, "abc", does not count once it carries an attachment.
    EXPECT_EQ(T::unitLength({ attachmentRun(attachmentOf(NoteAttachment::Kind::hashtag), "abc") }), 1);
    EXPECT_EQ(T::unitLength({ plain(QString::fromUtf8("\xF0\x9F\x98\x80")) }), 2);
    EXPECT_EQ(T::units({ plain("ab"), imageRun(), plain("c") }), (QList<char16_t> { u'a', u'b', 0xFFFC, u'c' }));
}

TEST(NoteEditorRuns, SplitPlacesRunsAtEdges)
{
    const NoteRun empty = plain("");
    const QList<NoteRun> runs { empty, bold("Hello"), empty, plain("ab") };
    struct Case {
        qint64 offset;
        QStringList first, second;
    };
    // A run that ends at or before the offset goes to the first half, empty ones included: at 5
    // the empty run after "Hello" goes first, and at 0 so does the leading one. Below zero
    // everything goes second, and past the total of 7 everything goes first.
    const Case cases[] = {
        { -1, {}, { "", "Hello", "", "ab" } },
        { 0, { "" }, { "Hello", "", "ab" } },
        { 2, { "", "He" }, { "llo", "", "ab" } },
        { 5, { "", "Hello", "" }, { "ab" } },
        { 7, { "", "Hello", "", "ab" }, {} },
        { 99, { "", "Hello", "", "ab" }, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        const auto [first, second] = T::splitRuns(runs, c.offset);
        EXPECT_EQ(texts(first), c.first);
        EXPECT_EQ(texts(second), c.second);
    }
    const auto [he, llo] = T::splitRuns({ bold("Hello") }, 2);
    EXPECT_TRUE(he.front().bold && llo.front().bold);
    EXPECT_TRUE(T::splitRuns({}, 3).first.isEmpty());
}

TEST(NoteEditorRuns, SplitInsideASurrogatePairRepairsBothHalves)
{
    NoteRun run = plain(QString::fromUtf8("a\xF0\x9F\x98\x80z"));
    run.link = QStringLiteral("https://example.org");
    // Offset 2 falls between the two units of the pair. Each half gets U+FFFD for its lone unit,
    // so the lengths stay 2 and 2 and the offsets on both sides still hold.
    const auto [first, second] = T::splitRuns({ run }, 2);
    EXPECT_EQ(first.front().text, QStringLiteral("a\uFFFD"));
    EXPECT_EQ(second.front().text, QStringLiteral("\uFFFDz"));
    EXPECT_EQ(first.front().link, run.link);
}

TEST(NoteEditorRuns, MergeAndNonEmpty)
{
    NoteRun linked = plain("b");
    linked.link = QStringLiteral("x");
    EXPECT_EQ(T::mergedRuns({ bold("a"), bold("b"), plain("c") }), (QList<NoteRun> { bold("ab"), plain("c") }));
    EXPECT_EQ(T::mergedRuns({ plain("a"), linked }).size(), 2);
    // Equal attachments stay apart, since each stands for a unit of its own.
    EXPECT_EQ(T::mergedRuns({ imageRun("i"), imageRun("i") }).size(), 2);
    EXPECT_EQ(T::mergedRuns({ plain(""), plain("") }), QList<NoteRun> { plain("") });
    // Merging does not drop an empty run that differs from its neighbours, so it keeps "a" and "b"
    // apart.
    EXPECT_EQ(T::mergedRuns({ plain("a"), bold(""), plain("b") }).size(), 3);
    EXPECT_TRUE(T::mergedRuns({}).isEmpty());

    EXPECT_EQ(T::nonEmpty({}), QList<NoteRun> { NoteRun {} });
    // When only empty runs are left, the result is one default run and the bold flag is gone.
    EXPECT_EQ(T::nonEmpty({ bold("") }), QList<NoteRun> { NoteRun {} });
    EXPECT_EQ(T::nonEmpty({ plain(""), imageRun() }), QList<NoteRun> { imageRun() });
}
