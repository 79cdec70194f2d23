/*
 * Holds the due and start rules of the sheet and the texts derived from them. Each date is a
 * QDateTime with two flags, one for being set and one for having a time; the QDateTime keeps its
 * value while the flags are off. Setters that give the due a new value remember the old one,
 * change the date and flags, and call syncStartWithDue(), which moves the start along and clamps
 * it. Setters of the start only clamp it. Both end in changed(), from which the view rereads tiles
 * and pill.
 */
#include "FeatureUI/ReminderEditor/ReminderEditorModel.h"

#include "CoreModels/DateText.h"
#include "FeatureUI/EditorKit/EditorDayStrip.h"
#include "FeatureUI/Reminders/ReminderLabels.h"

namespace vantle {

// Due and start.

QDateTime ReminderEditorModel::keepingTime(const QDateTime& from, const QDateTime& day) const
{
    const CalendarHelper cal = calendar();
    // The clock time is read in the user's calendar, whatever zone `from` carries. 14:35:20
    // becomes 14:35:00 on the new day; if the calendar cannot form that time, `day` is returned as
    // it came.
    const QTime time = cal.toLocal(from).time();
    return cal.settingTime(day, time.hour(), time.minute(), 0).value_or(day);
}

QDateTime ReminderEditorModel::stripSelection() const
{
    const CalendarHelper cal = calendar();
    // The result is invalid both without a due and with one outside the strip, so callers check
    // m_hasDue as well to tell the two apart.
    if (m_hasDue && EditorDayRange::contains(m_dueDate, now(), cal))
        return cal.startOfDay(m_dueDate);
    return {};
}

bool ReminderEditorModel::customTileHighlighted() const
{
    // A timed due within the strip highlights this tile and its day in the strip together.
    return (m_hasDue && !stripSelection().isValid()) || customTileTimed();
}

QString ReminderEditorModel::customTileTitle() const
{
    if (m_hasDue && !stripSelection().isValid())
        return DateText::format(m_dueDate, DateText::Skeleton::monthDay, calendar());
    return QStringLiteral("Custom");
}

QString ReminderEditorModel::customTileSubtitle() const
{
    const CalendarHelper cal = calendar();
    if (customTileTimed())
        return DateText::shortTime(m_dueDate, cal);
    if (m_hasDue && !stripSelection().isValid())
        return DateText::format(m_dueDate, QStringView(u"yEEE"), cal);
    return QStringLiteral("Date & time");
}

QString ReminderEditorModel::startPillTitle() const
{
    if (!m_hasDue || !m_hasStart)
        return QStringLiteral("Add start");
    const CalendarHelper cal = calendar();
    if (!m_startHasTime)
        return DateText::format(m_startDate, DateText::Skeleton::yearMonthDay, cal);
    // The comparison is strict: a start equal to the due, as clamping can produce, is shown with
    // its full date and time.
    if (m_dueHasTime && m_startDate < m_dueDate && cal.isSameDay(m_startDate, m_dueDate))
        return ReminderLabels::startLabel(m_startDate, m_dueDate, cal);
    return DateText::format(m_startDate, DateText::Skeleton::yearMonthDayHourMinute, cal);
}

void ReminderEditorModel::setShowDuePopover(bool shows)
{
    if (m_showDuePopover == shows)
        return;
    m_showDuePopover = shows;
    emit changed();
}

void ReminderEditorModel::setShowStartPopover(bool shows)
{
    if (m_showStartPopover == shows)
        return;
    m_showStartPopover = shows;
    emit changed();
}

void ReminderEditorModel::syncStartWithDue(const QDateTime& oldDue)
{
    if (!m_hasStart)
        return;
    // Keeps the distance between the two: when a due at 10:00 moves two days on, a start at 9:00
    // moves the same two days. Needs m_dueDate to hold the new value already.
    const qint64 delta = oldDue.msecsTo(m_dueDate);
    if (delta != 0)
        m_startDate = m_startDate.addMSecs(delta);
    clampStartToDue();
}

void ReminderEditorModel::clampStartToDue()
{
    // Only two timed values are compared; if either stands for a whole day, the start stays as it
    // is.
    if (m_hasStart && m_hasDue && m_dueHasTime && m_startHasTime && m_startDate > m_dueDate)
        m_startDate = m_dueDate;
}

QDateTime ReminderEditorModel::defaultStartDate() const
{
    const CalendarHelper cal = calendar();
    const QDateTime dayStart = cal.startOfDay(m_dueDate);
    // A due without a time starts with its day; one at 14:00 gives 13:00.
    if (!m_dueHasTime)
        return dayStart;
    // An hour earlier on the clock: the day's start bounds it, so a due
    // before 01:00 starts at its own midnight.
    const QDateTime hourBefore = m_dueDate.addSecs(-kSecondsPerHour);
    return dayStart >= hourBefore ? dayStart : hourBefore;
}

void ReminderEditorModel::selectStripDay(const QDateTime& day)
{
    if (!editable())
        return;
    if (!day.isValid()) {
        // Clears only m_hasDue. Time and start are kept, so deselecting a due at 15:30 and then
        // picking Friday gives Friday 15:30. removeDue() drops them instead.
        m_userEditedDue = true;
        m_hasDue = false;
        emit changed();
        return;
    }
    m_userEditedDue = true;
    const QDateTime dayStart = calendar().startOfDay(day);
    const QDateTime oldDue = m_dueDate;
    m_hasDue = true;
    m_dueDate = m_dueHasTime ? keepingTime(m_dueDate, dayStart) : dayStart;
    syncStartWithDue(oldDue);
    emit changed();
}

void ReminderEditorModel::setDueDay(const QDateTime& day)
{
    if (!editable() || !day.isValid())
        return;
    m_userEditedDue = true;
    const QDateTime oldDue = m_dueDate;
    // Keeps the clock time even for a due without a time, where selectStripDay() goes to the start
    // of the day.
    m_dueDate = keepingTime(m_dueDate, day);
    m_hasDue = true;
    syncStartWithDue(oldDue);
    emit changed();
}

void ReminderEditorModel::setDueHasTime(bool on)
{
    if (!editable())
        return;
    m_userEditedDue = true;
    const QDateTime oldDue = m_dueDate;
    if (on) {
        const CalendarHelper cal = calendar();
        if (!m_hasDue) {
            m_hasDue = true;
            m_dueDate = cal.startOfDay(now());
        }
        // Reads the flag before it is updated below: a due that already has a time keeps it when
        // this is switched on again.
        if (!m_dueHasTime)
            m_dueDate = cal.settingTime(m_dueDate, 9, 0, 0).value_or(m_dueDate);
    }
    m_dueHasTime = on;
    syncStartWithDue(oldDue);
    emit changed();
}

void ReminderEditorModel::setDueTime(const QDateTime& time)
{
    if (!editable() || !time.isValid())
        return;
    m_userEditedDue = true;
    const QDateTime oldDue = m_dueDate;
    m_hasDue = true;
    m_dueHasTime = true;
    // Takes the day from `time` too, not just the hour and minute.
    m_dueDate = time;
    syncStartWithDue(oldDue);
    emit changed();
}

void ReminderEditorModel::removeDue()
{
    if (!editable())
        return;
    // Marks removal as the user's choice, so applyQuickAdd() will not bring a due back.
    m_userEditedDue = true;
    m_hasDue = false;
    m_dueHasTime = false;
    m_hasStart = false;
    m_startHasTime = false;
    m_showDuePopover = false;
    emit changed();
}

void ReminderEditorModel::setStartDay(const QDateTime& day)
{
    if (!editable() || !day.isValid())
        return;
    m_startDate = keepingTime(m_startDate, day);
    m_hasStart = true;
    clampStartToDue();
    emit changed();
}

void ReminderEditorModel::setStartHasTime(bool on)
{
    if (!editable())
        return;
    // A start that is already set keeps its date; only a missing one gets the default.
    if (on && !m_hasStart) {
        m_hasStart = true;
        m_startDate = defaultStartDate();
    }
    // Set before clamping, which skips a start without a time. A start carrying 16:00 is then
    // pulled back to a due at 14:00 that day.
    m_startHasTime = on;
    clampStartToDue();
    emit changed();
}

void ReminderEditorModel::setStartTime(const QDateTime& time)
{
    if (!editable() || !time.isValid())
        return;
    m_hasStart = true;
    m_startHasTime = true;
    m_startDate = time;
    clampStartToDue();
    emit changed();
}

void ReminderEditorModel::removeStart()
{
    if (!editable())
        return;
    m_hasStart = false;
    m_startHasTime = false;
    m_showStartPopover = false;
    emit changed();
}

void ReminderEditorModel::refreshDay()
{
    // Touches only the preview, not the draft, so it needs no editable() check.
    reparse();
    emit changed();
}

} // namespace vantle
