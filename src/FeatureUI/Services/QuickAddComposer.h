#pragma once

#include "Actions/ActionOutcome.h"
#include "CoreModels/CalendarHelper.h"
#include "CoreModels/EventDraft.h"
#include "CoreModels/ReminderDue.h"
#include "FeatureUI/Services/QuickAddKind.h"
#include "FeatureUI/Services/QuickAddPreview.h"

#include <QCoroTask>
#include <QDateTime>
#include <QStringList>

#include <optional>

namespace vantle {

class AppServices;
class UserDefaults;

// Turns one typed line into a new event, reminder or note and performs it
// through the container, guesses which kind a line means, and builds the
// live preview. Relative dates count from the selected day when there is
// one. Holds nothing between calls; main thread.
namespace QuickAddComposer {

// Creates the item; none when the action failed (its error toast is shown).
QCoro::Task<std::optional<ActionOutcome>> create(QuickAddKind kind, QString text, std::optional<QDateTime> day, AppServices& services);
// The same over a given moment, calendar and defaults.
QCoro::Task<std::optional<ActionOutcome>> create(QuickAddKind kind, QString text, std::optional<QDateTime> day, AppServices& services,
    QDateTime now, CalendarHelper calendar, const UserDefaults& defaults);

// A reminder when the line names a known list, an event when it has a date
// phrase, else a reminder; never a note.
[[nodiscard]] QuickAddKind likelyKind(const QString& text, const QStringList& listNames, const QDateTime& now);
[[nodiscard]] QuickAddKind likelyKind(
    const QString& text, const QStringList& listNames, const QDateTime& now, const CalendarHelper& calendar);

// The event the line describes, before the user's defaults are applied.
[[nodiscard]] EventDraft eventDraft(const QString& text, const QDateTime& now, const std::optional<QDateTime>& day,
    const CalendarHelper& calendar, const UserDefaults& defaults);

[[nodiscard]] QuickAddPreview preview(QuickAddKind kind, const QString& text, const QDateTime& now, const std::optional<QDateTime>& day,
    const QStringList& listNames, const CalendarHelper& calendar);

// "today", "tomorrow", a weekday or a short date, with " at " and the time
// for a due with a time.
[[nodiscard]] QString dueDescription(const ReminderDue& due, const QDateTime& now, const CalendarHelper& calendar);

// The first moment after `now` whose local minute is 0 (at exactly 10:00, 11:00).
[[nodiscard]] QDateTime nextWholeHour(const QDateTime& now, const CalendarHelper& calendar);

} // namespace QuickAddComposer

} // namespace vantle
