#pragma once

#include "FeatureUI/RemindersCalendar/RemindersCalendarController.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// The looks of a calendar's chips for its views: a chip asks for its
// reminder's look in its style, and asks again whenever `revision` moves
// (the calendar regrouped its days: new reminders, lists, landings or
// selection). Main thread only.
class ReminderChipLooks : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(vantle::RemindersCalendarController* controller READ controller WRITE setController NOTIFY controllerChanged FINAL)
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] RemindersCalendarController* controller() const { return m_controller; }
    void setController(RemindersCalendarController* controller);
    [[nodiscard]] int revision() const { return m_revision; }

    // ReminderChipLook::toVariantMap() of the reminder at its shown dates in
    // the style ("line", "block", "lane", "card"; `flag` shows a line's time
    // or makes a block short); empty for an unknown reminder.
    Q_INVOKABLE QVariantMap look(const QString& id, const QString& style, bool flag, int revision = 0) const;
    // The same look with its texts at other dates (a floating copy over its
    // target): ISO texts, a date for a day-only due; empty keeps the shown date.
    Q_INVOKABLE QVariantMap lookAt(
        const QString& id, const QString& style, bool flag, const QString& start, const QString& due, int revision = 0) const;

    // The look of `lookAt` as `controller` shows it.
    [[nodiscard]] static QVariantMap lookFor(const RemindersCalendarController& controller, const QString& id, const QString& style,
        bool flag, const QString& start = {}, const QString& due = {});

signals:
    void controllerChanged();
    void revisionChanged();

private:
    QPointer<RemindersCalendarController> m_controller;
    QMetaObject::Connection m_connection;
    int m_revision = 0;
};

} // namespace vantle
