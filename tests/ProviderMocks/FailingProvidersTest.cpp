/*
 * Checks the decorators that stand in front of a provider and make chosen calls fail. The test
 * scripts an error on a shared CallFailures under a call's signature string, then calls through
 * the decorator: a scripted call answers with that error, and others go on to the wrapped mock.
 * Comparing the mock's own record and change stream with the decorator's answers shows which calls
 * got through.
 */
#include "ProviderMocks/FailingCalendarProvider.h"
#include "ProviderMocks/FailingContactsProvider.h"
#include "ProviderMocks/FailingNotesProvider.h"
#include "ProviderMocks/FailingRemindersProvider.h"
#include "ProviderMocks/MockCalendarProvider.h"
#include "ProviderMocks/MockContactsProvider.h"
#include "ProviderMocks/MockNotesProvider.h"
#include "ProviderMocks/MockRemindersProvider.h"

#include "MockTestSupport.h"

using namespace vantle;
using namespace vantle::test;

TEST(FailingProviders, NamedCallsFailAndOthersPassThrough)
{
    auto failures = std::make_shared<CallFailures>();
    std::shared_ptr<MockCalendarProvider> mock = MockCalendarProvider::sample(mockClock());
    // The test keeps its own pointer to `failures`, so errors scripted or cleared after
    // construction still take effect on the next call.
    FailingCalendarProvider provider(mock, failures);
    ChangeStream stream = provider.changes();

    failures->failAlways(QStringLiteral("createCalendar(named:)"), ProviderError::timedOut());
    EXPECT_EQ(errorOf(provider.createCalendar(QStringLiteral("x")))->kind(), ProviderError::Kind::timedOut);
    EXPECT_EQ(errorOf(provider.createCalendar(QStringLiteral("x")))->kind(), ProviderError::Kind::timedOut);
    // Still the sample's single calendar: the two refused creates added nothing.
    EXPECT_EQ(await(provider.calendars()).size(), 1);
    EXPECT_EQ(mock->recordedCalls(), QStringList { "calendars()" }); // a failed call never reached the mock
    failures->clear(QStringLiteral("createCalendar(named:)"));
    EXPECT_EQ(await(provider.createCalendar(QStringLiteral("x"))).title, QStringLiteral("x"));
    EXPECT_EQ(stream.pendingCount(), 1); // the stream is the mock's own

    // The last argument is how many calls fail. The loop uses up both, so the third call with the
    // same arguments reaches the mock and finds the sample's two events.
    failures->failNext(QStringLiteral("events(in:calendarIDs:)"), ProviderError::underlying(QStringLiteral("Disk on fire")), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(descriptionOf(errorOf(provider.events(mockNow(), mockNow().addDays(2), std::nullopt))), QStringLiteral("Disk on fire"));
    EXPECT_EQ(await(provider.events(mockNow(), mockNow().addDays(2), std::nullopt)).size(), 2);
}

TEST(FailingProviders, EveryProviderKindCanBeDecorated)
{
    // One set of failures serves three decorators. Entries are matched by signature string, so
    // each name here hits just the provider that has that call.
    auto failures = std::make_shared<CallFailures>();
    failures->failAlways(QStringLiteral("updateReminder(_:with:)"), ProviderError::conflict());
    failures->failAlways(QStringLiteral("content(for:)"), ProviderError::notEditable());
    failures->failAlways(QStringLiteral("contacts()"), ProviderError::underlying(QStringLiteral("store gone")));

    std::shared_ptr<MockRemindersProvider> reminders = MockRemindersProvider::sample(mockClock(), utcCalendar());
    FailingRemindersProvider failingReminders(reminders, failures);
    ReminderDraft draft;
    draft.title = QStringLiteral("x");
    EXPECT_EQ(errorOf(failingReminders.updateReminder(ReminderID { QStringLiteral("sample-report"), std::nullopt }, draft))->kind(),
        ProviderError::Kind::conflict);
    // reminders() was not scripted, so it passes through the same decorator that has just refused
    // updateReminder.
    EXPECT_EQ(await(failingReminders.reminders(ReminderQuery::all(std::nullopt))).size(), 2);

    std::shared_ptr<MockNotesProvider> notes = MockNotesProvider::sample(mockClock());
    FailingNotesProvider failingNotes(notes, failures);
    EXPECT_EQ(errorOf(failingNotes.content(NotesObjectID { QStringLiteral("x-coredata://mock/ICNote/p1"), {}, {} }))->kind(),
        ProviderError::Kind::notEditable);
    EXPECT_EQ(await(failingNotes.notes(std::nullopt)).size(), 2);

    auto contacts
        = std::make_shared<MockContactsProvider>(QList<Contact> {}, QHash<QString, QByteArray> {}, ProviderAuthorization::fullAccess);
    FailingContactsProvider failingContacts(contacts, failures);
    EXPECT_EQ(descriptionOf(errorOf(failingContacts.contacts())), QStringLiteral("store gone"));
    EXPECT_TRUE(await(failingContacts.requestAccess()));
}
