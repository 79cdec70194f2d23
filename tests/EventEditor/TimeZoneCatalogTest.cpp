/*
 * Checks the titles, offset labels, identifier list and filter that TimeZoneCatalog offers to a
 * zone picker. The first test calls static functions that take the instant and the local zone as
 * arguments, so the machine's own clock and zone do not matter. The second builds two catalogues:
 * one over the system's zones, where only general properties can be asserted, and one over four
 * given zones, where each filter result is written out in full.
 */
#include "FeatureUI/EventEditor/TimeZoneCatalog.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// An offset depends on the instant because of daylight saving. In mid December New York stands at
// GMT-5 and London at GMT+0, while the southern Chatham Islands are on summer time.
const QDateTime kWinter(QDate(2026, 12, 16), QTime(12, 0), Qt::UTC);

} // namespace

TEST(TimeZoneCatalogTest, TitlesAndOffsets)
{
    const QString local = QStringLiteral("Europe/Berlin");
    EXPECT_EQ(TimeZoneCatalog::title(std::nullopt, kWinter, local), QStringLiteral("Local time (Europe/Berlin)"));
    // An unknown identifier falls back to the local title just as no identifier does. The
    // underscore of the local name is shown as a space here too.
    EXPECT_EQ(TimeZoneCatalog::title(QStringLiteral("Mars/Olympus_Mons"), kWinter, QStringLiteral("America/Los_Angeles")),
        QStringLiteral("Local time (America/Los Angeles)"));
    EXPECT_EQ(TimeZoneCatalog::title(QStringLiteral("Asia/Kolkata"), kWinter, local), QStringLiteral("Asia/Kolkata (GMT+5:30)"));
    EXPECT_EQ(TimeZoneCatalog::title(QStringLiteral("Africa/Abidjan"), kWinter, local), QStringLiteral("Africa/Abidjan (GMT+0)"));
    EXPECT_EQ(TimeZoneCatalog::title(QStringLiteral("America/New_York"), kWinter, local), QStringLiteral("America/New York (GMT-5)"));

    const struct {
        const char* zone;
        const char* expected;
    } offsets[] = {
        { "Asia/Kathmandu", "GMT+5:45" },
        { "America/St_Johns", "GMT-3:30" }, // a negative half hour keeps its sign
        { "Pacific/Chatham", "GMT+13:45" }, // summer there
        { "Europe/London", "GMT+0" },
    };
    for (const auto& row : offsets)
        EXPECT_EQ(TimeZoneCatalog::offsetLabel(QString::fromLatin1(row.zone), kWinter), QString::fromLatin1(row.expected)) << row.zone;
    // Unknown and empty identifiers give no label rather than GMT+0, which would look like London
    // in winter.
    EXPECT_EQ(TimeZoneCatalog::offsetLabel(QStringLiteral("Nowhere/Town"), kWinter), std::nullopt);
    EXPECT_EQ(TimeZoneCatalog::offsetLabel(QString(), kWinter), std::nullopt);
}

TEST(TimeZoneCatalogTest, TheListHoldsTheKnownZonesAndFilters)
{
    const TimeZoneCatalog system(QLocale(QStringLiteral("en_US")));
    // Asserted first, because the loop below would pass on an empty list without checking
    // anything.
    ASSERT_GT(system.identifiers().size(), 300);
    // Matches pure offsets such as UTC+03:00, which QTimeZone can list beside the named zones.
    // Plain UTC does not match, so it may stay.
    const QRegularExpression madeUpOffset(QStringLiteral("^UTC[+-]\\d\\d:\\d\\d$"));
    for (const QString& id : system.identifiers()) {
        EXPECT_FALSE(madeUpOffset.match(id).hasMatch()) << id.toStdString();
        EXPECT_TRUE(TimeZoneCatalog::isKnown(id)) << id.toStdString();
    }
    EXPECT_TRUE(std::is_sorted(system.identifiers().cbegin(), system.identifiers().cend()));
    EXPECT_TRUE(system.identifiers().contains(QStringLiteral("Asia/Tokyo")));
    // A zone without an area is a zone all the same: UTC can be chosen.
    EXPECT_TRUE(system.identifiers().contains(QStringLiteral("UTC")));
    EXPECT_TRUE(system.filtered(QStringLiteral("utc")).contains(QStringLiteral("UTC")));
    EXPECT_EQ(TimeZoneCatalog::title(QStringLiteral("UTC"), kWinter, QStringLiteral("Europe/Berlin")), QStringLiteral("UTC (GMT+0)"));

    const TimeZoneCatalog few({ QStringLiteral("Asia/Tokyo"), QStringLiteral("America/Los_Angeles"), QStringLiteral("Europe/Berlin"),
                                  QStringLiteral("America/New_York") },
        QLocale(QStringLiteral("en_US")));
    // The query is matched without regard to case against both the identifier and its shown form.
    // Whitespace alone counts as no query, yet other queries keep their spaces: " york" matches
    // the space in "America/New York".
    const struct {
        const char* query;
        QStringList expected;
    } rows[] = {
        { "angeles", { QStringLiteral("America/Los_Angeles") } },
        // What the list shows matches, and so does the identifier.
        { "los angeles", { QStringLiteral("America/Los_Angeles") } },
        { "New York", { QStringLiteral("America/New_York") } },
        { "new_york", { QStringLiteral("America/New_York") } },
        { "york", { QStringLiteral("America/New_York") } },
        { "america/new y", { QStringLiteral("America/New_York") } },
        { " tokyo", {} }, // untrimmed: no name holds a space before it
        { " york", { QStringLiteral("America/New_York") } },
        { "TOKYO", { QStringLiteral("Asia/Tokyo") } },
        { " \t ", few.identifiers() },
        { "", few.identifiers() },
    };
    for (const auto& row : rows)
        EXPECT_EQ(few.filtered(QString::fromLatin1(row.query)), row.expected) << row.query;
    // The first zone passed in was Asia/Tokyo, so the catalogue sorts what it is given.
    EXPECT_EQ(few.identifiers().first(), QStringLiteral("America/Los_Angeles"));
}
