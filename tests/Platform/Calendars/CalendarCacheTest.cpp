#include "CalendarFixture.h"
#include "support/TrustedStamps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <ctime>
#include <functional>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vantle;
using namespace vantle::test;

namespace {

const QString kSeries
    = QStringLiteral("BEGIN:VEVENT\nUID:series\nDTSTAMP:20240101T000000Z\nSUMMARY:Weekly\n"
                     "DTSTART;TZID=Europe/Berlin:20240603T090000\nDTEND;TZID=Europe/Berlin:20240603T100000\n"
                     "RRULE:FREQ=WEEKLY\nEXDATE;TZID=Europe/Berlin:20240617T090000\nEND:VEVENT\n"
                     "BEGIN:VEVENT\nUID:series\nRECURRENCE-ID;TZID=Europe/Berlin:20240610T090000\nSUMMARY:Moved\n"
                     "DTSTART;TZID=Europe/Berlin:20240611T140000\nDTEND;TZID=Europe/Berlin:20240611T150000\nEND:VEVENT\n");

// A store that reads whatever the cached one reads, kept warm across edits.
class CalendarCache : public CalendarFixture
{
protected:
    void SetUp() override
    {
        grant();
        calendar = collectionTitled(QStringLiteral("Calendar"), StoreEntity::events);
    }

    QString file(const QString& name) const { return QDir(calendar.path).filePath(name); }
    void writeEvent(const QString& name, const QString& components) { writeIcs(calendar.path, name, wrap(components)); }

    // What a store that has never seen the files answers.
    QList<StoreEvent> cold(const QDateTime& from, const QDateTime& to)
    {
        CalendarStore::Options options;
        options.localZone = berlin();
        options.clock = clock;
        CalendarStore fresh(defaults, consent, options);
        return awaitTask(fresh.events(from, to, std::nullopt));
    }

    void expectSameAsCold(const char* step)
    {
        const auto warm = eventsBetween(from, to);
        EXPECT_EQ(warm, cold(from, to)) << step;
        EXPECT_EQ(eventsBetween(from, to), warm) << step << " (twice)";
    }

    // A store like the fixture's, watching its folders as `mode` says.
    void reopen(DirectoryWatcher::Mode mode)
    {
        store.reset();
        CalendarStore::Options options;
        options.localZone = berlin();
        options.clock = clock;
        options.watchMode = mode;
        store = std::make_unique<CalendarStore>(defaults, consent, options);
    }

    // As a second writer may: in place (the same inode), the same size, the
    // modification time put back. Only the change time tells.
    void rewriteInPlace(const QString& name, const QString& before, const QString& after)
    {
        const QString path = file(name);
        struct stat stamps {
        };
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &stamps), 0);
        QString text = QString::fromUtf8(readAll(path));
        ASSERT_TRUE(text.contains(before));
        text.replace(before, after);
        QFile rewrite(path);
        ASSERT_TRUE(rewrite.open(QIODevice::ReadWrite));
        ASSERT_EQ(rewrite.write(text.toUtf8()), stamps.st_size);
        rewrite.close();
        const timespec times[2] = { stamps.st_atim, stamps.st_mtim };
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    }

    QStringList titles()
    {
        QStringList result;
        for (const StoreEvent& e : eventsBetween(from, to))
            result << e.title;
        return result;
    }

    CalendarCollection calendar;
    const QDateTime from = utc(2024, 6, 1);
    const QDateTime to = utc(2024, 7, 1);
};

} // namespace

