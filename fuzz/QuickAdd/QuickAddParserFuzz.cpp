#include "QuickAdd/QuickAddParser.h"
#include "QuickAdd/ReminderListCompletion.h"

#include <QTimeZone>

#include <cstddef>
#include <cstdint>

using namespace vantle;

// Arbitrary UTF-16 text (unpaired surrogates included) through both parses
// and the list completion: nothing may crash, overflow or read out of bounds,
// and an event never ends before it starts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const CalendarHelper calendar(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::sunday);
    static const QStringList lists { QStringLiteral("Home"), QStringLiteral("Grocery List"), QStringLiteral("Work"), QString() };
    // Sunday 30 March 2025, 01:30 in Berlin: half an hour before the clocks go forward.
    static const QDateTime now = QDateTime::fromMSecsSinceEpoch(1743294600000, Qt::UTC);

    const QString text(reinterpret_cast<const QChar*>(data), static_cast<qsizetype>(size / 2));
    const QuickAddParser parser(now, calendar, lists);
    if (const std::optional<ParsedEvent> event = parser.parseEvent(text)) {
        if (!event->end || *event->end < event->start)
            __builtin_trap();
    }
    (void)parser.parseReminder(text);
    if (const std::optional<ReminderListCompletion> completion = ReminderListCompletion::make(text, lists)) {
        for (const QString& name : completion->matches)
            (void)completion->completing(name, text);
    }
    return 0;
}
