#pragma once

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/ItemRef.h"
#include "CoreModels/NoteSummary.h"
#include "FeatureUI/Services/ItemSelection.h"
#include "Platform/Clock.h"
#include "Theming/PaletteHue.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace vantle {

class AppServices;
class CalendarProviding;
class NotesProviding;
class RemindersProviding;
struct CalendarEvent;

// What a row shows of one end of a link, and what opens it. An item that
// cannot be found (or whose key does not read) is a record of its kind with
// `exists` false and no selection, never an error.
struct ResolvedItem {
    ItemRef ref;
    QString title;
    QString subtitle;
    QString symbol;
    PaletteHue hue = PaletteHue::Gray;
    std::optional<ItemSelection> selection;
    bool exists = false;

    friend bool operator==(const ResolvedItem&, const ResolvedItem&) = default;
};

[[nodiscard]] size_t qHash(const ResolvedItem& value, size_t seed = 0);

// Turns item references into display records through the container's
// providers. Keeps no state between calls; every lookup failure becomes the
// missing record of its kind. Main thread.
class ItemRefResolver
{
public:
    // The providers the lookups read (the container's, or a test's).
    struct Sources {
        std::shared_ptr<CalendarProviding> calendar;
        std::shared_ptr<RemindersProviding> reminders;
        std::shared_ptr<NotesProviding> notes;

        [[nodiscard]] static Sources of(const AppServices& services);
    };

    ItemRefResolver(std::shared_ptr<Clock> clock, CalendarHelper calendar);

    [[nodiscard]] QCoro::Task<ResolvedItem> resolve(ItemRef ref, Sources sources) const;
    // One record per reference, in input order (a repeated reference is
    // looked up again). Every lookup starts before the first is awaited, and
    // the notes are listed once for all the note references of the call.
    [[nodiscard]] QCoro::Task<QList<ResolvedItem>> resolve(QList<ItemRef> refs, Sources sources) const;

    // The pure parts, for the rows and the tests.
    [[nodiscard]] static ResolvedItem missing(const ItemRef& ref);
    [[nodiscard]] static ResolvedItem unreadableEvent(const ItemRef& ref);
    [[nodiscard]] static QString eventSubtitle(const CalendarEvent& event, const CalendarHelper& calendar);
    // The record of a note reference from one listing (none: the listing
    // failed): the first summary with the reference's script identifier, or
    // the missing record.
    [[nodiscard]] static ResolvedItem note(const ItemRef& ref, const NoteSummary* summary);

private:
    [[nodiscard]] static QCoro::Task<ResolvedItem> lookUp(ItemRef ref, Sources sources, CalendarHelper calendar, QDateTime now);
    [[nodiscard]] static QCoro::Task<std::optional<QList<NoteSummary>>> listNotes(std::shared_ptr<NotesProviding> notes);

    std::shared_ptr<Clock> m_clock;
    CalendarHelper m_calendar;
};

} // namespace vantle