TEST_F(CalendarCache, OutsideEditsReachTheCachedMonth)
{
    writeEvent(QStringLiteral("series.ics"), kSeries);
    writeEvent(QStringLiteral("single.ics"),
        QStringLiteral("BEGIN:VEVENT\nUID:single\nSUMMARY:Lunch\nDTSTART:20240605T110000Z\nDTEND:20240605T120000Z\nEND:VEVENT\n"));
    EXPECT_EQ(
        titles(), (QStringList { QStringLiteral("Weekly"), QStringLiteral("Lunch"), QStringLiteral("Moved"), QStringLiteral("Weekly") }));

    // The override edited in place, at once and with the same length.
    QString edited = kSeries;
    edited.replace(QStringLiteral("SUMMARY:Moved"), QStringLiteral("SUMMARY:Mover"));
    writeEvent(QStringLiteral("series.ics"), edited);
    expectSameAsCold("override renamed");
    EXPECT_TRUE(titles().contains(QStringLiteral("Mover")));

    // The exception removed and another occurrence excluded.
    edited.replace(QStringLiteral("20240617T090000"), QStringLiteral("20240624T090000"));
    writeEvent(QStringLiteral("series.ics"), edited);
    expectSameAsCold("exdate moved");

    // The series split: it ends, and a new file carries it on.
    QString ended = edited;
    ended.replace(QStringLiteral("RRULE:FREQ=WEEKLY"), QStringLiteral("RRULE:FREQ=WEEKLY;UNTIL=20240615T000000Z"));
    writeEvent(QStringLiteral("series.ics"), ended);
    writeEvent(QStringLiteral("later.ics"),
        QStringLiteral("BEGIN:VEVENT\nUID:later\nSUMMARY:Later\nDTSTART;TZID=Europe/Berlin:20240617T100000\n"
                       "DTEND;TZID=Europe/Berlin:20240617T110000\nRRULE:FREQ=WEEKLY\nEND:VEVENT\n"));
    expectSameAsCold("series split");

    ASSERT_TRUE(QFile::remove(file(QStringLiteral("single.ics"))));
    expectSameAsCold("file removed");
    EXPECT_FALSE(titles().contains(QStringLiteral("Lunch")));
    // A UID that moved to another file is found there.
    ASSERT_TRUE(QFile::rename(file(QStringLiteral("later.ics")), file(QStringLiteral("renamed.ics"))));
    const auto later = awaitTask(store->event({ QStringLiteral("later"), std::nullopt }));
    ASSERT_TRUE(later);
    EXPECT_EQ(later->title, QStringLiteral("Later"));
    expectSameAsCold("file renamed");
}

TEST_F(CalendarCache, StoreWritesReachTheCachedMonth)
{
    writeEvent(QStringLiteral("series.ics"), kSeries);
    const auto before = eventsBetween(from, to);
    ASSERT_EQ(before.size(), 3); // 3 June, the one moved to 11 June, 24 June

    // One occurrence edited on its own.
    StoreEventDraft draft;
    draft.title = QStringLiteral("Just this one");
    draft.start = before[0].start.addSecs(1800);
    draft.end = before[0].end.addSecs(1800);
    draft.timeZoneId = before[0].timeZoneId;
    draft.keepRecurrence = true;
    awaitTask(store->updateEvent({ before[0].identifier, before[0].occurrenceDate }, draft, StoreSpan::thisEvent));
    expectSameAsCold("one occurrence");
    EXPECT_TRUE(titles().contains(QStringLiteral("Just this one")));

    // The series split at its last occurrence in the month.
    draft.title = QStringLiteral("From now on");
    draft.start = before[2].start;
    draft.end = before[2].end;
    awaitTask(store->updateEvent({ before[2].identifier, before[2].occurrenceDate }, draft, StoreSpan::futureEvents));
    expectSameAsCold("series split");
    EXPECT_EQ(titles().count(QStringLiteral("From now on")), 1);

    // The moved occurrence deleted.
    awaitTask(store->deleteEvent({ before[1].identifier, before[1].occurrenceDate }, StoreSpan::thisEvent));
    expectSameAsCold("occurrence deleted");
    EXPECT_FALSE(titles().contains(QStringLiteral("Moved")));
}

