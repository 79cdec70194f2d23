#pragma once

#include "Platform/Calendars/ICalPatch_p.h"
#include "Platform/Calendars/ICalTime_p.h"
#include "Platform/Calendars/StoreEvent.h"
#include "Platform/Calendars/StoreEventDraft.h"
#include "Platform/Calendars/StoreReminder.h"
#include "Platform/Calendars/StoreReminderDraft.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QTimeZone>

#include <libical/ical.h>

#include <memory>
#include <optional>

namespace vantle::ical {

struct ComponentDeleter {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using ComponentPtr = std::unique_ptr<icalcomponent, ComponentDeleter>;

// Files larger than this are refused unread: they come from sync, including
// invitations from strangers.
constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;
// The most instances one rule may generate in one expansion.
constexpr int kMaxIterations = 100000;
// The instants every rule walk of the process has looked at so far: what
// reads cost in rule steps, which the tests bound (a rule that never
// matches must be cut before it is walked).
qint64 ruleStepsWalked();
// The most instances one rule contributes to one window; an expansion that
// reaches it stops there and reports the cut.
constexpr int kMaxInstancesPerWindow = 10000;
// The most instants of a series that ends kept for the windows after the
// first (see ICalItem::Series::ruleInstants): 32 KiB at most per series.
constexpr int kKeptRuleInstants = 4096;

// One parsed .ics file: a VCALENDAR holding one item (a VEVENT or VTODO
// master with its RECURRENCE-ID overrides and the VTIMEZONEs they use, or
// only such overrides: instances of a series kept elsewhere). Edits change
// the parsed tree; a rewrite changes in the file only the properties and
// components whose values they changed (see ICalPatch_p.h), so whatever the
// file holds that we do not read, or that libical cannot, stays as it was.
class ICalItem
{
public:
    // Parses `bytes`; nullptr with `error` filled when they hold no usable item.
    static std::unique_ptr<ICalItem> parse(const QByteArray& bytes, QString* error);
    // A new item of the given kind with a fresh upper-case UUID.
    static std::unique_ptr<ICalItem> create(bool todo);

    // The file as it is to be written; none when its layout does not match
    // what it reads as (then a rewrite could lose or misplace lines, and the
    // edit is refused), or when the item read was edited instead of a copy.
    [[nodiscard]] std::optional<QByteArray> serialize(Extent extent = Extent::wholeFile) const;
    // The file as read; empty for a new item.
    [[nodiscard]] const QByteArray& source() const { return m_source; }
    // The copy an edit is made on: an item read from a file is not edited
    // itself (it would then not be written).
    [[nodiscard]] std::unique_ptr<ICalItem> clone() const;

    [[nodiscard]] const QString& uid() const { return m_uid; }
    [[nodiscard]] bool isTodo() const { return m_todo; }
    // Items with other UIDs in the same file: only the first is read.
    [[nodiscard]] int otherItems() const { return m_otherItems; }
    [[nodiscard]] icalcomponent* calendar() const { return m_calendar.get(); }
    // The component without RECURRENCE-ID; for a to-do, the first one when
    // only overrides exist; none for an event that has only overrides.
    [[nodiscard]] icalcomponent* master() const;
    // An event of RECURRENCE-ID instances alone, without their series: each
    // is one occurrence at its own start, and is edited on its own.
    [[nodiscard]] bool isInstanceSet() const;
    [[nodiscard]] QList<icalcomponent*> overrides() const;
    [[nodiscard]] bool isRecurring() const;

