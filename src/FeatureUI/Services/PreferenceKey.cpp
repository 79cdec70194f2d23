/*
 * Defines the preference keys that the header declares, each pairing a stored name with the value
 * assumed when nothing usable is stored. Some keys carry a third member, one of the small
 * functions below, that turns a stored value into a usable one. The extern declarations in the
 * included header give these const objects external linkage; without them each would be private to
 * this source file. They are built during static initialisation, whose order across source files
 * is not fixed, so a global elsewhere should not read them in its own initialiser.
 */
#include "FeatureUI/Services/PreferenceKey.h"

#include "FeatureUI/Clipboard/ClipboardHistory.h"
#include "FeatureUI/Design/DragPianoSound.h"
#include "FeatureUI/Focus/FocusFinishHandler.h"
#include "FeatureUI/Focus/FocusTimer.h"
#include "FeatureUI/Focus/FocusWindowFrames.h"
#include "FeatureUI/Services/HomeRange.h"
#include "Providers/NotesSyncLauncher.h"

#include <algorithm>

namespace vantle::PreferenceKey {

namespace {

// A new event lasts at least 5 minutes.
qint64 eventMinutes(qint64 minutes)
{
    // A stored 2 becomes 5, 60 stays 60, and 600000 becomes 527040. The cast gives std::clamp the
    // single argument type it needs.
    return std::clamp(minutes, qint64(5), kMaxDraftMinutes);
}

// Negative means no alert and is kept as it is.
qint64 alertMinutes(qint64 minutes)
{
    // Only the upper end is limited: -1 stays -1, 0 stays 0, and 600000 becomes 527040. Clamping
    // at zero would turn "no alert" into an alert.
    return std::min(minutes, kMaxDraftMinutes);
}

// A stored range that names no period reads as the default.
QString knownHomeRange(QString raw)
{
    // HomeRangeInfo decides which names count, so this function holds no list of its own. The
    // fallback must stay equal to the absent value of homeRange below.
    return HomeRangeInfo::fromRawValue(raw) ? raw : QStringLiteral("day");
}

} // namespace

// Calendar
const DefaultsKey<qint64> calendarWeekStart { QStringLiteral("calendar.weekStart"), 0 };
const DefaultsKey<qint64> calendarWeekDayCount { QStringLiteral("calendar.weekDayCount"), 7 };
const DefaultsKey<qint64> calendarWorkdayStartHour { QStringLiteral("calendar.workdayStartHour"), 9 };
const DefaultsKey<qint64> calendarWorkdayEndHour { QStringLiteral("calendar.workdayEndHour"), 18 };
// The empty braces make the absent value an empty string, so a reader cannot tell "nothing stored"
// from a stored empty ID.
const DefaultsKey<QString> calendarDefaultCalendarID { QStringLiteral("calendar.defaultCalendarID"), {} };
// The absent value of 60 lies inside the limits of eventMinutes, so missing and limited values
// obey the same range.
const DefaultsKey<qint64> calendarDefaultEventMinutes { QStringLiteral("calendar.defaultEventMinutes"), 60, eventMinutes };
// By default there is no alert, which relies on alertMinutes letting negative numbers through.
const DefaultsKey<qint64> calendarDefaultAlertMinutes { QStringLiteral("calendar.defaultAlertMinutes"), -1, alertMinutes };
const DefaultsKey<bool> calendarUsesCalendarColors { QStringLiteral("calendar.usesCalendarColors"), true };
const DefaultsKey<double> calendarWeekAllDayRows { QStringLiteral("calendar.weekAllDayRows"), 0 };
// A reference to the key that the sound class supplies; its name and absent value are changed
// there, not here.
const DefaultsKey<bool>& dragPlaysSound = DragPianoSound::playsSoundKey();
// Reminders
const DefaultsKey<QString> remindersDefaultListID { QStringLiteral("reminders.defaultListID"), {} };
const DefaultsKey<bool> remindersShowCompleted { QStringLiteral("reminders.showCompleted"), true };
const DefaultsKey<bool> remindersPlaysCompletionSound { QStringLiteral("reminders.playsCompletionSound"), true };
const DefaultsKey<QStringList> remindersCollapsedParentIDs { QStringLiteral("reminders.collapsedParentIDs"), {} };
const DefaultsKey<QString> remindersViewMode { QStringLiteral("reminders.viewMode"), QStringLiteral("list") };
const DefaultsKey<QString> remindersCalendarRange { QStringLiteral("reminders.calendarRange"), QStringLiteral("month") };
const DefaultsKey<double> remindersCalendarLaneCards { QStringLiteral("reminders.calendarLaneCards"), 0 };
const DefaultsKey<bool> remindersCalendarTimeSlots { QStringLiteral("reminders.calendarTimeSlots"), true };
const DefaultsKey<bool> remindersListsExpanded { QStringLiteral("reminders.listsExpanded"), true };
const DefaultsKey<QString> remindersListsLayout { QStringLiteral("reminders.listsLayout"), QStringLiteral("sidebar") };
const DefaultsKey<double> remindersDetailWidth { QStringLiteral("reminders.detailWidth"), 0 };
// Optional keys keep "never stored" apart from a stored empty string, which the plain QString keys
// above cannot do.
const DefaultsKey<std::optional<QString>> remindersLastNewList { QStringLiteral("reminders.lastNewList"), std::nullopt };
// Home, notch and notes
const DefaultsKey<QString> homeRange { QStringLiteral("home.range"), QStringLiteral("day"), knownHomeRange };
const DefaultsKey<bool> homeShowsOverdueReminders { QStringLiteral("home.showsOverdueReminders"), false };
const DefaultsKey<QString> notchNotesList { QStringLiteral("notch.notesList"), QStringLiteral("recent") };
// NotchSettingsStore uses this name to register, read and write the preference, and spells out its
// own default of true. Changing the absent value here alone would make the two disagree.
const DefaultsKey<bool> notchHidesFromScreenCapture { QStringLiteral("notch.hidesFromScreenCapture"), true };
const DefaultsKey<bool>& notesSyncInBackground = NotesSyncLauncher::enabledKey();
// Focus
const DefaultsKey<qint64> focusTimerMinutes { QStringLiteral("focus.timerMinutes"), 25 };
const DefaultsKey<QString> focusMusicSource { QStringLiteral("focus.musicSource"), {} };
const DefaultsKey<bool> focusShowsTasks { QStringLiteral("focus.showsTasks"), true };
const DefaultsKey<bool> focusSwitchAnimates { QStringLiteral("focus.switchAnimates"), true };
const DefaultsKey<bool> focusSwitchPlaysSound { QStringLiteral("focus.switchPlaysSound"), true };
const DefaultsKey<bool> focusWindowPinned { QStringLiteral("focus.windowPinned"), false };
// The name comes from the class that handles the window frames, so the text of the key is spelled
// in one place.
const DefaultsKey<std::optional<QString>> focusWindowFrame { FocusWindowFrames::frameKey(), std::nullopt };
const DefaultsKey<QString> focusCelebrationStyle { FocusFinishHandler::styleKey(), QStringLiteral("liquidDrop") };
const DefaultsKey<bool> focusCelebrationPlaysSound { QStringLiteral("focus.celebrationPlaysSound"), true };
// The four persisted timer values take their names from FocusTimer. Being optional, they
// distinguish a missing value from a stored number, so a remaining time of 0 is not mistaken for
// no saved timer.
const DefaultsKey<std::optional<double>> focusTimerPersistedDuration { FocusTimer::durationKey(), std::nullopt };
const DefaultsKey<std::optional<QString>> focusTimerPersistedState { FocusTimer::stateKey(), std::nullopt };
const DefaultsKey<std::optional<double>> focusTimerPersistedEndsAt { FocusTimer::endsAtKey(), std::nullopt };
const DefaultsKey<std::optional<double>> focusTimerPersistedRemaining { FocusTimer::remainingKey(), std::nullopt };
// Privacy, onboarding, appearance, What's New, contacts, clipboard and sidebar
const DefaultsKey<bool> sendsCrashReports { QStringLiteral("privacy.sendsCrashReports"), true };
const DefaultsKey<bool> sharesUsageStatistics { QStringLiteral("privacy.sharesUsageStatistics"), false };
const DefaultsKey<bool> onboardingCompleted { QStringLiteral("onboarding.completed"), false };
const DefaultsKey<std::optional<QString>> onboardingResumeStep { QStringLiteral("onboarding.resumeStep"), std::nullopt };
const DefaultsKey<bool> onboardingPlaysSound { QStringLiteral("onboarding.playsSound"), true };
const DefaultsKey<std::optional<QString>> appIcon { QStringLiteral("appearance.appIcon"), std::nullopt };
const DefaultsKey<std::optional<QString>> whatsNewLastSeenVersion { QStringLiteral("whatsNew.lastSeenVersion"), std::nullopt };
// Optional because 0 is itself a possible number; nullopt alone means that nothing is pending in
// the store.
const DefaultsKey<std::optional<double>> whatsNewPendingSince { QStringLiteral("whatsNew.pendingSince"), std::nullopt };
const DefaultsKey<QStringList> contactsPinnedIDs { QStringLiteral("contacts.pinnedIDs"), {} };
const DefaultsKey<QString> clipboardLayout { QStringLiteral("clipboard.layout"), QStringLiteral("gallery") };
const DefaultsKey<bool> clipboardAppSidebarExpanded { QStringLiteral("clipboard.appSidebarExpanded"), true };
// Held as one string, unlike contactsPinnedIDs, which is a string list. Changing the type would
// change how already stored data is read.
const DefaultsKey<QString> clipboardExcludedApps { ClipboardHistory::excludedAppsKey(), {} };
const DefaultsKey<QString> sidebarHiddenSections { QStringLiteral("sidebar.hiddenSections"), {} };
const DefaultsKey<bool> sidebarShowsSmartViews { QStringLiteral("sidebar.showsSmartViews"), true };
const DefaultsKey<bool> sidebarSmartViewsExpanded { QStringLiteral("sidebar.smartViewsExpanded"), true };

} // namespace vantle::PreferenceKey