TEST_F(CalendarCache, SubDailyRulesOverAnyWindow)
{
    StoreLog log;
    writeEvent(QStringLiteral("ticks.ics"),
        QStringLiteral("BEGIN:VEVENT\nUID:ticks\nSUMMARY:Tick\nDTSTART:20240101T000000Z\nDTEND:20240101T000001Z\n"
                       "RRULE:FREQ=SECONDLY\nEND:VEVENT\n"));
    writeEvent(QStringLiteral("seven.ics"),
        QStringLiteral("BEGIN:VEVENT\nUID:seven\nSUMMARY:Seven\nDTSTART:20240101T000000Z\nDTEND:20240101T000100Z\n"
                       "RRULE:FREQ=MINUTELY;INTERVAL=7\nEND:VEVENT\n"));
    writeEvent(QStringLiteral("twice.ics"),
        QStringLiteral("BEGIN:VEVENT\nUID:twice\nSUMMARY:Twice\nDTSTART;TZID=Europe/Berlin:20240101T090000\n"
                       "DTEND;TZID=Europe/Berlin:20240101T091500\nRRULE:FREQ=HOURLY;BYHOUR=9,17\nEND:VEVENT\n"));

    auto startsOf = [](const QList<StoreEvent>& events, const QString& title) {
        QList<QDateTime> result;
        for (const StoreEvent& e : events) {
            if (e.title == title)
                result << e.start;
        }
        return result;
    };
    // Whole windows a year apart: every instance there, on the rule's grid.
    for (const QDateTime& at : { utc(2024, 1, 1, 5), utc(2024, 8, 14, 5), utc(2025, 8, 14, 5) }) {
        const auto events = eventsBetween(at, at.addSecs(3600));
        const auto ticks = startsOf(events, QStringLiteral("Tick"));
        ASSERT_EQ(ticks.size(), 3600) << at.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(ticks.first(), at);
        EXPECT_EQ(ticks.last(), at.addSecs(3599));
        // Every seventh minute since the start, a minute long: those that reach into the hour.
        QList<QDateTime> everySeventh;
        for (qint64 k = utc(2024, 1, 1).secsTo(at) / 420 - 1; k < utc(2024, 1, 1).secsTo(at) / 420 + 10; ++k) {
            const QDateTime start = utc(2024, 1, 1).addSecs(k * 420);
            if (k >= 0 && start.addSecs(60) > at && start < at.addSecs(3600))
                everySeventh << start;
        }
        EXPECT_EQ(startsOf(events, QStringLiteral("Seven")), everySeventh) << at.toString(Qt::ISODate).toStdString();
    }
    EXPECT_EQ(log.count(QStringLiteral("cut short")), 0);
    // A rule with a filter lands on its own hours after the jump.
    const auto day = eventsBetween(local(2025, 3, 3), local(2025, 3, 4));
    EXPECT_EQ(startsOf(day, QStringLiteral("Twice")), (QList<QDateTime> { local(2025, 3, 3, 9), local(2025, 3, 3, 17) }));

    // A month of seconds stops at the cap, from the window's start, and says so once.
    for (int month = 0; month < 3; ++month) {
        const QDateTime start = utc(2024, 6 + month, 1);
        const auto ticks = startsOf(eventsBetween(start, start.addMonths(1)), QStringLiteral("Tick"));
        ASSERT_FALSE(ticks.isEmpty());
        EXPECT_EQ(ticks.first(), start);
        EXPECT_LT(ticks.size(), 31 * 86400);
    }
    EXPECT_EQ(log.count(QStringLiteral("cut short")), 1);
    // One tick is found by its start, months in; such a rule is still one
    // the editor cannot show.
    const auto tick = awaitTask(store->event({ QStringLiteral("ticks"), utc(2024, 9, 1, 12, 0, 7) }));
    ASSERT_TRUE(tick && tick->recurrence);
    EXPECT_EQ(tick->start, utc(2024, 9, 1, 12, 0, 7));
    EXPECT_TRUE(tick->recurrence->hasExtraRules);
}

