#pragma once

#include "CoreModels/Alarm.h"
#include "CoreModels/CalendarHelper.h"

#include <QList>
#include <QString>

namespace vantle {

// The event editor's alerts: the presets both pickers offer, the text of one
// alert and of the Alert field, and the list writes of the field's picker,
// the add picker and a row's remove button. Pure.
struct EventAlarmRules {
    struct Preset {
        QString title;
        Alarm alarm;
    };

    // "At time of event" to "1 day before", the same for timed and all-day events.
    [[nodiscard]] static const QList<Preset>& presets();
    // A relative alert by whole minutes before the start (rounded, halves
    // away from zero): "At time of event", "10 min after", "2 days before",
    // "3 hours before", "90 min before"; an absolute one as its date
    // (abbreviated month, day, hour and minute in the locale's form).
    [[nodiscard]] static QString label(const Alarm& alarm, const CalendarHelper& calendar);
    // "None", else the first alert's label and " +n" for n more.
    [[nodiscard]] static QString title(const QList<Alarm>& alarms, const CalendarHelper& calendar);
    // A listed alert moves to the front; else it replaces the first; an
    // empty list becomes just it.
    [[nodiscard]] static QList<Alarm> settingPrimary(QList<Alarm> alarms, const Alarm& alarm);
    // Appended unless already listed.
    [[nodiscard]] static QList<Alarm> adding(QList<Alarm> alarms, const Alarm& alarm);
    // Every alert equal to it goes; the rest keep their order.
    [[nodiscard]] static QList<Alarm> removing(QList<Alarm> alarms, const Alarm& alarm);
};

} // namespace vantle
