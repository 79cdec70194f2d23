#pragma once

#include "CoreModels/Alarm.h"
#include "CoreModels/JsonCoding.h"
#include "CoreModels/RecurrenceRule.h"
#include "CoreModels/ReminderDue.h"
#include "CoreModels/ReminderID.h"
#include "CoreModels/ReminderPriority.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace vantle {

class CalendarHelper;

// One reminder as the providers report it. Equality compares all seventeen
// fields (ids by calendar item identifier, tags case-sensitively and in order).
struct Reminder {
    // A start and end on one day, for the inspector and the reminders calendar.
    struct TimeSpan {
        QDateTime start;
        QDateTime end;
        friend bool operator==(const TimeSpan&, const TimeSpan&) = default;
    };

    ReminderID id;
    QString title;
    QString listID;
    std::optional<QString> notes;
    std::optional<QUrl> url;
    std::optional<ReminderDue> due;
    std::optional<ReminderDue> start;
    ReminderPriority priority = ReminderPriority::none;
    bool isCompleted = false;
    std::optional<QDateTime> completionDate;
    std::optional<RecurrenceRule> recurrence;
    QList<Alarm> alarms;
    std::optional<QDateTime> creationDate;
    std::optional<QDateTime> lastModifiedDate;
    bool isFlagged = false;
    QStringList tags; // without a leading "#"
    std::optional<ReminderID> parentID;

    [[nodiscard]] bool isSubtask() const { return parentID.has_value(); }

    // Present only when start and due are both times, the start strictly
    // earlier, and both on the same day of the calendar.
    [[nodiscard]] std::optional<TimeSpan> timeSpan(const CalendarHelper& calendar) const;

    friend bool operator==(const Reminder&, const Reminder&) = default;
};

[[nodiscard]] size_t qHash(const Reminder& value, size_t seed = 0);

// Absent optionals left out; "alarms" and "tags" always written. Decoding reads
// a missing or null "isFlagged" as false and "tags" as empty; nothing else is defaulted.
[[nodiscard]] nlohmann::json toJson(const Reminder& value, const JsonCoding& coding = {});
void fromJson(const nlohmann::json& json, Reminder& value, const JsonCoding& coding = {});

} // namespace vantle
