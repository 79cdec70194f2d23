/*
 * Checks how a list name typed after a # in a reminder's text is completed.
 * ReminderListCompletion::make takes the text and the list names and gives either nothing or the
 * matches with the range they belong to, and completing then writes a chosen name over that range.
 * The tests share one table of names, whose order matters because matches keep it within each
 * group.
 */
#include "QuickAdd/ReminderListCompletion.h"

#include <gtest/gtest.h>

using namespace vantle;

namespace {

const QStringList names { QStringLiteral("Groceries"), QStringLiteral("Home office"), QStringLiteral("Work"),
    QStringLiteral("Work Projects"), QStringLiteral("Office supplies") };

QStringList matchesOf(const char* text, const QStringList& listNames = names)
{
    // No completion and one without matches both come out as an empty list, so the test for absent
    // completions calls make itself.
    const std::optional<ReminderListCompletion> completion = ReminderListCompletion::make(QString::fromUtf8(text), listNames);
    return completion ? completion->matches : QStringList {};
}

TEST(ReminderListCompletion, PrefixGroupThenSubstringGroupInGivenOrder)
{
    EXPECT_EQ(matchesOf("buy milk #"), names);
    EXPECT_EQ(matchesOf("buy milk #gro"), QStringList { QStringLiteral("Groceries") });
    // Office supplies begins with "off" and so precedes Home office, which only contains it,
    // although names lists them the other way round.
    EXPECT_EQ(matchesOf("#off"), (QStringList { QStringLiteral("Office supplies"), QStringLiteral("Home office") }));
    EXPECT_EQ(matchesOf("call #work"), (QStringList { QStringLiteral("Work"), QStringLiteral("Work Projects") }));
    EXPECT_EQ(matchesOf("call #work p"), QStringList { QStringLiteral("Work Projects") });
    // An empty name is dropped, but equal names are not merged.
    EXPECT_EQ(matchesOf("#a", { QStringLiteral("Alpha"), QString(), QStringLiteral("Alpha") }),
        (QStringList { QStringLiteral("Alpha"), QStringLiteral("Alpha") }));
}

TEST(ReminderListCompletion, NoCompletion)
{
    // "#groceries" already spells its only match in full, in either case, so nothing is left to
    // offer; "#work" above still completes because Work Projects matches too.
    for (const char* text : { "#groceries", "#GROCERIES", "email#work", "# work", "#gro\nceries", "#gro\u2028", "no token", "#zzz" })
        EXPECT_FALSE(ReminderListCompletion::make(QString::fromUtf8(text), names).has_value()) << text;
    EXPECT_FALSE(ReminderListCompletion::make(QStringLiteral("#"), {}).has_value());
}

TEST(ReminderListCompletion, RangeAndCompleting)
{
    const QString text = QStringLiteral("#Work buy #gro");
    const std::optional<ReminderListCompletion> completion = ReminderListCompletion::make(text, names);
    ASSERT_TRUE(completion.has_value());
    // The later # is the one being completed: it stands at index 10, and the finished "#Work" at
    // index 0 stays as it is.
    EXPECT_EQ(completion->start, 10);
    EXPECT_EQ(completion->end, text.size());
    EXPECT_EQ(completion->partial, QStringLiteral("gro"));
    EXPECT_EQ(completion->completing(QStringLiteral("Groceries"), text), QStringLiteral("#Work buy #Groceries "));

    const QString empty = QStringLiteral("buy milk #");
    EXPECT_EQ(
        ReminderListCompletion::make(empty, names)->completing(QStringLiteral("Groceries"), empty), QStringLiteral("buy milk #Groceries "));
    // A text shorter than the one it was built from cannot be indexed past its end.
    EXPECT_EQ(completion->completing(QStringLiteral("Work"), QStringLiteral("ab")), QStringLiteral("ab#Work "));
}

} // namespace
