/*
 * Exercises the reminder half of a calendar store that keeps its items as .ics files in a folder:
 * what is saved must read back equal, and what another program wrote must be understood. A fixture
 * grants access and looks up the "Reminders" list; the tests then work through `store` and often
 * read the file itself, so that both the returned value and the stored text are checked. Much of
 * it concerns repeating reminders, where completing one moves it on to the next occurrence and
 * reopening it steps back. Those cases run from a table of schedules, each written to a file,
 * ticked once and reopened.
 */
#include "CalendarFixture.h"

#include "Platform/Calendars/CalendarStoreError.h"

#include <QDir>

using namespace vantle;
using namespace vantle::test;

namespace {

// Base of the plain tests and of the parameterised ones further down. The tests count on the list
// holding nothing but what they put there: one of them expects exactly four reminders after
// creating four.
class CalendarReminders : public CalendarFixture
{
protected:
    void SetUp() override
    {
        grant();
        list = collectionTitled(QStringLiteral("Reminders"), StoreEntity::reminders);
    }

    // Names no list in the draft, so the reminder goes to the store's default one, which
    // FieldsRoundTrip shows to be `list`. Without `due` it has no date at all, and the queries by
    // date range then leave it out.
    StoreReminder create(const QString& title, std::optional<StoreDateComponents> due = std::nullopt)
    {
        StoreReminderDraft draft;
        draft.title = title;
        draft.due = due;
        return awaitTask(store->createReminder(draft));
    }

    QStringList titles(const StoreReminderQuery& query)
    {
        QStringList result;
        for (const auto& r : awaitTask(store->reminders(query)))
            result << r.title;
        // Sorted as text, so the expected lists don't depend on the order the store returns. It
        // puts "due June 10 at 8" before "due June 3", because '1' sorts before '3'.
        result.sort();
        return result;
    }

    CalendarCollection list;
};

} // namespace

TEST_F(CalendarReminders, FieldsRoundTrip)
{
    StoreReminderDraft draft;
    draft.title = QStringLiteral("Call the bank");
    draft.notes = QStringLiteral("Ask about, the fee; twice");
    draft.url = QStringLiteral("https://example.com/a?b=c");
    draft.priority = 5;
    draft.due = StoreDateComponents { QDate(2024, 6, 3), QTime(9, 30), std::nullopt };
    draft.start = StoreDateComponents { QDate(2024, 6, 1), std::nullopt, std::nullopt };
    // An offset in seconds from the due: -3600 is stored as `-PT1H`. This reminder also has a
    // start, and a trigger without RELATED=END would count from that instead.
    draft.alarms = { StoreAlarm { std::nullopt, -3600 } };
    draft.recurrence = StoreRecurrence {};
    draft.recurrence->frequency = StoreFrequency::monthly;
    const StoreReminder r = awaitTask(store->createReminder(draft));
    EXPECT_EQ(r.listId, list.id);
    EXPECT_EQ(r.title, draft.title);
    EXPECT_EQ(r.notes, draft.notes);
    EXPECT_EQ(r.url, draft.url);
    EXPECT_EQ(r.priority, 5);
    EXPECT_EQ(r.due, draft.due);
    EXPECT_EQ(r.start, draft.start);
    EXPECT_EQ(r.alarms, draft.alarms);
    EXPECT_EQ(r.recurrence->frequency, StoreFrequency::monthly);
    EXPECT_FALSE(r.isCompleted);
    EXPECT_EQ(r.created, clock->now());
    // A second read compares the whole reminder, so a field that the create call returns but
    // doesn't store is noticed here.
    EXPECT_EQ(awaitTask(store->reminder(r.identifier)), r);
    const QByteArray file = readAll(QDir(list.path).filePath(r.identifier + QStringLiteral(".ics")));
    EXPECT_TRUE(file.contains("DUE:20240603T093000")) << file.constData(); // floating, as the caller's components are
    EXPECT_TRUE(file.contains("TRIGGER;RELATED=END:-PT1H")) << file.constData();

    // Completing a repeating reminder moves it on a month, start and all;
    // reopening it puts it back.
    const StoreReminder done = awaitTask(store->setCompleted(r.identifier, true));
    // Ticked under a monthly rule, the reminder stays open: the due goes from 3 June 09:30 to 3
    // July 09:30 and the start from 1 June to 1 July. The alarm is still -3600, since an offset
    // from the due moves along without being changed.
    EXPECT_FALSE(done.isCompleted);
    EXPECT_EQ(done.due, (StoreDateComponents { QDate(2024, 7, 3), QTime(9, 30), std::nullopt }));
    EXPECT_EQ(done.start, (StoreDateComponents { QDate(2024, 7, 1), std::nullopt, std::nullopt }));
    EXPECT_EQ(done.alarms, draft.alarms);
    // Reopening is asked of a reminder that is already open, because the tick moved it on instead
    // of completing it. It must not be skipped for that reason: it is what takes the tick back.
    const StoreReminder undone = awaitTask(store->setCompleted(r.identifier, false));
    EXPECT_FALSE(undone.isCompleted);
    EXPECT_FALSE(undone.completionDate);
    EXPECT_EQ(undone.due, draft.due);
    EXPECT_EQ(undone.start, draft.start);

    // An event's identifier is not a reminder.
    EXPECT_FALSE(awaitTask(store->reminder(QStringLiteral("no-such"))));
    awaitTask(store->deleteReminder(r.identifier));
    EXPECT_FALSE(awaitTask(store->reminder(r.identifier)));
    // Looking up an unknown identifier gives an empty result, but deleting one throws, so a second
    // delete of the same reminder is an error for the caller to handle.
    EXPECT_THROW(awaitTask(store->deleteReminder(r.identifier)), CalendarStoreError);
}

