#pragma once

#include "CoreModels/CalendarSummary.h"
#include "CoreModels/JsonCoding.h"
#include "CoreModels/Reminder.h"

#include <QList>

namespace vantle {

// A deleted reminder list with every reminder that went with it, completed
// or not, in the provider's order: all that undo needs to re-create it.
struct ReminderListSnapshot {
    CalendarSummary list;
    QList<Reminder> reminders;
};

// {"list": ..., "reminders": [...]}; both keys are required on reading.
[[nodiscard]] nlohmann::json toJson(const ReminderListSnapshot& value, const JsonCoding& coding = {});
void fromJson(const nlohmann::json& json, ReminderListSnapshot& value, const JsonCoding& coding = {});

} // namespace vantle
