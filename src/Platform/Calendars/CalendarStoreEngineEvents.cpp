#include "Platform/Calendars/CalendarStoreEngine_p.h"

#include "Platform/Calendars/CalendarStoreEngineFiles_p.h"
#include "Platform/Calendars/CalendarStoreError.h"
#include "Platform/Calendars/ICalItemProperties_p.h"
#include "Platform/Clock.h"
#include "Platform/ColorHex.h"
#include "Platform/Consent/AccessConsent.h"
#include "Platform/Logging.h"
#include "Platform/Paths.h"
#include "Platform/RegularFile.h"
#include "Platform/UserDefaults.h"
#include "Platform/VdirRoots.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QUuid>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace vantle {

namespace {

using Kind = CalendarStoreError::Kind;

constexpr qint64 kFindWindowSeconds = 7776000; // 90 days either side of an occurrence

} // namespace

// ---- events ----

namespace {

// `time` moved as far as `from` moves to `to`: by whole days for an all-day
// event (a day across a clock change is not 24 hours), else by seconds.
QDateTime shiftedBy(const QDateTime& time, const QDateTime& from, const QDateTime& to, bool allDay, const QTimeZone& local)
{
    if (!allDay)
        return time.addSecs(from.secsTo(to));
    const QDateTime wall = time.toTimeZone(local);
    const qint64 days = from.toTimeZone(local).date().daysTo(to.toTimeZone(local).date());
    return QDateTime(wall.date().addDays(days), wall.time(), local).toUTC();
}

} // namespace

