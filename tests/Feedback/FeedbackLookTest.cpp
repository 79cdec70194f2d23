/*
 * Pins down the limits and wording used to show feedback: clipping text by visible characters,
 * deciding when a description is long, and turning a status or kind into a label, symbol and
 * colour.
 */
#include "FeatureUI/Feedback/FeedbackEntryLook.h"
#include "FeatureUI/Feedback/FeedbackText.h"

#include <gtest/gtest.h>

namespace vantle {
namespace {

TEST(FeedbackText, ClipsByGraphemes)
{
    EXPECT_EQ(FeedbackText::clipped(QString(130, u'a'), 120), QString(120, u'a'));
    EXPECT_EQ(FeedbackText::clipped(QString(5001, u'b'), 5000), QString(5000, u'b'));
    // A family emoji is seven code units yet one character.
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    QString emoji;
    for (int i = 0; i < 120; ++i)
        emoji += family;
    // A family is eight code units, three surrogate pairs and two joiners, so 120 of them make 960
    // units and still fit a limit of 120.
    EXPECT_EQ(FeedbackText::clipped(emoji, 120), emoji);
    EXPECT_EQ(FeedbackText::clipped(emoji + QStringLiteral("x"), 120), emoji);
    // The e and its combining accent count as one character, which leaves room for 119 of the 120
    // z's.
    EXPECT_EQ(FeedbackText::clipped(QStringLiteral("e\u0301") + QString(120, u'z'), 120), QStringLiteral("e\u0301") + QString(119, u'z'));
    EXPECT_EQ(FeedbackText::graphemeCount(emoji, 1000), 120);
}

TEST(FeedbackEntryLook, LongDescriptionRule)
{
    EXPECT_FALSE(FeedbackEntryLook::isLongDescription(QString(220, u'x')));
    EXPECT_TRUE(FeedbackEntryLook::isLongDescription(QString(221, u'x')));
    EXPECT_FALSE(FeedbackEntryLook::isLongDescription(QStringLiteral("one\ntwo\nthree")));
    // The third line break makes a text long, however few characters it has.
    EXPECT_TRUE(FeedbackEntryLook::isLongDescription(QStringLiteral("one\ntwo\nthree\n")));
    // 218 + 2 = 220 characters with two breaks sits exactly on both limits and is still short.
    EXPECT_FALSE(FeedbackEntryLook::isLongDescription(QString(218, u'x') + QStringLiteral("\n\n")));
}

TEST(FeedbackEntryLook, StatusChips)
{
    // Known statuses are matched with case, so OPEN is not open: it takes the fallback, which
    // splits at hyphens, capitalises each word, lowers the rest and uses gray. An empty status
    // gives an empty label.
    const struct {
        const char* status;
        const char* text;
        const char* hue;
    } cases[] = {
        { "open", "Received", "blue" },
        { "in-progress", "In Progress", "orange" },
        { "resolved", "Resolved", "green" },
        { "closed", "Closed", "gray" },
        { "needs-info", "Needs Info", "gray" },
        { "OPEN", "Open", "gray" },
        { "wONT-fix-now", "Wont Fix Now", "gray" },
        { "", "", "gray" },
    };
    for (const auto& [status, text, hue] : cases) {
        EXPECT_EQ(FeedbackEntryLook::statusText(QString::fromLatin1(status)), QString::fromLatin1(text)) << status;
        EXPECT_EQ(FeedbackEntryLook::statusHue(QString::fromLatin1(status)), QString::fromLatin1(hue)) << status;
    }
    EXPECT_EQ(FeedbackEntryLook::kindSymbol(FeedbackKind::bug), QStringLiteral("ladybug.fill"));
    EXPECT_EQ(FeedbackEntryLook::kindHue(FeedbackKind::feedback), QStringLiteral("blue"));
}

} // namespace
} // namespace vantle
