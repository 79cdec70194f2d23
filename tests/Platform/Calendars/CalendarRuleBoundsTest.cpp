// Rules that never or hardly ever give a date cost a read of their calendar
// next to nothing: the series shows its first occurrence and the calendar's
// notice names the file whose repetition was cut.
#include "CalendarFixture.h"

#include "Platform/Calendars/ICalItem_p.h"

#include <algorithm>

using namespace vantle;
using namespace vantle::test;

namespace {

class CalendarRuleBounds : public CalendarFixture
{
protected:
    void SetUp() override
    {
        grant();
        calendar = collectionTitled(QStringLiteral("Calendar"), StoreEntity::events);
    }

    CalendarCollection calendar;
};

} // namespace

TEST_F(CalendarRuleBounds, ARuleThatNeverMatchesIsReadAtOnce)
{
    struct Row {
        const char* rule;
        bool cut; // listed in the calendar's notice
    };
    const Row rows[] = {
        { "FREQ=DAILY;BYMONTH=2;BYMONTHDAY=30", true },
        { "FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-31,31", true },
        { "FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR,WE,TH,FR;BYSETPOS=-30,31", true },
        { "FREQ=HOURLY;BYMONTH=4;BYMONTHDAY=31", true },
        { "FREQ=MINUTELY;BYMONTH=6;BYMONTHDAY=31", true },
        { "FREQ=SECONDLY;BYMONTH=11;BYMONTHDAY=-31", true },
        // Days that come, rarely: the window holds none, and nothing is cut.
        { "FREQ=DAILY;BYMONTH=2;BYMONTHDAY=29;BYDAY=MO", false },
        { "FREQ=HOURLY;BYMONTH=12;BYMONTHDAY=25", false },
    };
    int file = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        QFile::remove(QDir(calendar.path).filePath(QStringLiteral("rule-%1.ics").arg(file)));
        ++file;
        writeIcs(calendar.path, QStringLiteral("rule-%1.ics").arg(file),
            QStringLiteral("BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Test//EN\nBEGIN:VEVENT\nUID:rule-%2\nDTSTAMP:20260101T000000Z\n"
                           "DTSTART:20260105T090000Z\nDTEND:20260105T093000Z\nSUMMARY:Rule\nRRULE:%1\nEND:VEVENT\nEND:VCALENDAR\n")
                .arg(QString::fromLatin1(row.rule))
                .arg(file));
        for (const auto& [from, to] : { std::pair { utc(2026, 1, 1), utc(2026, 2, 1) }, std::pair { utc(2026, 3, 1), utc(2026, 4, 1) } }) {
            const quint64 stepsBefore = ical::ruleWalkCounts().steps;
            const QList<StoreEvent> read = awaitTask(store->events(from, to, std::nullopt));
            // A window's read of one file looks through the days of a
            // calendar cycle or two at most (a rare day is searched past the
            // window), not at every instant the rule's frequency steps
            // through for decades.
            EXPECT_LE(ical::ruleWalkCounts().steps - stepsBefore, 2u * (28 * 366 + 10)) << from.toString().toStdString();
            // The first occurrence is the series' start, whatever its rule gives.
            EXPECT_EQ(read.size(), from.date().month() == 1 ? 1 : 0);
        }
        const CalendarCollection listed = collectionTitled(QStringLiteral("Calendar"), StoreEntity::events);
        const bool named = std::any_of(listed.unreadable.cbegin(), listed.unreadable.cend(),
            [&](const QString& line) { return line.startsWith(QStringLiteral("rule-%1.ics: ").arg(file)); });
        EXPECT_EQ(named, row.cut) << listed.unreadable.join(QLatin1Char('\n')).toStdString();
    }
}

namespace {

// BYSETPOS values as a comma list, `from` to `to` without 0.
QString positions(int from, int to)
{
    QStringList list;
    for (int n = from; n <= to; ++n) {
        if (n != 0)
            list << QString::number(n);
    }
    return list.join(QLatin1Char(','));
}

QString ruleEvent(const QString& uid, const QString& rule)
{
    return QStringLiteral("BEGIN:VEVENT\nUID:%1\nDTSTAMP:20260101T000000Z\nDTSTART:20260105T090000Z\n"
                          "DTEND:20260105T093000Z\nSUMMARY:Rule\nRRULE:%2\nEND:VEVENT\n")
        .arg(uid, rule);
}

QList<QDateTime> startsOf(const QList<StoreEvent>& events, const QString& uid)
{
    QList<QDateTime> starts;
    for (const StoreEvent& e : events) {
        if (e.identifier == uid)
            starts << e.start;
    }
    std::sort(starts.begin(), starts.end());
    return starts;
}

} // namespace