    // What expanding the item needs whatever the window: read once per
    // version of the file. It points into the item, so it must not outlive it.
    // An override's place: where it puts its occurrence. Its whole record is
    // built only when a window or a lookup reaches it (movedRecord()).
    struct Moved {
        qint64 id = 0; // the recurrence id, in seconds
        QDateTime start;
        QDateTime end;
        icalcomponent* component = nullptr;
    };
    struct Series {
        StoreEvent base; // the master's record
        PropertyTime start;
        qint64 length = 0;
        qint64 allDayExtraDays = 0;
        QList<icalproperty*> rules;
        QList<int> ruleCounts; // each rule's COUNT, 0 for none
        QList<QDateTime> rdates;
        QHash<qint64, qint64> rdateLengths; // seconds, for RDATEs that are periods
        QSet<qint64> excluded;
        QSet<QDate> excludedDays;
        QSet<qint64> movedIds; // recurrence ids of every override
        QList<Moved> moved; // the overrides that are not excluded, by recurrence id
        bool instancesOnly = false; // no master: the overrides are the occurrences
        // Every instant the rules give a series that ends (each rule has a
        // COUNT or an UNTIL), in order, worked out by the first window that
        // asks: later windows take their part of it by a binary search rather
        // than walking the rules from the start again. Left unkept for an
        // endless series (its walk jumps close to the window) and for one of
        // more than kKeptRuleInstants instants.
        struct RuleInstants {
            bool known = false;
            bool kept = false;
            QList<QDateTime> instants;
        };
        mutable RuleInstants ruleInstants;
    };
    // None for a reminder or an item without a master.
    [[nodiscard]] std::shared_ptr<const Series> series(const QTimeZone& local) const;

    // Expansion: every occurrence that overlaps [from, to); an occurrence of
    // zero length counts when it starts inside. `limitHit` reports a rule cut
    // short by the iteration cap or the per-window cap.
    [[nodiscard]] QList<StoreEvent> occurrences(
        const QDateTime& from, const QDateTime& to, const QTimeZone& local, bool* limitHit = nullptr) const;
    [[nodiscard]] QList<StoreEvent> occurrences(
        const Series& series, const QDateTime& from, const QDateTime& to, const QTimeZone& local, bool* limitHit = nullptr) const;
    // A single (not repeating) event's start and end, told before its record
    // is made: a cold query of a month then builds records only for the
    // events it returns, and a file whose event lies outside a window is
    // skipped by these two alone. None for anything else.
    struct Bounds {
        QDateTime start;
        QDateTime end;
    };
    [[nodiscard]] std::optional<Bounds> singleEventBounds(const QTimeZone& local) const;
    // The record of one of the series' overrides.
    [[nodiscard]] StoreEvent movedRecord(const Series& series, const Moved& moved, const QTimeZone& local) const;
    // The master as a record (the first occurrence for a repeating item; the
    // earliest instance of an instance set).
    [[nodiscard]] StoreEvent masterEvent(const QTimeZone& local) const;
    // The first instance of a series that an EXDATE does not take out; none
    // for an item that does not repeat or an instance set.
    [[nodiscard]] std::optional<QDateTime> firstInstance(const Series& series, const QTimeZone& local) const;
    // The occurrence an override stands for.
    [[nodiscard]] QDateTime recurrenceIdOf(icalcomponent* component, const QTimeZone& local) const;
    [[nodiscard]] StoreReminder reminder(const QTimeZone& local) const;

    // Edits write only what differs from the item as read, so parameters,
    // alarms and time forms the caller did not change stay as they were.
    // Both return whether the item was rescheduled (its times or its
    // recurrence changed), which raises SEQUENCE.
    bool applyEvent(icalcomponent* component, const StoreEventDraft& draft, const QTimeZone& local);
    // An edit of the whole series reaches its changed occurrences too: a
    // field the edit changed (`before` is the master as it was, `after` what
    // it now holds) is written into each override that still had the
    // master's old value there; what an occurrence changed on its own, and
    // its times, stay. `now` stamps the overrides that changed.
    void carryIntoOverrides(const StoreEvent& before, const StoreEventDraft& after, const QTimeZone& local, const QDateTime& now);
    bool applyReminder(const StoreReminderDraft& draft, const QTimeZone& local);
    void setCompleted(bool completed, const QDateTime& now);
    // Moves a repeating to-do on to the next occurrence of its rule after the
    // one it is on: due and start step together in wall time (time of day
    // and zone kept), absolute alarms move by as much, a COUNT counts what is
    // left, and the step is recorded so stepBack() can take it back. False,
    // with nothing changed, when it does not repeat or is on its last one.
    bool advanceToNextOccurrence(const QTimeZone& local);
    // Puts the to-do back on the occurrence the last advance left; false when
    // no advance is recorded.
    bool stepBack(const QTimeZone& local);
    void setTags(const QStringList& tags);
    void setParent(const std::optional<QString>& parentUid);
    void setFlagged(bool flagged);
    // `now` stamps DTSTAMP and LAST-MODIFIED; SEQUENCE is raised on request.
    void stamp(icalcomponent* component, const QDateTime& now, bool bumpSequence = true);
    // CREATED, for a new item only: an edit never invents a creation time.
    void markCreated(const QDateTime& now);

