#pragma once

#include "CoreModels/CalendarEvent.h"
#include "CoreModels/CalendarHelper.h"
#include "Persistence/SearchDocument.h"
#include "Platform/Clock.h"
#include "SearchIndexing/SignatureIndexer.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace vantle {

class CalendarProviding;

// What makes an event's entry stale: its title, start, end, location, notes
// and modification date, as one 64-bit hash. One is kept for every
// occurrence in the window for the whole run, so the fields themselves are
// not. The calendar and its title are not part of it, so renaming a calendar
// rewrites nothing until the event changes.
struct EventIndexSignature {
    quint64 fields = 0;

    friend bool operator==(const EventIndexSignature&, const EventIndexSignature&) = default;
};

// Keeps the `event` entries of the search index in step with the calendars:
// one entry per occurrence in a window of whole years around now, read one
// calendar month per provider query.
class EventIndexer final : public SignatureIndexer<EventIndexSignature>
{
public:
    using Signature = EventIndexSignature;

    struct Interval {
        QDateTime start;
        QDateTime end;
        friend bool operator==(const Interval&, const Interval&) = default;
    };

    // `dateCalendar` (time zone included) is kept for all date arithmetic.
    EventIndexer(std::shared_ptr<CalendarProviding> calendar, std::shared_ptr<SearchIndexStore> store, int yearsBack, int yearsForward,
        std::shared_ptr<Clock> clock = Clock::system(), CalendarHelper dateCalendar = CalendarHelper::current());

    // The window's months in order, each inside one month of `calendar`,
    // covering the interval without gap or overlap.
    [[nodiscard]] static QList<Interval> monthChunks(const Interval& interval, const CalendarHelper& calendar);
    // What it makes of an item changes only with kDocumentLayout.
    [[nodiscard]] static SearchDocument document(
        const CalendarEvent& event, const std::optional<QString>& calendarTitle, const QDateTime& now);
    [[nodiscard]] static Signature signature(const CalendarEvent& event);

    // Whole days of the user's zone, from the start of today moved back by
    // whole years to the end of today moved forward by them; empty for 0 and
    // 0. The same all day, so a start later the same day indexes the same.
    [[nodiscard]] Interval window(const QDateTime& now) const;

    // Raised whenever what document() makes of an event changes, so a stamp
    // kept by an older build is not taken for this one's.
    static constexpr int kDocumentLayout = 1;

private:
    QCoro::Task<bool> hasAccess() override;
    QCoro::Task<Fetch> fetch(std::optional<Signatures> previous) override;
    ChangeStream providerChanges() override;
    QCoro::Task<std::optional<QByteArray>> contentStamp() override;
    QCoro::Task<QHash<QString, QString>> calendarTitles();

    const std::shared_ptr<CalendarProviding> m_calendar;
    const int m_yearsBack;
    const int m_yearsForward;
    const std::shared_ptr<Clock> m_clock;
    const CalendarHelper m_dateCalendar;
};

} // namespace vantle
