#include "Platform/Calendars/ICalItem_p.h"

#include <QTimeZone>

#include <cstddef>
#include <cstdint>

// Arbitrary bytes as an .ics file from sync: reading, expanding and
// rewriting must never crash, hang or read out of bounds.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace vantle;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    auto item = ical::ICalItem::parse(bytes, nullptr);
    if (!item)
        return 0;
    static const QTimeZone local("Europe/Berlin");
    const QDateTime from(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
    if (item->isTodo()) {
        (void)item->reminder(local);
        // Tags holding the list's separators go through the mended text on both sides.
        item->setTags({ QStringLiteral("a,b"), QStringLiteral("c;d") });
        if (const auto written = item->serialize())
            (void)ical::ICalItem::parse(*written, nullptr);
    } else {
        (void)item->masterEvent(local);
        (void)item->occurrences(from, from.addDays(40), local);
    }
    (void)item->serialize();
    return 0;
}
