/*
 * Groups the reminders by day and publishes each day a view has asked for as a keyed row model,
 * rewriting a model only when what it shows has changed. A full pass rebuilds the day map,
 * refreshes the held models, empties the hour grid's cache and then signals, while a lighter pass
 * rewrites rows from the map as it stands. Counts, drop targets and the visible chips are answered
 * from that same map and the drag state. Clicks look the reminder up by its id and hand it to the
 * host, and do nothing when there is no host or no match.
 */
#include "FeatureUI/RemindersCalendar/RemindersCalendarController.h"

#include "FeatureUI/RemindersCalendar/RemindersCalendarController_p.h"

#include "FeatureUI/Design/DragPianoSound.h"
#include "FeatureUI/RemindersCalendar/ReminderChipLooks.h"

#include <QJSEngine>

#include <cmath>
#include <vector>

namespace vantle {

namespace detail {

LocalDate fromQDate(QDate day)
{
    return { day.year(), day.month(), day.day() };
}

} // namespace detail

namespace {

QDate toQDate(const LocalDate& day)
{
    return QDate(static_cast<int>(day.year), static_cast<int>(day.month), static_cast<int>(day.day));
}

// A reminder held over a day can be listed there beside its own entry, and two rows with one key
// could not be told apart. The id "A1" gives the key "preview:A1", while the row's reminderID role
// stays "A1".
QString previewKey(const QString& id)
{
    return QStringLiteral("preview:") + id;
}

} // namespace

// The days.

QStringList RemindersCalendarController::dayRoles()
{
    return { QStringLiteral("reminderID"), QStringLiteral("title"), QStringLiteral("isCompleted"), QStringLiteral("hasTime"),
        QStringLiteral("due"), QStringLiteral("isPreview"), QStringLiteral("isLanding"), QStringLiteral("isSelected"),
        QStringLiteral("isOverdue"), QStringLiteral("listID"), QStringLiteral("tint"), QStringLiteral("isFlagged"),
        QStringLiteral("priority") };
}

void RemindersCalendarController::regroup()
{
    const CalendarHelper calendar = this->calendar();
    m_days = RemindersByDay::group(m_reminders, calendar, m_landings, m_flight, m_host ? m_host->allDayOrder() : nullptr);
    // Open ones only, as the No Date smart view counts them: a completed
    // reminder without a due is done, not waiting for a date.
    m_undated = static_cast<int>(
        std::count_if(m_reminders.cbegin(), m_reminders.cend(), [](const Reminder& r) { return !r.due && !r.isCompleted; }));
    publishHeldDays(dayContext());
    // Cached hour-grid days are keyed by their bounds alone, so they would keep the old reminders
    // after a regroup. They go before the signal, so that a view answering it packs from the new
    // map.
    m_gridDays.clear();
    m_daysRevision += 1;
    emit daysChanged();
}

void RemindersCalendarController::republishDays()
{
    // Works from the existing day map, so it suits only changes that leave each reminder on its
    // day. When no row differs, neither the revision nor the signal moves.
    if (!publishHeldDays(dayContext()))
        return;
    m_daysRevision += 1;
    emit daysChanged();
}

void RemindersCalendarController::noteLandingMoved()
{
    m_landingRevision += 1;
    emit landingChanged();
}

RemindersCalendarController::DayContext RemindersCalendarController::dayContext() const
{
    // Built once per pass, so all days in it share the same tints and selection. Without a host
    // both stay empty, and rows fall back to the gray tint with nothing selected.
    DayContext context;
    if (!m_host)
        return context;
    for (const CalendarSummary& list : m_host->lists())
        context.tints.insert(list.id, list.colorHex);
    context.selected = m_host->selectedID();
    return context;
}

bool RemindersCalendarController::publishHeldDays(const DayContext& context)
{
    // A day's new rows reach its view at once, and a view may then ask for a
    // day not yet held (a page that turned mid-drag): that inserts into the
    // map and may rehash it, so walk the days held when the pass began.
    std::vector<qint64> held;
    held.reserve(m_dayModels.size());
    for (const auto& [julian, slot] : m_dayModels)
        held.push_back(julian);
    bool changed = false;
    // The call stands left of the "or" on purpose: with "changed" first, the short circuit would
    // skip every day after the first changed one.
    for (const qint64 julian : held)
        changed = publishDay(fromQDate(QDate::fromJulianDay(julian)), m_dayModels.at(julian), context) || changed;
    return changed;
}

bool RemindersCalendarController::publishDay(const LocalDate& day, DaySlot& slot, const DayContext& context) const
{
    // Compares what the day would show with what its slot last published, and builds rows only
    // when they differ. A day absent from the map leaves the source empty, which clears a model
    // that still had rows.
    const CalendarHelper calendar = this->calendar();
    QList<DayRowSource> source;
    if (const auto found = m_days.constFind(day); found != m_days.cend()) {
        // The preview copy is the flight's reminder on a day other than its own entry; the same id twice on one day is the preview.
        QSet<QString> seen;
        source.reserve(found->size());
        for (const Reminder& reminder : *found) {
            const QString& id = reminder.id.calendarItemIdentifier;
            // Take a reminder due on the 3rd and held over the 5th. The entry on the 5th carries
            // the hover due while the flight's own due day is the 3rd, so it is the preview; the
            // entry on the 3rd keeps its own due and is not. Held over its own day, only the
            // second entry with that id can be the preview. After release nothing is.
            const bool isPreview = m_flight && !m_flight->isReleased && m_flight->reminder.id == reminder.id && m_flight->hoverDue
                && reminder.due == m_flight->hoverDue
                && (seen.contains(id) || RemindersByDay::dueDay(m_flight->reminder.due, calendar) != day);
            seen.insert(id);
            // A preview is never marked as a landing, even if its reminder has one, so the two
            // marks exclude each other.
            source.append({ reminder, context.tints.value(reminder.listID, QStringLiteral("#8E8E93")), isPreview,
                !isPreview && m_landings.contains(reminder.id), context.selected && *context.selected == reminder.id,
                m_host && m_host->isOverdue(reminder) });
        }
    }
    const QByteArray zone = calendar.timeZone().id();
    // The zone counts as a change of its own, because the rows hold times as local text: equal
    // reminders read differently after a change of zone.
    if (slot.model->count() == source.size() && source == slot.source && zone == slot.zone)
        return false;
    // A missing date becomes an invalid variant. An instant is converted to the calendar's zone
    // and cut to minutes, so its text ends like T14:30, while a plain date is written without
    // conversion and cannot slip to a neighboring day.
    const auto dateText = [&calendar](const std::optional<ReminderDue>& date) {
        if (!date)
            return QVariant();
        if (const auto* instant = date->asDateTime())
            return QVariant(calendar.toLocal(*instant).toString(QStringLiteral("yyyy-MM-ddTHH:mm")));
        return QVariant(toQDate(*date->asDate()).toString(Qt::ISODate));
    };
    QList<KeyedListModel::Row> rows;
    rows.reserve(source.size());
    for (const DayRowSource& each : std::as_const(source)) {
        const Reminder& reminder = each.reminder;
        const QString& id = reminder.id.calendarItemIdentifier;
        rows.append({ each.isPreview ? previewKey(id) : id,
            {
                { QStringLiteral("reminderID"), id },
                { QStringLiteral("title"), reminder.title },
                { QStringLiteral("isCompleted"), reminder.isCompleted },
                { QStringLiteral("hasTime"), reminder.due && reminder.due->hasTime() },
                { QStringLiteral("due"), dateText(reminder.due) },
                { QStringLiteral("start"), dateText(reminder.start) },
                { QStringLiteral("isPreview"), each.isPreview },
                { QStringLiteral("isLanding"), each.isLanding },
                { QStringLiteral("isSelected"), each.isSelected },
                { QStringLiteral("isOverdue"), each.isOverdue },
                { QStringLiteral("listID"), reminder.listID },
                { QStringLiteral("tint"), each.tint },
                { QStringLiteral("isFlagged"), reminder.isFlagged },
                { QStringLiteral("priority"), static_cast<int>(reminder.priority) },
            } });
    }
    // The slot is brought up to date before the model is told, since setting rows can call back
    // into the controller. The source may be moved only here, after the loop has finished reading
    // it.
    slot.source = std::move(source);
    slot.zone = zone;
    slot.model->setRows(std::move(rows));
    return true;
}

KeyedListModel* RemindersCalendarController::dayModel(const QString& key)
{
    const QDate day = QDate::fromString(key, Qt::ISODate);
    if (!day.isValid())
        return nullptr;
    // This lookup inserts the slot, and from then on each pass refreshes the day. The validity
    // check comes first so that an unreadable key leaves no slot behind.
    DaySlot& slot = m_dayModels[day.toJulianDay()];
    if (!slot.model) {
        slot.model = std::make_unique<KeyedListModel>(dayRoles());
        // A parentless object returned to QML is the engine's to collect once
        // no cell holds it; this one stays the controller's, which publishes to it.
        QJSEngine::setObjectOwnership(slot.model.get(), QJSEngine::CppOwnership);
        // The rows are filled before the model is handed out, so a view's first read finds them.
        publishDay(fromQDate(day), slot, dayContext());
    }
    return slot.model.get();
}

int RemindersCalendarController::dayCount(const QString& key) const
{
    // Reads the day map and not the models, so it also answers for days that no view has opened,
    // and it counts a held card placed on the day.
    const QDate day = QDate::fromString(key, Qt::ISODate);
    const auto found = m_days.constFind(fromQDate(day));
    return found == m_days.cend() ? 0 : static_cast<int>(found->size());
}

bool RemindersCalendarController::isDropTarget(const QString& key) const
{
    const QDate day = QDate::fromString(key, Qt::ISODate);
    const LocalDate local = fromQDate(day);
    // A hover with a due but no start means the day as a whole. With a start the card is over the
    // hours, where the landing outline shows the place instead.
    if (isDragging() && m_flight->hoverDay == local && m_flight->hoverDue && !m_flight->hoverStart)
        return true;
    return isGridMoving() && m_gridMove->laneDay == local;
}

AllDayLaneSizing RemindersCalendarController::laneSizing(double rowHeight, double space1)
{
    // Drawing and committing the lane both take their measures from here, so the height on screen
    // and the stored card count agree.
    return AllDayLaneSizing { 0.8 * rowHeight, space1, space1, 1, 5 };
}

double RemindersCalendarController::laneHeight(double rowHeight, double space1, double contentHeight, double dragHeight) const
{
    // A negative drag height stands for no drag, whereas 0 is a real height dragged to the top.
    return laneSizing(rowHeight, space1)
        .height(dragHeight >= 0 ? std::optional<double>(dragHeight) : std::nullopt, laneCards(), std::max(0.0, contentHeight));
}

void RemindersCalendarController::commitLaneHeight(double rowHeight, double space1, double height)
{
    const AllDayLaneSizing sizing = laneSizing(rowHeight, space1);
    // What is stored is a number of cards, not pixels, so the lane follows a later change of row
    // height.
    setLaneCards(sizing.rows(sizing.height(height, laneCards(), 0)));
}

int RemindersCalendarController::monthCellCapacity(double height, double rowHeight, double space1)
{
    // With a row height of 20 and a space of 4, a chip takes 16 + 4 = 20. A cell 120 high leaves
    // 120 - 15 - 12 = 93, and 93 / 20 = 4.65 gives 4 chips.
    const double divisor = 0.8 * rowHeight + space1;
    // Written as a negation so that a NaN divisor is caught too.
    if (!(divisor > 0))
        return 1;
    const double quotient = (height - 0.75 * rowHeight - 3 * space1) / divisor;
    if (!std::isfinite(quotient) || quotient < 1)
        return 1;
    // The cap keeps the cast within the range of int.
    return static_cast<int>(std::min(quotient, 1e6));
}

QList<Reminder> RemindersCalendarController::keepingFlightVisible(const QList<Reminder>& reminders, int count) const
{
    // Takes the first entries, then swaps held or landing ones into the last places not already
    // pinned, so the result never grows. From A B C D E with room for 3 and E held comes A B E;
    // with D and E both pinned, D takes the third place and E the second.
    QList<Reminder> result = reminders.mid(0, std::max(0, count));
    QSet<ReminderID> pinnedIDs;
    QList<Reminder> pinned;
    for (const Reminder& reminder : reminders)
        if ((m_flight && m_flight->reminder.id == reminder.id) || m_landings.contains(reminder.id)) {
            pinned.append(reminder);
            pinnedIDs.insert(reminder.id);
        }
    for (const Reminder& each : std::as_const(pinned)) {
        if (std::any_of(result.cbegin(), result.cend(), [&](const Reminder& r) { return r.id == each.id; }))
            continue;
        qsizetype place = result.size() - 1;
        while (place >= 0 && pinnedIDs.contains(result[place].id))
            --place;
        // Every visible place is already pinned, or there is no room at all, so the remaining ones
        // stay hidden.
        if (place < 0)
            break;
        result[place] = each;
    }
    return result;
}

QStringList RemindersCalendarController::visibleIDs(const QString& key, int count) const
{
    const QDate day = QDate::fromString(key, Qt::ISODate);
    const auto found = m_days.constFind(fromQDate(day));
    if (found == m_days.cend())
        return {};
    QStringList ids;
    // The preview copy is keyed apart from its reminder's own chip, as in the day's model.
    const CalendarHelper calendar = this->calendar();
    for (const Reminder& reminder : keepingFlightVisible(*found, count)) {
        const bool isPreview = m_flight && !m_flight->isReleased && m_flight->reminder.id == reminder.id && m_flight->hoverDue
            && reminder.due == m_flight->hoverDue && RemindersByDay::dueDay(m_flight->reminder.due, calendar) != fromQDate(day);
        ids.append(isPreview ? previewKey(reminder.id.calendarItemIdentifier) : reminder.id.calendarItemIdentifier);
    }
    return ids;
}

// The day popover.

void RemindersCalendarController::openDayPopover(const QString& key)
{
    // An invalid day also stands for "closed", so an unreadable key closes a popover that is open.
    const QDate day = QDate::fromString(key, Qt::ISODate);
    if (m_expandedDay == day)
        return;
    m_expandedDay = day;
    emit expandedDayChanged();
}

void RemindersCalendarController::closeDayPopover(const QString& key)
{
    const QDate day = QDate::fromString(key, Qt::ISODate);
    // The key must name the day that is open: a late close from one day's popover must not shut
    // another opened since.
    if (m_expandedDay != day || !day.isValid())
        return;
    m_expandedDay = {};
    emit expandedDayChanged();
}

// Clicks.

std::optional<Reminder> RemindersCalendarController::reminder(const QString& id) const
{
    for (const Reminder& each : m_reminders)
        if (each.id.calendarItemIdentifier == id)
            return each;
    return std::nullopt;
}

QVariantMap RemindersCalendarController::chipLook(const QString& id, const QString& style, bool flag, int revision) const
{
    // Unused here. A binding that passes the revision is evaluated again when the revision
    // changes.
    static_cast<void>(revision);
    return ReminderChipLooks::lookFor(*this, id, style, flag);
}

void RemindersCalendarController::editUnlessJustDropped(const QString& id)
{
    // The release that ends a drag can also arrive as a click, which must not open the editor.
    if (!m_host || m_tracker->justDropped())
        return;
    const auto found = reminder(id);
    if (!found)
        return;
    // Reached only once the reminder is found, so a stale id leaves the popover open.
    if (m_expandedDay.isValid()) {
        m_expandedDay = {};
        emit expandedDayChanged();
    }
    m_host->edit(found->id);
}

void RemindersCalendarController::createUnlessJustDropped(const QString& key)
{
    const QDate day = QDate::fromString(key, Qt::ISODate);
    // Nothing is created while a card or a grid block is held, or just after a drop.
    if (!m_host || !day.isValid() || m_flight || m_gridMove || m_tracker->justDropped())
        return;
    m_host->create(std::nullopt, ReminderDue::date(fromQDate(day)));
}

void RemindersCalendarController::toggleCompleted(const QString& id)
{
    if (!m_host)
        return;
    if (const auto found = reminder(id))
        m_host->toggleCompleted(*found);
}

void RemindersCalendarController::openContextMenu(const QString& id, QObject* chip, double x, double y)
{
    if (!m_host)
        return;
    if (const auto found = reminder(id))
        m_host->openContextMenu(found->id, chip, x, y);
}

// Lifecycle.

void RemindersCalendarController::appeared()
{
    DragPianoSound::prepare();
}

void RemindersCalendarController::disappeared()
{
    // A drag in progress is dropped without a write; resize, landings and the popover stay.
    m_tracker->springTask.reset();
    // Read before both are cleared. Only a drag that was under way needs the regroup, which takes
    // the held card's preview off its day.
    const bool had = m_flight || m_gridMove;
    m_flight.reset();
    m_gridMove.reset();
    if (had) {
        regroup();
        emit dragChanged();
    }
}

} // namespace vantle
