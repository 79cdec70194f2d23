#include "CalendarFixture.h"

#include "Platform/Calendars/CalendarStoreError.h"

#include <QDir>

using namespace vantle;
using namespace vantle::test;

namespace {

class CalendarReminders : public CalendarFixture
{
protected:
    void SetUp() override
    {
        grant();
        list = collectionTitled(QStringLiteral("Reminders"), StoreEntity::reminders);
    }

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
    EXPECT_EQ(awaitTask(store->reminder(r.identifier)), r);
    const QByteArray file = readAll(QDir(list.path).filePath(r.identifier + QStringLiteral(".ics")));
    EXPECT_TRUE(file.contains("DUE:20240603T093000")) << file.constData(); // floating, as the caller's components are
    EXPECT_TRUE(file.contains("TRIGGER;RELATED=END:-PT1H")) << file.constData();

    // Completing a repeating reminder only marks it completed.
    const StoreReminder done = awaitTask(store->setCompleted(r.identifier, true));
    EXPECT_TRUE(done.isCompleted);
    EXPECT_EQ(done.completionDate, clock->now());
    EXPECT_EQ(done.due, draft.due);
    const StoreReminder undone = awaitTask(store->setCompleted(r.identifier, false));
    EXPECT_FALSE(undone.isCompleted);
    EXPECT_FALSE(undone.completionDate);

    // An event's identifier is not a reminder.
    EXPECT_FALSE(awaitTask(store->reminder(QStringLiteral("no-such"))));
    awaitTask(store->deleteReminder(r.identifier));
    EXPECT_FALSE(awaitTask(store->reminder(r.identifier)));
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
    EXPECT_EQ(titles({ Kind::incomplete, std::nullopt, std::nullopt, std::nullopt }),
        (QStringList { QStringLiteral("due June 10 at 8"), QStringLiteral("due June 3"), QStringLiteral("no due") }));
    EXPECT_EQ(
        titles({ Kind::incomplete, local(2024, 6, 1), local(2024, 6, 10), std::nullopt }), (QStringList { QStringLiteral("due June 3") }));
    EXPECT_EQ(titles({ Kind::incomplete, std::nullopt, local(2024, 6, 10, 8, 0, 1), std::nullopt }),
        (QStringList { QStringLiteral("due June 10 at 8"), QStringLiteral("due June 3") }));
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

    const QStringList tags { QStringLiteral("travel"), QStringLiteral("semi;colon"), QStringLiteral("back\\slash"), QStringLiteral("Zed") };
    awaitTask(store->setTags(child.identifier, tags));
    awaitTask(store->setParent(child.identifier, parent.identifier));
    awaitTask(store->setFlagged(parent.identifier, true));

    const auto extras = awaitTask(store->extras({ parent.identifier, child.identifier, plain.identifier }));
    EXPECT_EQ(extras.size(), 2); // nothing for a reminder with no extras
    EXPECT_EQ(extras.value(child.identifier), (StoreReminderExtras { false, tags, parent.identifier }));
    EXPECT_EQ(extras.value(parent.identifier), (StoreReminderExtras { true, {}, std::nullopt }));
    EXPECT_EQ(awaitTask(store->subtaskIdentifiers(parent.identifier)), QStringList { child.identifier });
    const QByteArray file = readAll(QDir(list.path).filePath(child.identifier + QStringLiteral(".ics")));
    EXPECT_TRUE(file.contains("RELATED-TO;RELTYPE=PARENT:" + parent.identifier.toUtf8())) << file.constData();
    EXPECT_TRUE(file.contains("CATEGORIES:travel")) << file.constData();

    // An ordinary update keeps the extras.
    StoreReminderDraft draft;
    draft.title = QStringLiteral("Pack bags");
    const StoreReminder updated = awaitTask(store->updateReminder(child.identifier, draft));
    EXPECT_EQ(updated.tags, tags);
    EXPECT_EQ(updated.parentId, parent.identifier);

    const CalendarCollection other
        = awaitTask(store->createCollection(QStringLiteral("Holiday"), StoreEntity::reminders, std::nullopt, std::nullopt));
    awaitTask(store->moveReminder(parent.identifier, other.id));
    EXPECT_EQ(awaitTask(store->reminder(parent.identifier))->listId, other.id);
    EXPECT_EQ(awaitTask(store->reminder(child.identifier))->listId, other.id);
    EXPECT_EQ(awaitTask(store->reminder(plain.identifier))->listId, list.id);

    awaitTask(store->setParent(child.identifier, std::nullopt));
    awaitTask(store->setTags(child.identifier, {}));
    awaitTask(store->setFlagged(parent.identifier, false));
    EXPECT_TRUE(awaitTask(store->extras({ parent.identifier, child.identifier })).isEmpty());
    EXPECT_THROW(awaitTask(store->setParent(child.identifier, QStringLiteral("missing"))), CalendarStoreError);
}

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
    ASSERT_TRUE(r->due && r->due->instant);
    EXPECT_EQ(*r->due->instant, local(2024, 6, 5, 17));
}

TEST_F(CalendarReminders, AnOutsideItemNamingItselfAsParentMovesOnce)
{
    writeIcs(list.path, QStringLiteral("self.ics"),
        wrap(QStringLiteral("BEGIN:VTODO\nUID:self-todo\nSUMMARY:Loop\nRELATED-TO;RELTYPE=PARENT:self-todo\nEND:VTODO\n")));
    EXPECT_TRUE(awaitTask(store->subtaskIdentifiers(QStringLiteral("self-todo"))).isEmpty());
    const CalendarCollection other
        = awaitTask(store->createCollection(QStringLiteral("Elsewhere"), StoreEntity::reminders, std::nullopt, std::nullopt));
    awaitTask(store->moveReminder(QStringLiteral("self-todo"), other.id));
    int copies = 0;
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
    try {
        awaitTask(store->createReminder(draft));
        FAIL();
    } catch (const CalendarStoreError& error) {
        EXPECT_EQ(error.kind(), CalendarStoreError::Kind::invalid);
        EXPECT_EQ(error.errorDescription(), QStringLiteral("Unknown list local:missing"));
    }
    const StoreReminder r = create(QStringLiteral("x"));
    QFile marker(QDir(list.path).filePath(QStringLiteral(".read-only")));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    draft.listId = list.id;
    try {
        awaitTask(store->updateReminder(r.identifier, draft));
        FAIL();
    } catch (const CalendarStoreError& error) {
        EXPECT_EQ(error.kind(), CalendarStoreError::Kind::readOnly);
    }
}
