/*
 * Turns item references into display records by asking the providers, with a missing record in
 * place of a failure. lookUp() does the work for one reference; both resolve() overloads feed it
 * the calendar and the current time, and the list overload answers note references from one shared
 * listing instead. found() and missing() build the two kinds of result, so a record with `exists`
 * set also has a selection. The lookups are coroutines that take their arguments by value, because
 * they can run on after the caller's own variables are gone.
 */
#include "FeatureUI/ItemLinks/ItemRefResolver.h"

#include "CoreModels/CalendarEvent.h"
#include "CoreModels/DateText.h"
#include "CoreModels/NoteSummary.h"
#include "CoreModels/Reminder.h"
#include "FeatureUI/Agenda/EventTiming.h"
#include "FeatureUI/Design/ItemKindLook.h"
#include "FeatureUI/Services/AppServices.h"
#include "Platform/CapturedTask.h"
#include "Providers/CalendarProviding.h"
#include "Providers/NotesProviding.h"
#include "Providers/RemindersProviding.h"

#include <QHash>
#include <QHashFunctions>

#include <algorithm>

#include <utility>
#include <vector>

namespace vantle {

namespace {

const QString kSeparator = QStringLiteral(" \u00B7 ");

QString missingTitle(ItemKind kind)
{
    switch (kind) {
    case ItemKind::event:
        return QStringLiteral("Deleted event");
    case ItemKind::reminder:
        return QStringLiteral("Deleted reminder");
    case ItemKind::note:
        return QStringLiteral("Deleted note");
    case ItemKind::reminderList:
        return QStringLiteral("Deleted list");
    }
    return {};
}

// Links read an event key strictly: the identifier is the text before the
// first "|", and it must not be empty (the general reader skips leading "|").
std::optional<EventID> readEventKey(const QString& key)
{
    // Both checks stand for an empty identifier: "|abc" has nothing before its first bar and is
    // refused, while "abc|1" goes on to the general reader.
    if (key.isEmpty() || key.startsWith(u'|'))
        return std::nullopt;
    return EventID::fromStorageKey(key);
}

ResolvedItem found(const ItemRef& ref, QString title, QString subtitle, ItemSelection selection)
{
    ResolvedItem item;
    item.ref = ref;
    item.title = std::move(title);
    item.subtitle = std::move(subtitle);
    item.symbol = ItemKindLook::symbol(ref.kind);
    item.hue = ItemKindLook::hue(ref.kind);
    item.selection = std::move(selection);
    item.exists = true;
    return item;
}

} // namespace

// Mixes in the same fields that the defaulted equality compares, as equal records must hash alike.
// A field added to the struct belongs here too.
size_t qHash(const ResolvedItem& value, size_t seed)
{
    QtPrivate::QHashCombine combine;
    seed = combine(seed, rawValue(value.ref.kind));
    seed = combine(seed, value.ref.id);
    seed = combine(seed, value.title);
    seed = combine(seed, value.subtitle);
    seed = combine(seed, value.symbol);
    seed = combine(seed, rawValue(value.hue));
    seed = combine(seed, value.selection.has_value());
    if (value.selection)
        seed = combine(seed, qHash(*value.selection));
    return combine(seed, value.exists);
}

ItemRefResolver::Sources ItemRefResolver::Sources::of(const AppServices& services)
{
    return { services.calendar(), services.reminders(), services.notes() };
}

ItemRefResolver::ItemRefResolver(std::shared_ptr<Clock> clock, CalendarHelper calendar)
    : m_clock(std::move(clock))
    , m_calendar(std::move(calendar))
{ }

// `exists` and `selection` keep their defaults, false and none, which is what marks the record as
// missing.
ResolvedItem ItemRefResolver::missing(const ItemRef& ref)
{
    ResolvedItem item;
    item.ref = ref;
    item.title = missingTitle(ref.kind);
    item.subtitle = QStringLiteral("No longer available");
    item.symbol = ItemKindLook::symbol(ref.kind);
    item.hue = ItemKindLook::hue(ref.kind);
    return item;
}

// Starts from the missing record, so the texts stay those of a deleted event and only the symbol
// and colour differ.
ResolvedItem ItemRefResolver::unreadableEvent(const ItemRef& ref)
{
    ResolvedItem item = missing(ref);
    item.symbol = QStringLiteral("questionmark.circle");
    item.hue = PaletteHue::Gray;
    return item;
}

QString ItemRefResolver::eventSubtitle(const CalendarEvent& event, const CalendarHelper& calendar)
{
    return DateText::format(event.start, event.isAllDay ? QStringView(u"yMMMd") : QStringView(u"yMMMdjm"), calendar);
}

ResolvedItem ItemRefResolver::note(const ItemRef& ref, const NoteSummary* summary)
{
    if (!summary)
        return missing(ref);
    // The selection is built from the reference itself; the summary supplies only the title.
    NotesObjectID id;
    id.appleScriptID = ref.id;
    return found(ref, summary->title.isEmpty() ? QStringLiteral("Untitled Note") : summary->title, QStringLiteral("Note"),
        ItemSelection::note(std::move(id)));
}

QCoro::Task<std::optional<QList<NoteSummary>>> ItemRefResolver::listNotes(std::shared_ptr<NotesProviding> notes)
{
    QCoro::Task<QList<NoteSummary>> listing = notes->notes(std::nullopt);
    Captured<QList<NoteSummary>> listed = co_await captured(std::move(listing));
    // None means the listing failed, while an empty list means there are no notes. Either way a
    // note reference ends as the missing record.
    if (!listed)
        co_return std::nullopt;
    std::optional<QList<NoteSummary>> result(std::move(*listed));
    co_return result;
}

QCoro::Task<ResolvedItem> ItemRefResolver::lookUp(ItemRef ref, Sources sources, CalendarHelper calendar, QDateTime now)
{
    switch (ref.kind) {
    case ItemKind::event: {
        const std::optional<EventID> id = readEventKey(ref.id);
        if (!id)
            co_return unreadableEvent(ref);
        QCoro::Task<std::optional<CalendarEvent>> reading = sources.calendar->event(*id);
        const Captured<std::optional<CalendarEvent>> event = co_await captured(std::move(reading));
        // Two layers can be empty: the outer when the read failed, the inner when the provider
        // found no such event. Both must be tested before the double dereference below.
        if (!event || !event->has_value())
            co_return missing(ref);
        const CalendarEvent& shown = **event;
        co_return found(ref, shown.title, QStringLiteral("Event") + kSeparator + eventSubtitle(shown, calendar), ItemSelection::event(*id));
    }
    case ItemKind::reminder: {
        ReminderID id;
        id.calendarItemIdentifier = ref.id;
        QCoro::Task<std::optional<Reminder>> reading = sources.reminders->reminder(id);
        const Captured<std::optional<Reminder>> reminder = co_await captured(std::move(reading));
        if (!reminder || !reminder->has_value())
            co_return missing(ref);
        const std::optional<QString> due = EventTiming::due(**reminder, calendar, now);
        // A reminder without due text reads just "Reminder"; with one, the text follows after the
        // separator.
        QString subtitle = QStringLiteral("Reminder");
        if (due)
            subtitle += kSeparator + *due;
        co_return found(ref, (*reminder)->title, subtitle, ItemSelection::reminder(std::move(id)));
    }
    case ItemKind::note: {
        QCoro::Task<std::optional<QList<NoteSummary>>> listing = listNotes(sources.notes);
        const std::optional<QList<NoteSummary>> notes = co_await std::move(listing);
        const NoteSummary* summary = nullptr;
        if (notes) {
            const auto first
                = std::find_if(notes->cbegin(), notes->cend(), [&ref](const NoteSummary& note) { return note.id.appleScriptID == ref.id; });
            // Points into `notes`, which stays alive until the record is made.
            summary = first == notes->cend() ? nullptr : &*first;
        }
        co_return note(ref, summary);
    }
    case ItemKind::reminderList:
        break;
    }
    co_return missing(ref);
}

QCoro::Task<ResolvedItem> ItemRefResolver::resolve(ItemRef ref, Sources sources) const
{
    // The clock and calendar are read before the wait, so nothing of the resolver is used after
    // it.
    QCoro::Task<ResolvedItem> looking = lookUp(std::move(ref), std::move(sources), m_calendar, m_clock->now());
    ResolvedItem item = co_await std::move(looking);
    co_return item;
}

QCoro::Task<QList<ResolvedItem>> ItemRefResolver::resolve(QList<ItemRef> refs, Sources sources) const
{
    QList<ResolvedItem> result;
    if (refs.isEmpty())
        co_return result;
    // One moment for the whole call, so that no two due texts are worked out against different
    // times.
    const QDateTime now = m_clock->now();
    // Every lookup is started (tasks run to their first wait at once) before
    // the first is awaited; the note references share one listing.
    std::optional<QCoro::Task<std::optional<QList<NoteSummary>>>> listing;
    // One slot per reference, empty for notes: event, note, reminder, note gives task, empty,
    // task, empty and a single listing. The slots are read back by index, so they must stay in
    // step with `refs`.
    std::vector<std::optional<QCoro::Task<ResolvedItem>>> lookups;
    lookups.reserve(size_t(refs.size()));
    for (const ItemRef& ref : std::as_const(refs)) {
        if (ref.kind == ItemKind::note) {
            if (!listing)
                listing.emplace(listNotes(sources.notes));
            lookups.emplace_back();
        } else {
            lookups.emplace_back(lookUp(ref, sources, m_calendar, now));
        }
    }
    std::optional<QList<NoteSummary>> notes;
    if (listing)
        notes = co_await std::move(*listing);
    // The first summary of each script identifier, found once for all the
    // note references of the call.
    QHash<QString, const NoteSummary*> firstByID;
    if (notes) {
        firstByID.reserve(notes->size());
        for (const NoteSummary& summary : std::as_const(*notes)) {
            // Keeps the first of a repeated identifier, as the search in lookUp() does. The
            // pointers lead into `notes`, so that list must not change until the last record is
            // built.
            if (!firstByID.contains(summary.id.appleScriptID))
                firstByID.insert(summary.id.appleScriptID, &summary);
        }
    }
    result.reserve(refs.size());
    for (qsizetype index = 0; index < refs.size(); ++index) {
        std::optional<QCoro::Task<ResolvedItem>>& lookup = lookups[size_t(index)];
        if (!lookup) {
            // A failed listing leaves the table empty, so the pointer is null and each note
            // reference becomes its missing record.
            result.append(note(refs[index], firstByID.value(refs[index].id, nullptr)));
            continue;
        }
        // Waiting in input order keeps the results in that order, whichever lookup finishes first.
        ResolvedItem item = co_await std::move(*lookup);
        result.append(std::move(item));
    }
    co_return result;
}

} // namespace vantle
