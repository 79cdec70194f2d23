#pragma once

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/CalendarSummary.h"
#include "CoreModels/Reminder.h"
#include "CoreModels/ReminderDraft.h"
#include "CoreModels/ReminderDue.h"
#include "CoreModels/ReminderID.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vantle {

class AllDayReminderOrder;
class UserDefaults;

// What the reminders calendar is given by the screen that shows it. The
// calendar owns no reminder data and writes nothing: it reads the values
// below, moves the anchor, and hands every change back through the closures;
// the host performs them as actions and brings the result back as new
// reminders. Main thread only.
class RemindersCalendarHost : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The reminders screen provides the calendar's host.")

public:
    using QObject::QObject;

    // The reminders to lay out, in the host's order (undated and completed ones included).
    [[nodiscard]] virtual QList<Reminder> reminders() const = 0;
    // The reminder lists, for the chips' tints.
    [[nodiscard]] virtual QList<CalendarSummary> lists() const = 0;
    [[nodiscard]] virtual CalendarHelper calendar() const = 0;
    [[nodiscard]] virtual std::optional<ReminderID> selectedID() const = 0;
    // A moment inside the shown period; the calendar moves it.
    [[nodiscard]] virtual QDateTime anchor() const = 0;
    virtual void setAnchor(const QDateTime& anchor) = 0;
    [[nodiscard]] virtual bool isOverdue(const Reminder& reminder) const = 0;
    // The estimated length in minutes (0 when none).
    [[nodiscard]] virtual int durationMinutes(const ReminderID& id) const = 0;
    // The user's order of each day's date-only reminders, shared with the
    // other views; the calendar reads it when grouping and moves within it.
    [[nodiscard]] virtual AllDayReminderOrder* allDayOrder() const = 0;
    // Where the calendar's range, lane size, time-slots switch and the
    // working day's start are stored.
    [[nodiscard]] virtual UserDefaults& defaults() const = 0;

    virtual void edit(const ReminderID& id) = 0;
    virtual void create(const std::optional<ReminderDue>& start, const ReminderDue& due) = 0;
    virtual void toggleCompleted(const Reminder& reminder) = 0;
    virtual void reschedule(const ReminderID& id, const ReminderDraft& draft) = 0;
    // The host's context menu of a reminder's chip, at a point of `chip` (the
    // host opens its own menu there).
    virtual void openContextMenu(const ReminderID& id, QObject* chip, double x, double y) = 0;

signals:
    // Any value above changed (reminders, lists, calendar, selection or anchor).
    void changed();
};

} // namespace vantle
