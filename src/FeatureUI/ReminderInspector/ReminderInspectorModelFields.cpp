/*
 * Turns the loaded reminder into the texts and lists the rows show, and each choice made in a row
 * into a draft change. The reading methods take `m_reminder` as last loaded and fall back to a
 * placeholder when there is none. The due and start rows first update their own members, so that
 * the popovers follow at once, and then commit. Writes go through `commit`, which sends nothing
 * for an unchanged draft; the estimate is the exception and has its own seam.
 */
#include "FeatureUI/ReminderInspector/ReminderInspectorModel.h"

#include "CoreModels/ReminderTags.h"
#include "FeatureUI/EventEditor/RecurrenceEditorModel.h"
#include "FeatureUI/Reminders/AlarmFormatting.h"
#include "FeatureUI/Reminders/ReminderLabels.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vantle {

QDateTime ReminderInspectorModel::defaultStartDate() const
{
    const QDateTime dayStart = calendar().startOfDay(m_dueDate);
    // A due at 14:00 gives 13:00. A due at 00:30 would give 23:30 of the day before, so the start
    // of the due's day, 00:00, wins.
    return std::max(m_dueDate.addSecs(-3600), dayStart);
}

QString ReminderInspectorModel::listTitle() const
{
    return m_list ? m_list->title : u"\u2014"_s;
}

QVariantList ReminderInspectorModel::listEntries() const
{
    QVariantList entries;
    for (const CalendarSummary& each : m_lists)
        entries.append(QVariantMap { { u"id"_s, each.id }, { u"title"_s, each.title }, { u"colorHex"_s, each.colorHex } });
    return entries;
}

QVariantList ReminderInspectorModel::subtaskEntries() const
{
    QVariantList entries;
    for (const Reminder& each : m_subtasks)
        entries.append(QVariantMap {
            { u"id"_s, each.id.calendarItemIdentifier }, { u"title"_s, each.title }, { u"isCompleted"_s, each.isCompleted } });
    return entries;
}

QList<int> ReminderInspectorModel::durationChoices() const
{
    QList<int> choices = ReminderLabels::durationChoices();
    // A stored estimate outside the standard choices is added, so that the current value has an
    // entry of its own; sorting puts it in its place.
    if (!choices.contains(m_estimateMinutes)) {
        choices.append(m_estimateMinutes);
        std::sort(choices.begin(), choices.end());
    }
    return choices;
}

QString ReminderInspectorModel::durationTitle() const
{
    return ReminderLabels::durationTitle(m_estimateMinutes);
}

QString ReminderInspectorModel::storedLink() const
{
    return m_reminder && m_reminder->url ? m_reminder->url->toString() : QString();
}

namespace {

QString frequencyName(RecurrenceRule::Frequency frequency)
{
    switch (frequency) {
    case RecurrenceRule::Frequency::daily:
        return u"daily"_s;
    case RecurrenceRule::Frequency::weekly:
        return u"weekly"_s;
    case RecurrenceRule::Frequency::monthly:
        return u"monthly"_s;
    case RecurrenceRule::Frequency::yearly:
        return u"yearly"_s;
    }
    // Reached only by a value outside the enumeration, since the switch returns for the four
    // frequencies it names.
    return u"daily"_s;
}

// True for a rule that its frequency name describes in full: every single period, no chosen
// weekdays, no end, nothing unsupported. Any other rule reads as "custom", for example weekly with
// an interval of 2, because a bare "weekly" would hide part of it.
bool isPlain(const RecurrenceRule& rule)
{
    return rule.interval == 1 && rule.daysOfWeek.isEmpty() && std::holds_alternative<RecurrenceRule::End::Never>(rule.end.value)
        && !rule.hasUnsupportedFields;
}

} // namespace

// Due and start.

QString ReminderInspectorModel::duePillTitle() const
{
    if (!m_reminder || !m_reminder->due)
        return u"Add due date"_s;
    return ReminderLabels::dueLabel(*m_reminder->due, calendar(), now());
}

bool ReminderInspectorModel::hasTimeSpan() const
{
    return m_reminder && m_reminder->timeSpan(calendar()).has_value();
}

QString ReminderInspectorModel::startPillTitle() const
{
    if (!m_reminder)
        return u"Add start"_s;
    const CalendarHelper cal = calendar();
    const auto span = m_reminder->timeSpan(cal);
    // A stored start shows only as part of a time span; without a span the pill offers to add one.
    if (!span)
        return u"Add start"_s;
    return ReminderLabels::startLabel(span->start, span->end, cal);
}

void ReminderInspectorModel::setShowDuePopover(bool shown)
{
    if (shown == m_showDuePopover)
        return;
    m_showDuePopover = shown;
    emit dueChanged();
}

void ReminderInspectorModel::setShowStartPopover(bool shown)
{
    if (shown == m_showStartPopover)
        return;
    m_showStartPopover = shown;
    emit dueChanged();
}