TEST_F(CalendarCache, FileWithSeveralItemsShowsTheFirstAndSaysSoOnce)
{
    StoreLog log;
    writeEvent(QStringLiteral("bundle.ics"),
        QStringLiteral("BEGIN:VEVENT\nUID:first\nSUMMARY:First\nDTSTART:20240605T110000Z\nDTEND:20240605T120000Z\nEND:VEVENT\n"
                       "BEGIN:VEVENT\nUID:second\nSUMMARY:Second\nDTSTART:20240606T110000Z\nDTEND:20240606T120000Z\nEND:VEVENT\n"
                       "BEGIN:VEVENT\nUID:third\nSUMMARY:Third\nDTSTART:20240607T110000Z\nDTEND:20240607T120000Z\nEND:VEVENT\n"));
    EXPECT_EQ(titles(), QStringList { QStringLiteral("First") });
    EXPECT_EQ(titles(), QStringList { QStringLiteral("First") });
    EXPECT_EQ(log.count(QStringLiteral("2 more items with other UIDs")), 1);
    EXPECT_EQ(cold(from, to).size(), 1);
}

// A warm store in a watched folder checks only the files its notices name.
// Each edit below lands between two warm queries, before the debounced
// watcher has said anything, on files whose stamps are old enough to trust:
// the next query must see it all the same, including edits that reach the
// file by another name than the one in the folder.
TEST_F(CalendarCache, EditsBetweenTwoWarmQueriesAreSeenAtOnce)
{
    const QString lunch
        = QStringLiteral("BEGIN:VEVENT\nUID:%1\nSUMMARY:%2\nDTSTART:20240605T110000Z\nDTEND:20240605T120000Z\nEND:VEVENT\n");
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    writeEvent(QStringLiteral("plain.ics"), lunch.arg(QStringLiteral("plain"), QStringLiteral("Plain")));
    writeEvent(QStringLiteral("gone.ics"), lunch.arg(QStringLiteral("gone"), QStringLiteral("Gone")));
    writeIcs(elsewhere.path(), QStringLiteral("target.ics"), wrap(lunch.arg(QStringLiteral("linked"), QStringLiteral("Linked"))));
    ASSERT_TRUE(QFile::link(QDir(elsewhere.path()).filePath(QStringLiteral("target.ics")), file(QStringLiteral("linked.ics"))));
    writeEvent(QStringLiteral("shared.ics"), lunch.arg(QStringLiteral("shared"), QStringLiteral("Shared")));
    ASSERT_EQ(::link(QFile::encodeName(file(QStringLiteral("shared.ics"))).constData(),
                  QFile::encodeName(QDir(elsewhere.path()).filePath(QStringLiteral("other-name.ics"))).constData()),
        0);

    struct Edit {
        const char* name;
        std::function<void()> apply;
        QString expected; // a title the next query shows
    };
    const QList<Edit> edits {
        { "edited in place, same length",
            [&] { writeEvent(QStringLiteral("plain.ics"), lunch.arg(QStringLiteral("plain"), QStringLiteral("Plaid"))); },
            QStringLiteral("Plaid") },
        { "added", [&] { writeEvent(QStringLiteral("added.ics"), lunch.arg(QStringLiteral("added"), QStringLiteral("Added"))); },
            QStringLiteral("Added") },
        { "link target edited elsewhere",
            [&] {
                writeIcs(
                    elsewhere.path(), QStringLiteral("target.ics"), wrap(lunch.arg(QStringLiteral("linked"), QStringLiteral("Linker"))));
            },
            QStringLiteral("Linker") },
        { "edited through its other hard link",
            [&] {
                writeIcs(elsewhere.path(), QStringLiteral("other-name.ics"),
                    wrap(lunch.arg(QStringLiteral("shared"), QStringLiteral("Sharer"))));
            },
            QStringLiteral("Sharer") },
    };
    for (const Edit& edit : edits) {
        awaitTrustedStamps(calendar.path);
        expectSameAsCold(edit.name);
        expectSameAsCold(edit.name);
        edit.apply();
        EXPECT_TRUE(titles().contains(edit.expected)) << edit.name;
        expectSameAsCold(edit.name);
    }
    awaitTrustedStamps(calendar.path);
    expectSameAsCold("before removal");
    ASSERT_TRUE(QFile::remove(file(QStringLiteral("gone.ics"))));
    EXPECT_FALSE(titles().contains(QStringLiteral("Gone")));
    expectSameAsCold("removed");
}

