/*
 * Checks how a clip's text is split, shortened and labelled for the views, and what a history row
 * carries of it. Clips are built in memory and handed to functions that return their result
 * directly, so no database or event loop is involved. Tables pair an input with its exact output,
 * blanks included.
 */
#include "FeatureUI/Clipboard/ClipText.h"
#include "FeatureUI/Clipboard/ClipboardHistory.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace vantle;

namespace {

// Other fields keep their defaults, so the results below depend on kind, text and pin alone.
ClipboardItem clipOf(ClipboardKind kind, const QString& text, bool pinned = false)
{
    ClipboardItem item;
    item.kind = kind;
    item.text = text;
    item.isPinned = pinned;
    return item;
}

} // namespace

TEST(ClipTextTest, PathsDropEmptyLines)
{
    // Splitting at newlines gives four pieces here, two of them empty, and just the two paths
    // remain.
    EXPECT_EQ(ClipText::paths(clipOf(ClipboardKind::file, "/a/x.txt\n\n/b/y\n")), (QStringList { "/a/x.txt", "/b/y" }));
    EXPECT_TRUE(ClipText::paths(clipOf(ClipboardKind::file, "")).isEmpty());
}

TEST(ClipTextTest, AccessibilityLabels)
{
    // Text is trimmed and each newline becomes one space, so the empty line leaves two spaces in
    // "first  third". Files go by their last path component, also with a closing slash. A link
    // keeps its blanks, hence the double space after "Link:".
    const std::pair<ClipboardItem, const char*> cases[] = {
        { clipOf(ClipboardKind::image, "", true), "Image: Image, pinned" },
        { clipOf(ClipboardKind::text, "  first\n\nthird  \n"), "Text: first  third" },
        { clipOf(ClipboardKind::text, " \n\t "), "Text: " },
        { clipOf(ClipboardKind::text, "   ", true), "Text: , pinned" },
        { clipOf(ClipboardKind::file, "/home/u/a.txt\n/home/u/dir/"), "File: a.txt, dir" },
        { clipOf(ClipboardKind::link, " https://example.org/x "), "Link:  https://example.org/x " },
    };
    for (const auto& [item, expected] : cases)
        EXPECT_EQ(ClipAccessibility::label(item), QString::fromUtf8(expected)) << expected;
}

TEST(ClipTextTest, ViewsAreGivenOnlyTheStartOfALongText)
{
    const QString thousand(ClipText::kShownCharacters, QLatin1Char('a'));
    const QString emoji = QString::fromUtf8("\U0001F600");
    // Leading blanks go before the count starts, then the text is cut and its end trimmed. The
    // emoji takes two QChars: after limit - 1 characters it would end one past the limit and is
    // left out whole, after limit - 2 it ends exactly on it and stays.
    const std::tuple<const char*, QString, QString> cases[] = {
        { "short, trimmed", QStringLiteral("  two words \n"), QStringLiteral("two words") },
        { "at the limit", thousand, thousand },
        { "past the limit", thousand + QStringLiteral("tail"), thousand },
        { "leading space not counted", QStringLiteral(" \n\t") + thousand + QStringLiteral("b"), thousand },
        { "cut before a pair", thousand.left(ClipText::kShownCharacters - 1) + emoji, thousand.left(ClipText::kShownCharacters - 1) },
        { "pair kept whole at the end", thousand.left(ClipText::kShownCharacters - 2) + emoji + QStringLiteral("x"),
            thousand.left(ClipText::kShownCharacters - 2) + emoji },
        { "space before the cut trimmed", thousand.left(ClipText::kShownCharacters - 3) + QStringLiteral("   more"),
            thousand.left(ClipText::kShownCharacters - 3) },
        { "only space", QStringLiteral(" \n "), QString() },
    };
    for (const auto& [name, text, expected] : cases)
        EXPECT_EQ(ClipText::shownText(text), expected) << name;

    // A megabyte of text reaches the row as its first line's worth, newlines as spaces.
    QString big = QStringLiteral("first\nsecond ");
    big += QString(1024 * 1024, QLatin1Char('x'));
    const QString summary = ClipText::summary(clipOf(ClipboardKind::text, big));
    EXPECT_EQ(summary.size(), ClipText::kShownCharacters);
    EXPECT_TRUE(summary.startsWith(QStringLiteral("first second x")));
    // Links are held to the same length as text, so a huge address cannot reach a row whole
    // either.
    EXPECT_EQ(ClipText::summary(clipOf(ClipboardKind::link, big)).size(), ClipText::kShownCharacters);
    // The card's preview reads the row's shownText; the editor still gets the whole text.
    const QVariantMap row = ClipboardHistory::rowFor(clipOf(ClipboardKind::text, big));
    EXPECT_EQ(row.value(QStringLiteral("shownText")).toString(), ClipText::shownText(big));
    EXPECT_EQ(row.value(QStringLiteral("text")).toString(), big);
}
