#pragma once

#include "CoreModels/ReminderID.h"

#include <functional>

namespace vantle {

class AppServices;

// The one way a view completes or reopens a reminder: the action goes
// through the container (which logs it, toasts it and starts the confetti),
// and the completion sound plays only once a completion went through, never
// beside "Couldn't save". While a completion of a reminder is in flight a
// second one of the same reminder is dropped: a held Space or a fast double
// click must not complete a repeating reminder twice and skip an occurrence.
struct ReminderCompletion {
    using Sound = std::function<void()>;

    // Starts the action and returns at once; false when one of that reminder
    // (by calendar item identifier) is in flight, and nothing was started.
    // `sound` (by default the theme's completion sound, its tokens read now)
    // plays after a completion that went through when `playsSound` is true;
    // reopening never plays it.
    static bool start(AppServices& services, const ReminderID& id, bool completed, bool playsSound, Sound sound = {});
    [[nodiscard]] static bool isInFlight(const AppServices& services, const QString& calendarItemIdentifier);
};

} // namespace vantle