QList<StoreEvent> CalendarStoreEngine::events(const QDateTime& from, const QDateTime& to, const std::optional<QSet<QString>>& calendarIds)
{
    QList<StoreEvent> result;
    if (!granted(StoreEntity::events) || !from.isValid() || !to.isValid() || to < from)
        return result;
    // Each item keeps its occurrences in the last window asked for, until
    // its file changes: a reload of the same month only gathers them.
    QList<QList<StoreEvent>> parts;
    QStringList partPaths; // the file of each part
    qsizetype total = 0;
    applyJournal();
    const quint64 query = ++m_queries;
    const qint64 fromSecs = from.toSecsSinceEpoch();
    const qint64 toSecs = (to.toMSecsSinceEpoch() + 999) / 1000; // whole seconds, never short of the window
    for (const CalendarCollection& c : collections(StoreEntity::events)) {
        if (calendarIds && !calendarIds->contains(c.id))
            continue;
        const QDir dir(c.path);
        // In a watched folder walked whole before, only the files the notices
        // named (dropped from the cache above) are read; the rest need no
        // stat. A file read moments after its last change, a link to a file
        // elsewhere, or one with other names is checked all the same.
        const bool trusted = folderTrusted(c.path);
        const Listing& listed = listingOf(c.path);
        const QStringList names = listed.names;
        const QSet<QString> symlinks = listed.symlinks;
        // Each file is checked by name inside its open folder, sparing the
        // walk along the whole path.
        const int folder = ::open(QFile::encodeName(c.path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const auto closeFolder = qScopeGuard([folder] {
            if (folder >= 0)
                ::close(folder);
        });
        const qsizetype firstPart = parts.size();
        for (const QString& name : names) {
            const QString path = dir.filePath(name);
            Cached* found = nullptr;
            const auto cached = m_cache.find(path);
            if (cached == m_cache.end() && !symlinks.contains(name)) {
                // Known from an earlier read, this run or the last: a reminder,
                // an unreadable file or an event outside the window is not read.
                if (const FileSummary* summary = currentSummary(folder, path, name, trusted);
                    summary && (summary->todo || !summary->readable || summary->to <= fromSecs || summary->from >= toSecs))
                    continue;
            }
            if (trusted && cached != m_cache.end() && !cached->racy && cached->identity.links == 1 && !symlinks.contains(name)) {
                found = &*cached;
            } else if (folder >= 0 && cached == m_cache.end()) {
                found = readFirstTime(folder, path, name);
            } else {
                found = entryFor(path, folder >= 0 ? identityIn(folder, name) : identityOf(path));
            }
            if (!found || !found->item || found->item->isTodo())
                continue;
            // Nothing below touches the cache, so the entry stays put.
            Cached& entry = *found;
            entry.usedAt = query;
            const std::shared_ptr<ical::ICalItem> item = entry.item;
            if (!entry.shapeKnown) {
                entry.single = item->singleEventBounds(m_local);
                entry.shapeKnown = true;
            }
            // A single event outside the window: nothing to gather or keep.
            if (entry.single && !ical::overlaps(entry.single->start, entry.single->end, from, to)) {
                entry.window.reset();
                continue;
            }
            if (!entry.window || entry.window->from != from || entry.window->to != to || entry.window->calendarId != c.id) {
                if (!entry.series)
                    entry.series = item->series(m_local);
                Window window { from, to, c.id, {} };
                bool limitHit = false;
                if (entry.series)
                    window.occurrences = item->occurrences(*entry.series, from, to, m_local, &limitHit);
                if (limitHit) {
                    // Listed with the calendar's unread files, so the cut is seen.
                    if (entry.problem.isEmpty()) {
                        entry.problem = QStringLiteral("its repetition could not be worked out in full, so some occurrences are not shown");
                        ++m_cacheGeneration;
                    }
                    const QString stamp = path + QStringLiteral("#limit");
                    if (!m_reported.contains(stamp)) {
                        m_reported.insert(stamp);
                        qCWarning(lcPlatform) << "recurrence expansion cut short in" << path;
                    }
                }
                const QString identifier = identifierForUid(item->uid());
                for (StoreEvent& e : window.occurrences) {
                    e.identifier = identifier;
                    e.calendarId = c.id;
                }
                entry.window = std::move(window);
            }
            if (!entry.window->occurrences.isEmpty()) {
                total += entry.window->occurrences.size();
                parts << entry.window->occurrences;
                partPaths << path;
            }
        }
        // An older version of an item another file holds takes no place.
        if (const QSet<QString>& hidden = hiddenCopies(c.path); !hidden.isEmpty()) {
            for (qsizetype i = parts.size() - 1; i >= firstPart; --i) {
                if (hidden.contains(partPaths.at(i))) {
                    total -= parts.at(i).size();
                    parts.removeAt(i);
                    partPaths.removeAt(i);
                }
            }
        }
        if (!trusted && m_journal && m_journal->isWatching(c.path))
            m_walked.insert(c.path);
    }
    releaseUnusedItems();
    keepSummaries();
    // One item's occurrences are in order already: they are handed out as
    // they are kept, shared rather than copied.
    if (parts.size() == 1)
        return parts.first();
    // Sorted by reference, then copied once: an occurrence is a large record.
    std::vector<std::pair<qint64, const StoreEvent*>> order;
    order.reserve(static_cast<size_t>(total));
    for (const QList<StoreEvent>& part : std::as_const(parts)) {
        for (const StoreEvent& e : part)
            order.emplace_back(e.start.toMSecsSinceEpoch(), &e);
    }
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    result.reserve(total);
    for (const auto& [start, e] : order)
        result << *e;
    return result;
}

std::shared_ptr<const ical::ICalItem::Series> CalendarStoreEngine::seriesFor(const QString& path, const ical::ICalItem& item)
{
    auto cached = m_cache.find(path);
    if (cached == m_cache.end() || cached->item.get() != &item)
        return item.series(m_local);
    if (!cached->series)
        cached->series = item.series(m_local);
    return cached->series;
}

std::optional<StoreEvent> CalendarStoreEngine::findOccurrence(const Located& located, const std::optional<QDateTime>& occurrence)
{
    if (!occurrence) {
        StoreEvent e = located.item->masterEvent(m_local);
        e.identifier = identifierForUid(located.item->uid());
        e.calendarId = located.collection.id;
        return e;
    }
    const QDateTime at = ical::wholeSeconds(*occurrence);
    const auto series = seriesFor(located.path, *located.item);
    if (!series)
        return std::nullopt;
    auto named = [&](StoreEvent e) {
        e.identifier = identifierForUid(located.item->uid());
        e.calendarId = located.collection.id;
        return e;
    };
    // An occurrence where the repetition puts it starts there: the second at
    // `at` is enough, however dense the rule. A moved one is looked up among
    // the overrides, by its original start within the find window of its
    // new one, or by its new start.
    const auto found = located.item->occurrences(*series, at, at.addSecs(1), m_local);
    for (const StoreEvent& candidate : found) {
        if ((candidate.occurrenceDate && *candidate.occurrenceDate == at) || candidate.start == at)
            return named(candidate);
    }
    const QDateTime from = at.addSecs(-kFindWindowSeconds);
    const QDateTime to = at.addSecs(kFindWindowSeconds);
    for (const ical::ICalItem::Moved& moved : series->moved) {
        if ((moved.id == at.toSecsSinceEpoch() && moved.end > from && moved.start < to) || moved.start == at)
            return named(located.item->movedRecord(*series, moved, m_local));
    }
    return std::nullopt;
}

bool CalendarStoreEngine::startsSeries(const Located& located, const QDateTime& occurrence)
{
    const auto series = seriesFor(located.path, *located.item);
    if (!series)
        return false;
    const std::optional<QDateTime> first = located.item->firstInstance(*series, m_local);
    return occurrence == series->base.start || (first && occurrence == *first);
}

StoreEvent CalendarStoreEngine::eventFor(const Located& located, const std::optional<QDateTime>& occurrence)
{
    if (auto e = findOccurrence(located, occurrence))
        return *e;
    return *findOccurrence(located, std::nullopt);
}

std::optional<StoreEvent> CalendarStoreEngine::event(const StoreEventRef& ref)
{
    auto located = locate(ref.identifier, StoreEntity::events);
    if (!located)
        return std::nullopt;
    return findOccurrence(*located, ref.occurrenceStart);
}

CalendarCollection CalendarStoreEngine::requestedCollection(const QString& id, StoreEntity entity)
{
    auto c = collection(id, entity);
    if (!c)
        throw CalendarStoreError(
            Kind::invalid, (entity == StoreEntity::events ? QStringLiteral("Unknown calendar ") : QStringLiteral("Unknown list ")) + id);
    if (c->readOnly)
        throw CalendarStoreError::readOnly();
    return *c;
}

CalendarCollection CalendarStoreEngine::targetCollection(
    const CalendarCollection& current, const std::optional<QString>& requested, StoreEntity entity)
{
    if (requested && *requested != current.id)
        return requestedCollection(*requested, entity);
    if (current.readOnly)
        throw CalendarStoreError::readOnly();
    return current;
}

CalendarCollection CalendarStoreEngine::collectionForNewItem(const std::optional<QString>& id, StoreEntity entity)
{
    requireAccess(entity);
    const bool events = entity == StoreEntity::events;
    if (id)
        return requestedCollection(*id, entity);
    auto fallback = defaultCollectionId(entity);
    if (!fallback && !collections(entity).isEmpty())
        throw CalendarStoreError(
            Kind::invalid, events ? QStringLiteral("Every calendar is read-only") : QStringLiteral("Every reminder list is read-only"));
    if (!fallback)
        throw CalendarStoreError(
            Kind::invalid, events ? QStringLiteral("No calendar available") : QStringLiteral("No reminder list available"));
    return *collection(*fallback, entity);
}

StoreEvent CalendarStoreEngine::createEvent(const StoreEventDraft& draft)
{
    const CalendarCollection target = collectionForNewItem(draft.calendarId, StoreEntity::events);
    auto item = ical::ICalItem::create(false);
    StoreEventDraft fresh = draft;
    fresh.keepRecurrence = false;
    item->applyEvent(item->master(), fresh, m_local);
    item->stamp(item->master(), now(), false);
    item->markCreated(now());
    const QString path = write(*item, target, QString());
    auto saved = load(path);
    if (!saved)
        throw CalendarStoreError(Kind::io, QStringLiteral("The new event could not be read back."));
    return eventFor(Located { path, target, saved }, std::nullopt);
}

StoreEvent CalendarStoreEngine::updateEvent(
    const StoreEventRef& ref, const StoreEventDraft& draft, StoreSpan span, const StoreEventRebase& rebase)
{
    requireAccess(StoreEntity::events);
    return savedOverWhatWasRead([&] { return updateEventOnce(ref, draft, span, rebase); });
}

StoreEvent CalendarStoreEngine::updateEventOnce(
    const StoreEventRef& ref, const StoreEventDraft& given, StoreSpan span, const StoreEventRebase& rebase)
{
    auto located = locate(ref.identifier, StoreEntity::events, given.calendarId);
    if (!located)
        throw CalendarStoreError::notFound();
    located = readForSave(*located);
    const auto occurrence = findOccurrence(*located, ref.occurrenceStart);
    if (!occurrence)
        throw CalendarStoreError::notFound();
    const StoreEventDraft draft = rebase ? rebase(*occurrence) : given;
    const CalendarCollection target = targetCollection(located->collection, draft.calendarId, StoreEntity::events);

    auto copy = located->item->clone();
    const QDateTime stampNow = now();
    if (copy->isInstanceSet()) {
        // One instance of a series kept elsewhere: whatever the span, the
        // edit is the instance's own, and its repetition is not ours.
        if (!draft.keepRecurrence && draft.recurrence)
            throw CalendarStoreError(Kind::invalid,
                QStringLiteral(
                    "This event is one occurrence of a series kept in another calendar, so its repetition can't be changed here."));
        const QDateTime occurrenceDate = *occurrence->occurrenceDate;
        icalcomponent* single = copy->overrideFor(occurrenceDate, m_local);
        if (!single)
            throw CalendarStoreError::notFound();
        const bool rescheduled = copy->applyEvent(single, draft, m_local);
        copy->stamp(single, stampNow, rescheduled);
        const QString path = write(*copy, target, located->path);
        return eventFor(Located { path, target, load(path) }, occurrenceDate);
    }
    const bool onOccurrence = copy->isRecurring() && occurrence->occurrenceDate.has_value();
    const StoreEvent master = copy->masterEvent(m_local);
    const QDateTime seriesStart = master.start;
    if (!onOccurrence || (span == StoreSpan::futureEvents && startsSeries(*located, *occurrence->occurrenceDate))) {
        // From the first instance an EXDATE leaves, the series moves by as
        // much as the draft moves that instance.
        StoreEventDraft whole = draft;
        if (onOccurrence && *occurrence->occurrenceDate != seriesStart) {
            const bool allDay = draft.isAllDay && occurrence->isAllDay;
            whole.start = shiftedBy(master.start, occurrence->start, draft.start, allDay, m_local);
            whole.end = shiftedBy(master.end, occurrence->end, draft.end, allDay, m_local);
        }
        const bool rescheduled = copy->applyEvent(copy->master(), whole, m_local);
        copy->stamp(copy->master(), stampNow, rescheduled);
        copy->carryIntoOverrides(master, whole, m_local, stampNow);
        const QString path = write(*copy, target, located->path);
        auto saved = load(path);
        return eventFor(Located { path, target, saved },
            saved->isRecurring() ? std::optional<QDateTime>(ical::wholeSeconds(draft.start)) : std::nullopt);
    }
    const QDateTime occurrenceDate = *occurrence->occurrenceDate;
    if (span == StoreSpan::thisEvent) {
        if (!draft.keepRecurrence && draft.recurrence != copy->recurrence(m_local))
            throw CalendarStoreError(Kind::invalid,
                QStringLiteral("A change to the repetition can't be made to a single occurrence. Edit all future events instead."));
        icalcomponent* single = copy->overrideFor(occurrenceDate, m_local);
        const bool rescheduled = copy->applyEvent(single, draft, m_local);
        copy->stamp(single, stampNow, rescheduled);
        const QString path = write(*copy, target, located->path);
        return eventFor(Located { path, target, load(path) }, occurrenceDate);
    }

    // This and future events, from a later occurrence: the series ends before
    // it, and a new series starts from the draft.
    auto series = located->item->clone();
    auto fresh = ical::ICalItem::create(false);
    const QString newUid = fresh->uid();
    keepAside(UndoShelf::splitKey(newUid), *located, occurrenceDate);
    for (icalcomponent* c : QList<icalcomponent*> { series->master() } + series->overrides())
        icalcomponent_set_uid(c, newUid.toUtf8().constData());
    // The new series' file holds the item alone: not the other calendars
    // or lines the old one had around it.
    const std::optional<QByteArray> splitText = series->serialize(ical::Extent::itemCalendar);
    if (!splitText)
        throw CalendarStoreError(
            Kind::invalid, QStringLiteral("This item holds data Vantle can't keep. Change it in the app that created it."));
    const auto reparsed = ical::ICalItem::parse(*splitText, nullptr);
    if (!reparsed)
        throw CalendarStoreError(Kind::io, QStringLiteral("The event could not be split."));
    series = reparsed->clone();
    // Occurrences before the split belong to the old series only.
    for (icalcomponent* o : series->overrides()) {
        if (series->recurrenceIdOf(o, m_local) < occurrenceDate) {
            icalcomponent_remove_component(series->calendar(), o);
            icalcomponent_free(o);
        }
    }
    StoreEventDraft futureDraft = draft;
    if (draft.keepRecurrence) {
        if (auto rule = copy->recurrence(m_local); rule && rule->count) {
            // The new series repeats as many times as the old one had left.
            const int left = qMax(1, *rule->count - copy->instancesBefore(occurrenceDate, m_local));
            QList<icalproperty*> rules = copy->cloneRecurrence();
            for (icalproperty* p : rules) {
                if (icalproperty_isa(p) == ICAL_RRULE_PROPERTY) {
                    icalrecurrencetype r = icalproperty_get_rrule(p);
                    if (r.count > 0)
                        r.count = left;
                    icalproperty_set_rrule(p, r);
                }
            }
            series->replaceRecurrence(rules);
        }
    }
    series->applyEvent(series->master(), futureDraft, m_local);
    series->stamp(series->master(), stampNow, false);
    series->carryIntoOverrides(master, futureDraft, m_local, stampNow);
    copy->truncateBefore(occurrenceDate, m_local);
    copy->stamp(copy->master(), stampNow);
    write(*copy, located->collection, located->path);
    const QString newPath = write(*series, target, QString());
    auto saved = load(newPath);
    return eventFor(Located { newPath, target, saved }, ical::wholeSeconds(draft.start));
}

void CalendarStoreEngine::deleteEvent(const StoreEventRef& ref, StoreSpan span)
{
    requireAccess(StoreEntity::events);
    auto located = locate(ref.identifier, StoreEntity::events);
    if (!located)
        throw CalendarStoreError::notFound();
    const auto occurrence = findOccurrence(*located, ref.occurrenceStart);
    if (!occurrence)
        throw CalendarStoreError::notFound();
    if (located->collection.readOnly)
        throw CalendarStoreError::readOnly();
    auto copy = located->item->clone();
    // The whole item goes with every copy in its calendar: one left would come back.
    const QString deletedKey = UndoShelf::deletedKey(located->item->uid(), false);
    if (copy->isInstanceSet() && occurrence->occurrenceDate && ref.occurrenceStart) {
        // The instance goes (with the later ones for future events); the
        // file goes with the last.
        const QDateTime at = *occurrence->occurrenceDate;
        if (span == StoreSpan::futureEvents)
            copy->truncateBefore(at, m_local);
        else
            copy->dropOverride(at, m_local);
        if (copy->overrides().isEmpty()) {
            keepAside(deletedKey, *located, std::nullopt);
            removeCopies(located->path, *located->item);
            return;
        }
        keepAside(UndoShelf::cutKey(located->item->uid(), at), *located, at);
        write(*copy, located->collection, located->path);
        return;
    }
    if (!copy->isRecurring() || !occurrence->occurrenceDate || !ref.occurrenceStart) {
        keepAside(deletedKey, *located, std::nullopt);
        removeCopies(located->path, *located->item);
        return;
    }
    const QDateTime occurrenceDate = *occurrence->occurrenceDate;
    if (span == StoreSpan::futureEvents) {
        if (occurrenceDate <= copy->masterEvent(m_local).start || startsSeries(*located, occurrenceDate)) {
            keepAside(deletedKey, *located, std::nullopt);
            removeCopies(located->path, *located->item);
            return;
        }
        keepAside(UndoShelf::cutKey(located->item->uid(), occurrenceDate), *located, occurrenceDate);
        copy->truncateBefore(occurrenceDate, m_local);
    } else {
        copy->excludeOccurrence(occurrenceDate, m_local);
    }
    copy->stamp(copy->master(), now());
    write(*copy, located->collection, located->path);
}

StoreEvent CalendarStoreEngine::restoreOccurrence(const StoreEventRef& ref)
{
    requireAccess(StoreEntity::events);
    auto located = locate(ref.identifier, StoreEntity::events);
    if (!located || !ref.occurrenceStart || !located->item->isRecurring())
        throw CalendarStoreError::notFound();
    if (located->collection.readOnly)
        throw CalendarStoreError::readOnly();
    const QDateTime occurrence = ical::wholeSeconds(*ref.occurrenceStart);
    auto copy = located->item->clone();
    if (!copy->includeOccurrence(occurrence, m_local))
        throw CalendarStoreError::notFound();
    copy->stamp(copy->master(), now());
    const QString path = write(*copy, located->collection, located->path);
    const auto restored = findOccurrence(Located { path, located->collection, load(path) }, occurrence);
    if (!restored)
        throw CalendarStoreError::notFound();
    return *restored;
}

} // namespace vantle
