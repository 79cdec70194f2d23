#pragma once

#include "Platform/Calendars/ICalItem_p.h"

#include <optional>

namespace vantle::ical {

// The property-level helpers the item's reading and writing share.

const char* const kFlaggedName = "X-VANTLE-FLAGGED";
// One advance of a repeating to-do: the value its due (or start) had before
// and the COUNT its rule had then ("0" for none), so a step back restores
// both exactly. The newest is last; only the latest few are kept.
const char* const kAdvancedName = "X-VANTLE-ADVANCED-FROM";
constexpr int kKeptAdvances = 50;

const char* const kBusyStatusName = "X-MICROSOFT-CDO-BUSYSTATUS";

QString fromUtf8(const char* text);
void removeProperties(icalcomponent* component, icalproperty_kind kind);
// Puts `fresh` (owned) where the first property of its kind stands, so a
// rewritten value keeps its place in the file; later ones of the kind go.
void replaceProperty(icalcomponent* component, icalproperty* fresh);
icalproperty* xProperty(icalcomponent* component, const char* name);
void setXProperty(icalcomponent* component, const char* name, const std::optional<QString>& value);
QString uidOf(icalcomponent* component);
bool hasRecurrenceId(icalcomponent* component);
// Whether `a` is a later version of the same component than `b` (two
// masters of one UID, or two overrides of one RECURRENCE-ID, in one file or
// in two): the higher SEQUENCE, then the later DTSTAMP, then the later
// LAST-MODIFIED. Neither when all are equal.
bool supersedes(icalcomponent* a, icalcomponent* b);
std::optional<QDateTime> instantProperty(icalcomponent* component, icalproperty_kind kind, const TimeContext& context);
bool overlaps(const QDateTime& start, const QDateTime& end, const QDateTime& from, const QDateTime& to);
short encodeDay(const StoreWeekday& day);

template<size_t N> QList<int> readArray(const short (&values)[N])
{
    QList<int> result;
    for (size_t i = 0; i < N && values[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
        result << values[i];
    return result;
}

template<size_t N> void writeArray(short (&values)[N], const QList<int>& from)
{
    size_t i = 0;
    for (; i < N - 1 && i < static_cast<size_t>(from.size()); ++i)
        values[i] = static_cast<short>(from[static_cast<qsizetype>(i)]);
    values[i] = ICAL_RECURRENCE_ARRAY_MAX;
}

QList<StoreAlarm> alarmsOf(icalcomponent* component, qint64 otherEndOffset, bool anchorIsEnd);
// Makes the component's alarms the wanted ones while keeping every stored
// alarm that is still wanted exactly as it is (its UID, action, sound and
// acknowledgement); alarms whose trigger we cannot read are never ours to drop.
void reconcileAlarms(icalcomponent* component, const QList<StoreAlarm>& wanted, qint64 otherEndOffset, bool anchorIsEnd);
StoreDateComponents dateComponents(const PropertyTime& time, const TimeContext& context);
icalproperty* dateComponentsProperty(icalproperty_kind kind, const StoreDateComponents& value);

} // namespace vantle::ical
