#include "FeatureUI/ReminderEditor/ReminderEditorModel.h"

#include "Actions/Action.h"
#include "Actions/EditMerge.h"
#include "CoreModels/DateText.h"
#include "CoreModels/LocalDate.h"
#include "CoreModels/ReminderQuery.h"
#include "CoreModels/ReminderTags.h"
#include "CoreModels/RemindersOrdering.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/EditorKit/EditorDayStrip.h"
#include "FeatureUI/EventEditor/RecurrenceEditing.h"
#include "FeatureUI/EventEditor/RecurrenceEditorModel.h"
#include "FeatureUI/Reminders/AlarmFormatting.h"
#include "FeatureUI/Reminders/ReminderLabels.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/DraftDefaults.h"
#include "FeatureUI/Services/EditConflictNotice.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Platform/Clock.h"
#include "Platform/ContextSleep.h"
#include "Platform/UserDefaults.h"
#include "Providers/RemindersProviding.h"
#include "QuickAdd/QuickAddParser.h"

#include <QSet>
#include <QUrl>
#include <QVariantMap>
#include <qcoro/qcorotimer.h>

#include <algorithm>
#include <exception>

namespace vantle {

namespace {

const QString kLastNewList = QStringLiteral("reminders.lastNewList");
const QString kSeparator = QStringLiteral(" \u00B7 ");

ReminderEditorModel::Environment installedEnvironment()
{
    ReminderEditorModel::Environment env;
    env.services = ServicesSingleton::instance() ? ServicesSingleton::instance()->services() : nullptr;
    env.navigation = NavigationSingleton::instance() ? NavigationSingleton::instance()->model() : nullptr;
    env.defaults = &UserDefaults::standard();
    env.now = [clock = MinuteClock::defaultClock()] { return clock->now(); };
    return env;
}

bool isReminderRequest(const SheetRequest& request)
{
    return std::holds_alternative<SheetRequest::NewReminder>(request.value)
        || std::holds_alternative<SheetRequest::EditReminder>(request.value);
}

// The moment a loaded due or start stands for: the instant, or the first
// moment of its day (now when the calendar cannot form the day).
QDateTime momentOf(const ReminderDue& due, const CalendarHelper& calendar, const QDateTime& now)
{
    if (const QDateTime* instant = due.asDateTime())
        return *instant;
    return due.asDate()->startDate(calendar).value_or(now);
}

ReminderDue dueOf(bool hasTime, const QDateTime& moment, const CalendarHelper& calendar)
{
    return hasTime ? ReminderDue::dateTime(moment) : ReminderDue::date(LocalDate::from(moment, calendar));
}

// Stable ascending by the titles' people order: each title keyed once and
// the items moved once, not at every comparison.
template<class T, class Key> void sortByTitle(QList<T>& items, Key key)
{
    QList<std::pair<QByteArray, qsizetype>> order;
    order.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i)
        order.append({ RemindersOrdering::titleSortKey(key(items.at(i))), i });
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<T> sorted;
    sorted.reserve(items.size());
    for (const auto& entry : std::as_const(order))
        sorted.append(std::move(items[entry.second]));
    items = std::move(sorted);
}

// Parsed at save: trimmed, strict; what does not parse is no link.
std::optional<QUrl> linkOf(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.isEmpty())
        return std::nullopt;
    return url;
}

} // namespace

struct ReminderEditorModel::SaveJob {
    AppServices* services = nullptr;
    NavigationModel* navigation = nullptr;
    UserDefaults* defaults = nullptr;
    SheetRequest request;
    Action action;
    std::optional<QString> recordedList;
};

ReminderEditorModel::ReminderEditorModel(QObject* parent)
    : ReminderEditorModel(installedEnvironment(), SheetRequest::newReminder(), parent)
{
    // The host names the request; until then there is none.
    m_request.reset();
}

ReminderEditorModel::ReminderEditorModel(Environment environment, SheetRequest request, QObject* parent)
    : QObject(parent)
    , m_env(std::move(environment))
    , m_request(std::move(request))
{
    if (!m_env.now)
        m_env.now = [] { return MinuteClock::defaultClock()->now(); };
    if (!m_env.calendar)
        m_env.calendar = [] { return CalendarHelper::current(); };
    m_dueDate = now();
    m_startDate = m_dueDate;
}