// What a warm store keeps of a file beside its parsed item (a single
// event's start and end, every instant of a series that ends) goes with the
// file's version. Another program rewrites a file in place within moments of
// a warm query, to the same size, and sets its modification time back to
// what it was: the next query shows the new version, with the folder watched
// and with stamps alone (ctime and inode tell the versions apart).
TEST_F(CalendarCache, ASecondWritersEditOfTheSameSizeAndStampIsSeenByTheNextQuery)
{
    const QDateTime june = utc(2024, 6, 1);
    const QDateTime december = utc(2024, 12, 1);
    const QString single
        = QStringLiteral("BEGIN:VEVENT\nUID:single\nSUMMARY:Single\nDTSTART:20240805T110000Z\nDTEND:20240805T120000Z\nEND:VEVENT\n");
    const QString counted = QStringLiteral("BEGIN:VEVENT\nUID:counted\nSUMMARY:Counted\nDTSTART;TZID=Europe/Berlin:20240603T090000\n"
                                           "DTEND;TZID=Europe/Berlin:20240603T100000\nRRULE:FREQ=WEEKLY;COUNT=40\nEND:VEVENT\n");
    const QString until
        = QStringLiteral("BEGIN:VEVENT\nUID:until\nSUMMARY:Until\nDTSTART;TZID=Europe/Berlin:20240604T090000\n"
                         "DTEND;TZID=Europe/Berlin:20240604T100000\nRRULE:FREQ=WEEKLY;UNTIL=20241231T000000Z\nEND:VEVENT\n");
    struct Edit {
        const char* name;
        QString file;
        QString before;
        QString after;
        QDateTime month; // where the edit shows
    };
    const QList<Edit> edits {
        { "single moved into June", QStringLiteral("single.ics"), QStringLiteral("20240805T1"), QStringLiteral("20240605T1"), june },
        { "single moved out of June", QStringLiteral("single.ics"), QStringLiteral("20240605T1"), QStringLiteral("20240805T1"), june },
        { "count cut before December", QStringLiteral("counted.ics"), QStringLiteral("COUNT=40"), QStringLiteral("COUNT=10"), december },
        { "until moved before December", QStringLiteral("until.ics"), QStringLiteral("UNTIL=20241231"), QStringLiteral("UNTIL=20240630"),
            december },
        { "until moved back", QStringLiteral("until.ics"), QStringLiteral("UNTIL=20240630"), QStringLiteral("UNTIL=20241231"), december },
    };
    // Each occurrence as its title and start, so a failure reads.
    const auto shown = [](const QList<StoreEvent>& events) {
        QStringList result;
        for (const StoreEvent& e : events)
            result << e.title + QLatin1Char('@') + e.start.toString(Qt::ISODate);
        return result;
    };
    const auto month = [&](const QDateTime& start) { return shown(eventsBetween(start, start.addMonths(1))); };
    for (const DirectoryWatcher::Mode mode : { DirectoryWatcher::Mode::automatic, DirectoryWatcher::Mode::polling }) {
        SCOPED_TRACE(mode == DirectoryWatcher::Mode::automatic ? "watched" : "by stamps");
        writeEvent(QStringLiteral("single.ics"), single);
        writeEvent(QStringLiteral("counted.ics"), counted);
        writeEvent(QStringLiteral("until.ics"), until);
        reopen(mode);
        for (const Edit& edit : edits) {
            awaitTrustedStamps(calendar.path);
            // Both months warm, twice: what the store keeps beside each item is in use.
            const QStringList before = month(edit.month);
            month(edit.month == june ? december : june);
            ASSERT_EQ(month(edit.month), before) << edit.name;

            SCOPED_TRACE(edit.name);
            ASSERT_NO_FATAL_FAILURE(rewriteInPlace(edit.file, edit.before, edit.after));

            const QStringList now = month(edit.month);
            EXPECT_NE(now, before) << edit.name;
            EXPECT_EQ(now, shown(cold(edit.month, edit.month.addMonths(1)))) << edit.name;
        }
    }
}

