#pragma once

#include <memory>

namespace vantle {

class CalendarStore;
class ScriptBackend;
class ScriptHost;

// The native stand-in for the Reminders application that the flag script
// addresses: "setFlagged(reminderID, flagValue)" sets or clears the flag on
// the reminder's VTODO. The identifier may carry the "x-apple-reminder://"
// prefix; a reminder the store does not know fails with the object-not-found
// number (-1728).
namespace RemindersScriptBackend {

[[nodiscard]] std::shared_ptr<ScriptBackend> make(CalendarStore& store);
void registerWith(ScriptHost& host, CalendarStore& store);

} // namespace RemindersScriptBackend
} // namespace vantle