QDateTime ReminderEditorModel::now() const
{
    return m_env.now();
}

CalendarHelper ReminderEditorModel::calendar() const
{
    return m_env.calendar();
}

QString ReminderEditorModel::requestKind() const
{
    if (!m_request)
        return {};
    return isNewReminder() ? QStringLiteral("newReminder") : QStringLiteral("editReminder");
}

void ReminderEditorModel::setRequestKind(const QString& kind)
{
    if (m_isLoaded || (kind != QStringLiteral("newReminder") && kind != QStringLiteral("editReminder")))
        return;
    if (m_env.navigation && m_env.navigation->sheet() && isReminderRequest(*m_env.navigation->sheet()))
        m_request = *m_env.navigation->sheet();
    emit changed();
}

bool ReminderEditorModel::isNewReminder() const
{
    return m_request && std::holds_alternative<SheetRequest::NewReminder>(m_request->value);
}

QString ReminderEditorModel::headerTitle() const
{
    return isNewReminder() ? QStringLiteral("New Reminder") : QStringLiteral("Edit Reminder");
}

QString ReminderEditorModel::headerSubtitle() const
{
    if (m_unavailable)
        return QStringLiteral("This reminder can't be found.");
    return isNewReminder() ? QStringLiteral("Add a quick reminder") : QStringLiteral("Update your reminder");
}

QString ReminderEditorModel::saveTitle() const
{
    return isNewReminder() ? QStringLiteral("Save Reminder") : QStringLiteral("Save Changes");
}

bool ReminderEditorModel::canSave() const
{
    return editable() && !m_saving && !m_draft.title.trimmed().isEmpty();
}

void ReminderEditorModel::setMicroAnimations(bool on)
{
    if (m_microAnimations == on)
        return;
    m_microAnimations = on;
    emit changed();
}

void ReminderEditorModel::setTitle(const QString& title)
{
    if (!editable() || m_draft.title == title)
        return;
    m_draft.title = title;
    reparse();
    emit changed();
}

void ReminderEditorModel::setNotes(const QString& notes)
{
    if (!editable())
        return;
    std::optional<QString> value = notes.isEmpty() ? std::nullopt : std::optional<QString>(notes);
    if (m_draft.notes == value)
        return;
    m_draft.notes = std::move(value);
    emit changed();
}

void ReminderEditorModel::setUrlText(const QString& text)
{
    if (!editable() || m_urlText == text)
        return;
    m_urlText = text;
    emit changed();
}

void ReminderEditorModel::setShowsLink(bool shows)
{
    if (m_showsLink == shows)
        return;
    m_showsLink = shows;
    emit changed();
}

void ReminderEditorModel::showLink()
{
    if (!editable())
        return;
    setShowsLink(true);
    emit focusRequested(QStringLiteral("link"));
}

void ReminderEditorModel::toggleFlag()
{
    if (!editable())
        return;
    m_draft.isFlagged = !m_draft.isFlagged;
    emit changed();
}

// Quick add.

void ReminderEditorModel::reparse()
{
    m_preview.reset();
    if (m_draft.title.trimmed().isEmpty())
        return;
    QStringList names;
    for (const CalendarSummary& list : m_loadedLists)
        names.append(list.title);
    const QuickAddParser parser(now(), calendar(), names);
    ParsedReminder parse = parser.parseReminder(m_draft.title);
    if (parse.due || parse.priority != ReminderPriority::none || parse.listName)
        m_preview = std::move(parse);
}

QString ReminderEditorModel::quickAddSummary() const
{
    return m_preview ? quickAddSummary(*m_preview, calendar()) : QString();
}

QString ReminderEditorModel::quickAddSummary(const ParsedReminder& parse, const CalendarHelper& calendar)
{
    QString text = parse.title;
    if (parse.due) {
        text += kSeparator;
        if (const QDateTime* instant = parse.due->asDateTime()) {
            text += DateText::format(*instant, DateText::Skeleton::yearMonthDayHourMinute, calendar);
        } else if (const auto day = parse.due->asDate()->startDate(calendar)) {
            text += DateText::format(*day, DateText::Skeleton::yearMonthDay, calendar);
        }
    }
    if (parse.listName)
        text += kSeparator + *parse.listName;
    return text;
}

