/*
 * Fills gaps in new drafts from stored preferences. Each draft is taken by value and returned
 * completed, and whatever it already carries wins over the preference.
 */
#include "FeatureUI/Services/DraftDefaults.h"

#include "FeatureUI/Services/PreferenceKey.h"

namespace vantle::DraftDefaults {

double eventDuration(const UserDefaults& defaults)
{
    return static_cast<double>(readDefault(defaults, PreferenceKey::calendarDefaultEventMinutes)) * 60.0;
}

EventDraft applying(EventDraft draft, const UserDefaults& defaults)
{
    if (!draft.calendarID) {
        const QString stored = readDefault(defaults, PreferenceKey::calendarDefaultCalendarID);
        // An empty preference leaves the calendar unset.
        if (!stored.isEmpty())
            draft.calendarID = stored;
    }
    const qint64 minutes = readDefault(defaults, PreferenceKey::calendarDefaultAlertMinutes);
    // Minutes before the start become negative seconds: 15 gives -900. Zero still adds an alarm,
    // while a negative preference means none.
    if (!draft.isAllDay && draft.alarms.isEmpty() && minutes >= 0)
        draft.alarms = { Alarm::relative(-static_cast<double>(minutes) * 60.0) };
    return draft;
}

ReminderDraft applying(ReminderDraft draft, const UserDefaults& defaults)
{
    if (!draft.listID) {
        const QString stored = readDefault(defaults, PreferenceKey::remindersDefaultListID);
        if (!stored.isEmpty())
            draft.listID = stored;
    }
    return draft;
}

} // namespace vantle::DraftDefaults
