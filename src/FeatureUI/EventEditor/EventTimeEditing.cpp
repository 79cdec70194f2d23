#include "EventTimeEditing.h"

#include <QStringList>

#include <cmath>
#include <cstdlib>

namespace vantle::EventTimeEditing {

namespace {

// Milliseconds, so a 59 min 40 s length rounds to the hour it reads as.
double lengthSeconds(const EventDraft& draft)
{
    if (!draft.start.isValid() || !draft.end.isValid()) {
        return 0;
    }
    return static_cast<double>(draft.start.msecsTo(draft.end)) / 1000.0;
}

QString plural(qint64 count, const char* word)
{
    return QStringLiteral("%1 %2%3").arg(count).arg(QLatin1String(word), count >= 2 ? QStringLiteral("s") : QString());
}

} // namespace

QString durationTitle(const EventDraft& draft)
{
    if (draft.isAllDay) {
        return QStringLiteral("All day");
    }
    // std::round takes halves away from zero: 30 s count as a minute.
    const auto minutes = static_cast<qint64>(std::round(lengthSeconds(draft) / 60.0));
    if (minutes <= 0) {
        return QStringLiteral("0 min");
    }
    QStringList parts;
    if (minutes >= 1440) {
        parts.append(plural(minutes / 1440, "day"));
    }
    const qint64 rest = minutes % 1440;
    if (rest >= 60) {
        const qint64 hours = rest / 60;
        if (minutes < 1440 && minutes % 60 == 0) {
            parts.append(plural(hours, "hour"));
        } else {
            parts.append(QStringLiteral("%1 hr").arg(hours));
        }
    }
    if (minutes % 60 != 0) {
        parts.append(QStringLiteral("%1 min").arg(minutes % 60));
    }
    return parts.join(QLatin1Char(' '));
}

std::optional<DurationPreset> currentPreset(const EventDraft& draft)
{
    if (draft.isAllDay) {
        return std::nullopt;
    }
    const double length = lengthSeconds(draft);
    for (auto preset : allDurationPresets()) {
        if (std::abs(length - rawValue(preset)) < 1.0) {
            return preset;
        }
    }
    return std::nullopt;
}

EventDraft applyingPreset(EventDraft draft, DurationPreset preset)
{
    draft.isAllDay = false;
    draft.end = draft.start.addSecs(static_cast<qint64>(rawValue(preset)));
    return draft;
}

EventDraft togglingAllDay(EventDraft draft)
{
    draft.isAllDay = !draft.isAllDay;
    return draft;
}

} // namespace vantle::EventTimeEditing