void ReminderEditorModel::applyQuickAdd()
{
    if (!editable())
        return;
    reparse();
    if (!m_preview)
        return;
    const ParsedReminder parse = *m_preview;
    const CalendarHelper cal = calendar();
    m_draft.title = parse.title;
    if (!m_userEditedDue && parse.due) {
        m_hasDue = true;
        m_dueHasTime = parse.due->hasTime();
        m_dueDate = momentOf(*parse.due, cal, now());
    }
    if (!m_userEditedPriority && parse.priority != ReminderPriority::none)
        m_draft.priority = parse.priority;
    if (!m_userEditedList && parse.listName) {
        const QString wanted = parse.listName->toLower();
        for (const CalendarSummary& list : m_loadedLists) {
            if (list.title.toLower() == wanted) {
                m_draft.listID = list.id;
                break;
            }
        }
    }
    reparse();
    emit changed();
    emit focusRequested(QStringLiteral("title"));
}

// List and parent.

std::optional<CalendarSummary> ReminderEditorModel::selectedList() const
{
    if (m_draft.listID) {
        for (const CalendarSummary& list : m_loadedLists) {
            if (list.id == *m_draft.listID)
                return list;
        }
    }
    if (m_loadedLists.isEmpty())
        return std::nullopt;
    return m_loadedLists.first();
}

std::optional<Reminder> ReminderEditorModel::selectedParent() const
{
    if (!m_draft.parentID)
        return std::nullopt;
    for (const Reminder& reminder : m_loadedReminders) {
        if (reminder.id == *m_draft.parentID)
            return reminder;
    }
    return std::nullopt;
}

std::optional<CalendarSummary> ReminderEditorModel::displayedList() const
{
    if (const auto parent = selectedParent()) {
        for (const CalendarSummary& list : m_loadedLists) {
            if (list.id == parent->listID)
                return list;
        }
    }
    return selectedList();
}

bool ReminderEditorModel::hasSubtasks() const
{
    if (!m_editingID)
        return false;
    return std::any_of(m_loadedReminders.begin(), m_loadedReminders.end(), [&](const Reminder& r) { return r.parentID == m_editingID; });
}

QList<qsizetype> ReminderEditorModel::candidateIndices() const
{
    if (hasSubtasks())
        return {};
    QList<qsizetype> kept;
    for (qsizetype i = 0; i < m_loadedReminders.size(); ++i) {
        const Reminder& reminder = m_loadedReminders.at(i);
        if (!reminder.isSubtask() && !reminder.isCompleted && (!m_editingID || !(reminder.id == *m_editingID)))
            kept.append(i);
    }
    sortByTitle(kept, [this](qsizetype i) -> const QString& { return m_loadedReminders.at(i).title; });
    return kept;
}

QList<Reminder> ReminderEditorModel::parentCandidates() const
{
    QList<Reminder> candidates;
    for (qsizetype i : candidateIndices())
        candidates.append(m_loadedReminders.at(i));
    return candidates;
}

QString ReminderEditorModel::listMenuTitle() const
{
    if (m_draft.parentID) {
        const auto parent = selectedParent();
        return parent ? parent->title : QStringLiteral("Subtask");
    }
    const auto list = displayedList();
    return list ? list->title : QStringLiteral("Default");
}

QVariant ReminderEditorModel::listColorHex() const
{
    const auto list = displayedList();
    return list ? QVariant(list->colorHex) : QVariant();
}

QVariantList ReminderEditorModel::listEntries() const
{
    QVariantList entries;
    for (const CalendarSummary& list : m_loadedLists)
        entries.append(QVariantMap { { QStringLiteral("id"), list.id }, { QStringLiteral("title"), list.title },
            { QStringLiteral("checked"), m_draft.listID == list.id } });
    return entries;
}

