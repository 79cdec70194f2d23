/*
 * Covers the rules by which paragraphs change style: indenting, toggling, markers typed at the
 * start of a line, Return and Backspace. The functions take a paragraph and return a changed one,
 * and those that may not apply return an optional that is empty when the key should keep its
 * ordinary effect. Results that continue the same paragraph keep its id, while a split gives the
 * second half a new one.
 */
#include "NoteEditorTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vantle;
using namespace vantle::notetest;

TEST(NoteEditorParagraphStyle, IndentSaturatesAndClampsAtZero)
{
    // The sum is held within 0 and the largest qint64, since signed overflow is undefined. 1 - 5
    // gives 0, 1 + 1000 gives 1001, and the maximum plus 1 stays put.
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    EXPECT_EQ(T::indenting(para("x", Style::bulleted(), 1), -5).indent, 0);
    EXPECT_EQ(T::indenting(para("x", Style::bulleted(), 1), 1000).indent, 1001);
    EXPECT_EQ(T::indenting(para("x", Style::bulleted(), most), 1).indent, most);
    EXPECT_EQ(T::indenting(para("x", Style::bulleted(), std::numeric_limits<qint64>::min()), -1).indent, 0);
}

TEST(NoteEditorParagraphStyle, StyleToggles)
{
    // The tick is ignored when styles are matched, so a checked item toggled with an unchecked
    // checklist style turns into body. Leaving the lists resets the indent, while going from one
    // list style to another keeps indent and quote.
    const auto toggled = T::togglingStyle(para("x", Style::checklist(true), 2), Style::checklist(false));
    EXPECT_EQ(toggled.style, Style::body());
    EXPECT_EQ(toggled.indent, 0);
    EXPECT_EQ(T::togglingStyle(para("x", Style::bulleted(), 2), Style::heading()).indent, 0);
    const auto numbered = T::togglingStyle(para("x", Style::bulleted(), 2, true), Style::numbered());
    EXPECT_EQ(numbered.style, Style::numbered());
    EXPECT_EQ(numbered.indent, 2);
    EXPECT_TRUE(numbered.isBlockQuote);
    EXPECT_EQ(T::togglingChecklist(para("x", Style::bulleted(), 3)).style, Style::checklist(false));
    EXPECT_EQ(T::togglingChecklist(para("x", Style::bulleted(), 3)).indent, 3);
    EXPECT_EQ(T::togglingChecklist(para("x", Style::checklist(true), 3)).indent, 0);
    EXPECT_EQ(T::togglingChecked(para("x", Style::checklist(false))).style, Style::checklist(true));
    // A paragraph that is not a checklist item comes back with its style unchanged.
    EXPECT_EQ(T::togglingChecked(para("x")).style, Style::body());
    EXPECT_TRUE(T::togglingBlockQuote(para("x")).isBlockQuote);
}

TEST(NoteEditorParagraphStyle, TypedListShortcuts)
{
    // oldText is the text before the edit, newText the text after it. A missing style means that
    // no shortcut applies.
    struct Case {
        QString oldText, newText;
        std::optional<Style> style;
        QString rest;
    };
    // The shortcut fires on the edit that completes the marker, so "- a" to "- ab" does nothing.
    // "[ ]" is complete without a space, but "[]" needs one. "12)" counts as a number and "1234."
    // does not, nor does a digit outside ASCII.
    const Case cases[] = {
        { "-", "- ", Style::dashed(), "" },
        { "*", "* x", Style::bulleted(), "x" },
        { "\u2022", "\u2022 ", Style::bulleted(), "" },
        { "[ ", "[ ]", Style::checklist(false), "" },
        { "[]", "[] ", Style::checklist(false), "" },
        { "[", "[]", std::nullopt, "" },
        { "1.", "1. ", Style::numbered(), "" },
        { "12)", "12) a", Style::numbered(), "a" },
        { "1234.", "1234. ", std::nullopt, "" },
        { "1", "1.", std::nullopt, "" },
        { "- a", "- ab", std::nullopt, "" },
        // The space carries a combining mark: the marker is not a whole character.
        { "-", "- \u0301", std::nullopt, "" },
        { "1", "\u0661. ", std::nullopt, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.newText.toStdString());
        const NoteEditorParagraph paragraph = para(c.newText);
        const auto result = T::applyingTypedListShortcut(paragraph, c.oldText);
        ASSERT_EQ(result.has_value(), c.style.has_value());
        if (!result)
            continue;
        EXPECT_EQ(result->style, *c.style);
        EXPECT_EQ(result->plainText(), c.rest);
        EXPECT_EQ(result->id, paragraph.id);
        EXPECT_EQ(result->runs.size(), 1);
    }
    // Quoted paragraphs and headings keep the typed marker as text.
    EXPECT_FALSE(T::applyingTypedListShortcut(para("- ", Style::body(), 0, true), "-"));
    EXPECT_FALSE(T::applyingTypedListShortcut(para("- ", Style::heading()), "-"));
    // A hashtag that reads like a marker is never cut away.
    NoteAttachment tag = attachmentOf(NoteAttachment::Kind::hashtag);
    tag.altText = QStringLiteral("- ");
    EXPECT_FALSE(T::applyingTypedListShortcut(para({ attachmentRun(tag), plain("x") }), "x"));
    // The marker used up the whole plain run, and that run is removed instead of being left empty
    // before the bold one.
    const auto styled = T::applyingTypedListShortcut(para({ plain("- "), bold("b") }), "-");
    ASSERT_TRUE(styled);
    EXPECT_EQ(styled->runs, QList<NoteRun> { bold("b") });
}

