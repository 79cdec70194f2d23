/*
 * Sets up the sheet's model and handles its text fields, flag, link and quick-add line. The
 * draft's setters refuse input until editable() holds, write the new value and emit changed(), the
 * one signal the properties share, so derived values must be up to date before it goes out. A new
 * title is parsed into m_preview, which feeds the summary line; applyQuickAdd() then moves the
 * parsed parts into the draft. The m_userEdited flags keep that step from replacing what the user
 * chose by hand.
 */
#include "FeatureUI/ReminderEditor/ReminderEditorModel.h"

#include "CoreModels/DateText.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/ReminderEditor/ReminderEditorModel_p.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "QuickAdd/QuickAddParser.h"

namespace vantle {

namespace detail {

// The moment a loaded due or start stands for: the instant, or the first
// moment of its day (now when the calendar cannot form the day).
QDateTime momentOf(const ReminderDue& due, const CalendarHelper& calendar, const QDateTime& now)
{
    if (const QDateTime* instant = due.asDateTime())
        return *instant;
    // Relies on a due that holds no instant holding a day.
    return due.asDate()->startDate(calendar).value_or(now);
}

} // namespace detail

namespace {

const QString kSeparator = QStringLiteral(" \u00B7 ");

// Services and navigation stay null when their singletons are not there. The calendar is left
// unset on purpose of the constructor below, which fills in a fallback for it.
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

} // namespace

// The other constructor needs a request, so a new-reminder one is passed as a placeholder and
// dropped again in the body.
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
    // Both fallbacks must be in place before now() is called below, because calling an empty
    // std::function throws.
    if (!m_env.now)
        m_env.now = [] { return MinuteClock::defaultClock()->now(); };
    if (!m_env.calendar)
        m_env.calendar = [] { return CalendarHelper::current(); };
    // The dates get a valid value even though no due or start is set yet, so later edits that keep
    // the clock time have one to read.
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
    // `kind` only has to be one of the two names; what the sheet edits comes from the navigation's
    // request. Once loading has set m_isLoaded, the request can no longer be swapped.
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
    // A title of spaces alone counts as empty, so it cannot be saved.
    return editable() && !m_saving && !m_draft.title.trimmed().isEmpty();
}

void ReminderEditorModel::setMicroAnimations(bool on)
{
    // Without this check a binding that writes back the same value would cause another changed().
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
    // Has to come before changed(), as the view then reads the summary from m_preview.
    reparse();
    emit changed();
}

void ReminderEditorModel::setNotes(const QString& notes)
{
    if (!editable())
        return;
    // Empty text is stored as no notes, so clearing the field and never having filled it compare
    // as equal.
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
    // Showing the field alters no draft value, so this works even while editing is refused.
    if (m_showsLink == shows)
        return;
    m_showsLink = shows;
    emit changed();
}

void ReminderEditorModel::showLink()
{
    if (!editable())
        return;
    // Emits nothing if the field already shows; the focus is requested either way.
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
    // Cleared first, so that an empty title or a parse without a result leaves no old preview
    // behind.
    m_preview.reset();
    if (m_draft.title.trimmed().isEmpty())
        return;
    QStringList names;
    for (const CalendarSummary& list : m_loadedLists)
        names.append(list.title);
    // Built anew for each parse with the current time, calendar and list titles; refreshDay()
    // reparses for the same reason when the day changes.
    const QuickAddParser parser(now(), calendar(), names);
    ParsedReminder parse = parser.parseReminder(m_draft.title);
    // A title in which no due, priority or list is found gives no preview.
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
    // Parses again because time, calendar or lists may have changed since the preview was made.
    reparse();
    if (!m_preview)
        return;
    const ParsedReminder parse = *m_preview;
    const CalendarHelper cal = calendar();
    m_draft.title = parse.title;
    // Applying does not set the m_userEdited flags, so a later quick add may still replace a value
    // that came from an earlier one.
    if (!m_userEditedDue && parse.due) {
        m_hasDue = true;
        m_dueHasTime = parse.due->hasTime();
        m_dueDate = momentOf(*parse.due, cal, now());
    }
    if (!m_userEditedPriority && parse.priority != ReminderPriority::none)
        m_draft.priority = parse.priority;
    if (!m_userEditedList && parse.listName) {
        const QString wanted = parse.listName->toLower();
        // Case is ignored and the first match in loaded order wins: with "Work" before "WORK",
        // "work" picks the former. Without a match the draft keeps its list.
        for (const CalendarSummary& list : m_loadedLists) {
            if (list.title.toLower() == wanted) {
                m_draft.listID = list.id;
                break;
            }
        }
    }
    // The title has just changed, so the old preview no longer describes it.
    reparse();
    emit changed();
    emit focusRequested(QStringLiteral("title"));
}

} // namespace vantle

#include "moc_ReminderEditorModel.cpp"