QVariantList ReminderEditorModel::parentEntries() const
{
    QVariantList entries;
    for (qsizetype i : candidateIndices()) {
        const Reminder& reminder = m_loadedReminders.at(i);
        entries.append(
            QVariantMap { { QStringLiteral("key"), reminder.id.calendarItemIdentifier }, { QStringLiteral("title"), reminder.title },
                { QStringLiteral("checked"), m_draft.parentID && reminder.id == *m_draft.parentID } });
    }
    return entries;
}

void ReminderEditorModel::chooseList(const QString& id)
{
    if (!editable() || m_draft.parentID)
        return;
    m_userEditedList = true;
    m_draft.listID = id;
    emit changed();
}

void ReminderEditorModel::chooseParent(const QString& key)
{
    if (!editable() || hasSubtasks())
        return;
    if (key.isEmpty()) {
        m_draft.parentID.reset();
        emit changed();
        return;
    }
    for (qsizetype i : candidateIndices()) {
        const Reminder& candidate = m_loadedReminders.at(i);
        if (candidate.id.calendarItemIdentifier == key) {
            m_draft.parentID = candidate.id;
            m_draft.listID = candidate.listID;
            emit changed();
            return;
        }
    }
}

// Tags.

QString ReminderEditorModel::tagsPillTitle() const
{
    if (m_draft.tags.isEmpty())
        return QStringLiteral("+ Add tag");
    QString title = QLatin1Char('#') + m_draft.tags.first();
    if (m_draft.tags.size() > 1)
        title += QStringLiteral(" +") + QString::number(m_draft.tags.size() - 1);
    return title;
}

QStringList ReminderEditorModel::tagSuggestions() const
{
    QSet<QString> seen;
    for (const QString& tag : m_draft.tags)
        seen.insert(tag.toLower());
    QStringList taken;
    for (const Reminder& reminder : m_loadedReminders) {
        for (const QString& tag : reminder.tags) {
            const QString key = tag.toLower();
            if (seen.contains(key))
                continue;
            seen.insert(key);
            taken.append(tag);
        }
    }
    sortByTitle(taken, [](const QString& tag) -> const QString& { return tag; });
    return taken;
}

void ReminderEditorModel::setTagInput(const QString& text)
{
    if (!editable())
        return;
    m_tagInput = text;
    if (text.endsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char(',')))
        commitTagInput();
    else
        emit changed();
}

void ReminderEditorModel::commitTagInput()
{
    if (!editable())
        return;
    qsizetype first = 0;
    qsizetype last = m_tagInput.size();
    const auto trimmed = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char(','); };
    while (first < last && trimmed(m_tagInput.at(first)))
        ++first;
    while (last > first && trimmed(m_tagInput.at(last - 1)))
        --last;
    const QString candidate = m_tagInput.mid(first, last - first);
    m_tagInput.clear();
    if (!candidate.isEmpty())
        m_draft.tags = ReminderTags::normalized(m_draft.tags + QStringList { candidate });
    emit changed();
}

void ReminderEditorModel::addSuggestion(const QString& tag)
{
    if (!editable())
        return;
    m_draft.tags = ReminderTags::normalized(m_draft.tags + QStringList { tag });
    emit changed();
}

void ReminderEditorModel::removeTag(const QString& tag)
{
    if (!editable())
        return;
    m_draft.tags.removeAll(tag);
    emit changed();
}

void ReminderEditorModel::setShowTagPopover(bool shows)
{
    if (m_showTagPopover == shows)
        return;
    m_showTagPopover = shows;
    emit changed();
}

// Due and start.

QDateTime ReminderEditorModel::keepingTime(const QDateTime& from, const QDateTime& day) const
{
    const CalendarHelper cal = calendar();
    const QTime time = cal.toLocal(from).time();
    return cal.settingTime(day, time.hour(), time.minute(), 0).value_or(day);
}

QDateTime ReminderEditorModel::stripSelection() const
{
    const CalendarHelper cal = calendar();
    if (m_hasDue && EditorDayRange::contains(m_dueDate, now(), cal))
        return cal.startOfDay(m_dueDate);
    return {};
}

bool ReminderEditorModel::customTileHighlighted() const
{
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
    const qint64 delta = oldDue.msecsTo(m_dueDate);
    if (delta != 0)
        m_startDate = m_startDate.addMSecs(delta);
    clampStartToDue();
}