TEST(NoteEditorParagraphStyle, ReturnRules)
{
    for (const Style style : { Style::bulleted(), Style::dashed(), Style::numbered(), Style::checklist(true) }) {
        const auto exited = T::exitingListStyleIfEmpty(para("", style, 3));
        ASSERT_TRUE(exited);
        EXPECT_EQ(exited->style, Style::body());
        EXPECT_EQ(exited->indent, 0);
    }
    // In body text a lettered marker with nothing after it counts as an empty item and is cleared.
    // An already empty body paragraph has nothing to leave, so the result is absent.
    const auto cleared = T::exitingListStyleIfEmpty(para("b) "));
    ASSERT_TRUE(cleared);
    EXPECT_EQ(cleared->runs, QList<NoteRun> { NoteRun {} });
    EXPECT_FALSE(T::exitingListStyleIfEmpty(para("b) x")));
    EXPECT_FALSE(T::exitingListStyleIfEmpty(para("")));

    const NoteEditorParagraph lettered = para("c. milk");
    // Offset 7 is the end of "c. milk", so the new paragraph starts with the next marker, "d. ",
    // and its content begins at 3. After "z" there is no next letter, and a split inside the
    // marker, at offset 1, moves the rest down without adding one.
    const auto [first, second] = T::splitParagraph(lettered, 7, true);
    EXPECT_EQ(first.id, lettered.id);
    EXPECT_NE(second.id, lettered.id);
    EXPECT_EQ(second.plainText(), QStringLiteral("d. "));
    EXPECT_EQ(T::contentStart(second), 3);
    EXPECT_EQ(T::splitParagraph(para("z. end"), 6, true).second.plainText(), QString());
    EXPECT_EQ(T::splitParagraph(para("c. milk"), 1, true).second.plainText(), QStringLiteral(". milk"));
    EXPECT_EQ(T::letteredPrefix(para("Y) x"))->nextMarker, QStringLiteral("Z) "));
    EXPECT_FALSE(T::letteredPrefix(para("a.x")));
    EXPECT_FALSE(T::letteredPrefix(para("a. x", Style::bulleted())));

    // Splitting at offset 0 leaves an empty heading above, and the text moves down as unquoted
    // body.
    const auto [heading, body] = T::splitParagraph(para("Title", Style::heading(), 0, true), 0, true);
    EXPECT_EQ(heading.runs, QList<NoteRun> { NoteRun {} });
    EXPECT_EQ(heading.style, Style::heading());
    EXPECT_EQ(body.style, Style::body());
    EXPECT_FALSE(body.isBlockQuote);
    EXPECT_EQ(body.plainText(), QStringLiteral("Title"));

    const auto [checked, next] = T::splitParagraph(para("todo", Style::checklist(true), 2, true), 2, true);
    EXPECT_EQ(next.style, Style::checklist(false));
    EXPECT_EQ(next.indent, 2);
    EXPECT_TRUE(next.isBlockQuote);
    EXPECT_EQ(checked.style, Style::checklist(true));
}

TEST(NoteEditorParagraphStyle, BackspaceRemovesOneLevelThenMerges)
{
    // One call removes one layer: first the quote, then the list style together with its whole
    // indent. When neither is left the result is absent, and the merge checked below can follow.
    NoteEditorParagraph paragraph = para("x", Style::bulleted(), 2, true);
    paragraph = *T::removingLeadingStyle(paragraph);
    EXPECT_FALSE(paragraph.isBlockQuote);
    EXPECT_EQ(paragraph.style, Style::bulleted());
    paragraph = *T::removingLeadingStyle(paragraph);
    EXPECT_EQ(paragraph.style, Style::body());
    EXPECT_EQ(paragraph.indent, 0);
    EXPECT_FALSE(T::removingLeadingStyle(paragraph));

    // The first paragraph decides id and style. Its closing bold "b" and the second one's opening
    // bold "c" become one run, so four runs turn into three.
    const NoteEditorParagraph first = para({ plain("a"), bold("b") }, Style::heading());
    const NoteEditorParagraph merged = T::merging(first, para({ bold("c"), plain("d") }, Style::checklist(true)));
    EXPECT_EQ(merged.id, first.id);
    EXPECT_EQ(merged.style, Style::heading());
    EXPECT_EQ(merged.runs, (QList<NoteRun> { plain("a"), bold("bc"), plain("d") }));
}
