/*
 * Checks how inline styles are tested, applied and toggled over ranges of units, first within one
 * paragraph's runs and then across paragraphs. Ranges are half open, and equal neighbouring runs
 * are expected to merge. Attachments and block paragraphs are expected to come through style
 * changes untouched.
 */
#include "NoteEditorTestSupport.h"

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::notetest;

namespace {

const T::StyleTest isBold = T::fieldIsOn(&NoteRun::bold);

// A toggle as the callers make it: the test, then the change to its opposite.
QList<NoteRun> toggleBold(const QList<NoteRun>& runs, T::UnitRange range)
{
    // A partly bold range tests as off, so the first toggle makes it bold throughout.
    return T::applyingInlineStyle(runs, range, T::settingField(&NoteRun::bold, !T::isStyleOn(runs, range, isBold)));
}

} // namespace

TEST(NoteEditorInlineStyle, RangeTestAndToggle)
{
    // An empty range is never on, even inside bold text.
    EXPECT_FALSE(T::isStyleOn({ bold("abc") }, { 1, 1 }, isBold));
    // The empty range styles nothing, yet the two equal runs still come back as one.
    EXPECT_EQ(toggleBold({ bold("a"), bold("b") }, { 1, 1 }), QList<NoteRun> { bold("ab") });
    EXPECT_TRUE(T::isStyleOn({ plain("ab"), bold("cd"), plain("ef") }, { 2, 4 }, isBold));
    EXPECT_FALSE(T::isStyleOn({ bold("ab"), plain("cd") }, { 0, 3 }, isBold));
    // Touching edges do not cover.
    EXPECT_TRUE(T::isStyleOn({ plain("ab"), bold("cd"), plain("ef") }, { 2, 4 }, isBold));
    EXPECT_FALSE(T::isStyleOn({ bold("ab"), plain("cd") }, { 2, 2 }, isBold));

    EXPECT_EQ(T::applyingInlineStyle({ plain("abcdef") }, { 2, 4 }, T::settingField(&NoteRun::bold, true)),
        (QList<NoteRun> { plain("ab"), bold("cd"), plain("ef") }));
    EXPECT_EQ(toggleBold({ bold("ab"), plain("cd"), bold("ef") }, { 2, 4 }), QList<NoteRun> { bold("abcdef") });
    EXPECT_EQ(toggleBold({ plain("ab"), bold("cd"), plain("ef") }, { 2, 4 }), QList<NoteRun> { plain("abcdef") });
}

TEST(NoteEditorInlineStyle, AttachmentsBlockTheTestAndStayUntouched)
{
    // The image takes one unit: "ab" is 0 to 2, the image 2 to 3 and "c" 3 to 4.
    const QList<NoteRun> runs { bold("ab"), imageRun("i"), plain("c") };
    EXPECT_FALSE(T::isStyleOn(runs, { 0, 3 }, isBold));
    const QList<NoteRun> once = toggleBold(runs, { 0, 4 });
    EXPECT_EQ(once, (QList<NoteRun> { bold("ab"), imageRun("i"), bold("c") }));
    // With the image in range the test stays false, so a second toggle sets bold again instead of
    // clearing it.
    EXPECT_EQ(toggleBold(once, { 0, 4 }), once);
}

TEST(NoteEditorInlineStyle, HighlightInsideALinkKeepsTheLink)
{
    NoteRun link = plain("abcdef");
    link.link = QStringLiteral("https://example.org");
    const auto result = T::applyingInlineStyle({ link }, { 2, 4 }, T::settingEmphasis(NoteEmphasis::mint));
    // The highlight on units 2 to 4 splits the run into "ab", "cd" and "ef".
    ASSERT_EQ(result.size(), 3);
    for (const NoteRun& run : result)
        EXPECT_EQ(run.link, link.link);
    EXPECT_EQ(result[1].emphasis, NoteEmphasis::mint);
    EXPECT_FALSE(result[0].emphasis || result[2].emphasis);
}

TEST(NoteEditorInlineStyle, SpansOverParagraphs)
{
    using R = QList<T::ParagraphRange>;
    const T::Paragraphs three { para("abcde"), para("fghi"), para("jklmno") };
    EXPECT_EQ(T::selectedRanges(three, { 0, 3 }, { 2, 1 }), (R { { 0, { 3, 5 } }, { 1, { 0, 4 } }, { 2, { 0, 1 } } }));
    // Offset 9 is cut to the paragraph's length, 5, leaving an empty range there.
    EXPECT_EQ(T::selectedRanges(three, { 0, 9 }, { 1, 1 }), (R { { 0, { 5, 5 } }, { 1, { 0, 1 } } }));
    EXPECT_EQ(T::selectedRanges(three, { 1, 4 }, { 1, 4 }), (R { { 1, { 4, 4 } } }));
    // An end before the start in the same paragraph collapses to the start.
    EXPECT_EQ(T::selectedRanges(three, { 1, 3 }, { 1, 1 }), (R { { 1, { 3, 3 } } }));
    EXPECT_FALSE(T::isStyleOn(three, { 1, 4 }, { 1, 4 }, isBold));
    // Reversed paragraphs, or an end index past the last paragraph, give no ranges.
    EXPECT_TRUE(T::selectedRanges(three, { 2, 0 }, { 0, 0 }).isEmpty());
    EXPECT_TRUE(T::selectedRanges(three, { 0, 0 }, { 5, 0 }).isEmpty());

    const T::Paragraphs blocks { para({ bold("ab") }), para({ imageRun() }), T::dividerParagraph(), para(""), para({ bold("cd") }) };
    // The image and the divider are skipped. The empty paragraph 3 gives 0 to 0, which does not
    // stop the next test from finding bold on.
    EXPECT_EQ(T::selectedRanges(blocks, { 0, 0 }, { 4, 2 }), (R { { 0, { 0, 2 } }, { 3, { 0, 0 } }, { 4, { 0, 2 } } }));
    EXPECT_TRUE(T::isStyleOn(blocks, { 0, 0 }, { 4, 2 }, isBold));
    const T::Paragraphs off = T::applyingInlineStyle(blocks, { 0, 0 }, { 4, 2 }, T::settingField(&NoteRun::bold, false));
    EXPECT_EQ(off[0].runs, QList<NoteRun> { plain("ab") });
    EXPECT_EQ(off[1], blocks[1]);
    EXPECT_EQ(off[2], blocks[2]);
    EXPECT_EQ(off[4].runs, QList<NoteRun> { plain("cd") });
    EXPECT_EQ(off[4].id, blocks[4].id);
}