void ReminderEditorModel::clampStartToDue()
{
    if (m_hasStart && m_hasDue && m_dueHasTime && m_startHasTime && m_startDate > m_dueDate)
        m_startDate = m_dueDate;
}

QDateTime ReminderEditorModel::defaultStartDate() const
{
    const CalendarHelper cal = calendar();
    const QDateTime dayStart = cal.startOfDay(m_dueDate);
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
    m_dueDate = time;
    syncStartWithDue(oldDue);
    emit changed();
}

void ReminderEditorModel::removeDue()
{
    if (!editable())
        return;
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
    if (on && !m_hasStart) {
        m_hasStart = true;
        m_startDate = defaultStartDate();
    }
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
    reparse();
    emit changed();
}

// Priority, repeat and alerts.

void ReminderEditorModel::choosePriority(int priority)
{
    if (!editable() || priority < static_cast<int>(ReminderPriority::none) || priority > static_cast<int>(ReminderPriority::high))
        return;
    m_userEditedPriority = true;
    m_draft.priority = static_cast<ReminderPriority>(priority);
    emit changed();
}

QVariant ReminderEditorModel::recurrence() const
{
    return RecurrenceEditorModel::toVariant(m_draft.recurrence);
}

void ReminderEditorModel::setRecurrence(const QVariant& rule)
{
    if (!editable())
        return;
    std::optional<RecurrenceRule> value = RecurrenceEditorModel::fromVariant(rule);
    if (m_draft.recurrence == value)
        return;
    m_draft.recurrence = std::move(value);
    emit changed();
}

QString ReminderEditorModel::repeatSummary() const
{
    return m_draft.recurrence ? RecurrenceEditing::intervalLabel(*m_draft.recurrence) : QStringLiteral("Never");
}

QDateTime ReminderEditorModel::repeatStart() const
{
    return m_hasDue ? m_dueDate : now();
}

void ReminderEditorModel::setShowRepeatPopover(bool shows)
{
    if (m_showRepeatPopover == shows)
        return;
    m_showRepeatPopover = shows;
    emit changed();
}

QVariantList ReminderEditorModel::alertEntries() const
{
    QVariantList entries;
    for (const AlarmFormatting::Preset& preset : AlarmFormatting::presets())
        entries.append(QVariantMap { { QStringLiteral("seconds"), preset.seconds }, { QStringLiteral("shortTitle"), preset.shortTitle },
            { QStringLiteral("title"), preset.title },
            { QStringLiteral("selected"), m_draft.alarms.contains(Alarm::relative(preset.seconds)) } });
    return entries;
}

void ReminderEditorModel::toggleAlert(double seconds)
{
    if (!editable() || !m_hasDue)
        return;
    const Alarm alarm = Alarm::relative(seconds);
    if (m_draft.alarms.contains(alarm))
        m_draft.alarms.removeAll(alarm);
    else
        m_draft.alarms.append(alarm);
    emit changed();
}

// Loading and saving.

void ReminderEditorModel::storeDates()
{
    const CalendarHelper cal = calendar();
    const QDateTime current = now();
    if (m_draft.due) {
        m_hasDue = true;
        m_dueHasTime = m_draft.due->hasTime();
        m_dueDate = momentOf(*m_draft.due, cal, current);
    }
    if (m_draft.start) {
        m_hasStart = true;
        m_startHasTime = m_draft.start->hasTime();
        m_startDate = momentOf(*m_draft.start, cal, current);
        // A start equal to the due shows as no start.
        if (m_hasDue && m_startHasTime == m_dueHasTime && m_startDate == m_dueDate)
            m_hasStart = false;
    }
}

