#pragma once

#include "CoreModels/Alarm.h"
#include "CoreModels/JsonCoding.h"
#include "CoreModels/RecurrenceRule.h"
#include "CoreModels/ReminderDue.h"
#include "CoreModels/ReminderID.h"
#include "CoreModels/ReminderPriority.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace vantle {

class CalendarHelper;
struct Reminder;

// The editable fields of a reminder, to create one or change one.
struct ReminderDraft {
    QString title;
    std::optional<QString> listID; // absent: keep the current list (the default list on create)
    std::optional<QString> notes;
    std::optional<QUrl> url;
    std::optional<ReminderDue> due;
    std::optional<ReminderDue> start;
    ReminderPriority priority = ReminderPriority::none;
    std::optional<RecurrenceRule> recurrence;
    QList<Alarm> alarms;
    bool isFlagged = false;
    QStringList tags;
    std::optional<ReminderID> parentID;

    // The draft of a reminder: its editable fields unchanged (tags not
    // normalised), `listID` always present.
    [[nodiscard]] static ReminderDraft from(const Reminder& reminder);

    // Moves the due to `newDue` (absent clears due and start) and the start by
    // the same number of days, keeping a start's time of day across clock
    // changes; a start that would fall after the new due, or on the day of a
    // new day-only due, is dropped. Never fails.
    void moveDue(const std::optional<ReminderDue>& newDue, const CalendarHelper& calendar);

    friend bool operator==(const ReminderDraft&, const ReminderDraft&) = default;
};

[[nodiscard]] size_t qHash(const ReminderDraft& value, size_t seed = 0);

[[nodiscard]] nlohmann::json toJson(const ReminderDraft& value, const JsonCoding& coding = {});
void fromJson(const nlohmann::json& json, ReminderDraft& value, const JsonCoding& coding = {});

} // namespace vantle
