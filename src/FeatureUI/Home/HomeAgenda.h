#pragma once

#include "CoreModels/CalendarEvent.h"
#include "CoreModels/Reminder.h"
#include "FeatureUI/Home/HomePeriod.h"

#include <QDateTime>
#include <QList>

namespace vantle {

class CalendarHelper;

// What the home page draws for one period: its events by day, its reminders
// and the overdue ones. A value; `build` is pure.
struct HomeAgenda {
    // One day's section; no two sections of an agenda share a day.
    struct EventDay {
        QDateTime day;
        QList<CalendarEvent> events;
        friend bool operator==(const EventDay&, const EventDay&) = default;
    };

    QList<EventDay> eventDays; // ascending by day
    QList<Reminder> reminders; // the open ones of the period, then the completed ones
    QList<Reminder> overdue; // open and due before the start of today

    // Events land once, under the later of their start's day and the
    // interval's start, all-day first, then by start and title. Reminders
    // are placed by their due's reference date; open ones due before today
    // are overdue in every period; completed ones join when their due or
    // their completion lies in the interval. Titles compare by Unicode
    // scalar values of their NFC forms; ties keep the input order.
    [[nodiscard]] static HomeAgenda build(const QList<CalendarEvent>& events, const QList<Reminder>& reminders,
        const HomePeriod::Interval& interval, const QDateTime& now, const CalendarHelper& calendar);

    // The agenda before anything loaded, and of empty inputs.
    [[nodiscard]] static HomeAgenda empty() { return {}; }

    friend bool operator==(const HomeAgenda&, const HomeAgenda&) = default;
};

} // namespace vantle
