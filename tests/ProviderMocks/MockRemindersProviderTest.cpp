/*
 * Exercises an in-memory reminders store: queries, lookups, and the create, update, complete and
 * delete paths. The tests build providers from lists and reminders, then check returned values,
 * stored state, recorded calls and the number of pending change signals. Refused writes give an
 * error text and send no signal, and the tables of failures use those texts to show which check
 * runs first. Time comes from a fixed clock and a UTC calendar, so a date-only due date means the
 * same instant on any machine.
 */
#include "ProviderMocks/MockRemindersProvider.h"

#include "MockTestSupport.h"

using namespace vantle;
using namespace vantle::test;

namespace {

// These lists share the source src, which the list creation test relies on to find a source by its
// id. Pass false as writable for a list that refuses new reminders and changes to itself.
CalendarSummary list(const char* id, const char* title, bool writable = true)
{
    return { QString::fromLatin1(id), QString::fromLatin1(title), QStringLiteral("#112233"),
        { QStringLiteral("src"), QStringLiteral("Source") }, CalendarEntity::reminder, writable };
}

// Leaves the external identifier empty, as the provider does for reminders it creates.
ReminderID rid(const char* id)
{
    return ReminderID { QString::fromLatin1(id), std::nullopt };
}

// The title repeats the id, so the expected result of a query can be written as ids. Results come
// back in ascending order of these strings, and the expected lists have to follow that order.
Reminder reminder(
    const char* id, const char* listID, std::optional<ReminderDue> due = std::nullopt, std::optional<ReminderID> parent = std::nullopt)
{
    Reminder value;
    value.id = rid(id);
    value.title = QString::fromLatin1(id);
    value.listID = QString::fromLatin1(listID);
    value.due = std::move(due);
    value.parentID = std::move(parent);
    return value;
}

// Completion and its date are set separately, because a reminder may be completed with no date,
// and the query test needs such an undated one.
Reminder completed(const char* id, const char* listID, std::optional<QDateTime> at)
{
    Reminder value = reminder(id, listID);
    value.isCompleted = true;
    value.completionDate = std::move(at);
    return value;
}

// Without a list, creation falls back to the provider's default list and an update to the list the
// reminder is already in.
ReminderDraft reminderDraft(
    const char* title, std::optional<QString> listID = std::nullopt, std::optional<ReminderID> parent = std::nullopt)
{
    ReminderDraft value;
    value.title = QString::fromUtf8(title);
    value.listID = std::move(listID);
    value.parentID = std::move(parent);
    return value;
}

QStringList titles(const QList<Reminder>& reminders)
{
    QStringList result;
    for (const Reminder& r : reminders)
        result.append(r.title);
    return result;
}

class MockRemindersProviderTest : public ::testing::Test
{
protected:
    std::shared_ptr<FixedClock> clock = mockClock();

    // With no default given, the provider picks the first list, or none if there are no lists. A
    // given default is not checked here, so a test can name a list that does not exist.
    std::unique_ptr<MockRemindersProvider> make(
        QList<CalendarSummary> lists, QList<Reminder> reminders, std::optional<QString> defaultList = std::nullopt)
    {
        return std::make_unique<MockRemindersProvider>(
            ProviderAuthorization::fullAccess, lists, reminders, std::move(defaultList), clock, utcCalendar());
    }

    // Each call adds a reminders(matching:) entry to the recorded calls.
    QStringList query(MockRemindersProvider& provider, ReminderQuery q) { return titles(await(provider.reminders(std::move(q)))); }
};

} // namespace