// Positions beyond the largest set a rule makes pick nothing, and the full
// range picks every instant: the rule gives what it gives without them,
// however many the list holds.
TEST_F(CalendarRuleBounds, SetPositionsOverTheirFullRangeKeepTheRule)
{
    struct Row {
        QString rule;
        QString same; // the rule it equals
        qsizetype count; // occurrences in 2026 and 2027
    };
    const QString full = positions(-366, 366);
    const Row rows[] = {
        { QStringLiteral("FREQ=YEARLY;BYSETPOS=") + full, QStringLiteral("FREQ=YEARLY"), 2 },
        { QStringLiteral("FREQ=YEARLY;BYMONTH=1;BYDAY=MO;BYSETPOS=") + full, QStringLiteral("FREQ=YEARLY;BYMONTH=1;BYDAY=MO"), 8 },
        { QStringLiteral("FREQ=MONTHLY;BYSETPOS=%1;BYDAY=MO,TU,WE,TH,FR").arg(full), QStringLiteral("FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR"),
            520 },
        // Too many for libical, yet only two of them can pick a day.
        { QStringLiteral("FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=%1,1,-1,%2").arg(positions(-366, -24), positions(24, 366)),
            QStringLiteral("FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=1,-1"), 48 },
        // 23 weekdays is the most a month holds: kept, for the months that do.
        { QStringLiteral("FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=%1,1,23,%2").arg(positions(-366, -24), positions(24, 366)),
            QStringLiteral("FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=1,23"), 28 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule.left(120).toStdString());
        writeIcs(calendar.path, QStringLiteral("full.ics"), wrap(ruleEvent(QStringLiteral("full"), row.rule)));
        writeIcs(calendar.path, QStringLiteral("same.ics"), wrap(ruleEvent(QStringLiteral("same"), row.same)));
        const QList<StoreEvent> read = eventsBetween(utc(2026, 1, 1), utc(2028, 1, 1));
        EXPECT_EQ(startsOf(read, QStringLiteral("full")), startsOf(read, QStringLiteral("same")));
        EXPECT_EQ(startsOf(read, QStringLiteral("full")).size(), row.count);
    }
    expectNoLibicalNotes();
}

// What libical reads is mended, never the file: an edit of another field
// keeps the rule's lines, folds and all, as they stood.
TEST_F(CalendarRuleBounds, AnEditKeepsTheRuleAsTheFileSpelledIt)
{
    QByteArray rule = "RRULE:FREQ=YEARLY;BYMONTH=1;BYDAY=MO;BYSETPOS=" + positions(-366, 366).toLatin1();
    QByteArray folded;
    for (qsizetype at = 0; at < rule.size(); at += 74)
        folded += (at ? " " : "") + rule.mid(at, 74) + "\r\n";
    const QByteArray original = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other Tool//EN\r\nBEGIN:VEVENT\r\nUID:full\r\n"
                                "DTSTAMP:20260101T000000Z\r\nDTSTART:20260105T090000Z\r\nDTEND:20260105T093000Z\r\nSUMMARY:Rule\r\n"
        + folded + "END:VEVENT\r\nEND:VCALENDAR\r\n";
    writeRaw(calendar.path, QStringLiteral("positions.ics"), original);
    StoreEventDraft draft = draftFrom(*awaitTask(store->event({ QStringLiteral("full"), std::nullopt })));
    draft.title = QStringLiteral("Rule (edited)");
    awaitTask(store->updateEvent({ QStringLiteral("full"), std::nullopt }, draft, StoreSpan::thisEvent));

    const QByteArray after = readAll(QDir(calendar.path).filePath(QStringLiteral("positions.ics")));
    EXPECT_TRUE(after.contains(folded)) << after.constData();
    EXPECT_TRUE(after.contains("SUMMARY:Rule (edited)\r\n"));
    EXPECT_EQ(after.count("RRULE"), 1);
    EXPECT_EQ(startsOf(eventsBetween(utc(2026, 1, 1), utc(2028, 1, 1)), QStringLiteral("full")).size(), 8);
    expectNoLibicalNotes();
}

