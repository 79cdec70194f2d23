/*
 * Runs the live calendar provider against the event store actor that the fixture supplies. Access
 * is granted in SetUp, then each test awaits provider calls and checks either the value returned
 * or the kind of ProviderError thrown. The tests cover the checks made on a draft, the calls
 * handed on to the store, and the lifetime of change streams, which is counted on the actor the
 * provider shares.
 */
#include "EventStoreFixture.h"

#include "CoreModels/ProviderError.h"
#include "Providers/LiveCalendarProvider.h"

using namespace vantle;
using namespace vantle::test;

namespace {

class LiveCalendarProviderTest : public EventStoreFixture
{
protected:
    void SetUp() override { grantBoth(); }

    static EventDraft draft(const QString& title, const QDateTime& start, qint64 seconds)
    {
        EventDraft d;
        d.title = title;
        d.start = start;
        d.end = start.addSecs(seconds);
        return d;
    }

    QList<CalendarEvent> june() { return awaitTask(provider.events(utc(2024, 6, 1), utc(2024, 7, 1), std::nullopt)); }

    // Built from *actor in the constructor, before SetUp runs, so the base class must have created
    // the actor in its own constructor. As a member of the derived class it is also destroyed
    // before the actor.
    LiveCalendarProvider provider { *actor };
};

} // namespace

TEST_F(LiveCalendarProviderTest, DraftsAreCheckedBeforeTheStore)
{
    const CalendarEvent kept = awaitTask(provider.createEvent(draft(QStringLiteral("Kept"), utc(2024, 6, 3, 9), 3600)));
    struct Case {
        EventDraft draft;
        const char* message;
    };
    const Case cases[] = {
        { draft(QStringLiteral(" \t\n "), utc(2024, 6, 3, 9), 3600), "Title must not be empty" },
        { draft(QString(), utc(2024, 6, 3, 9), 3600), "Title must not be empty" },
        { draft(QStringLiteral("Back"), utc(2024, 6, 3, 9), -60), "End must not be before start" },
    };
    for (const Case& c : cases) {
        // Each bad draft goes through both create and update. The update targets the event made
        // above, so its failure has to come from the draft and not from a missing event.
        for (bool update : { false, true }) {
            try {
                if (update)
                    awaitTask(provider.updateEvent(kept.id, c.draft, EventSpan::thisEvent));
                else
                    awaitTask(provider.createEvent(c.draft));
                ADD_FAILURE() << "accepted " << c.message;
            } catch (const ProviderError& error) {
                EXPECT_EQ(error.kind(), ProviderError::Kind::invalidDraft);
                EXPECT_EQ(error.message(), QString::fromLatin1(c.message));
            }
        }
    }
    const QList<CalendarEvent> after = june();
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after.first().title, QStringLiteral("Kept"));

    // A timed event may end when it starts; an all-day one is left to the store.
    EXPECT_NO_THROW(awaitTask(provider.createEvent(draft(QStringLiteral("Instant"), utc(2024, 6, 4, 9), 0))));
    // Starts on 5 June at 00:00 and, with -3600 seconds, ends on 4 June at 23:00. Success and a
    // ProviderError both pass here, as long as the kind is not invalidDraft.
    EventDraft allDay = draft(QStringLiteral("  Holiday"), utc(2024, 6, 5), -3600);
    allDay.isAllDay = true;
    try {
        awaitTask(provider.createEvent(allDay));
    } catch (const ProviderError& error) {
        EXPECT_NE(error.kind(), ProviderError::Kind::invalidDraft) << error.message().toStdString();
    }
}

TEST_F(LiveCalendarProviderTest, PassesCallsThrough)
{
    EXPECT_EQ(awaitTask(provider.authorizationStatus()), ProviderAuthorization::fullAccess);
    const CalendarSummary made = awaitTask(provider.createCalendar(QStringLiteral(" Trips ")));
    EXPECT_EQ(made.entity, CalendarEntity::event);
    EXPECT_EQ(awaitTask(provider.calendars()).size(), 2);
    EXPECT_TRUE(awaitTask(provider.defaultCalendarID()).has_value());
    try {
        awaitTask(provider.deleteEvent(EventID { QStringLiteral("gone"), std::nullopt, std::nullopt }, EventSpan::thisEvent));
        ADD_FAILURE() << "deleted a missing event";
    } catch (const ProviderError& error) {
        EXPECT_EQ(error.kind(), ProviderError::Kind::notFound);
    }
}

TEST_F(LiveCalendarProviderTest, AStreamEndsWithItsConsumerAndOthersGoOn)
{
    ChangeStream kept = provider.changes();
    {
        ChangeStream dropped = provider.changes();
        EXPECT_EQ(actor->subscriberCount(), 2);
    }
    EXPECT_EQ(actor->subscriberCount(), 1);
    calendars.notice();
    EXPECT_EQ(kept.pendingCount(), 1);
}