TEST_F(CalendarReminders, QueriesByEachPredicate)
{
    create(QStringLiteral("no due"));
    create(QStringLiteral("due June 3"), StoreDateComponents { QDate(2024, 6, 3), std::nullopt, std::nullopt });
    create(QStringLiteral("due June 10 at 8"), StoreDateComponents { QDate(2024, 6, 10), QTime(8, 0), std::nullopt });
    const StoreReminder done = create(QStringLiteral("done"), StoreDateComponents { QDate(2024, 6, 4), std::nullopt, std::nullopt });
    awaitTask(store->setCompleted(done.identifier, true)); // completed at the pinned clock, 1 June 12:00 UTC

    using Kind = StoreReminderQuery::Kind;
    // Without bounds a reminder that has no due counts too. As soon as one bound is set, as in the
    // next two queries, it drops out.
    EXPECT_EQ(titles({ Kind::incomplete, std::nullopt, std::nullopt, std::nullopt }),
        (QStringList { QStringLiteral("due June 10 at 8"), QStringLiteral("due June 3"), QStringLiteral("no due") }));
    // The range ends at 10 June 00:00 local time, so the due at 08:00 that day lies past it.
    // "done" is due on 4 June, inside the range, but is completed and therefore not listed.
    EXPECT_EQ(
        titles({ Kind::incomplete, local(2024, 6, 1), local(2024, 6, 10), std::nullopt }), (QStringList { QStringLiteral("due June 3") }));
    // The end is one second after the 08:00 due, so the result is the same whether or not the end
    // itself belongs to the range.
    EXPECT_EQ(titles({ Kind::incomplete, std::nullopt, local(2024, 6, 10, 8, 0, 1), std::nullopt }),
        (QStringList { QStringLiteral("due June 10 at 8"), QStringLiteral("due June 3") }));
    // For completed reminders the range is compared with the completion date, not the due: "done"
    // is due on 4 June and is still found between 1 and 2 June.
    EXPECT_EQ(titles({ Kind::completed, utc(2024, 6, 1), utc(2024, 6, 2), std::nullopt }), (QStringList { QStringLiteral("done") }));
    EXPECT_TRUE(titles({ Kind::completed, utc(2024, 6, 2), std::nullopt, std::nullopt }).isEmpty());
    EXPECT_EQ(titles({ Kind::all, std::nullopt, std::nullopt, QSet<QString> { list.id } }).size(), 4);
    // A set naming no list matches nothing.
    EXPECT_TRUE(titles({ Kind::all, std::nullopt, std::nullopt, QSet<QString> { QStringLiteral("local:gone") } }).isEmpty());
}

