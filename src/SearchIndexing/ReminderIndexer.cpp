/*
 * Supplies the reminder side of the shared signature-based passes: the base class decides when to
 * run and what to store, and the code here reads the provider and turns reminders into documents
 * and signatures. A pass checks access, may compare a content stamp, then fetches titles and both
 * reminder queries. The completed-date window feeds both the query and the stamp, so the two must
 * keep using the same calculation. Read errors are left to propagate, since the base then abandons
 * the pass with the index untouched.
 */
#include "SearchIndexing/ReminderIndexer.h"

#include "Providers/RemindersProviding.h"

#include <algorithm>

namespace vantle {

// A negative look-back counts as 0, which still covers today from its first moment.
ReminderIndexer::ReminderIndexer(std::shared_ptr<RemindersProviding> reminders, std::shared_ptr<SearchIndexStore> store,
    int completedLookbackDays, std::shared_ptr<Clock> clock, std::optional<CalendarHelper> calendar)
    : SignatureIndexer(ItemKind::reminder, std::move(store))
    , m_reminders(std::move(reminders))
    , m_completedLookbackDays(std::max(0, completedLookbackDays))
    , m_clock(std::move(clock))
    , m_calendar(std::move(calendar))
{ }

SearchDocument ReminderIndexer::document(
    const Reminder& reminder, const std::optional<QString>& listTitle, const CalendarHelper& calendar, const QDateTime& now)
{
    QStringList tagTexts;
    for (const QString& tag : reminder.tags)
        tagTexts.append(QLatin1Char('#') + tag);
    QStringList parts { reminder.notes.value_or(QString()), tagTexts.join(QLatin1Char(' ')) };
    // Drops missing and empty parts alike, so no stray space is joined in: notes "Milk" with tags
    // a and b give "Milk #a #b", and without notes just "#a #b".
    parts.removeAll(QString());
    return SearchDocument {
        ItemRef { ItemKind::reminder, reminder.id.calendarItemIdentifier },
        reminder.title,
        parts.join(QLatin1Char(' ')),
        listTitle,
        reminder.due ? reminder.due->referenceDate(calendar) : std::nullopt,
        std::nullopt,
        reminder.lastModifiedDate.value_or(reminder.creationDate.value_or(now)),
        !reminder.lastModifiedDate && !reminder.creationDate,
    };
}

ReminderIndexer::Signature ReminderIndexer::signature(const Reminder& reminder)
{
    // Filled by position, so the order must follow the struct; swapping the two optional dates
    // would still compile.
    return Signature { reminder.title, reminder.notes, reminder.isCompleted, reminder.completionDate, reminder.due, reminder.priority,
        reminder.lastModifiedDate, reminder.tags };
}

// A false answer makes the base delete the stored reminder entries, whereas a throw only ends the
// pass.
QCoro::Task<bool> ReminderIndexer::hasAccess()
{
    const ProviderAuthorization status = co_await m_reminders->authorizationStatus();
    co_return status == ProviderAuthorization::fullAccess || status == ProviderAuthorization::writeOnly;
}

QCoro::Task<QHash<QString, QString>> ReminderIndexer::listTitleByID()
{
    const QList<CalendarSummary> lists = co_await m_reminders->lists();
    co_return namesByID(
        lists, [](const CalendarSummary& l) { return l.id; }, [](const CalendarSummary& l) { return l.title; });
}

QCoro::Task<ReminderIndexer::Fetch> ReminderIndexer::fetch(std::optional<Signatures> previous)
{
    // Read once, so the query window and the fallback modification dates of a pass agree.
    const QDateTime now = m_clock->now();
    const auto [cutoff, until] = completedSpan(now);
    // Each read behind any the user waits for: reminders share the event store's queue.
    co_await afterVisibleReads();
    const QHash<QString, QString> titles = co_await listTitleByID();
    co_await afterVisibleReads();
    const QList<Reminder> incomplete = co_await m_reminders->reminders(ReminderQuery::incomplete(std::nullopt, std::nullopt, std::nullopt));
    co_await afterVisibleReads();
    const QList<Reminder> completed = co_await m_reminders->reminders(ReminderQuery::completed(cutoff, until, std::nullopt));
    // Both answers in turn, read where they are (a joined copy would copy
    // every reminder).
    const qsizetype total = incomplete.size() + completed.size();
    const auto at
        = [&](qsizetype i) -> const Reminder& { return i < incomplete.size() ? incomplete[i] : completed[i - incomplete.size()]; };

    // A reminder completed between the two queries comes back from both; the
    // later answer (the completed one) is the one indexed. Walking from the
    // end, the first answer met for an id is its last, and `indexed` alone
    // tells whether one was met; the documents are then put back in order.
    Fetch result;
    result.indexed.reserve(total);
    if (!previous)
        result.docs.reserve(total);
    const CalendarHelper calendar = m_calendar.value_or(CalendarHelper::current());
    // With incomplete [A, B] and completed [B', C], the walk takes C, B', skips B, then takes A;
    // the reversal below yields A, B', C.
    for (qsizetype i = total - 1; i >= 0; --i) {
        const Reminder& reminder = at(i);
        const QString& key = reminder.id.calendarItemIdentifier;
        if (result.indexed.contains(key))
            continue;
        Signature current = signature(reminder);
        const bool unchanged = previous && previous->contains(key) && previous->value(key) == current;
        // Recorded even when unchanged, because an incremental pass removes the ids absent here.
        result.indexed.insert(key, std::move(current));
        if (unchanged)
            continue;
        result.docs.append(document(reminder, nameFor(titles, reminder.listID), calendar, now));
    }
    std::reverse(result.docs.begin(), result.docs.end());
    co_return result;
}

std::pair<QDateTime, QDateTime> ReminderIndexer::completedSpan(const QDateTime& now) const
{
    const CalendarHelper calendar = m_calendar.value_or(CalendarHelper::current());
    // The fixed span first, no calendar arithmetic, then out to whole days.
    const QDateTime reach = now.addSecs(-qint64(m_completedLookbackDays) * 24 * 3600);
    // With 90 days and now at 15 June 10:00, the span runs from 17 March 00:00 to 16 June 00:00,
    // if no clock change intervenes. Should tomorrow's start be unavailable, it ends at now.
    const std::optional<QDateTime> tomorrow = calendar.startOfDay(calendar.localDay(now).addDays(1));
    return { calendar.startOfDay(reach).toUTC(), tomorrow ? tomorrow->toUTC() : now };
}

QCoro::Task<std::optional<QByteArray>> ReminderIndexer::contentStamp()
{
    co_await afterVisibleReads();
    std::optional<QByteArray> stamp = co_await m_reminders->contentStamp();
    if (!stamp)
        co_return stamp;
    const auto [cutoff, until] = completedSpan(m_clock->now());
    const CalendarHelper calendar = m_calendar.value_or(CalendarHelper::current());
    // The window's bounds move at midnight, so a stamp stored yesterday no longer matches and the
    // first pass reads everything again.
    stamp->append(QStringLiteral("|reminders %1|%2|%3|%4")
                      .arg(kDocumentLayout)
                      .arg(cutoff.toMSecsSinceEpoch())
                      .arg(until.toMSecsSinceEpoch())
                      .arg(QString::fromUtf8(calendar.timeZone().id()))
                      .toUtf8());
    co_return stamp;
}

ChangeStream ReminderIndexer::providerChanges()
{
    return m_reminders->changes();
}

} // namespace vantle
