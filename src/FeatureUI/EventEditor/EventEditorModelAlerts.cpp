/*
 * Turns the draft's alarms and time zone into rows and text for the sheet, and writes the user's
 * picks back into the draft. Alarm edits compute a new list through EventAlarmRules and pass it to
 * setAlarms, which stores it and emits changed only when it differs. For zones, shownCalendar
 * decides which clock the times are read on, and chooseTimeZone moves the instants when that clock
 * changes. The zone list is rebuilt by refreshTimeZoneOptions from the search text and the draft's
 * zone, so a change to either has to be followed by a refresh.
 */
#include "EventEditorModel.h"

#include "CoreModels/DateText.h"
#include "EventAlarmRules.h"
#include "EventControls.h"
#include "FeatureUI/Design/KeyedListModel.h"

namespace vantle {

QString EventEditorModel::alertTitle() const
{
    return EventAlarmRules::title(m_draft.alarms, m_env.calendar);
}

QVariantList EventEditorModel::alarmRows() const
{
    QVariantList result;
    result.reserve(m_draft.alarms.size());
    for (const Alarm& alarm : m_draft.alarms)
        result << QVariantMap { { QStringLiteral("alarm"), EventControls::toVariant(alarm) },
            { QStringLiteral("label"), EventAlarmRules::label(alarm, m_env.calendar) } };
    return result;
}

QVariantList EventEditorModel::alarmPresets() const
{
    QVariantList result;
    for (const EventAlarmRules::Preset& preset : EventAlarmRules::presets())
        result << QVariantMap { { QStringLiteral("title"), preset.title },
            { QStringLiteral("alarm"), EventControls::toVariant(preset.alarm) } };
    return result;
}

void EventEditorModel::setShowAlertPopover(bool shows)
{
    if (shows == m_showAlertPopover)
        return;
    m_showAlertPopover = shows;
    emit changed();
}

void EventEditorModel::setShowAddAlertPopover(bool shows)
{
    if (shows == m_showAddAlertPopover)
        return;
    m_showAddAlertPopover = shows;
    emit changed();
}

void EventEditorModel::setAlarms(QList<Alarm> alarms)
{
    if (alarms == m_draft.alarms)
        return;
    m_draft.alarms = std::move(alarms);
    emit changed();
}

void EventEditorModel::setPrimaryAlarm(const Alarm& alarm)
{
    setAlarms(EventAlarmRules::settingPrimary(m_draft.alarms, alarm));
}

void EventEditorModel::pickPrimaryAlarm(const QVariant& alarm)
{
    // A value that holds no alarm is the choice of no alert and empties the whole list, not just
    // its first entry. The popover is closed afterwards in both cases, even when setAlarms found
    // nothing to change.
    if (const auto chosen = EventControls::fromVariant(alarm))
        setPrimaryAlarm(*chosen);
    else
        setAlarms({});
    setShowAlertPopover(false);
}

void EventEditorModel::pickAddedAlarm(const QVariant& alarm)
{
    // Unlike the primary pick, a value that holds no alarm leaves the list as it is here; only the
    // popover closes.
    if (const auto chosen = EventControls::fromVariant(alarm))
        setAlarms(EventAlarmRules::adding(m_draft.alarms, *chosen));
    setShowAddAlertPopover(false);
}

void EventEditorModel::removeAlarm(const QVariant& alarm)
{
    if (const auto chosen = EventControls::fromVariant(alarm))
        setAlarms(EventAlarmRules::removing(m_draft.alarms, *chosen));
}

bool EventEditorModel::isPrimaryAlarm(const QVariant& alarm) const
{
    const auto value = EventControls::fromVariant(alarm);
    // The primary alarm is simply the first in the list. The emptiness test has to come before
    // first(), which must not be called on an empty list.
    return value && !m_draft.alarms.isEmpty() && m_draft.alarms.first() == *value;
}

bool EventEditorModel::hasAlarm(const QVariant& alarm) const
{
    const auto value = EventControls::fromVariant(alarm);
    return value && m_draft.alarms.contains(*value);
}

CalendarHelper EventEditorModel::shownCalendar() const
{
    // All-day drafts are read on the user's own calendar even while they keep a zone, so switching
    // all-day off brings the zone's clock back.
    if (m_draft.isAllDay || !m_draft.timeZoneIdentifier)
        return m_env.calendar;
    return m_env.calendar.inZone(*m_draft.timeZoneIdentifier);
}

QString EventEditorModel::shownTimeZone() const
{
    const CalendarHelper shown = shownCalendar();
    // Empty means the shown clock is the user's own. That covers a draft without a zone, an
    // all-day draft, and a draft whose zone equals the calendar's.
    return shown.timeZone() == m_env.calendar.timeZone() ? QString() : QString::fromUtf8(shown.timeZone().id());
}

QString EventEditorModel::dateText(const QDateTime& instant, const QString& skeleton) const
{
    // "full" is a word of this method, not a skeleton, so it is caught before DateText::format
    // would read it as one.
    if (skeleton == QLatin1String("full"))
        return DateText::fullDate(instant, shownCalendar());
    return DateText::format(instant, skeleton, shownCalendar());
}

QString EventEditorModel::timeZoneTitle() const
{
    return TimeZoneCatalog::title(m_draft.timeZoneIdentifier, m_env.now(), QString::fromUtf8(m_env.calendar.timeZone().id()));
}

void EventEditorModel::setShowTimeZonePopover(bool shows)
{
    if (shows == m_showTimeZonePopover)
        return;
    m_showTimeZonePopover = shows;
    emit changed();
}

void EventEditorModel::setTimeZoneQuery(const QString& query)
{
    if (query == m_timeZoneQuery)
        return;
    m_timeZoneQuery = query;
    // The rows are rebuilt before the signal, so whoever reacts to it finds rows that match the
    // new query.
    refreshTimeZoneOptions();
    emit changed();
}

QAbstractItemModel* EventEditorModel::timeZoneOptions() const
{
    return m_timeZoneOptions;
}

void EventEditorModel::openTimeZonePopover()
{
    // All-day events keep their zone but offer no choice.
    if (m_draft.isAllDay)
        return;
    // Cleared directly, because setTimeZoneQuery would return early on an already empty query and
    // skip the refresh that builds the rows at the first opening.
    m_timeZoneQuery.clear();
    refreshTimeZoneOptions();
    setShowTimeZonePopover(true);
    emit changed();
}

void EventEditorModel::chooseTimeZone(const QString& identifier)
{
    // An empty identifier comes from the "Local time" row and is stored as no zone at all, not as
    // an empty name.
    std::optional<QString> chosen;
    if (!identifier.isEmpty())
        chosen = identifier;
    if (chosen != m_draft.timeZoneIdentifier) {
        // The times typed stay what they read: 9:00 is 9:00 on the new clock.
        const CalendarHelper before = shownCalendar();
        // shownCalendar reads this field, so the old clock has to be taken before the assignment
        // and the new one after it.
        m_draft.timeZoneIdentifier = chosen;
        const CalendarHelper after = shownCalendar();
        // In winter, 9:00 in Berlin is 8:00 UTC; after choosing Tokyo the draft holds 0:00 UTC,
        // which again reads 9:00. An all-day draft has the same clock before and after, so its
        // instants stay. Where atWallClock yields nothing, the old instant is kept.
        if (before.timeZone() != after.timeZone()) {
            m_draft.start = after.atWallClock(before.wallClockMSecs(m_draft.start)).value_or(m_draft.start);
            m_draft.end = after.atWallClock(before.wallClockMSecs(m_draft.end)).value_or(m_draft.end);
        }
        // The query is unchanged, but the row marked as selected is not.
        refreshTimeZoneOptions();
        emit changed();
    }
    setShowTimeZonePopover(false);
}

void EventEditorModel::refreshTimeZoneOptions()
{
    // m_zones also serves as the mark that m_zoneOffsets has been filled, so the two have to be
    // set up together.
    if (!m_zones) {
        m_zones.emplace(m_env.calendar.locale());
        // Each zone's offset once, at the popover's first opening: a
        // keystroke then only filters.
        const QDateTime now = m_env.now();
        for (const QString& id : m_zones->identifiers())
            m_zoneOffsets.insert(id, TimeZoneCatalog::offsetLabel(id, now).value_or(QString()));
    }
    QList<KeyedListModel::Row> rows;
    const QStringList shown = m_zones->filtered(m_timeZoneQuery);
    // One more than the matches, for the local time row.
    rows.reserve(shown.size() + 1);
    // Local time heads the list whatever the search.
    rows << KeyedListModel::Row { QString(),
        { { QStringLiteral("identifier"), QString() }, { QStringLiteral("title"), QStringLiteral("Local time (follows this computer)") },
            { QStringLiteral("detail"), QString() }, { QStringLiteral("selected"), !m_draft.timeZoneIdentifier.has_value() } } };
    for (const QString& id : shown) {
        rows << KeyedListModel::Row { id,
            { { QStringLiteral("identifier"), id }, { QStringLiteral("title"), TimeZoneCatalog::displayName(id) },
                { QStringLiteral("detail"), m_zoneOffsets.value(id) }, { QStringLiteral("selected"), m_draft.timeZoneIdentifier == id } } };
    }
    m_timeZoneOptions->setRows(std::move(rows));
}

} // namespace vantle
