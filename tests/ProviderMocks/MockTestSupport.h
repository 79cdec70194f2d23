#pragma once

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/ProviderError.h"
#include "Platform/Clock.h"
#include "Providers/ChangeStream.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace vantle::test {

// Tuesday 4 March 2025, 09:30 UTC: "now" for every mock test.
inline QDateTime mockNow()
{
    return QDateTime(QDate(2025, 3, 4), QTime(9, 30), Qt::UTC);
}

inline std::shared_ptr<FixedClock> mockClock()
{
    return std::make_shared<FixedClock>(mockNow());
}

inline CalendarHelper utcCalendar()
{
    return CalendarHelper(QTimeZone::utc(), QLocale::c(), Weekday::monday);
}

template<class T> QCoro::Task<std::optional<ProviderError>> catchProviderError(QCoro::Task<T> task)
{
    std::optional<ProviderError> caught;
    try {
        co_await std::move(task);
    } catch (const ProviderError& error) {
        caught = error;
    }
    co_return caught;
}

// The ProviderError a task ends with, or nullopt when it succeeds. (The
// exception is caught inside a coroutine: QCoro's waitFor never returns when
// the awaited task throws.)
template<class T> std::optional<ProviderError> errorOf(QCoro::Task<T>&& task)
{
    return await(catchProviderError(std::move(task)));
}

inline QString descriptionOf(const std::optional<ProviderError>& error)
{
    return error ? error->errorDescription() : QString();
}

} // namespace vantle::test
