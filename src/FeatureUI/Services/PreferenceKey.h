#pragma once

#include "Platform/DefaultsKey.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vantle {

// The one table of the user-defaults keys of the application's small
// preferences and view states. The names are part of the stored format;
// each key's `absent` is what every reader assumes when nothing usable is
// stored. The settings stores, the remote switches and the theme engine keep
// their own keys elsewhere.
namespace PreferenceKey {

// Longest event length or alert lead a stored number of minutes may give: 366 days.
inline constexpr qint64 kMaxDraftMinutes = 527040;

// Calendar
extern const DefaultsKey<qint64> calendarWeekStart;
extern const DefaultsKey<qint64> calendarWeekDayCount;
extern const DefaultsKey<qint64> calendarWorkdayStartHour;
extern const DefaultsKey<qint64> calendarWorkdayEndHour;
extern const DefaultsKey<QString> calendarDefaultCalendarID;
extern const DefaultsKey<qint64> calendarDefaultEventMinutes;
extern const DefaultsKey<qint64> calendarDefaultAlertMinutes;
extern const DefaultsKey<bool> calendarUsesCalendarColors;
extern const DefaultsKey<double> calendarWeekAllDayRows;
extern const DefaultsKey<bool>& dragPlaysSound;

// Reminders
extern const DefaultsKey<QString> remindersDefaultListID;
extern const DefaultsKey<bool> remindersShowCompleted;
extern const DefaultsKey<bool> remindersPlaysCompletionSound;
extern const DefaultsKey<QStringList> remindersCollapsedParentIDs;
extern const DefaultsKey<QString> remindersViewMode;
extern const DefaultsKey<QString> remindersCalendarRange;
extern const DefaultsKey<double> remindersCalendarLaneCards;
extern const DefaultsKey<bool> remindersCalendarTimeSlots;
extern const DefaultsKey<bool> remindersListsExpanded;
extern const DefaultsKey<QString> remindersListsLayout;
extern const DefaultsKey<double> remindersDetailWidth;
extern const DefaultsKey<std::optional<QString>> remindersLastNewList;

// Home, notch and notes
extern const DefaultsKey<QString> homeRange;
extern const DefaultsKey<bool> homeShowsOverdueReminders;
extern const DefaultsKey<QString> notchNotesList;
extern const DefaultsKey<bool> notchHidesFromScreenCapture;
// The notes sync launcher defines it.
extern const DefaultsKey<bool>& notesSyncInBackground;

// Focus
extern const DefaultsKey<qint64> focusTimerMinutes;
extern const DefaultsKey<QString> focusMusicSource;
extern const DefaultsKey<bool> focusShowsTasks;
extern const DefaultsKey<bool> focusSwitchAnimates;
extern const DefaultsKey<bool> focusSwitchPlaysSound;
extern const DefaultsKey<bool> focusWindowPinned;
extern const DefaultsKey<std::optional<QString>> focusWindowFrame;
extern const DefaultsKey<QString> focusCelebrationStyle;
extern const DefaultsKey<bool> focusCelebrationPlaysSound;
extern const DefaultsKey<std::optional<double>> focusTimerPersistedDuration;
extern const DefaultsKey<std::optional<QString>> focusTimerPersistedState;
extern const DefaultsKey<std::optional<double>> focusTimerPersistedEndsAt;
extern const DefaultsKey<std::optional<double>> focusTimerPersistedRemaining;

// Privacy, onboarding, appearance, What's New, contacts, clipboard and sidebar
extern const DefaultsKey<bool> sendsCrashReports;
extern const DefaultsKey<bool> sharesUsageStatistics;
extern const DefaultsKey<bool> onboardingCompleted;
extern const DefaultsKey<std::optional<QString>> onboardingResumeStep;
extern const DefaultsKey<bool> onboardingPlaysSound;
extern const DefaultsKey<std::optional<QString>> appIcon;
extern const DefaultsKey<std::optional<QString>> whatsNewLastSeenVersion;
extern const DefaultsKey<std::optional<double>> whatsNewPendingSince;
extern const DefaultsKey<QStringList> contactsPinnedIDs;
extern const DefaultsKey<QString> clipboardLayout;
extern const DefaultsKey<bool> clipboardAppSidebarExpanded;
extern const DefaultsKey<QString> clipboardExcludedApps;
extern const DefaultsKey<QString> sidebarHiddenSections;
extern const DefaultsKey<bool> sidebarShowsSmartViews;
extern const DefaultsKey<bool> sidebarSmartViewsExpanded;

} // namespace PreferenceKey

} // namespace vantle