TEST_F(CalendarReminders, TagsParentAndFlagRoundTripAndMoveTakesSubtasksAlong)
{
    const StoreReminder parent = create(QStringLiteral("Trip"));
    const StoreReminder child = create(QStringLiteral("Pack"));
    const StoreReminder plain = create(QStringLiteral("Plain"));

    // The semicolon and the backslash have to be escaped in the file and come back unescaped. The
    // tags are in no sorted order, so comparing the lists also checks that their order is kept.
    const QStringList tags { QStringLiteral("travel"), QStringLiteral("semi;colon"), QStringLiteral("back\\slash"), QStringLiteral("Zed") };
    awaitTask(store->setTags(child.identifier, tags));
    awaitTask(store->setParent(child.identifier, parent.identifier));
    awaitTask(store->setFlagged(parent.identifier, true));

    const auto extras = awaitTask(store->extras({ parent.identifier, child.identifier, plain.identifier }));
    EXPECT_EQ(extras.size(), 2); // nothing for a reminder with no extras
    // The values are the flag, the tags and the parent. The link shows on the child's side alone;
    // the parent's entry below holds just its flag, and `subtaskIdentifiers` gives the link from
    // the other end.
    EXPECT_EQ(extras.value(child.identifier), (StoreReminderExtras { false, tags, parent.identifier }));
    EXPECT_EQ(extras.value(parent.identifier), (StoreReminderExtras { true, {}, std::nullopt }));
    EXPECT_EQ(awaitTask(store->subtaskIdentifiers(parent.identifier)), QStringList { child.identifier });
    const QByteArray file = readAll(QDir(list.path).filePath(child.identifier + QStringLiteral(".ics")));
    EXPECT_TRUE(file.contains("RELATED-TO;RELTYPE=PARENT:" + parent.identifier.toUtf8())) << file.constData();
    EXPECT_TRUE(file.contains("CATEGORIES:travel")) << file.constData();

    // An ordinary update keeps the extras.
    StoreReminderDraft draft;
    // The draft says nothing of tags or parent, and the update must not take that as a wish to
    // clear them.
    draft.title = QStringLiteral("Pack bags");
    const StoreReminder updated = awaitTask(store->updateReminder(child.identifier, draft));
    EXPECT_EQ(updated.tags, tags);
    EXPECT_EQ(updated.parentId, parent.identifier);

    const CalendarCollection other
        = awaitTask(store->createCollection(QStringLiteral("Holiday"), StoreEntity::reminders, std::nullopt, std::nullopt));
    // The child is never named in this call but has to end up in the new list with its parent,
    // while "Plain", which has no link to it, stays behind.
    awaitTask(store->moveReminder(parent.identifier, other.id));
    EXPECT_EQ(awaitTask(store->reminder(parent.identifier))->listId, other.id);
    EXPECT_EQ(awaitTask(store->reminder(child.identifier))->listId, other.id);
    EXPECT_EQ(awaitTask(store->reminder(plain.identifier))->listId, list.id);

    // The three are cleared with an empty optional, an empty list and false. Once they are back at
    // these values a reminder has no entry in `extras` at all, rather than an entry with empty
    // fields.
    awaitTask(store->setParent(child.identifier, std::nullopt));
    awaitTask(store->setTags(child.identifier, {}));
    awaitTask(store->setFlagged(parent.identifier, false));
    EXPECT_TRUE(awaitTask(store->extras({ parent.identifier, child.identifier })).isEmpty());
    // A parent set through the store has to exist. One read from a file need not: the next test
    // reads a parent `trip-uid` for which it writes no item.
    EXPECT_THROW(awaitTask(store->setParent(child.identifier, QStringLiteral("missing"))), CalendarStoreError);
}

