#pragma once

#include "CoreModels/ReminderDue.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vantle {

class CalendarHelper;

// The texts the reminder inspector, the editor's start pill, the bulk bar's
// estimate menu and the reminders screen share: an estimate's length, a due
// date and a start with its span to the due. Pure; the QML singleton's
// invokables use the user's calendar and the present moment.
class ReminderLabels : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QList<int> durationChoices READ durationChoiceList CONSTANT)

public:
    using QObject::QObject;

    // The estimates offered, in minutes, shortest first.
    [[nodiscard]] static const QList<int>& durationChoices();

    // "45 min", "1 hr 30 min", "2 hr"; under an hour, negatives included, in minutes.
    Q_INVOKABLE static QString durationTitle(int minutes);

    // "Today", "Tomorrow" or "Yesterday" by calendar day, else the weekday,
    // day and month (with the year outside the present one); a timed due adds
    // ", " and the short time. A date-only due the calendar cannot form is
    // "Add due date".
    [[nodiscard]] static QString dueLabel(const ReminderDue& due, const CalendarHelper& calendar, const QDateTime& now);

    // The start's short time, " · ", and the span to the end in narrow hours
    // and minutes ("9:00 AM · 1h 30m").
    [[nodiscard]] static QString startLabel(const QDateTime& start, const QDateTime& end, const CalendarHelper& calendar);
    Q_INVOKABLE static QString startLabel(const QDateTime& start, const QDateTime& end);

private:
    [[nodiscard]] QList<int> durationChoiceList() const { return durationChoices(); }
};

} // namespace vantle