QCoro::Task<void> ReminderEditorModel::load()
{
    if (m_isLoaded || !m_request)
        co_return;
    m_isLoaded = true;
    QPointer<ReminderEditorModel> self(this);
    const std::shared_ptr<RemindersProviding> provider = m_env.services ? m_env.services->reminders() : nullptr;
    QList<CalendarSummary> lists;
    QList<Reminder> reminders;
    ReminderDraft draft;
    std::optional<ReminderID> editing;
    bool unavailable = false;
    if (provider) {
        try {
            lists = co_await provider->lists();
        } catch (const std::exception&) { }
        try {
            reminders = co_await provider->reminders(ReminderQuery::incomplete(std::nullopt, std::nullopt, std::nullopt));
        } catch (const std::exception&) { }
    }
    if (!self)
        co_return;
    if (const auto* create = std::get_if<SheetRequest::NewReminder>(&m_request->value)) {
        draft = create->prefill.value_or(ReminderDraft {});
        if (m_env.defaults)
            draft = DraftDefaults::applying(std::move(draft), *m_env.defaults);
        if (!draft.listID) {
            const QString last = m_env.defaults ? m_env.defaults->stringValue(kLastNewList).valueOr(QString()) : QString();
            const bool present
                = !last.isEmpty() && std::any_of(lists.begin(), lists.end(), [&](const CalendarSummary& l) { return l.id == last; });
            if (present) {
                draft.listID = last;
            } else if (provider) {
                std::optional<QString> fallback;
                try {
                    fallback = co_await provider->defaultListID();
                } catch (const std::exception&) { }
                if (!self)
                    co_return;
                draft.listID = fallback;
            }
        }
        // A new reminder is due today; a subtask (a draft naming its parent)
        // only gets what its draft names.
        if (!draft.due && !draft.parentID)
            draft.due = ReminderDue::date(LocalDate::from(now(), calendar()));
    } else if (const auto* edit = std::get_if<SheetRequest::EditReminder>(&m_request->value)) {
        editing = edit->id;
        std::optional<Reminder> reminder;
        if (provider) {
            try {
                reminder = co_await provider->reminder(edit->id);
            } catch (const std::exception&) { }
        }
        if (!self)
            co_return;
        if (reminder)
            draft = ReminderDraft::from(*reminder);
        else
            unavailable = true;
    }
    m_loadedLists = std::move(lists);
    m_loadedReminders = std::move(reminders);
    m_editingID = std::move(editing);
    m_draft = std::move(draft);
    m_urlText = m_draft.url ? m_draft.url->toString() : QString();
    m_unavailable = unavailable;
    storeDates();
    if (m_editingID && !unavailable)
        m_base = draftToSave();
    m_ready = true;
    reparse();
    emit changed();
    // New or edited, the typing goes to the title.
    emit focusRequested(m_unavailable ? QString() : QStringLiteral("title"));
}

ReminderDraft ReminderEditorModel::draftToSave() const
{
    const CalendarHelper cal = calendar();
    ReminderDraft copy = m_draft;
    copy.due = m_hasDue ? std::optional<ReminderDue>(dueOf(m_dueHasTime, m_dueDate, cal)) : std::nullopt;
    copy.start = m_hasDue && m_hasStart ? std::optional<ReminderDue>(dueOf(m_startHasTime, m_startDate, cal)) : std::nullopt;
    copy.url = linkOf(m_urlText);
    if (!m_editingID && m_env.defaults)
        copy = DraftDefaults::applying(std::move(copy), *m_env.defaults);
    return copy;
}

QCoro::Task<void> ReminderEditorModel::save()
{
    if (!canSave() || !m_env.services || !m_request)
        co_return;
    ReminderDraft copy = draftToSave();
    SaveJob job { m_env.services, m_env.navigation, m_env.defaults, *m_request, Action::createReminder(copy), std::nullopt };
    if (m_editingID) {
        job.action = Action::updateReminder(*m_editingID, std::move(copy), m_base);
    } else {
        job.recordedList = copy.listID;
    }
    m_saving = true;
    emit changed();
    co_await runSave(std::move(job), QPointer<ReminderEditorModel>(this));
}