// RELATED-TO without RELTYPE means a parent by iCalendar's default, so `trip-uid` is taken and the
// SIBLING line is passed over. The item has no STATUS, and PERCENT-COMPLETE:100 alone is enough
// for it to read as completed.
TEST_F(CalendarReminders, ParentWithoutRelTypeAndOutsideVtodoFields)
{
    writeIcs(list.path, QStringLiteral("outside.ics"),
        wrap(QStringLiteral("BEGIN:VTODO\nUID:outside-todo\nSUMMARY:From elsewhere\nRELATED-TO:trip-uid\n"
                            "RELATED-TO;RELTYPE=SIBLING:other\nCATEGORIES:one,two\nX-VANTLE-FLAGGED:TRUE\n"
                            "DUE;TZID=Europe/Berlin:20240605T170000\nPERCENT-COMPLETE:100\nPRIORITY:1\nEND:VTODO\n")));
    const auto r = awaitTask(store->reminder(QStringLiteral("outside-todo")));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->parentId, QStringLiteral("trip-uid"));
    EXPECT_EQ(r->tags, (QStringList { QStringLiteral("one"), QStringLiteral("two") }));
    EXPECT_TRUE(r->isFlagged);
    EXPECT_TRUE(r->isCompleted);
    EXPECT_EQ(r->priority, 1);
    // A due with a zone carries an exact `instant`, unlike the floating ones. Both optionals are
    // checked first because the next statement dereferences them; 17:00 in Berlin in June is 15:00
    // UTC.
    ASSERT_TRUE(r->due && r->due->instant);
    EXPECT_EQ(*r->due->instant, local(2024, 6, 5, 17));
}

// A move takes subtasks along, and an item that names itself as parent would be its own subtask.
// It must not be listed as one, or the move could handle it twice.
TEST_F(CalendarReminders, AnOutsideItemNamingItselfAsParentMovesOnce)
{
    writeIcs(list.path, QStringLiteral("self.ics"),
        wrap(QStringLiteral("BEGIN:VTODO\nUID:self-todo\nSUMMARY:Loop\nRELATED-TO;RELTYPE=PARENT:self-todo\nEND:VTODO\n")));
    EXPECT_TRUE(awaitTask(store->subtaskIdentifiers(QStringLiteral("self-todo"))).isEmpty());
    const CalendarCollection other
        = awaitTask(store->createCollection(QStringLiteral("Elsewhere"), StoreEntity::reminders, std::nullopt, std::nullopt));
    awaitTask(store->moveReminder(QStringLiteral("self-todo"), other.id));
    int copies = 0;
    // A lookup by identifier returns one reminder even if two files hold it, so the copies are
    // counted over a query instead.
    for (const StoreReminder& r : awaitTask(store->reminders(StoreReminderQuery {})))
        copies += r.identifier == QStringLiteral("self-todo") ? 1 : 0;
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(awaitTask(store->reminder(QStringLiteral("self-todo")))->listId, other.id);
}

TEST_F(CalendarReminders, ListChecksOnCreateAndUpdate)
{
    StoreReminderDraft draft;
    draft.title = QStringLiteral("x");
    draft.listId = QStringLiteral("local:missing");
    // A try block rather than EXPECT_THROW, because the error's kind and text are checked. FAIL()
    // returns from the test, so a call that doesn't throw ends it there.
    try {
        awaitTask(store->createReminder(draft));
        FAIL();
    } catch (const CalendarStoreError& error) {
        EXPECT_EQ(error.kind(), CalendarStoreError::Kind::invalid);
        EXPECT_EQ(error.errorDescription(), QStringLiteral("Unknown list local:missing"));
    }
    // Created before the marker is written, while the list still accepts changes.
    const StoreReminder r = create(QStringLiteral("x"));
    // An empty file of this name in the list's folder is enough to make the store refuse changes
    // to it, and the store has to notice a marker that appears while it is in use.
    QFile marker(QDir(list.path).filePath(QStringLiteral(".read-only")));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    // Names a known list again, so that the refusal comes from the marker and not from the unknown
    // list checked above.
    draft.listId = list.id;
    try {
        awaitTask(store->updateReminder(r.identifier, draft));
        FAIL();
    } catch (const CalendarStoreError& error) {
        EXPECT_EQ(error.kind(), CalendarStoreError::Kind::readOnly);
    }
}

