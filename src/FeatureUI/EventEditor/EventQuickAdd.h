#pragma once

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/EventDraft.h"
#include "QuickAdd/ParsedEvent.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace vantle {

// The editor's quick add: the title read as a phrase ("Lunch tomorrow at 1pm
// at Café"), the preview line under the title, and how a parse fills the
// draft without overwriting what the user set by hand.
namespace EventQuickAdd {

// Absent for a blank title (the parser is not asked) or a title without a
// date phrase; resolved against `now` in the user's calendar.
[[nodiscard]] std::optional<ParsedEvent> preview(const QString& title, const QDateTime& now, const CalendarHelper& calendar);
// "Lunch · Fri, Jan 9 1:00 PM"; a range names its end: "Trip · Sun, Jan 10 –
// Thu, Jan 14" (all-day parses end after their last day), "Lunch · Sat,
// Jan 10 12:00 PM – 1:30 PM". The usual hour after the start is not shown.
[[nodiscard]] QString summary(const ParsedEvent& parsed, const CalendarHelper& calendar);

struct HandEdits {
    bool date = false;
    bool location = false;
};

// The title always; start, end and all-day together unless the date was
// edited by hand (an open end lasts the larger of 15 min and
// `defaultDurationSeconds`); the location only when the parse has one and it
// was not typed by hand. Zone, calendar, alerts and repeat stay.
[[nodiscard]] EventDraft applying(EventDraft draft, const ParsedEvent& parsed, HandEdits edits, double defaultDurationSeconds);

} // namespace EventQuickAdd

} // namespace vantle