TEST_F(MockRemindersProviderTest, SampleAndItsDateOnlyDue)
{
    auto provider = MockRemindersProvider::sample(clock, utcCalendar());
    EXPECT_EQ(await(provider->authorizationStatus()), ProviderAuthorization::fullAccess);
    EXPECT_EQ(await(provider->defaultListID()), QStringLiteral("mock-tasks"));
    const QList<CalendarSummary> lists = await(provider->lists());
    ASSERT_EQ(lists.size(), 1);
    EXPECT_EQ(lists.first().title, QStringLiteral("Tasks"));
    const QList<Reminder> all = await(provider->reminders(ReminderQuery::all(std::nullopt)));
    EXPECT_EQ(titles(all), (QStringList { "Buy groceries", "Send weekly report" }));
    // 14400 seconds are four hours, which still fall on the same day, as the queries for today
    // below need.
    EXPECT_EQ(all.first().due, ReminderDue::dateTime(mockNow().addSecs(14400)));
    EXPECT_EQ(all.first().priority, ReminderPriority::medium);
    EXPECT_EQ(all.last().due, ReminderDue::date(LocalDate { 2025, 3, 4 }));

    const QDateTime startOfToday(QDate(2025, 3, 4), QTime(0, 0), Qt::UTC);
    EXPECT_EQ(query(*provider, ReminderQuery::incomplete(startOfToday, startOfToday.addSecs(86399), std::nullopt)),
        (QStringList { "Buy groceries", "Send weekly report" }));
    // A date-only due counts as the start of its day, 00:00 UTC. Moving the lower bound from
    // 00:00:00 to 00:00:01 therefore drops the weekly report, while the timed reminder stays.
    EXPECT_EQ(query(*provider, ReminderQuery::incomplete(startOfToday.addSecs(1), startOfToday.addSecs(86399), std::nullopt)),
        QStringList { "Buy groceries" });
    // authorizationStatus() leaves no entry; the three query entries come from one direct call and
    // two through query().
    EXPECT_EQ(provider->recordedCalls(),
        (QStringList { "defaultListID()", "lists()", "reminders(matching:)", "reminders(matching:)", "reminders(matching:)" }));
}

