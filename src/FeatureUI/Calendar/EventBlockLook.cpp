/*
 * Decides what an event block shows and keeps the result, as a map, under a row key. A rebuild has
 * a fixed order: begin() clears the used marks, look() and keep() set them again for the rows
 * still there, and end() removes the entries left unmarked. look() goes through of() and
 * toVariantMap() only when the stored inputs differ from the given ones.
 */
#include "FeatureUI/Calendar/EventBlockLook.h"

#include "FeatureUI/Agenda/EventTiming.h"
#include "FeatureUI/Agenda/VideoLinkDetector.h"
#include "FeatureUI/Design/CategoryGlyph.h"
#include "Theming/PaletteHue.h"

namespace vantle {

EventBlockLook EventBlockLook::of(const CalendarEvent& event, const std::optional<QString>& colorHex, Style style, bool usesCalendarColors,
    const CalendarHelper& calendar)
{
    EventBlockLook look;
    if (usesCalendarColors && colorHex) {
        // Passed along so that an invalid result can be told from a real colour; the tint then
        // stays absent.
        const QColor invalid;
        const QColor color = CategoryGlyph::calendarColor(colorHex, invalid);
        if (color.isValid())
            look.tint = color;
    }
    // The glyph ignores the preference: a keyword of the title, else the
    // calendar symbol in the hue nearest the calendar's colour.
    const CategoryGlyph::Glyph glyph
        = CategoryGlyph::glyph(event.title, { QStringLiteral("calendar"), CategoryGlyph::nearestHue(colorHex) });
    look.glyphSymbol = glyph.symbol;
    look.glyphHue = rawValue(glyph.hue);
    look.title = event.title;
    look.timeText = EventTiming::range(event, calendar);
    look.accessibleName = event.title + QStringLiteral(", ") + look.timeText;
    // Compact blocks end here, which also spares them the search for a join link.
    if (style == Style::compact)
        return look;

    // 09:00 to 09:25 is 1500 seconds and gets two lines; 09:00 to 09:24 is 1440 and stays on one.
    look.twoLines = event.start.secsTo(event.end) >= kTwoLineSeconds;
    for (const Participant& attendee : event.attendees) {
        if (attendee.name)
            look.attendeeNames.append(*attendee.name);
        else if (attendee.email)
            look.attendeeNames.append(*attendee.email);
    }
    if (const std::optional<QUrl> link = VideoLinkDetector::joinLink(event.url, event.location, event.notes))
        look.joinService = VideoLinkDetector::serviceName(*link);
    return look;
}

QVariantMap EventBlockLook::toVariantMap() const
{
    return {
        { QStringLiteral("tint"), tint ? QVariant(*tint) : QVariant(QString()) },
        { QStringLiteral("glyphSymbol"), glyphSymbol },
        { QStringLiteral("glyphHue"), glyphHue },
        { QStringLiteral("title"), title },
        { QStringLiteral("timeText"), timeText },
        { QStringLiteral("twoLines"), twoLines },
        { QStringLiteral("attendees"), attendeeNames },
        { QStringLiteral("joinService"), joinService },
        { QStringLiteral("accessibleName"), accessibleName },
    };
}

void EventBlockLookCache::begin(const CalendarHelper& calendar)
{
    // The made texts depend on zone and locale, which the entries don't store, so a change of
    // either empties the cache.
    if (calendar.timeZone() != m_zone || calendar.locale() != m_locale) {
        m_entries.clear();
        m_zone = calendar.timeZone();
        m_locale = calendar.locale();
    }
    for (Entry& entry : m_entries)
        entry.used = false;
}

QVariantMap EventBlockLookCache::look(const QString& key, const CalendarEvent& event, const std::optional<QString>& colorHex,
    EventBlockLook::Style style, bool usesCalendarColors, const CalendarHelper& calendar)
{
    const auto found = m_entries.find(key);
    // Zone and locale aren't compared here: begin() must have run with the same calendar.
    if (found != m_entries.end() && found->style == style && found->usesCalendarColors == usesCalendarColors && found->colorHex == colorHex
        && found->event == event) {
        found->used = true;
        return found->look;
    }
    QVariantMap made = EventBlockLook::of(event, colorHex, style, usesCalendarColors, calendar).toVariantMap();
    // Replaces an outdated entry under the same key, already marked as used so that end() keeps
    // it.
    m_entries.insert(key, Entry { event, colorHex, style, usesCalendarColors, made, true });
    return made;
}

void EventBlockLookCache::keep(const QString& key)
{
    const auto found = m_entries.find(key);
    if (found != m_entries.end())
        found->used = true;
}

void EventBlockLookCache::end()
{
    m_entries.removeIf([](QHash<QString, Entry>::iterator entry) { return !entry->used; });
}

} // namespace vantle
