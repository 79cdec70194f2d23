#include "Platform/Calendars/CalendarStoreEngine_p.h"

#include "Platform/Calendars/ICalItemProperties_p.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <limits>

namespace vantle {

namespace {

// Parsed items beyond this many are let go once no recent query reached
// them; the last few queries' items always stay (a month step goes back
// and forth over the same months).
constexpr qsizetype kKeptItems = 2048;
constexpr quint64 kRecentQueries = 8;
constexpr qint64 kWriteEveryMs = 10000;

qint64 steadyMs()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed() + 1; // never 0, the mark of "not written yet"
}

qint64 secondsOf(icaltimetype time)
{
    return icaltime_is_null_time(time) ? FileSummary::kNoStamp : qint64(icaltime_as_timet_with_zone(time, icaltimezone_get_utc_timezone()));
}

// Where a series whose every rule has an UNTIL can have occurrences, in
// seconds, with two days to spare either side (an UNTIL may be a date or a
// wall time of any zone); none for a series without an end.
std::optional<std::pair<qint64, qint64>> seriesSpan(const ical::ICalItem& item, const QTimeZone& local)
{
    const std::shared_ptr<const ical::ICalItem::Series> series = item.series(local);
    if (!series)
        return std::nullopt;
    constexpr qint64 kSpare = 2 * 86400;
    qint64 first = std::numeric_limits<qint64>::max();
    qint64 last = std::numeric_limits<qint64>::min();
    qint64 longest = series->length + series->allDayExtraDays * 86400;
    for (const qint64 length : series->rdateLengths)
        longest = std::max(longest, length);
    const auto reach = [&](const QDateTime& start, qint64 end) {
        first = std::min(first, start.toSecsSinceEpoch());
        last = std::max(last, end);
    };
    if (!series->instancesOnly) {
        if (!series->base.start.isValid())
            return std::nullopt;
        for (icalproperty* rule : series->rules) {
            const icalrecurrencetype r = icalproperty_get_rrule(rule);
            if (icaltime_is_null_time(r.until))
                return std::nullopt;
            last = std::max(last, secondsOf(r.until) + longest);
        }
        reach(series->base.start, series->base.start.toSecsSinceEpoch() + longest);
        for (const QDateTime& rdate : series->rdates)
            reach(rdate, rdate.toSecsSinceEpoch() + longest);
    }
    for (const ical::ICalItem::Moved& moved : series->moved) {
        if (moved.start.isValid() && moved.end.isValid())
            reach(moved.start, moved.end.toSecsSinceEpoch());
    }
    if (first > last)
        return std::nullopt;
    return std::pair { first - kSpare, last + 1 + kSpare };
}

} // namespace

__attribute__((weak)) void calendarFileRead(const QString&) { }

std::array<qint64, 6> CalendarStoreEngine::identityParts(const FileIdentity& identity)
{
    return { qint64(identity.device), qint64(identity.inode), identity.size, identity.modifiedNs, identity.changedNs,
        qint64(identity.links) };
}

void CalendarStoreEngine::summarize(const QString& path, const Cached& entry)
{
    FileSummary s;
    s.identity = identityParts(entry.identity);
    s.problem = entry.problem;
    s.verified = !entry.racy;
    if (const ical::ICalItem* item = entry.item.get()) {
        s.readable = true;
        s.uid = item->uid();
        s.todo = item->isTodo();
        icalcomponent* version = item->master();
        if (!version && !item->overrides().isEmpty())
            version = item->overrides().first();
        if (version) {
            s.sequence = icalcomponent_get_sequence(version);
            s.stamp = secondsOf(icalcomponent_get_dtstamp(version));
            if (icalproperty* p = icalcomponent_get_first_property(version, ICAL_LASTMODIFIED_PROPERTY))
                s.lastModified = secondsOf(icalproperty_get_lastmodified(p));
        }
        // A single event's span is its own; a series that ends reaches from
        // its first start to its last end; an endless one is left open.
        if (!s.todo && !item->isRecurring() && !item->isInstanceSet()) {
            if (const std::optional<ical::ICalItem::Bounds> bounds = item->singleEventBounds(m_local);
                bounds && bounds->start.isValid() && bounds->end.isValid()) {
                s.from = bounds->start.toSecsSinceEpoch();
                // A zero-length event counts where it starts.
                s.to = std::max(bounds->end.toSecsSinceEpoch(), s.from + 1);
            }
        } else if (!s.todo) {
            if (const auto span = seriesSpan(*item, m_local)) {
                s.from = span->first;
                s.to = span->second;
            }
        }
    }
    m_summaries.insert(path, std::move(s));
    m_summariesChanged = true;
}

const FileSummary* CalendarStoreEngine::currentSummary(int folder, const QString& path, const QString& name, bool trusted)
{
    const auto found = m_summaries.find(path);
    if (found == m_summaries.end())
        return nullptr;
    if (found->verified && trusted)
        return &*found;
    const std::optional<FileIdentity> identity = folder >= 0 ? identityIn(folder, name) : identityOf(path);
    found->verified
        = identity && identity->file && identity->links == 1 && !isRacy(*identity) && identityParts(*identity) == found->identity;
    return found->verified ? &*found : nullptr;
}

void CalendarStoreEngine::keepSummaries()
{
    if (m_summariesFile.isEmpty() || !m_summariesChanged)
        return;
    const qint64 now = steadyMs();
    if (m_summariesWrittenAt != 0 && now - m_summariesWrittenAt < kWriteEveryMs)
        return;
    // Only what is still there: a file gone takes its summary with it.
    for (auto it = m_summaries.begin(); it != m_summaries.end();) {
        const QString& path = it.key();
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        const auto listed = m_listings.constFind(path.left(slash));
        const bool gone
            = listed != m_listings.cend() && !std::binary_search(listed->names.cbegin(), listed->names.cend(), path.mid(slash + 1));
        it = gone ? m_summaries.erase(it) : std::next(it);
    }
    if (writeFileSummaries(m_summariesFile, m_summaries))
        m_summariesChanged = false;
    m_summariesWrittenAt = now;
}

void CalendarStoreEngine::releaseUnusedItems()
{
    if (m_cache.size() <= kKeptItems || m_queries <= kRecentQueries)
        return;
    const quint64 recent = m_queries - kRecentQueries;
    bool released = false;
    for (auto it = m_cache.begin(); it != m_cache.end();) {
        // Only an item whose summary stands in for it, and not a reminder
        // (their lists read every one).
        const auto summary = m_summaries.constFind(it.key());
        const bool stands = summary != m_summaries.cend() && summary->verified && summary->readable && !summary->todo
            && summary->identity == identityParts(it->identity);
        if (stands && it->usedAt < recent && !it->racy) {
            it = m_cache.erase(it);
            released = true;
        } else {
            ++it;
        }
    }
    if (released)
        ++m_cacheGeneration;
}

} // namespace vantle