void ReminderInspectorModel::commitDue()
{
    const CalendarHelper cal = calendar();
    // Without a time only the local day is stored, though `m_dueDate` itself still holds a clock
    // time. Callers set `m_dueDate` and `m_dueHasTime` before they come here.
    const ReminderDue due = m_dueHasTime ? ReminderDue::dateTime(m_dueDate) : ReminderDue::date(LocalDate::from(m_dueDate, cal));
    commit([&](ReminderDraft& draft) { draft.moveDue(due, cal); });
}

void ReminderInspectorModel::pickDueDay(const QDateTime& day)
{
    if (!day.isValid())
        return;
    const CalendarHelper cal = calendar();
    const QDateTime local = cal.toLocal(m_dueDate);
    // The new day keeps the old clock time: a due on 3 May at 14:30 moved to 10 May stays at
    // 14:30. If the calendar cannot form that time, the picked instant is used as it is.
    // `m_dueHasTime` is left alone, so a due without a time stays without one.
    m_dueDate = cal.settingTime(day, local.time().hour(), local.time().minute(), 0).value_or(day);
    m_hasDue = true;
    emit dueChanged();
    commitDue();
}

void ReminderInspectorModel::setDueHasTime(bool hasTime)
{
    // Only the step from no time to a time sets 09:00; a repeated true leaves the chosen time as
    // it is.
    if (hasTime && !m_dueHasTime)
        m_dueDate = calendar().settingTime(m_dueDate, 9, 0, 0).value_or(m_dueDate);
    m_dueHasTime = hasTime;
    m_hasDue = true;
    emit dueChanged();
    commitDue();
}

void ReminderInspectorModel::pickDueTime(const QDateTime& instant)
{
    if (!instant.isValid())
        return;
    // The instant is taken whole, so its day becomes the due's day too.
    m_dueDate = instant;
    m_hasDue = true;
    m_dueHasTime = true;
    emit dueChanged();
    commitDue();
}

void ReminderInspectorModel::removeDue()
{
    // `m_dueDate` keeps its value, and a day picked next takes its clock time from it.
    m_hasDue = false;
    m_dueHasTime = false;
    m_showDuePopover = false;
    emit dueChanged();
    const CalendarHelper cal = calendar();
    commit([&](ReminderDraft& draft) { draft.moveDue(std::nullopt, cal); });
}

void ReminderInspectorModel::pickStartTime(const QDateTime& instant)
{
    // Without a timed due there is no day to bound the start by, and no row
    // that would show it.
    if (!instant.isValid() || !showsStartRow())
        return;
    const CalendarHelper cal = calendar();
    const QDateTime local = cal.toLocal(instant);
    // Only the clock time of the pick counts; the day is the due's own.
    QDateTime start = cal.settingTime(m_dueDate, local.time().hour(), local.time().minute(), 0).value_or(instant);
    // The start stays at least 15 minutes (900 s) before the due: for a due at 14:00, a pick of
    // 13:55 becomes 13:45.
    const QDateTime latest = m_dueDate.addSecs(-900);
    if (latest < start)
        start = latest;
    const QDateTime dayStart = cal.startOfDay(m_dueDate);
    // This bound comes after the 15 minutes and overrides them: for a due at 00:10 the step above
    // gives 23:55 of the day before, and the start becomes 00:00.
    if (dayStart >= start)
        start = dayStart;
    // A due at the very start of its day leaves no room for a start, so nothing is changed or
    // sent.
    if (!(start < m_dueDate))
        return;
    m_startDate = start;
    emit dueChanged();
    commit([&](ReminderDraft& draft) { draft.start = ReminderDue::dateTime(start); });
}

void ReminderInspectorModel::removeStart()
{
    m_showStartPopover = false;
    emit dueChanged();
    commit([](ReminderDraft& draft) { draft.start.reset(); });
}

// Alerts, list, priority.

QString ReminderInspectorModel::alertRowLabel() const
{
    return alarmCount() < 2 ? u"Alert"_s : u"Alerts"_s;
}

QString ReminderInspectorModel::alertSummary() const
{
    if (!m_reminder || m_reminder->alarms.isEmpty())
        return u"None"_s;
    if (m_reminder->alarms.size() == 1)
        return AlarmFormatting::label(m_reminder->alarms.first(), calendar());
    return QString::number(m_reminder->alarms.size()) + u" alerts"_s;
}

bool ReminderInspectorModel::hasAlarm(double seconds) const
{
    return m_reminder && m_reminder->alarms.contains(Alarm::relative(seconds));
}

void ReminderInspectorModel::toggleAlarm(double seconds)
{
    const Alarm alarm = Alarm::relative(seconds);
    commit([&](ReminderDraft& draft) {
        // Looked up in the draft, not in the stored reminder as `hasAlarm` does, so two quick
        // toggles of the same alert cancel out.
        const qsizetype index = draft.alarms.indexOf(alarm);
        if (index >= 0)
            draft.alarms.removeAt(index);
        else
            draft.alarms.append(alarm);
    });
}

