#pragma once

#include "Providers/EventStoreActor.h"

#include "TestCalendarStore.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

namespace vantle::test {

// An actor over a real event store in a temporary XDG tree, in Berlin time.
class EventStoreFixture : public ::testing::Test
{
protected:
    EventStoreFixture()
        : calendars(xdg.root(), berlin())
    {
        EventStoreActor::resetGrantedThisLaunch();
        actor = std::make_unique<EventStoreActor>(calendars.store(), berlin());
    }
    ~EventStoreFixture() override
    {
        actor.reset();
        EventStoreActor::resetGrantedThisLaunch();
    }

    static QTimeZone berlin() { return QTimeZone("Europe/Berlin"); }

    void grantBoth()
    {
        ASSERT_TRUE(awaitTask(actor->requestFullAccessToEvents()));
        ASSERT_TRUE(awaitTask(actor->requestFullAccessToReminders()));
    }

    CalendarSummary calendarTitled(const QString& title, CalendarEntity entity)
    {
        for (const CalendarSummary& c : awaitTask(actor->calendarSummaries(entity))) {
            if (c.title == title)
                return c;
        }
        ADD_FAILURE() << "no calendar " << title.toStdString();
        return {};
    }

    TemporaryXdg xdg;
    TestCalendarStore calendars;
    std::unique_ptr<EventStoreActor> actor;
};

} // namespace vantle::test
