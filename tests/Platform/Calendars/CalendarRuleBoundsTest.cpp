// Rules that never or hardly ever give a date cost a read of their calendar
// next to nothing: the series shows its first occurrence and the calendar's
// notice names the file whose repetition was cut.
#include "CalendarFixture.h"

#include <QElapsedTimer>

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
            QElapsedTimer took;
            took.start();
            const QList<StoreEvent> read = awaitTask(store->events(from, to, std::nullopt));
            // A window's read of one file, with room for a loaded machine.
            EXPECT_LT(took.elapsed(), 250) << from.toString().toStdString();
            // The first occurrence is the series' start, whatever its rule gives.
            EXPECT_EQ(read.size(), from.date().month() == 1 ? 1 : 0);
        }
        const CalendarCollection listed = collectionTitled(QStringLiteral("Calendar"), StoreEntity::events);
        const bool named = std::any_of(listed.unreadable.cbegin(), listed.unreadable.cend(),
            [&](const QString& line) { return line.startsWith(QStringLiteral("rule-%1.ics: ").arg(file)); });
        EXPECT_EQ(named, row.cut) << listed.unreadable.join(QLatin1Char('\n')).toStdString();
    }
}
