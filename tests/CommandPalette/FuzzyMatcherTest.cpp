#include "FeatureUI/CommandPalette/FuzzyMatcher.h"

#include <gtest/gtest.h>

using namespace vantle;

namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

TEST(FuzzyMatcher, Scores)
{
    struct Case {
        const char* query;
        QString target;
        std::optional<qint64> score;
    };
    const QString longText = QString(150, u'x') + u'e' + QString(149, u'x');
    const Case cases[] = {
        // The worked examples.
        { "nr", s("New Reminder"), 790 },
        { "rem", s("New Reminder"), 1391 },
        { "rem", s("Reminders"), 1394 },
        { "tod", s("Go to Today"), 992 },
        { "new e", s("New Event"), 2696 },
        { "e", s("Settings"), 93 },
        { "xyz", s("New Reminder"), std::nullopt },
        // Empty query, empty target, a query longer than its target.
        { "", s("Anything"), 0 },
        { "", QString(), 0 },
        { "a", QString(), std::nullopt },
        { "abcd", s("abc"), std::nullopt },
        // Case is ignored on both sides.
        { "REM", s("reminders"), 1394 },
        // One character: first, later, later after a space or hyphen.
        { "n", s("Note"), 400 - 3 },
        { "t", s("Note"), 100 - 3 },
        { "t", s("a b-t"), 400 - 4 },
        // Only a space and a hyphen-minus earn the separator bonus.
        { "b", s("a\tb"), 100 - 2 },
        { "b", s("a_b"), 100 - 2 },
        { "b", s("a\u2013b"), 100 - 2 },
        // A long target drives a match below zero.
        { "e", longText, 100 - 299 },
        // The query is not trimmed: a space matches only texts with one.
        { " ", s("Go to"), 100 - 4 },
        { " ", s("Settings"), std::nullopt },
        // Σ lower-cases to σ whatever its place, never to the final ς.
        { "οδοσ", s("ΟΔΟΣ"), 400 + 500 * 3 },
        { "οδος", s("ΟΔΟΣ"), std::nullopt },
        // A precomposed letter equals its decomposition, either way round.
        { "cafe\u0301", s("Caf\u00e9"), 400 + 500 * 3 },
        { "caf\u00e9", s("Cafe\u0301"), 400 + 500 * 3 },
        // A flag is one character: its letters alone do not match inside it.
        { "\U0001F1E9\U0001F1EA", s("\U0001F1E9\U0001F1EA Berlin"), 400 - 7 },
        { "\U0001F1E9", s("\U0001F1E9\U0001F1EA Berlin"), std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(FuzzyMatcher::score(s(c.query), c.target), c.score) << c.query << " in " << c.target.toStdString();
}

TEST(FuzzyMatcher, GreedyWalkTakesTheFirstOccurrence)
{
    // "to" of the second word wins over the start of "Today", which would score more.
    EXPECT_EQ(FuzzyMatcher::score(s("tod"), s("Go to Today")), 992);
    EXPECT_GT(*FuzzyMatcher::score(s("tod"), s("Today")), 992);
}

TEST(FuzzyMatcher, RankKeepsInputOrderOnTiesAndDropsMisses)
{
    const QStringList texts { s("Settings"), s("New Note"), s("Calendar"), s("Contacts") };
    const auto same = [](const QString& text) { return text; };
    EXPECT_EQ(FuzzyMatcher::rank(s("e"), texts, same), (QStringList { s("Settings"), s("New Note"), s("Calendar") }));
    EXPECT_EQ(FuzzyMatcher::rank(QString(), texts, same), texts);
    const QStringList reminders { s("New Reminder"), s("Reminders") };
    EXPECT_EQ(FuzzyMatcher::rank(s("rem"), reminders, same), (QStringList { s("Reminders"), s("New Reminder") }));
}

TEST(FuzzyMatcher, PreparedTargetsRankAsTexts)
{
    const QList<FuzzyTarget> targets { FuzzyTarget(s("New Reminder")), FuzzyTarget(s("Reminders")), FuzzyTarget(s("Notes")) };
    EXPECT_EQ(FuzzyMatcher::rank(s("rem"), targets), (QList<qsizetype> { 1, 0 }));
    EXPECT_EQ(FuzzyMatcher::rank(QString(), targets), (QList<qsizetype> { 0, 1, 2 }));
    EXPECT_EQ(FuzzyTarget(s("Caf\u00e9")).length(), 4);
    EXPECT_EQ(FuzzyTarget(s("a\r\nb")).length(), 3);
}
