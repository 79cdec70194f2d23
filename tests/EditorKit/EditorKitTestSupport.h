#pragma once

#include "CoreModels/CalendarHelper.h"
#include "support/TestSupport.h"

#include <QLocale>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace vantle::test {

inline CalendarHelper berlinEnglish(Weekday first = Weekday::sunday)
{
    return { QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), first };
}

inline CalendarHelper berlinGermanCalendar()
{
    return { QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("de_DE")), Weekday::monday };
}

// The instant at a wall-clock time in Berlin (UTC+1 in winter, +2 in summer).
inline QDateTime berlin(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone("Europe/Berlin")).toUTC();
}

} // namespace vantle::test