namespace {

// One row of the table: a schedule and what a single tick makes of it. `name` becomes part of the
// test's name, so it must be unique and made of letters, digits and underscores.
struct Advance {
    const char* name;
    // The last line needs its newline too, since END:VTODO is appended directly after it.
    const char* schedule; // the VTODO's DUE, RRULE, EXDATE and alarm lines
    // Searched for anywhere in the file's text, so a fragment such as `COUNT=2` will do.
    const char* expected; // a line the file holds once it is ticked
    // True when the rule has no occurrence left. The reminder is then completed and its DUE stays
    // where it was.
    bool completesForGood;
};

class CompletingRepeats : public CalendarReminders, public ::testing::WithParamInterface<Advance>
{
};

} // namespace

// Ticking a repeating reminder moves it on to its next occurrence, open, as
// a task client reading the folder expects; the last occurrence completes it.
// Reopening puts the file back on the occurrence it was on.
TEST_P(CompletingRepeats, MovesOnAndBack)
{
    const Advance& c = GetParam();
    const QString before = QString::fromLatin1(c.schedule);
    writeIcs(list.path, QStringLiteral("r.ics"),
        wrap(QStringLiteral("BEGIN:VTODO\nUID:r\nDTSTAMP:20240101T000000Z\nSUMMARY:Send the report\nCATEGORIES:work\n") + before
            + QStringLiteral("END:VTODO\n")));
    const QString path = QDir(list.path).filePath(QStringLiteral("r.ics"));
    const StoreReminder ticked = awaitTask(store->setCompleted(QStringLiteral("r"), true));
    const QByteArray file = readAll(path);
    EXPECT_EQ(ticked.isCompleted, c.completesForGood) << file.constData();
    EXPECT_TRUE(file.contains(c.expected)) << file.constData();
    EXPECT_EQ(file.contains("STATUS:COMPLETED"), c.completesForGood) << file.constData();
    EXPECT_EQ(ticked.tags, QStringList { QStringLiteral("work") });

    const StoreReminder reopened = awaitTask(store->setCompleted(QStringLiteral("r"), false));
    EXPECT_FALSE(reopened.isCompleted);
    const QByteArray back = readAll(path);
    for (const QString& line : before.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Compares the dated lines in their original spelling. RRULE lines are passed over here;
        // StepsBackOneTickAtATime checks that the count is put back.
        if (line.startsWith(QLatin1String("DUE")) || line.startsWith(QLatin1String("DTSTART"))
            || line.startsWith(QLatin1String("TRIGGER"))) {
            EXPECT_TRUE(back.contains(line.toUtf8())) << line.toStdString() << "\n" << back.constData();
        }
    }
    // There was one tick and it has been undone, so no trace of a step may remain, whether the
    // tick moved the reminder on or completed it.
    EXPECT_FALSE(back.contains("X-VANTLE-ADVANCED-FROM")) << back.constData();
}