// A listing of the collections names the files that could not be read as the
// last reads found them: a file another writer broke or mended, seen by the
// next query, and a repetition the query had to cut, are named or dropped by
// the listing after it, however many listings found nothing new before.
TEST_F(CalendarCache, ACalendarsUnreadableFilesFollowWhatTheQueriesRead)
{
    const QString good
        = QStringLiteral("BEGIN:VEVENT\nUID:good\nSUMMARY:Good\nDTSTART:20240605T110000Z\nDTEND:20240605T120000Z\nEND:VEVENT\n");
    // June has no 31st: the expansion runs to its limit looking for one.
    const QString cut = QStringLiteral("BEGIN:VEVENT\nUID:cut\nSUMMARY:Cut\nDTSTART:20240603T090000Z\nDTEND:20240603T093000Z\n"
                                       "RRULE:FREQ=MINUTELY;BYMONTH=6;BYMONTHDAY=31\nEND:VEVENT\n");
    const QString cutLine = QStringLiteral("cut.ics: its repetition could not be worked out in full, so some occurrences are not shown");
    const auto unreadable = [&] {
        QStringList names;
        for (const QString& line : collectionTitled(QStringLiteral("Calendar"), StoreEntity::events).unreadable)
            names << (line.startsWith(QStringLiteral("good.ics: ")) ? QStringLiteral("good.ics") : line);
        return names;
    };
    for (const DirectoryWatcher::Mode mode : { DirectoryWatcher::Mode::automatic, DirectoryWatcher::Mode::polling }) {
        SCOPED_TRACE(mode == DirectoryWatcher::Mode::automatic ? "watched" : "by stamps");
        writeEvent(QStringLiteral("good.ics"), good);
        writeEvent(QStringLiteral("cut.ics"), cut);
        reopen(mode);
        awaitTrustedStamps(calendar.path);
        EXPECT_EQ(unreadable(), QStringList {});
        EXPECT_EQ(unreadable(), QStringList {});
        ASSERT_EQ(titles(), (QStringList { QStringLiteral("Cut"), QStringLiteral("Good") }));
        EXPECT_EQ(unreadable(), QStringList { cutLine });

        ASSERT_NO_FATAL_FAILURE(
            rewriteInPlace(QStringLiteral("good.ics"), QStringLiteral("BEGIN:VCALENDAR"), QStringLiteral("BEGIN:VCALENDAX")));
        ASSERT_EQ(titles(), QStringList { QStringLiteral("Cut") });
        EXPECT_EQ(unreadable(), (QStringList { cutLine, QStringLiteral("good.ics") }));
        EXPECT_EQ(unreadable(), (QStringList { cutLine, QStringLiteral("good.ics") }));

        awaitTrustedStamps(calendar.path);
        ASSERT_NO_FATAL_FAILURE(
            rewriteInPlace(QStringLiteral("good.ics"), QStringLiteral("BEGIN:VCALENDAX"), QStringLiteral("BEGIN:VCALENDAR")));
        ASSERT_EQ(titles(), (QStringList { QStringLiteral("Cut"), QStringLiteral("Good") }));
        EXPECT_EQ(unreadable(), QStringList { cutLine });
    }
}