TEST_F(MockRemindersProviderTest, QueriesApplyEveryBoundPresent)
{
    const QDateTime t0 = mockNow();
    // Some reminders sit exactly on bounds used below, early on the lower one and atEnd on the
    // upper one, so an exclusive comparison would show up. One open and one completed reminder
    // have no date.
    auto provider = make({ list("A", "A"), list("B", "B") },
        {
            reminder("noDue", "A"),
            reminder("early", "A", ReminderDue::dateTime(t0.addSecs(-3600))),
            reminder("atEnd", "A", ReminderDue::dateTime(t0.addSecs(3600))),
            reminder("late", "B", ReminderDue::dateTime(t0.addDays(3))),
            completed("doneUndated", "A", std::nullopt),
            completed("doneEarly", "A", t0.addDays(-2)),
            completed("doneNow", "B", t0),
        });
    const QDateTime end = t0.addSecs(3600);
    struct Case {
        const char* name;
        ReminderQuery query;
        QStringList expected;
    };
    // An open reminder without a due date matches when neither bound is set and drops out as soon
    // as one is. A completed one without a completion date is kept whatever the bounds. For
    // example, with a lower bound of t0 plus one second, doneNow falls out and doneUndated
    // remains.
    const Case cases[] = {
        { "incomplete, no bounds", ReminderQuery::incomplete(std::nullopt, std::nullopt, std::nullopt),
            { "atEnd", "early", "late", "noDue" } },
        { "incomplete, both bounds inclusive", ReminderQuery::incomplete(t0.addSecs(-3600), end, std::nullopt), { "atEnd", "early" } },
        { "incomplete, only an upper bound", ReminderQuery::incomplete(std::nullopt, end, std::nullopt), { "atEnd", "early" } },
        { "incomplete, only a lower bound", ReminderQuery::incomplete(t0, std::nullopt, std::nullopt), { "atEnd", "late" } },
        { "incomplete, one list", ReminderQuery::incomplete(std::nullopt, std::nullopt, QSet<QString> { "B" }), { "late" } },
        { "completed, no bounds", ReminderQuery::completed(std::nullopt, std::nullopt, std::nullopt),
            { "doneEarly", "doneNow", "doneUndated" } },
        { "completed, both bounds keep the undated", ReminderQuery::completed(t0.addDays(-1), t0, std::nullopt),
            { "doneNow", "doneUndated" } },
        { "completed, only a lower bound", ReminderQuery::completed(t0.addSecs(1), std::nullopt, std::nullopt), { "doneUndated" } },
        { "completed, only an upper bound", ReminderQuery::completed(std::nullopt, t0.addDays(-1), std::nullopt),
            { "doneEarly", "doneUndated" } },
        { "all, two lists", ReminderQuery::all(QSet<QString> { "A", "B" }),
            { "atEnd", "doneEarly", "doneNow", "doneUndated", "early", "late", "noDue" } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(query(*provider, c.query), c.expected) << c.name;
    // An absent list set means no filter by list, but an empty set matches no list and so gives
    // nothing.
    for (const ReminderQuery& empty : { ReminderQuery::incomplete(std::nullopt, std::nullopt, QSet<QString> {}),
             ReminderQuery::completed(std::nullopt, std::nullopt, QSet<QString> {}), ReminderQuery::all(QSet<QString> {}) })
        EXPECT_TRUE(query(*provider, empty).isEmpty());
}

TEST_F(MockRemindersProviderTest, ConstructionOrderAndLookups)
{
    // Two reminders share an id: the later one replaces the earlier, so four given reminders leave
    // three.
    Reminder first = reminder("same", "L");
    first.title = QStringLiteral("first");
    Reminder second = reminder("same", "L");
    second.title = QStringLiteral("second");
    auto provider = make({ list("L", "Zebra"), list("M", "apple") }, { first, second, reminder("Zebra", "L"), reminder("apple", "L") });
    // No default was passed, so the first list given, L, takes that place.
    EXPECT_EQ(await(provider->defaultListID()), QStringLiteral("L"));
    EXPECT_EQ(await(provider->reminder(rid("same")))->title, QStringLiteral("second"));
    // Capital Z comes before lowercase a, since the order goes by character code and not by the
    // alphabet.
    EXPECT_EQ(query(*provider, ReminderQuery::all(std::nullopt)), (QStringList { "Zebra", "apple", "second" }));
    // A missing id gives an empty optional here, not an error as it does for the writes.
    EXPECT_EQ(await(provider->reminder(rid("missing"))), std::nullopt);
    EXPECT_EQ(provider->recordedCalls().last(), QStringLiteral("reminder(_:)"));

    auto empty = make({}, {});
    EXPECT_EQ(await(empty->defaultListID()), std::nullopt);

    MockRemindersProvider denied(ProviderAuthorization::denied, {}, {}, std::nullopt, clock, utcCalendar());
    ChangeStream stream = denied.changes();
    // Access is granted even from denied, and without a signal. The contacts mock differs: there
    // denied stays denied, and a grant from notDetermined signals once.
    EXPECT_TRUE(await(denied.requestAccess()));
    EXPECT_EQ(await(denied.authorizationStatus()), ProviderAuthorization::fullAccess);
    EXPECT_EQ(stream.pendingCount(), 0);
    EXPECT_EQ(denied.recordedCalls(), QStringList { "requestAccess()" });
}

TEST_F(MockRemindersProviderTest, CreateChecksTitleThenParentThenList)
{
    // S is a subtask of P, and the default list gone does not exist, which sets up the parent and
    // list failures below.
    auto provider = make({ list("L", "Inbox"), list("M", "Other"), list("R", "Shared", false) },
        { reminder("P", "M"), reminder("S", "M", std::nullopt, rid("P")) }, QStringLiteral("gone"));
    ChangeStream stream = provider->changes();
    struct Case {
        const char* name;
        ReminderDraft draft;
        const char* expected;
    };
    // The first draft breaks more than one rule, and its message shows that the title is checked
    // before the parent. An unknown list and a missing default list share one message, whereas an
    // update names the unknown list.
    const Case failures[] = {
        { "blank title before a bad parent", reminderDraft("   ", std::nullopt, rid("nope")), "Title must not be empty" },
        { "parent missing", reminderDraft("x", QStringLiteral("L"), rid("nope")), "The parent reminder no longer exists" },
        { "parent is a subtask", reminderDraft("x", QStringLiteral("L"), rid("S")), "Subtasks can't have subtasks" },
        { "default list deleted", reminderDraft("x"), "No list available" },
        { "unknown list", reminderDraft("x", QStringLiteral("L7")), "No list available" },
        { "read-only list", reminderDraft("x", QStringLiteral("R")), "That calendar or list is read-only." },
    };
    for (const Case& c : failures)
        EXPECT_EQ(descriptionOf(errorOf(provider->createReminder(c.draft))), QString::fromLatin1(c.expected)) << c.name;
    EXPECT_EQ(stream.pendingCount(), 0);
    // Refused calls are recorded too, one for each of the six cases.
    EXPECT_EQ(provider->recordedCalls().size(), 6);

    // Spaces around a title are kept, though a title of spaces alone is refused.
    ReminderDraft tagged = reminderDraft(" Call mum ", QStringLiteral("L"));
    // Tags are tidied: the space and the # are dropped, work counts as a repeat of Work whatever
    // its case, the first spelling wins and the empty tag disappears.
    tagged.tags = { QStringLiteral(" #Work"), QStringLiteral("work"), QString() };
    tagged.isFlagged = true;
    const Reminder created = await(provider->createReminder(tagged));
    EXPECT_EQ(stream.pendingCount(), 1);
    EXPECT_EQ(created.title, QStringLiteral(" Call mum "));
    EXPECT_EQ(created.tags, QStringList { "Work" });
    EXPECT_TRUE(created.isFlagged);
    EXPECT_FALSE(created.isCompleted);
    EXPECT_EQ(created.completionDate, std::nullopt);
    EXPECT_EQ(created.creationDate, mockNow());
    EXPECT_EQ(created.lastModifiedDate, mockNow());
    // Thirty-six characters is the length of a hyphenated UUID without braces.
    EXPECT_EQ(created.id.calendarItemIdentifier.size(), 36);
    EXPECT_EQ(created.id.externalIdentifier, std::nullopt);

    // A subtask goes to its parent's list, whatever the draft says.
    const Reminder child = await(provider->createReminder(reminderDraft("child", QStringLiteral("L"), rid("P"))));
    EXPECT_EQ(child.listID, QStringLiteral("M"));
    EXPECT_EQ(child.parentID, rid("P"));
    EXPECT_EQ(stream.pendingCount(), 2);
}

TEST_F(MockRemindersProviderTest, UpdateChecksAndMovesSubtasksWithTheirParent)
{
    auto provider = make({ list("L", "Inbox"), list("M", "Other"), list("R", "Shared", false) },
        {
            reminder("P", "L"),
            reminder("S1", "L", std::nullopt, rid("P")),
            reminder("S2", "L", std::nullopt, rid("P")),
            reminder("Q", "L"),
            reminder("Locked", "R"),
        });
    ChangeStream stream = provider->changes();
    struct Case {
        const char* name;
        ReminderID id;
        ReminderDraft draft;
        const char* expected;
    };
    // The first draft has a bad list and a bad parent as well, so its message shows that the
    // reminder is looked up first. P cannot go under Q because that would put its own subtasks two
    // levels deep. The last draft names no list, so the current read-only one is the target and is
    // refused.
    const Case failures[] = {
        { "missing reminder first", rid("nope"), reminderDraft("x", QStringLiteral("L7"), rid("nope")), "The item no longer exists." },
        { "own parent", rid("Q"), reminderDraft("x", std::nullopt, rid("Q")), "A reminder can't be its own subtask" },
        { "parent with subtasks", rid("P"), reminderDraft("x", std::nullopt, rid("Q")), "A reminder with subtasks can't become a subtask" },
        { "unknown list", rid("Q"), reminderDraft("x", QStringLiteral("L7")), "Unknown list L7" },
        { "into a read-only list", rid("Q"), reminderDraft("x", QStringLiteral("R")), "That calendar or list is read-only." },
        { "staying in a read-only list", rid("Locked"), reminderDraft("x"), "That calendar or list is read-only." },
    };
    for (const Case& c : failures)
        EXPECT_EQ(descriptionOf(errorOf(provider->updateReminder(c.id, c.draft))), QString::fromLatin1(c.expected)) << c.name;
    EXPECT_EQ(stream.pendingCount(), 0);

    // 60'000 milliseconds give the update a time of its own, one minute after mockNow().
    clock->advance(60'000);
    // An empty title passes here, while creation refuses a blank one. The draft moves P from L to
    // M, and its two subtasks go along within the same single signal.
    const Reminder moved = await(provider->updateReminder(rid("P"), reminderDraft("", QStringLiteral("M"))));
    EXPECT_EQ(stream.pendingCount(), 1);
    EXPECT_EQ(provider->recordedCalls().last(), QStringLiteral("updateReminder(_:with:)"));
    EXPECT_EQ(moved.title, QString());
    EXPECT_EQ(moved.listID, QStringLiteral("M"));
    EXPECT_EQ(moved.lastModifiedDate, mockNow().addSecs(60));
    for (const char* child : { "S1", "S2" }) {
        // The subtasks take on the new list, but their modification date stays unset: only the
        // reminder that was updated is stamped.
        const auto stored = await(provider->reminder(rid(child)));
        EXPECT_EQ(stored->listID, QStringLiteral("M")) << child;
        EXPECT_EQ(stored->lastModifiedDate, std::nullopt) << child;
    }
    // A locked-list reminder may leave by an update that moves it somewhere writable.
    EXPECT_EQ(await(provider->updateReminder(rid("Locked"), reminderDraft("x", QStringLiteral("L")))).listID, QStringLiteral("L"));
    // Without a list in the draft the reminder stays where it is.
    EXPECT_EQ(await(provider->updateReminder(rid("Q"), reminderDraft("renamed"))).listID, QStringLiteral("L"));
}

TEST_F(MockRemindersProviderTest, CompletionDeletionAndListWrites)
{
    // P has one subtask in its own list and one in M, so deleting list L shows that membership of
    // the list decides what goes, not the parent.
    auto provider = make({ list("L", "Inbox"), list("M", "Other"), list("R", "Shared", false) },
        {
            reminder("P", "L"),
            reminder("S", "L", std::nullopt, rid("P")),
            reminder("Elsewhere", "M", std::nullopt, rid("P")),
            completed("Done", "L", mockNow()),
            reminder("InReadOnly", "R"),
        },
        QStringLiteral("L"));
    ChangeStream stream = provider->changes();

    // Completing, reopening and deleting all work on a reminder in a read-only list. What the flag
    // blocks is creating or updating a reminder there, and renaming or deleting the list itself.
    const Reminder done = await(provider->setCompleted(rid("InReadOnly"), true));
    EXPECT_TRUE(done.isCompleted);
    EXPECT_EQ(done.completionDate, mockNow());
    const Reminder undone = await(provider->setCompleted(rid("InReadOnly"), false));
    EXPECT_EQ(undone.completionDate, std::nullopt);
    // Neither completing nor reopening touches the modification date.
    EXPECT_EQ(undone.lastModifiedDate, std::nullopt);
    EXPECT_EQ(descriptionOf(errorOf(provider->setCompleted(rid("nope"), true))), QStringLiteral("The item no longer exists."));
    // One signal each for completing and reopening; the call on a missing id adds none.
    EXPECT_EQ(stream.pendingCount(), 2);

    await(provider->deleteReminder(rid("InReadOnly")));
    EXPECT_EQ(descriptionOf(errorOf(provider->deleteReminder(rid("InReadOnly")))), QStringLiteral("The item no longer exists."));
    EXPECT_EQ(stream.pendingCount(), 3);

    EXPECT_EQ(descriptionOf(errorOf(provider->renameList(QStringLiteral("nope"), QStringLiteral("x")))),
        QStringLiteral("The item no longer exists."));
    EXPECT_EQ(descriptionOf(errorOf(provider->renameList(QStringLiteral("R"), QStringLiteral("x")))),
        QStringLiteral("That calendar or list is read-only."));
    EXPECT_EQ(descriptionOf(errorOf(provider->deleteList(QStringLiteral("R")))), QStringLiteral("That calendar or list is read-only."));
    // A list may be renamed to an empty title.
    EXPECT_EQ(await(provider->renameList(QStringLiteral("M"), QString())).title, QString());
    EXPECT_EQ(stream.pendingCount(), 4);

    // Deleting a list takes all its reminders, completed and subtasks alike,
    // in one signal; a subtask elsewhere stays with a parent that is gone.
    await(provider->deleteList(QStringLiteral("L")));
    EXPECT_EQ(stream.pendingCount(), 5);
    EXPECT_EQ(query(*provider, ReminderQuery::all(std::nullopt)), QStringList { "Elsewhere" });
    // The default id is not cleared along with its list. Creating a reminder without a list then
    // finds no target, as the deleted default in the creation test shows.
    EXPECT_EQ(await(provider->defaultListID()), QStringLiteral("L"));

    // With no colour and a source id that matches nothing, the provider fills in a fixed colour
    // and its own iCloud source instead of refusing.
    const CalendarSummary plain = await(provider->createList(QStringLiteral("New"), std::nullopt, QStringLiteral("unknown-source")));
    EXPECT_EQ(plain.colorHex, QStringLiteral("#8E8E93"));
    EXPECT_EQ(plain.source, (CalendarSourceSummary { "mock-icloud", "iCloud" }));
    EXPECT_EQ(plain.entity, CalendarEntity::reminder);
    EXPECT_TRUE(plain.allowsContentModifications);
    EXPECT_EQ(plain.id.size(), 36);
    // The id src matches the source carried by the remaining lists M and R, which is where the
    // title Source comes from.
    const CalendarSummary sourced = await(provider->createList(QStringLiteral("New"), QStringLiteral("#FF0000"), QStringLiteral("src")));
    EXPECT_EQ(sourced.source, (CalendarSourceSummary { "src", "Source" }));
    EXPECT_EQ(sourced.colorHex, QStringLiteral("#FF0000"));
    EXPECT_EQ(stream.pendingCount(), 7);
}

TEST_F(MockRemindersProviderTest, DeletingAParentLeavesItsSubtasks)
{
    auto provider = make({ list("L", "Inbox") }, { reminder("P", "L"), reminder("S", "L", std::nullopt, rid("P")) });
    await(provider->deleteReminder(rid("P")));
    // Deleting a reminder takes that one alone, even if it has subtasks, whereas deleting a list
    // clears everything in it.
    EXPECT_EQ(query(*provider, ReminderQuery::all(std::nullopt)), QStringList { "S" });
}

// Completing a repeating reminder that has an occurrence left does not mark it completed: the due
// date moves on and a count goes down by one. Reopening undoes that step, even though the reminder
// is already open at the time.
TEST_F(MockRemindersProviderTest, CompletingARepeatingReminderMovesItToTheNextOccurrenceAndReopeningStepsBack)
{
    using Frequency = RecurrenceRule::Frequency;
    using End = RecurrenceRule::End;
    const QDateTime nineOnJan31(QDate(2025, 1, 31), QTime(9, 0), Qt::UTC);
    struct Case {
        const char* name;
        ReminderDue due;
        RecurrenceRule rule;
        std::optional<ReminderDue> next; // absent: it completes for good
        // The rule's end after completion: a count drops by one, an until date stays. It is empty
        // whenever next is, so it may be read only after next has been checked.
        std::optional<End> endAfter;
    };
    // 31 January plus two days is 2 February, and plus one month is 28 February, the last day of
    // that month in 2025. A count of 3 becomes 2, while a count of 1 has nothing left. An until of
    // 10:00 on 31 January rules out the next occurrence at 09:00 on 1 February.
    const QList<Case> cases {
        { "daily by two", ReminderDue::date({ 2025, 1, 31 }), RecurrenceRule(Frequency::daily, 2, {}, End::never(), false),
            ReminderDue::date({ 2025, 2, 2 }), End::never() },
        { "weekly, timed", ReminderDue::dateTime(nineOnJan31), RecurrenceRule(Frequency::weekly, 1, {}, End::count(3), false),
            ReminderDue::dateTime(nineOnJan31.addDays(7)), End::count(2) },
        { "monthly clamps to the month's end", ReminderDue::date({ 2025, 1, 31 }),
            RecurrenceRule(Frequency::monthly, 1, {}, End::until(QDateTime(QDate(2025, 3, 1), QTime(0, 0), Qt::UTC)), false),
            ReminderDue::date({ 2025, 2, 28 }), End::until(QDateTime(QDate(2025, 3, 1), QTime(0, 0), Qt::UTC)) },
        { "last of a count", ReminderDue::date({ 2025, 1, 31 }), RecurrenceRule(Frequency::daily, 1, {}, End::count(1), false),
            std::nullopt, std::nullopt },
        { "next is past the until", ReminderDue::dateTime(nineOnJan31),
            RecurrenceRule(Frequency::daily, 1, {}, End::until(nineOnJan31.addSecs(3600)), false), std::nullopt, std::nullopt },
    };
    for (const Case& c : cases) {
        // Adds the name of the case to any failure reported in this pass of the loop.
        SCOPED_TRACE(c.name);
        Reminder repeating = reminder("R", "L", c.due);
        repeating.recurrence = c.rule;
        // A new provider for each rule, so no step from an earlier case is left over to go back
        // to.
        auto provider = make({ list("L", "Inbox") }, { repeating });
        const Reminder done = await(provider->setCompleted(rid("R"), true));
        if (!c.next) {
            EXPECT_TRUE(done.isCompleted);
            // Completing for good leaves the due date and the rule as they were.
            EXPECT_EQ(done.due, c.due);
            EXPECT_EQ(done.recurrence, c.rule);
            EXPECT_FALSE(await(provider->setCompleted(rid("R"), false)).isCompleted);
            continue;
        }
        EXPECT_FALSE(done.isCompleted);
        EXPECT_EQ(done.completionDate, std::nullopt);
        EXPECT_EQ(done.due, c.next);
        EXPECT_EQ(done.recurrence->end, *c.endAfter);
        // The earlier due date and rule have to be restored, not calculated backwards: one month
        // before 28 February would be 28 January, but the monthly case expects 31 January. The
        // count likewise returns from 2 to 3.
        const Reminder back = await(provider->setCompleted(rid("R"), false));
        EXPECT_FALSE(back.isCompleted);
        EXPECT_EQ(back.due, c.due);
        EXPECT_EQ(back.recurrence, c.rule);
    }
}
