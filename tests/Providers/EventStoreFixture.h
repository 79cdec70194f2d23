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

// Runs a task to completion; a task that throws rethrows here (QCoro's
// waitFor would leave its nested loop running).
template<class T> T awaitTask(QCoro::Task<T>&& task)
{
    std::exception_ptr error;
    if constexpr (std::is_void_v<T>) {
        auto guarded = [](QCoro::Task<void> inner, std::exception_ptr& failure) -> QCoro::Task<bool> {
            try {
                co_await std::move(inner);
            } catch (...) {
                failure = std::current_exception();
            }
            co_return true;
        };
        QCoro::waitFor(guarded(std::move(task), error));
        if (error)
            std::rethrow_exception(error);
    } else {
        std::optional<T> value;
        auto guarded = [](QCoro::Task<T> inner, std::optional<T>& out, std::exception_ptr& failure) -> QCoro::Task<bool> {
            try {
                auto result = co_await std::move(inner);
                out.emplace(std::move(result));
            } catch (...) {
                failure = std::current_exception();
            }
            co_return true;
        };
        QCoro::waitFor(guarded(std::move(task), value, error));
        if (error)
            std::rethrow_exception(error);
        return std::move(*value);
    }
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