// The first two rows share a schedule and check a different line each, the due and the fixed alarm
// time, which both move by a day. From Monday 3 June a rule on MO,TH gives Thursday 6 June, or
// Monday 10 June if the 6th is excluded. The 31st of January goes to the 31st of March, as
// February has none. In New York the night to 10 March 2024 loses an hour, yet the due stays at
// 09:00.
INSTANTIATE_TEST_SUITE_P(Rules, CompletingRepeats,
    ::testing::Values(Advance { "daily_zoned_with_alarms",
                          "DUE;TZID=Europe/Berlin:20240601T090000\nRRULE:FREQ=DAILY\nBEGIN:VALARM\nACTION:DISPLAY\nDESCRIPTION:x\n"
                          "TRIGGER;VALUE=DATE-TIME:20240601T063000Z\nEND:VALARM\n",
                          "DUE;TZID=Europe/Berlin:20240602T090000", false },
        Advance { "absolute_alarm_moves_with_the_due",
            "DUE;TZID=Europe/Berlin:20240601T090000\nRRULE:FREQ=DAILY\nBEGIN:VALARM\nACTION:DISPLAY\nDESCRIPTION:x\n"
            "TRIGGER;VALUE=DATE-TIME:20240601T063000Z\nEND:VALARM\n",
            "20240602T063000Z", false },
        Advance { "weekly_on_days", "DUE:20240603T080000\nRRULE:FREQ=WEEKLY;BYDAY=MO,TH\n", "DUE:20240606T080000", false },
        Advance { "weekly_skips_an_excluded_day", "DUE:20240603T080000\nRRULE:FREQ=WEEKLY;BYDAY=MO,TH\nEXDATE:20240606T080000\n",
            "DUE:20240610T080000", false },
        Advance { "monthly_on_the_31st", "DUE:20240131T100000\nRRULE:FREQ=MONTHLY;BYMONTHDAY=31\n", "DUE:20240331T100000", false },
        Advance { "count_left_is_counted", "DUE:20240601T100000\nDTSTART:20240601T090000\nRRULE:FREQ=DAILY;COUNT=3\n", "COUNT=2", false },
        Advance { "start_moves_with_the_due", "DUE:20240601T100000\nDTSTART:20240601T090000\nRRULE:FREQ=DAILY;COUNT=3\n",
            "DTSTART:20240602T090000", false },
        Advance { "count_reached", "DUE:20240601T100000\nRRULE:FREQ=DAILY;COUNT=1\n", "DUE:20240601T100000", true },
        Advance { "until_reached", "DUE:20240601T100000\nRRULE:FREQ=DAILY;UNTIL=20240601T235959Z\n", "DUE:20240601T100000", true },
        Advance { "zoned_across_a_clock_change", "DUE;TZID=America/New_York:20240309T090000\nRRULE:FREQ=DAILY\n",
            "DUE;TZID=America/New_York:20240310T090000", false },
        Advance { "floating", "DUE:20240601T233000\nRRULE:FREQ=DAILY;INTERVAL=2\n", "DUE:20240603T233000", false },
        Advance { "date_only", "DUE;VALUE=DATE:20240601\nRRULE:FREQ=WEEKLY\n", "DUE;VALUE=DATE:20240608", false }),
    [](const ::testing::TestParamInfo<Advance>& info) { return std::string(info.param.name); });

// Each tick is a step of its own: undoing the latest only takes that one back.
TEST_F(CalendarReminders, StepsBackOneTickAtATime)
{
    // The count moves with the date: 1 June with 5 left, 2 June with 4, 3 June with 3. Reopening
    // once after two ticks must therefore land on 2 June with COUNT=4, not back on 1 June.
    writeIcs(list.path, QStringLiteral("r.ics"),
        wrap(QStringLiteral("BEGIN:VTODO\nUID:r\nDTSTAMP:20240101T000000Z\nSUMMARY:Water\nDUE:20240601T090000\nRRULE:FREQ=DAILY;COUNT=5\n"
                            "END:VTODO\n")));
    awaitTask(store->setCompleted(QStringLiteral("r"), true));
    const StoreReminder second = awaitTask(store->setCompleted(QStringLiteral("r"), true));
    EXPECT_EQ(second.due->date, QDate(2024, 6, 3));
    const StoreReminder back = awaitTask(store->setCompleted(QStringLiteral("r"), false));
    EXPECT_EQ(back.due->date, QDate(2024, 6, 2));
    EXPECT_TRUE(readAll(QDir(list.path).filePath(QStringLiteral("r.ics"))).contains("COUNT=4"));
    // A due set by hand is where it is now: there is no step back from it.
    StoreReminderDraft draft;
    draft.title = back.title;
    draft.due = StoreDateComponents { QDate(2024, 6, 20), QTime(9, 0), std::nullopt };
    // Carried over so that the reminder still repeats and the due is the part that changes.
    draft.recurrence = back.recurrence;
    awaitTask(store->updateReminder(QStringLiteral("r"), draft));
    EXPECT_EQ(awaitTask(store->setCompleted(QStringLiteral("r"), false)).due->date, QDate(2024, 6, 20));
}