// A rule whose parts name no day, or no time its grid reaches, is found out
// before any walk over it, and none is handed to libical: the read takes no
// more steps than looking through the days of the 28-year cycle once per
// window. A rule that gives
// a day only rarely is not taken for one: its instance is there.
TEST_F(CalendarRuleBounds, NeverMatchingRulesOfEveryFrequencyAreNotWalked)
{
    const char* never[] = {
        "FREQ=SECONDLY;BYMONTH=11;BYMONTHDAY=-31",
        "FREQ=SECONDLY;INTERVAL=2;BYSECOND=1",
        "FREQ=MINUTELY;BYMONTH=6;BYMONTHDAY=31",
        "FREQ=MINUTELY;INTERVAL=2;BYMINUTE=1",
        "FREQ=HOURLY;BYMONTH=4;BYMONTHDAY=31",
        "FREQ=HOURLY;INTERVAL=2;BYHOUR=10",
        "FREQ=DAILY;BYMONTH=2;BYMONTHDAY=30",
        "FREQ=DAILY;BYMONTH=9;BYMONTHDAY=31;BYDAY=MO",
        "FREQ=WEEKLY;BYMONTH=4;BYMONTHDAY=31",
        "FREQ=MONTHLY;BYMONTH=4;BYMONTHDAY=31",
        "FREQ=MONTHLY;BYMONTH=2;BYDAY=5MO;BYMONTHDAY=1",
        "FREQ=YEARLY;BYMONTH=4;BYMONTHDAY=31",
        "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30,31",
        "FREQ=YEARLY;BYMONTH=9;BYMONTHDAY=-31",
        "FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU;BYMONTHDAY=1,2,3",
    };
    // Two windows, each looking through the cycle's days once.
    constexpr quint64 bound = 2 * (28 * 366 + 10);
    int file = 0;
    for (const char* rule : never) {
        SCOPED_TRACE(rule);
        ++file;
        writeIcs(calendar.path, QStringLiteral("never-%1.ics").arg(file),
            QStringLiteral("BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Test//EN\nBEGIN:VEVENT\nUID:never-%2\nDTSTAMP:20260101T000000Z\n"
                           "DTSTART:20260105T090000Z\nDTEND:20260105T093000Z\nSUMMARY:Rule\nRRULE:%1\nEND:VEVENT\nEND:VCALENDAR\n")
                .arg(QString::fromLatin1(rule))
                .arg(file));
        (void)awaitTask(store->events(utc(2025, 12, 1), utc(2025, 12, 2), std::nullopt)); // the file is indexed
        const ical::RuleWalkCounts before = ical::ruleWalkCounts();
        const QList<StoreEvent> january = awaitTask(store->events(utc(2026, 1, 1), utc(2026, 2, 1), std::nullopt));
        const QList<StoreEvent> march = awaitTask(store->events(utc(2026, 3, 1), utc(2026, 4, 1), std::nullopt));
        const ical::RuleWalkCounts after = ical::ruleWalkCounts();
        EXPECT_LE(after.steps - before.steps, bound);
        EXPECT_EQ(after.libicalWalks, before.libicalWalks);
        // The start is the series' first occurrence, whatever its rule gives.
        EXPECT_EQ(january.size(), 1);
        EXPECT_TRUE(march.isEmpty());
        QFile::remove(QDir(calendar.path).filePath(QStringLiteral("never-%1.ics").arg(file)));
    }

    struct Rare {
        const char* rule;
        QDateTime instance;
    };
    const Rare rare[] = {
        { "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29", utc(2028, 2, 29, 9) },
        { "FREQ=YEARLY;BYMONTH=2;BYDAY=5SU", utc(2032, 2, 29, 9) },
        { "FREQ=MONTHLY;BYMONTHDAY=31;BYMONTH=4,5", utc(2026, 5, 31, 9) },
        { "FREQ=HOURLY;INTERVAL=5;BYHOUR=10", utc(2026, 1, 6, 10) },
    };
    for (const Rare& row : rare) {
        SCOPED_TRACE(row.rule);
        ++file;
        writeIcs(calendar.path, QStringLiteral("rare-%1.ics").arg(file),
            QStringLiteral("BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Test//EN\nBEGIN:VEVENT\nUID:rare-%2\nDTSTAMP:20260101T000000Z\n"
                           "DTSTART:20260105T090000Z\nDTEND:20260105T093000Z\nSUMMARY:Rule\nRRULE:%1\nEND:VEVENT\nEND:VCALENDAR\n")
                .arg(QString::fromLatin1(row.rule))
                .arg(file));
        const QList<StoreEvent> read = awaitTask(store->events(row.instance.addDays(-1), row.instance.addDays(1), std::nullopt));
        const bool found = std::any_of(read.cbegin(), read.cend(), [&](const StoreEvent& e) { return e.start == row.instance; });
        EXPECT_TRUE(found);
        QFile::remove(QDir(calendar.path).filePath(QStringLiteral("rare-%1.ics").arg(file)));
    }
}
