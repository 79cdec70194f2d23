#include "Platform/Calendars/ICalItem_p.h"

#include <QTimeZone>

#include <cstddef>
#include <cstdint>

// Arbitrary bytes as an .ics file from sync: reading, expanding and
// rewriting (the file's own lines patched after an edit) must never crash,
// hang or read out of bounds.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace vantle;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    auto item = ical::ICalItem::parse(bytes, nullptr);
    if (!item)
        return 0;
    static const QTimeZone local("Europe/Berlin");
    const QDateTime from(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
    auto copy = item->clone();
    if (item->isTodo()) {
        (void)item->reminder(local);
        // Tags holding the list's separators go through the mended text on both sides.
        copy->setTags({ QStringLiteral("a,b"), QStringLiteral("c;d") });
    } else {
        const StoreEvent first = item->masterEvent(local);
        (void)item->occurrences(from, from.addDays(40), local);
        StoreEventDraft draft;
        draft.title = first.title + QStringLiteral(" (edited)");
        draft.start = first.start;
        draft.end = first.end;
        draft.isAllDay = first.isAllDay;
        draft.timeZoneId = first.timeZoneId;
        draft.recurrence = first.recurrence;
        icalcomponent* edited = copy->master() ? copy->master() : copy->overrides().value(0);
        if (edited)
            copy->applyEvent(edited, draft, local);
    }
    if (const auto written = copy->serialize())
        (void)ical::ICalItem::parse(*written, nullptr);
    (void)item->serialize();
    return 0;
}