void ReminderInspectorModel::removeAllAlarms()
{
    commit([](ReminderDraft& draft) { draft.alarms.clear(); });
}

void ReminderInspectorModel::chooseList(const QString& listID)
{
    if (listID.isEmpty() || isSubtask())
        return;
    commit([&](ReminderDraft& draft) { draft.listID = listID; });
}

void ReminderInspectorModel::choosePriority(int priority)
{
    // Checked before the cast, which would turn any number into a `ReminderPriority` without
    // complaint.
    if (priority < 0 || priority > 3)
        return;
    commit([&](ReminderDraft& draft) { draft.priority = ReminderPriority(priority); });
}

// Repeat, duration, tags.

QString ReminderInspectorModel::repeatChoice() const
{
    if (!m_reminder || !m_reminder->recurrence)
        return u"never"_s;
    if (isPlain(*m_reminder->recurrence))
        return frequencyName(m_reminder->recurrence->frequency);
    return u"custom"_s;
}

QString ReminderInspectorModel::repeatSummary() const
{
    if (!m_reminder || !m_reminder->recurrence)
        return u"Never"_s;
    const RecurrenceRule& rule = *m_reminder->recurrence;
    const QString name = frequencyName(rule.frequency);
    if (isPlain(rule)) {
        QString title = name;
        title[0] = title[0].toUpper();
        return title;
    }
    static const char* const units[] = { "day", "week", "month", "year" };
    // The enumeration's value is the index, so the table must keep the order of the frequencies
    // and needs an entry for each.
    QString unit = QString::fromLatin1(units[int(rule.frequency)]);
    // Interval 2 of weekly reads "Every 2 weeks"; interval 1 with chosen weekdays reads "Every 1
    // week". Weekdays and an end are not part of the summary.
    if (rule.interval != 1)
        unit += u's';
    return u"Every "_s + QString::number(rule.interval) + u' ' + unit;
}

void ReminderInspectorModel::chooseRepeat(const QString& choice)
{
    if (choice == u"custom")
        return;
    if (choice == u"never") {
        setRecurrence(std::nullopt);
        return;
    }
    for (const auto& [frequency, name] : EnumTraits<RecurrenceRule::Frequency>::cases) {
        if (choice == QLatin1String(name)) {
            // The whole rule is replaced: choosing "weekly" over an every-2-weeks rule drops the
            // interval, and any weekdays and end with it. A name that matches no case falls out of
            // the loop and writes nothing.
            setRecurrence(RecurrenceRule(frequency, 1, {}, RecurrenceRule::End::never(), false));
            return;
        }
    }
}

void ReminderInspectorModel::setRecurrence(const std::optional<RecurrenceRule>& rule)
{
    commit([&](ReminderDraft& draft) { draft.recurrence = rule; });
}

QVariant ReminderInspectorModel::recurrence() const
{
    return RecurrenceEditorModel::toVariant(m_reminder ? m_reminder->recurrence : std::nullopt);
}

void ReminderInspectorModel::writeRecurrence(const QVariant& rule)
{
    setRecurrence(RecurrenceEditorModel::fromVariant(rule));
}

void ReminderInspectorModel::chooseEstimate(int minutes)
{
    if (m_id.calendarItemIdentifier.isEmpty() || minutes == m_estimateMinutes)
        return;
    const int before = m_estimateMinutes;
    // Shown before the write, unlike the draft fields, and put back if the write throws: from 30
    // to 45 and back to 30, with a signal each time.
    m_estimateMinutes = minutes;
    emit estimateMinutesChanged();
    try {
        if (m_seams.writeEstimate)
            m_seams.writeEstimate(minutes, m_id);
    } catch (...) {
        // A refused write puts the face back; the store said nothing changed.
        m_estimateMinutes = before;
        emit estimateMinutesChanged();
    }
}

void ReminderInspectorModel::commitTagInput()
{
    QString taken = m_tagInput;
    const auto isEdge = [](QChar c) { return c == u' ' || c == u','; };
    // Spaces and commas go from the ends only: " home, " becomes "home", while a comma inside
    // stays for `normalized` to deal with.
    while (!taken.isEmpty() && isEdge(taken.front()))
        taken.remove(0, 1);
    while (!taken.isEmpty() && isEdge(taken.back()))
        taken.chop(1);
    // The field is emptied even when nothing but spaces and commas was typed; in that case no tag
    // is committed.
    if (!m_tagInput.isEmpty()) {
        m_tagInput.clear();
        emit tagInputChanged();
    }
    if (taken.isEmpty())
        return;
    commit([&](ReminderDraft& draft) { draft.tags = ReminderTags::normalized(draft.tags + QStringList { taken }); });
}

void ReminderInspectorModel::removeTag(const QString& tag)
{
    // Only exact matches go; a tag the draft does not hold leaves it unchanged, and nothing is
    // sent.
    commit([&](ReminderDraft& draft) { draft.tags.removeAll(tag); });
}

} // namespace vantle
