#pragma once

#include "CoreModels/CalendarHelper.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

namespace vantle::test {

// Berlin moves its clocks on 30 March 2025 (02:00 -> 03:00) and on
// 26 October 2025 (03:00 -> 02:00), a few days after the pinned "now".
inline const QTimeZone& berlin()
{
    static const QTimeZone zone("Europe/Berlin");
    return zone;
}

inline CalendarHelper berlinCalendar(const char* locale = "en_US", Weekday firstWeekday = Weekday::sunday)
{
    return CalendarHelper(berlin(), QLocale(QString::fromLatin1(locale)), firstWeekday);
}

// "yyyy-MM-dd HH:mm" on Berlin's wall clock, as a UTC instant; with a
// trailing "Z", read as UTC (for wall times that happen twice).
inline QDateTime berlinTime(const char* text)
{
    const QString written = QString::fromLatin1(text);
    if (written.endsWith(u'Z')) {
        QDateTime utc = QDateTime::fromString(written.chopped(1), QStringLiteral("yyyy-MM-dd HH:mm"));
        utc.setTimeSpec(Qt::UTC);
        return utc;
    }
    QDateTime local = QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm"));
    local.setTimeZone(berlin());
    return local.toUTC();
}

// Wednesday 26 March 2025, 10:00 in Berlin.
inline QDateTime pinnedNow()
{
    return berlinTime("2025-03-26 10:00");
}

} // namespace vantle::test
