#pragma once

#include "CoreModels/CalendarEvent.h"

#include <QColor>
#include <QHash>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QVariantMap>

#include <optional>

namespace vantle {

class CalendarHelper;

// What one event block shows, decided from the event, its calendar's colour
// and the calendar-colours preference, so the block view only lays it out:
// the tint of the fill, the glyph tile, the title and time texts and their
// arrangement, the attendees and the join chip. Pure.
struct EventBlockLook {
    enum class Style { timeline, compact };

    // Below this many seconds a timeline block keeps title and time on one line.
    static constexpr qint64 kTwoLineSeconds = 1500;

    // The calendar's own colour (its alpha kept); absent means the accent.
    std::optional<QColor> tint;
    QString glyphSymbol;
    QString glyphHue; // the palette hue's raw name
    QString title;
    QString timeText;
    bool twoLines = false;
    // Name, else e-mail, of each attendee that has one; timeline blocks only.
    QStringList attendeeNames;
    // The join chip's service name; empty for no chip (and for compact blocks).
    QString joinService;
    QString accessibleName;

    [[nodiscard]] bool hasTrailing() const { return !attendeeNames.isEmpty() || !joinService.isEmpty(); }

    [[nodiscard]] static EventBlockLook of(const CalendarEvent& event, const std::optional<QString>& colorHex, Style style,
        bool usesCalendarColors, const CalendarHelper& calendar);

    // For the block view: tint ("" for the accent, else the colour), glyphSymbol,
    // glyphHue, title, timeText, twoLines, attendees, joinService, accessibleName.
    [[nodiscard]] QVariantMap toVariantMap() const;

    friend bool operator==(const EventBlockLook&, const EventBlockLook&) = default;
};

// The looks of a grid's blocks, kept between rebuilds: a drag step or an
// outside change of one event rebuilds every row of the grid, and every
// other block looks as it did. A look is made again only when its event,
// colour, style, preference or the calendar's zone or locale changed; the
// same map is handed out again, so comparing rows stays cheap too.
class EventBlockLookCache
{
public:
    // Starts a rebuild over this calendar (a new zone or locale drops every look).
    void begin(const CalendarHelper& calendar);
    // The look of the event for the row `key`, as EventBlockLook::of(...).toVariantMap().
    [[nodiscard]] QVariantMap look(const QString& key, const CalendarEvent& event, const std::optional<QString>& colorHex,
        EventBlockLook::Style style, bool usesCalendarColors, const CalendarHelper& calendar);
    // Keeps the look of the row `key` as it is, for a row taken as it was.
    void keep(const QString& key);
    // Ends the rebuild: looks not asked for or kept since begin() go.
    void end();

private:
    struct Entry {
        CalendarEvent event;
        std::optional<QString> colorHex;
        EventBlockLook::Style style;
        bool usesCalendarColors;
        QVariantMap look;
        bool used;
    };
    QHash<QString, Entry> m_entries;
    QTimeZone m_zone;
    QLocale m_locale;
};

} // namespace vantle
