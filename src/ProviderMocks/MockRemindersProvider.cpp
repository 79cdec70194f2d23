/*
 * Answers reminder and list calls from two hash tables, with a third that remembers the
 * occurrences a repeating reminder has left behind. Writes first resolve the target list (a
 * parent's list overrides the one asked for), then validate, store, and signal last, so a rejected
 * call changes no reminder or list. Completing a repeating reminder goes through nextOccurrence,
 * which either yields the advanced copy or tells setCompleted to close the reminder for good. Each
 * method that touches the tables holds the inherited mutex to its end and awaits nothing
 * meanwhile; the private helpers take no lock and expect the caller to hold it.
 */
#include "ProviderMocks/MockRemindersProvider.h"

#include "CoreModels/LocalDate.h"
#include "CoreModels/ProviderError.h"
#include "CoreModels/ReminderTags.h"
#include "CoreModels/TextRules.h"
#include "ProviderMocks/MockSupport_p.h"
#include "Providers/ReminderSubtaskRules.h"

#include <utility>

namespace vantle {

namespace {

// An absent set means every list, but an empty set means none, so a query with an empty set
// returns nothing.
bool inList(const Reminder& reminder, const std::optional<QSet<QString>>& listIDs)
{
    return !listIDs || listIDs->contains(reminder.listID);
}

// Inclusive bounds, each open when absent.
bool within(const QDateTime& instant, const std::optional<QDateTime>& from, const std::optional<QDateTime>& to)
{
    return (!from || *from <= instant) && (!to || instant <= *to);
}

// One step of the rule from `from` (a QDate or a QDateTime, whose wall clock
// stays); weekdays are not consulted.
template<typename Day> Day stepped(const Day& from, const RecurrenceRule& rule)
{
    // The interval multiplies the unit: weekly with interval 2 adds 14 days. Months and years
    // follow Qt's calendar arithmetic, which falls back to the last valid day, so 31 January plus
    // one month is 28 or 29 February.
    switch (rule.frequency) {
    case RecurrenceRule::Frequency::daily:
        return from.addDays(rule.interval);
    case RecurrenceRule::Frequency::weekly:
        return from.addDays(7 * rule.interval);
    case RecurrenceRule::Frequency::monthly:
        return from.addMonths(int(rule.interval));
    case RecurrenceRule::Frequency::yearly:
        return from.addYears(int(rule.interval));
    }
    // Reached only by a value outside the four enumerators, which leaves the day unchanged.
    return from;
}

// Keeps the kind of the due: a timed one stays timed, a date-only one stays date-only. The latter
// goes through QDate so that month and year ends carry over: 30 December plus one week becomes 6
// January of the next year.
ReminderDue stepped(const ReminderDue& due, const RecurrenceRule& rule)
{
    if (const QDateTime* at = due.asDateTime())
        return ReminderDue::dateTime(stepped(*at, rule));
    const LocalDate* day = due.asDate();
    const QDate next = stepped(QDate(int(day->year), int(day->month), int(day->day)), rule);
    return ReminderDue::date({ next.year(), next.month(), next.day() });
}

} // namespace

// The reminder on the occurrence after the one it is on (due and start moved
// by one step, a count lessened by it), or nothing past the rule's last.
std::optional<Reminder> MockRemindersProvider::nextOccurrence(const Reminder& reminder) const
{
    // Without a rule, or with neither due nor start, there is nothing to step; setCompleted then
    // completes the reminder in the ordinary way.
    if (!reminder.recurrence || (!reminder.due && !reminder.start))
        return std::nullopt;
    // All changes go to this copy, so giving up further down leaves the stored reminder untouched.
    Reminder next = reminder;
    RecurrenceRule& rule = *next.recurrence;
    if (next.due)
        next.due = stepped(*next.due, rule);
    if (next.start)
        next.start = stepped(*next.start, rule);
    // The count includes the occurrence the reminder is on now. A count of 3 goes on with 2 left,
    // then 1; at 1 the current occurrence is the last and there is no next.
    if (auto* count = std::get_if<RecurrenceRule::End::Count>(&rule.end.value)) {
        if (count->count <= 1)
            return std::nullopt;
        --count->count;
    } else if (const auto* until = std::get_if<RecurrenceRule::End::Until>(&rule.end.value)) {
        // The stepped due decides, or the stepped start when there is no due; the first check
        // guarantees that one of them is set. An anchor exactly at the end date still counts, only
        // a later one ends the series.
        const std::optional<QDateTime> anchor = (next.due ? next.due : next.start)->referenceDate(m_calendar);
        if (!anchor || *anchor > until->date)
            return std::nullopt;
    }
    return next;
}

MockRemindersProvider::MockRemindersProvider(ProviderAuthorization authorizationStatus, const QList<CalendarSummary>& lists,
    const QList<Reminder>& reminders, std::optional<QString> defaultListID, std::shared_ptr<Clock> clock, CalendarHelper calendar)
    : RecordingMock(std::move(clock))
    , m_authorizationStatus(authorizationStatus)
    , m_calendar(std::move(calendar))
{
    // Inserting replaces an entry with the same key, so a later duplicate wins, for lists and for
    // reminders.
    for (const CalendarSummary& list : lists)
        m_listsByID.insert(list.id, list);
    for (const Reminder& reminder : reminders)
        m_remindersByKey.insert(reminder.id.calendarItemIdentifier, reminder);
    // The fallback reads the list as passed in, not the hash, whose order is undefined.
    if (defaultListID)
        m_defaultListID = std::move(defaultListID);
    else if (!lists.isEmpty())
        m_defaultListID = lists.first().id;
}

std::unique_ptr<MockRemindersProvider> MockRemindersProvider::sample(std::shared_ptr<Clock> clock, CalendarHelper calendar)
{
    // The clock and calendar are used for both dues before they are moved into the provider in the
    // last statement.
    const QDateTime now = clock->now();
    const CalendarSummary tasks { QStringLiteral("mock-tasks"), QStringLiteral("Tasks"), QStringLiteral("#FF9F0A"), mocks::mockSource(),
        CalendarEntity::reminder, true };

    Reminder groceries;
    groceries.id.calendarItemIdentifier = QStringLiteral("sample-groceries");
    groceries.title = QStringLiteral("Buy groceries");
    groceries.listID = tasks.id;
    groceries.due = ReminderDue::dateTime(now.addSecs(14400));
    groceries.priority = ReminderPriority::medium;

    Reminder report;
    report.id.calendarItemIdentifier = QStringLiteral("sample-report");
    report.title = QStringLiteral("Send weekly report");
    report.listID = tasks.id;
    report.due = ReminderDue::date(LocalDate::from(now, calendar));
    report.priority = ReminderPriority::high;

    return std::make_unique<MockRemindersProvider>(
        ProviderAuthorization::fullAccess, QList { tasks }, QList { groceries, report }, tasks.id, std::move(clock), std::move(calendar));
}

// Neither records nor signals, so a test can switch the status without adding to the recorded
// calls.
void MockRemindersProvider::setAuthorizationStatus(ProviderAuthorization status)
{
    std::lock_guard lock(m_mutex);
    m_authorizationStatus = status;
}

QCoro::Task<ProviderAuthorization> MockRemindersProvider::authorizationStatus()
{
    std::lock_guard lock(m_mutex);
    // A const view: the task would move a plain member out of the mock.
    co_return std::as_const(m_authorizationStatus);
}

QCoro::Task<bool> MockRemindersProvider::requestAccess()
{
    std::lock_guard lock(m_mutex);
    record("requestAccess()");
    m_authorizationStatus = ProviderAuthorization::fullAccess;
    co_return true;
}

QCoro::Task<QList<CalendarSummary>> MockRemindersProvider::lists()
{
    std::lock_guard lock(m_mutex);
    record("lists()");
    QList<CalendarSummary> result = m_listsByID.values();
    mocks::sortByPlainText(result, [](const CalendarSummary& list) { return list.title; });
    co_return result;
}

QCoro::Task<std::optional<QString>> MockRemindersProvider::defaultListID()
{
    std::lock_guard lock(m_mutex);
    record("defaultListID()");
    co_return std::as_const(m_defaultListID);
}

// The list filter applies to every kind of query and comes first; completion state and date bounds
// are then checked by kind.
bool MockRemindersProvider::passes(const Reminder& reminder, const ReminderQuery& query) const
{
    if (!inList(reminder, query.listIDs()))
        return false;
    if (const auto* incomplete = std::get_if<ReminderQuery::Incomplete>(&query.value)) {
        if (reminder.isCompleted)
            return false;
        if (!incomplete->dueFrom && !incomplete->dueTo)
            return true;
        // With any bound, only a reminder due within it passes.
        const std::optional<QDateTime> reference = reminder.due ? reminder.due->referenceDate(m_calendar) : std::nullopt;
        // A due that yields no reference date fails here just as a missing due does. Both bounds
        // are inclusive, so a reminder due exactly at dueTo passes.
        return reference && within(*reference, incomplete->dueFrom, incomplete->dueTo);
    }
    if (const auto* completed = std::get_if<ReminderQuery::Completed>(&query.value)) {
        if (!reminder.isCompleted)
            return false;
        return !reminder.completionDate || within(*reminder.completionDate, completed->from, completed->to);
    }
    // Any other kind of query asks for nothing beyond the list filter.
    return true;
}

QCoro::Task<QList<Reminder>> MockRemindersProvider::reminders(ReminderQuery query)
{
    std::lock_guard lock(m_mutex);
    record("reminders(matching:)");
    QList<Reminder> result;
    for (const Reminder& reminder : std::as_const(m_remindersByKey)) {
        if (passes(reminder, query))
            result.append(reminder);
    }
    mocks::sortByPlainText(result, [](const Reminder& reminder) { return reminder.title; });
    co_return result;
}

// Returns a copy, so the result stays valid when the table changes afterwards. An unknown key
// gives nullopt; the writes that need the reminder turn that into an error themselves.
std::optional<Reminder> MockRemindersProvider::storedReminder(const QString& key) const
{
    const auto found = m_remindersByKey.constFind(key);
    if (found == m_remindersByKey.constEnd())
        return std::nullopt;
    return *found;
}

QCoro::Task<std::optional<Reminder>> MockRemindersProvider::reminder(ReminderID id)
{
    std::lock_guard lock(m_mutex);
    record("reminder(_:)");
    co_return storedReminder(id.calendarItemIdentifier);
}

ChangeStream MockRemindersProvider::changes()
{
    return m_broadcaster.subscribe();
}

// Used when a reminder is about to be put into a list, so an unknown list is a fault of the draft
// and carries the caller's text. requireModifiableList, for edits of the list itself, reports
// notFound instead.
void MockRemindersProvider::requireWritableList(const QString& listID, const QString& missingListError) const
{
    const auto list = m_listsByID.constFind(listID);
    if (list == m_listsByID.constEnd())
        throw ProviderError::invalidDraft(missingListError);
    if (!list->allowsContentModifications)
        throw ProviderError::readOnlyCalendar();
}

QCoro::Task<Reminder> MockRemindersProvider::createReminder(ReminderDraft draft)
{
    std::lock_guard lock(m_mutex);
    record("createReminder(_:)");
    // Trimming serves the check only: "   " is refused, while " Milk " is stored with its spaces.
    if (TextRules::trimmed(draft.title).isEmpty())
        throw ProviderError::invalidDraft(QStringLiteral("Title must not be empty"));
    // Order of choice: the parent's list, then the draft's, then the default. A list named in the
    // draft is thus ignored for a subtask.
    std::optional<QString> listID = draft.listID ? draft.listID : m_defaultListID;
    if (draft.parentID) {
        const std::optional<Reminder> parent = storedReminder(draft.parentID->calendarItemIdentifier);
        // The new reminder has no id yet and cannot have subtasks, hence nullopt and false. The
        // parent is dereferenced right after, so validation has to throw when it was not found.
        ReminderSubtaskRules::validate(parent, *draft.parentID, std::nullopt, false);
        listID = parent->listID; // a subtask lives in its parent's list
    }
    // One message serves both cases, no list chosen at all and a chosen list that is not stored. A
    // default list that has since been deleted ends up in the second.
    const QString noList = QStringLiteral("No list available");
    if (!listID)
        throw ProviderError::invalidDraft(noList);
    requireWritableList(*listID, noList);

    Reminder reminder;
    reminder.id.calendarItemIdentifier = mocks::newUuidText();
    reminder.title = draft.title;
    reminder.listID = *listID;
    reminder.notes = draft.notes;
    reminder.url = draft.url;
    reminder.due = draft.due;
    reminder.start = draft.start;
    reminder.priority = draft.priority;
    reminder.recurrence = draft.recurrence;
    reminder.alarms = draft.alarms;
    reminder.isFlagged = draft.isFlagged;
    reminder.parentID = draft.parentID;
    reminder.tags = ReminderTags::normalized(draft.tags);
    // Read once so that creation and modification date are equal on a new reminder.
    const QDateTime now = m_clock->now();
    reminder.creationDate = now;
    reminder.lastModifiedDate = now;

    m_remindersByKey.insert(reminder.id.calendarItemIdentifier, reminder);
    m_broadcaster.emitChange();
    co_return reminder;
}

QCoro::Task<Reminder> MockRemindersProvider::updateReminder(ReminderID id, ReminderDraft draft)
{
    std::lock_guard lock(m_mutex);
    record("updateReminder(_:with:)");
    const QString key = id.calendarItemIdentifier;
    const std::optional<Reminder> stored = storedReminder(key);
    if (!stored)
        throw ProviderError::notFound();
    // A draft without a list keeps the reminder where it is; the default list plays no part in an
    // update.
    QString listID = draft.listID.value_or(stored->listID);
    if (draft.parentID) {
        // Scans all reminders for one naming this as its parent, since children are found only
        // through their own parentID. The subtask rules need the answer before this reminder may
        // itself become a subtask.
        const bool childHasSubtasks = std::any_of(m_remindersByKey.cbegin(), m_remindersByKey.cend(),
            [&](const Reminder& other) { return other.parentID && other.parentID->calendarItemIdentifier == key; });
        const std::optional<Reminder> parent = storedReminder(draft.parentID->calendarItemIdentifier);
        ReminderSubtaskRules::validate(parent, *draft.parentID, id, childHasSubtasks);
        listID = parent->listID;
    }
    requireWritableList(listID, QStringLiteral("Unknown list ") + listID);

    // The title is not checked here: an update may store an empty one.
    Reminder updated = *stored;
    // The draft replaces these fields as a whole, so a value it leaves empty clears the stored
    // one. Id, creation date and completion state are not part of it and come from the stored
    // copy.
    updated.title = draft.title;
    updated.notes = draft.notes;
    updated.url = draft.url;
    updated.due = draft.due;
    updated.start = draft.start;
    updated.priority = draft.priority;
    updated.recurrence = draft.recurrence;
    updated.alarms = draft.alarms;
    updated.isFlagged = draft.isFlagged;
    updated.parentID = draft.parentID;
    updated.tags = ReminderTags::normalized(draft.tags);
    updated.listID = listID;
    updated.lastModifiedDate = m_clock->now();

    // Subtasks must stay in their parent's list, so a move from list A to list B takes them along.
    // This runs after all checks, so a refused update moves none.
    for (Reminder& other : m_remindersByKey) {
        if (other.parentID && other.parentID->calendarItemIdentifier == key)
            other.listID = listID;
    }
    m_remindersByKey.insert(key, updated);
    m_broadcaster.emitChange();
    co_return updated;
}

QCoro::Task<Reminder> MockRemindersProvider::setCompleted(ReminderID id, bool completed)
{
    std::lock_guard lock(m_mutex);
    record("setCompleted(_:_:)");
    const auto stored = m_remindersByKey.find(id.calendarItemIdentifier);
    if (stored == m_remindersByKey.end())
        throw ProviderError::notFound();
    // As the store does: completing an open repeating reminder moves it on
    // to its next occurrence, still open, and reopening an open one takes
    // the last such step back, so a completion's undo restores the occurrence.
    QList<Reminder>& steps = m_advancedFrom[id.calendarItemIdentifier];
    if (!stored->isCompleted && completed) {
        // A daily reminder due Monday with a count of 3 becomes due Tuesday with a count of 2,
        // still open, and the Monday state goes into the history. Once the rule has no further
        // occurrence, the reminder is completed like a plain one.
        if (std::optional<Reminder> next = nextOccurrence(*stored)) {
            // Saved before the stored reminder is overwritten below; afterwards the old occurrence
            // would be lost.
            steps.append(*stored);
            next->lastModifiedDate = m_clock->now();
            *stored = *next;
        } else {
            stored->isCompleted = true;
            stored->completionDate = m_clock->now();
        }
    } else if (!stored->isCompleted && !completed && !steps.isEmpty()) {
        // The latest step comes off first, so repeated reopening walks back one occurrence at a
        // time. Only due, start and rule are restored, the rule bringing its old count back; a
        // title or note edited since then is kept.
        const Reminder before = steps.takeLast();
        stored->due = before.due;
        stored->start = before.start;
        stored->recurrence = before.recurrence;
        stored->lastModifiedDate = m_clock->now();
    } else {
        // Handles what is left: reopening a completed reminder, which clears its completion date;
        // completing one already completed, which stamps a new date; and reopening an open one
        // with no history, which stays open.
        stored->isCompleted = completed;
        stored->completionDate = completed ? std::optional(m_clock->now()) : std::nullopt;
    }
    const Reminder result = *stored;
    m_broadcaster.emitChange();
    co_return result;
}

QCoro::Task<void> MockRemindersProvider::deleteReminder(ReminderID id)
{
    std::lock_guard lock(m_mutex);
    record("deleteReminder(_:)");
    // The result of remove() doubles as the existence check.
    if (!m_remindersByKey.remove(id.calendarItemIdentifier))
        throw ProviderError::notFound();
    m_broadcaster.emitChange();
    co_return;
}

QCoro::Task<CalendarSummary> MockRemindersProvider::createList(
    QString title, std::optional<QString> colorHex, std::optional<QString> sourceID)
{
    std::lock_guard lock(m_mutex);
    record("createList(named:colorHex:sourceID:)");
    CalendarSourceSummary source = mocks::mockSource();
    // The source is borrowed from any list that already has this source id. An id no list carries
    // is not an error: the new list gets the mock source.
    if (sourceID) {
        for (const CalendarSummary& list : std::as_const(m_listsByID)) {
            if (list.source.id == *sourceID) {
                source = list.source;
                break;
            }
        }
    }
    const CalendarSummary list { mocks::newUuidText(), title, colorHex.value_or(mocks::defaultNewColor()), source, CalendarEntity::reminder,
        true };
    m_listsByID.insert(list.id, list);
    m_broadcaster.emitChange();
    co_return list;
}

// The reference points into m_listsByID and is good only under the mutex and until a list is added
// or removed.
CalendarSummary& MockRemindersProvider::requireModifiableList(const QString& listID)
{
    const auto list = m_listsByID.find(listID);
    if (list == m_listsByID.end())
        throw ProviderError::notFound();
    if (!list->allowsContentModifications)
        throw ProviderError::readOnlyCalendar();
    return *list;
}

QCoro::Task<CalendarSummary> MockRemindersProvider::renameList(QString listID, QString title)
{
    std::lock_guard lock(m_mutex);
    record("renameList(_:to:)");
    // Reminders refer to their list by id, so a new title needs no change to them.
    CalendarSummary& list = requireModifiableList(listID);
    list.title = title;
    const CalendarSummary result = list;
    m_broadcaster.emitChange();
    co_return result;
}

QCoro::Task<void> MockRemindersProvider::deleteList(QString listID)
{
    std::lock_guard lock(m_mutex);
    record("deleteList(_:)");
    (void)requireModifiableList(listID);
    // The checks come first, so a read-only list keeps both itself and its reminders. listID is a
    // by-value parameter and remains usable for the sweep after the list has gone.
    m_listsByID.remove(listID);
    m_remindersByKey.removeIf([&](const QHash<QString, Reminder>::iterator& it) { return it->listID == listID; });
    m_broadcaster.emitChange();
    co_return;
}

} // namespace vantle
