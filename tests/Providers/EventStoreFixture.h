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

// Runs a task to completion; a task that throws rethrows here.
template<class T> T awaitTask(QCoro::Task<T>&& task)
{
    return vantle::test::await(std::move(task));
}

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
    static QDateTime utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
    {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
    }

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
