#pragma once

#include "Platform/Calendars/StoreReminder.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace vantle {

// The ordinary fields a reminder save writes; the extras (tags, parent,
// flag) have their own calls. The recurrence is always rewritten from it.
struct StoreReminderDraft {
    std::optional<QString> listId; // none: the current list, or the default one for a new reminder
    QString title;
    std::optional<QString> notes;
    std::optional<QString> url;
    int priority = 0;
    std::optional<StoreDateComponents> due;
    std::optional<StoreDateComponents> start;
    QList<StoreAlarm> alarms;
    std::optional<StoreRecurrence> recurrence;

    friend bool operator==(const StoreReminderDraft&, const StoreReminderDraft&) = default;
};

// As StoreEventRebase, for a reminder.
using StoreReminderRebase = std::function<StoreReminderDraft(const StoreReminder& stored)>;

} // namespace vantle
