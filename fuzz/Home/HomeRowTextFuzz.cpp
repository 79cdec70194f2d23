/*
 * Feeds one UTF-8 text to the home row's helpers twice: whole, for a summary and a place, and cut
 * up, as the fields of a calendar event that is then turned into a row. Start, time zone and
 * locale are fixed, so the input alone shapes the event. A broken rule traps, which the fuzzer
 * reports as a crash.
 */
#include "CoreModels/CalendarHelper.h"
#include "CoreModels/TextRules.h"
#include "FeatureUI/Home/HomeRowText.h"

#include <QString>

#include <algorithm>

#include <cstddef>
#include <cstdint>

namespace {

bool hasLineBreak(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), vantle::TextRules::isLineBreak);
}

} // namespace

// Arbitrary invite text as an event's notes, location and attendee names: a
// summary is one non-empty line without a link and without outer blanks, a
// place is never empty or a link, and every name comes from an attendee.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Integer division leaves the remainder to the notes: 10 characters give a title of 3, a
    // location of 3 and notes of 4.
    const qsizetype third = text.size() / 3;

    if (const auto summary = vantle::HomeRowText::summary(text)) {
        if (summary->isEmpty() || hasLineBreak(*summary) || summary->contains(QLatin1String("://")) || summary->front().isSpace()
            || summary->back().isSpace())
            __builtin_trap();
    }
    if (const auto place = vantle::HomeRowText::location(text)) {
        if (place->isEmpty() || place->contains(QLatin1String("://")))
            __builtin_trap();
    }

    vantle::CalendarEvent event;
    event.title = text.left(third);
    event.location = text.mid(third, third);
    event.notes = text.mid(2 * third);
    event.start = QDateTime::fromSecsSinceEpoch(1'766'000'000, QTimeZone::utc());
    // One minute per input byte: empty input gives an event of no length, and 207 bytes are enough
    // to pass midnight in Berlin.
    event.end = event.start.addSecs(static_cast<qint64>(size) * 60);
    for (const QString& piece : text.split(u',')) {
        vantle::Participant attendee;
        // Length picks the field: "ab" becomes a name, "abc" an email, and "a" leaves both empty.
        if (piece.size() % 2 == 0)
            attendee.name = piece;
        else if (piece.size() % 3 == 0)
            attendee.email = piece;
        event.attendees.append(attendee);
    }
    const vantle::CalendarHelper calendar(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), vantle::Weekday::monday);
    const auto row = vantle::HomeRowText::event(event, calendar.startOfDay(event.start), calendar, [](const QString&) { return true; });
    if (row.attendeeNames.size() > event.attendees.size())
        __builtin_trap();
    if (row.joinLink && !row.joinLink->isValid())
        __builtin_trap();
    return 0;
}
