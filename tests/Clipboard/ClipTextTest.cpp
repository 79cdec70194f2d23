#include "FeatureUI/Clipboard/ClipText.h"

#include <gtest/gtest.h>

using namespace vantle;

namespace {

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
    EXPECT_EQ(ClipText::paths(clipOf(ClipboardKind::file, "/a/x.txt\n\n/b/y\n")), (QStringList { "/a/x.txt", "/b/y" }));
    EXPECT_TRUE(ClipText::paths(clipOf(ClipboardKind::file, "")).isEmpty());
}

TEST(ClipTextTest, AccessibilityLabels)
{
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