// Holds only the container, the navigation and the values: the sheet may
// be gone by the time the action returns.
QCoro::Task<void> ReminderEditorModel::runSave(SaveJob job, QPointer<ReminderEditorModel> self)
{
    const std::optional<ActionOutcome> outcome = co_await job.services->perform(job.action);
    if (job.recordedList && job.defaults)
        job.defaults->setString(kLastNewList, *job.recordedList);
    const auto closeIfOurs = [&job] {
        if (job.navigation && job.navigation->sheet() && *job.navigation->sheet() == job.request)
            job.navigation->setSheet(std::nullopt);
    };
    if (!self) {
        // Saved after the sheet went: nothing left to show.
        if (outcome)
            closeIfOurs();
        co_return;
    }
    if (!outcome) {
        // The toast told what failed; the draft stays for another try, over
        // the reminder as it is stored now.
        if (self->m_editingID) {
            co_await self->rebaseOnStored();
            if (!self)
                co_return;
        }
        self->savedOrFailed(false);
        co_return;
    }
    if (self->m_microAnimations) {
        self->savedOrFailed(true);
        co_await ContextSleep(self.data(), kBurstDuration);
        // Cut short by the editor's going: its sheet is being torn down.
        if (!self)
            co_return;
    }
    closeIfOurs();
}

void ReminderEditorModel::show(ReminderDraft draft)
{
    m_draft = std::move(draft);
    m_urlText = m_draft.url ? m_draft.url->toString() : QString();
    m_hasDue = false;
    m_hasStart = false;
    storeDates();
}

QCoro::Task<void> ReminderEditorModel::rebaseOnStored()
{
    QPointer<ReminderEditorModel> self(this);
    const std::shared_ptr<RemindersProviding> provider = m_env.services ? m_env.services->reminders() : nullptr;
    if (!provider || !m_editingID || !m_base)
        co_return;
    std::optional<Reminder> stored;
    bool readFailed = false;
    try {
        stored = co_await provider->reminder(*m_editingID);
    } catch (const std::exception&) {
        readFailed = true;
    }
    if (!self || readFailed)
        co_return;
    if (!stored) {
        m_offersSaveAsNew = true;
        m_saveNotice = deletedMeanwhileNotice(QStringLiteral("reminder"));
        co_return;
    }
    const ReminderDraft mine = draftToSave();
    const ReminderDraft theirs = ReminderDraft::from(*stored);
    // Laid over the other way round, a merge keeps the user's value where both
    // changed a field, and still takes the other program's other changes.
    const QStringList conflicts = mergeEdit(*m_base, mine, theirs).conflicts;
    ReminderDraft kept = mergeEdit(*m_base, theirs, mine).merged;
    show(theirs);
    m_base = draftToSave();
    show(std::move(kept));
    reparse();
    m_offersSaveAsNew = false;
    QList<ConflictingField> named;
    for (const QString& field : conflicts) {
        std::optional<QString> value;
        if (field == QLatin1String("title"))
            value = theirs.title;
        else if (field == QLatin1String("notes"))
            value = theirs.notes.value_or(QString());
        else if (field == QLatin1String("link"))
            value = theirs.url ? theirs.url->toString() : QString();
        named.append({ field, std::move(value) });
    }
    m_saveNotice = named.isEmpty() ? QString() : editConflictNotice(QStringLiteral("reminder"), named);
}

QCoro::Task<void> ReminderEditorModel::saveAsNew()
{
    if (!m_offersSaveAsNew || !canSave() || !m_env.services || !m_request)
        co_return;
    // What the sheet shows, in the list it names.
    SaveJob job { m_env.services, m_env.navigation, m_env.defaults, *m_request, Action::createReminder(draftToSave()), std::nullopt };
    m_saving = true;
    emit changed();
    co_await runSave(std::move(job), QPointer<ReminderEditorModel>(this));
}

void ReminderEditorModel::savedOrFailed(bool succeeded)
{
    if (succeeded) {
        m_isSaved = true;
    } else {
        m_saving = false;
    }
    emit changed();
}

bool ReminderEditorModel::isOurSheet() const
{
    return m_request && m_env.navigation && m_env.navigation->sheet() && *m_env.navigation->sheet() == *m_request;
}

void ReminderEditorModel::close()
{
    if (isOurSheet())
        m_env.navigation->setSheet(std::nullopt);
}

void ReminderEditorModel::startLoad()
{
    load();
}

void ReminderEditorModel::startSave()
{
    save();
}

void ReminderEditorModel::startSaveAsNew()
{
    saveAsNew();
}

} // namespace vantle

#include "moc_ReminderEditorModel.cpp"
