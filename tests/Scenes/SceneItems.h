#pragma once

#include "CoreModels/CalendarSummary.h"
#include "CoreModels/Reminder.h"

namespace vantle {

// A reminder of the scenes' sample lists, due as given.
inline Reminder sceneReminder(const QString& id, const QString& title, ReminderDue due, const QString& list = QStringLiteral("tasks"))
{
    Reminder reminder;
    reminder.id = { id, std::nullopt };
    reminder.title = title;
    reminder.listID = list;
    reminder.due = std::move(due);
    return reminder;
}

// A writable calendar or list kept on this computer.
inline CalendarSummary sceneCalendar(const QString& id, const QString& title, const QString& colour)
{
    CalendarSummary summary;
    summary.id = id;
    summary.title = title;
    summary.colorHex = colour;
    summary.source = { QStringLiteral("local"), QStringLiteral("On this computer") };
    summary.allowsContentModifications = true;
    return summary;
}

} // namespace vantle
