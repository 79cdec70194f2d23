/*
 * Answers the chip views' requests for a reminder's look by id and style name. look() and lookAt()
 * both end in the static lookFor(), which picks the dates to show, builds a ReminderChipLook and
 * returns it as a map. The revision counter rises when the controller changes or regroups its
 * days, which tells the views to ask again.
 */
#include "FeatureUI/RemindersCalendar/ReminderChipLooks.h"

#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/RemindersCalendar/ReminderChipLook.h"
#include "Platform/Clock.h"

namespace vantle {

void ReminderChipLooks::setController(RemindersCalendarController* controller)
{
    if (m_controller == controller)
        return;
    disconnect(m_connection);
    m_controller = controller;
    if (controller)
        m_connection = connect(controller, &RemindersCalendarController::daysChanged, this, [this] {
            // The number itself has no meaning; it only has to differ from the last one.
            ++m_revision;
            emit revisionChanged();
        });
    emit controllerChanged();
    // Looks fetched from the previous controller are stale now, so the views must ask again even
    // before the new one reports a change.
    ++m_revision;
    emit revisionChanged();
}

QVariantMap ReminderChipLooks::look(const QString& id, const QString& style, bool flag, int revision) const
{
    return lookAt(id, style, flag, {}, {}, revision);
}

namespace {

std::optional<ReminderDue> dueFromText(const QString& text)
{
    // An ISO day such as yyyy-MM-dd has exactly ten characters, and a text with a time is longer,
    // so the length alone picks the parser. An empty text falls through to the second parser and
    // gives nothing.
    if (text.size() == 10) {
        const QDate day = QDate::fromString(text, Qt::ISODate);
        if (day.isValid())
            return ReminderDue::date(LocalDate { day.year(), day.month(), day.day() });
        return std::nullopt;
    }
    const QDateTime instant = QDateTime::fromString(text, Qt::ISODateWithMs);
    return instant.isValid() ? std::optional(ReminderDue::dateTime(instant)) : std::nullopt;
}

} // namespace

// The revision isn't read. Naming it as an argument ties a QML binding to it, so the binding runs
// again when it moves.
QVariantMap ReminderChipLooks::lookAt(
    const QString& id, const QString& style, bool flag, const QString& start, const QString& due, int /*revision*/) const
{
    return m_controller ? lookFor(*m_controller, id, style, flag, start, due) : QVariantMap();
}

QVariantMap ReminderChipLooks::lookFor(const RemindersCalendarController& controller, const QString& id, const QString& style, bool flag,
    const QString& start, const QString& due)
{
    if (!controller.host())
        return {};
    const std::optional<Reminder> reminder = controller.reminder(id);
    if (!reminder)
        return {};
    // The line style is the default, so an unknown style name also ends here. Lane chips and cards
    // ignore the flag.
    ReminderChipStyle chipStyle = ReminderChipStyle::line(flag);
    if (style == QLatin1String("block"))
        chipStyle = ReminderChipStyle::block(flag);
    else if (style == QLatin1String("lane"))
        chipStyle = ReminderChipStyle::laneChip();
    else if (style == QLatin1String("card"))
        chipStyle = ReminderChipStyle::card();
    RemindersCalendarHost* host = controller.host();
    const CalendarHelper calendar = controller.calendar();
    const RemindersByDay::Landings& landings = controller.landings();
    // The shown dates decide the texts too: a pending drop stands at its landing.
    Reminder shown = *reminder;
    shown.due = RemindersByDay::homeDue(*reminder, landings);
    shown.start = RemindersByDay::homeStart(*reminder, landings);
    // A block being resized shows the times its edges stand at.
    const std::optional<GridResizeOperation>& resize = controller.gridResize();
    // Later sources win: landing dates first, then a running resize of this block, then dates
    // passed by the caller. Once the resize has landed, the landing supplies the times.
    if (chipStyle.kind == ReminderChipStyle::Kind::block && resize && !resize->isLanded && resize->reminderID == reminder->id) {
        shown.start = ReminderDue::dateTime(resize->currentStart);
        shown.due = ReminderDue::dateTime(resize->currentDue);
    }
    if (!due.isEmpty()) {
        if (std::optional<ReminderDue> at = dueFromText(due)) {
            shown.due = std::move(at);
            // The start is replaced together with the due. An empty start text therefore clears
            // it, and the old start is never paired with the new due.
            shown.start = dueFromText(start);
        }
    }
    const std::optional<QDateTime> today = calendar.startOfDay(controller.today());
    // Overdue is asked of the stored reminder, not of the shown copy, so a pending drop doesn't
    // change it here. The time handed on as now is the start of the controller's day, with the
    // clock as the fallback.
    return ReminderChipLook::of(shown, chipStyle, host->lists(), host->isOverdue(*reminder), shown.due, shown.start, calendar,
        today.value_or(MinuteClock::defaultClock()->now()))
        .toVariantMap();
}

} // namespace vantle

#include "moc_ReminderChipLooks.cpp"