    // An override for the occurrence originally at `occurrence` (created
    // from the master when there is none yet; none for an instance set that
    // lacks it).
    icalcomponent* overrideFor(const QDateTime& occurrence, const QTimeZone& local);
    // Adds an EXDATE for the occurrence and drops its override.
    void excludeOccurrence(const QDateTime& occurrence, const QTimeZone& local);
    // Removes the EXDATE for the occurrence, so the rule yields it again;
    // false when no EXDATE names it.
    bool includeOccurrence(const QDateTime& occurrence, const QTimeZone& local);
    // Ends the series before `occurrence`: UNTIL on every rule, and drops the
    // RDATEs, EXDATEs and overrides from then on.
    void truncateBefore(const QDateTime& occurrence, const QTimeZone& local);
    // Drops the override of the occurrence originally at `occurrence`, so the
    // rule yields it as it makes it; false when it had none.
    bool dropOverride(const QDateTime& occurrence, const QTimeZone& local);
    // Takes back a truncateBefore(occurrence): the rules, RDATEs, EXDATEs and
    // overrides of `before` (the item as it was) from then on come back;
    // what was changed before the cut since stays as it is now.
    void untruncate(const ICalItem& before, const QDateTime& occurrence, const QTimeZone& local);
    // Instances of the master's rules before `occurrence` (for COUNT rules).
    [[nodiscard]] int instancesBefore(const QDateTime& occurrence, const QTimeZone& local) const;
    // The master's RRULE/EXRULE/RDATE properties, cloned.
    [[nodiscard]] QList<icalproperty*> cloneRecurrence() const;
    void replaceRecurrence(const QList<icalproperty*>& properties);

    // The StoreRecurrence the master's rules read as, if it repeats by rule.
    [[nodiscard]] std::optional<StoreRecurrence> recurrence(const QTimeZone& local) const;

    [[nodiscard]] TimeContext context(const QTimeZone& local) const { return TimeContext(m_calendar.get(), local); }

private:
    ICalItem() = default;
    void ensureTimezone(const QString& ianaId);
    // `withRecurrence` false leaves the repetition fields to the caller, who
    // already knows them from the master.
    [[nodiscard]] StoreEvent eventRecord(icalcomponent* component, const TimeContext& context, bool withRecurrence = true) const;
    // Where a component's record starts and ends, and whether it is all day.
    struct Span {
        bool isAllDay = false;
        QDateTime start;
        QDateTime end;
    };
    [[nodiscard]] static Span spanOf(icalcomponent* component, const TimeContext& context);
    // The master's start; null without a master.
    [[nodiscard]] PropertyTime seriesStart() const;
    [[nodiscard]] static QDateTime recurrenceId(icalcomponent* component, const TimeContext& context, const PropertyTime& seriesStart);

    ComponentPtr m_calendar;
    QString m_uid;
    bool m_todo = false;
    int m_otherItems = 0;
    QByteArray m_source; // the file as read: a rewrite patches it
    bool m_marked = false; // its components carry their places (a copy made for an edit)
};

// Text helpers shared with the store.
[[nodiscard]] std::optional<QString> textProperty(icalcomponent* component, icalproperty_kind kind);
void setTextProperty(icalcomponent* component, icalproperty_kind kind, const std::optional<QString>& text);

} // namespace vantle::ical
