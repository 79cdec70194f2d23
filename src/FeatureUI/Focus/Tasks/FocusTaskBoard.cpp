/*
 * Joins today's tasks, the session's focus list and the drag model into what the focus page shows.
 * The session owns the focus list: adding, removing and dropping change it there, and its change
 * signal comes back to refreshFocused, which rebuilds the keys and rows. Row gestures arrive with
 * a task key, and the board passes them to the drag model when the card in flight belongs to that
 * key. Creating a task runs detached and reports through a toast, while the static helpers compute
 * sizes and colours without touching state.
 */
#include "FeatureUI/Focus/Tasks/FocusTaskBoard.h"

#include "CoreModels/DateText.h"
#include "CoreModels/LocalDate.h"
#include "CoreModels/ReminderDraft.h"
#include "FeatureUI/Design/FocusTimeline.h"
#include "FeatureUI/Design/KeyedListModel.h"
#include "FeatureUI/Focus/FocusSession.h"
#include "FeatureUI/Focus/Tasks/FocusDragModel.h"
#include "FeatureUI/Focus/Tasks/FocusTaskActions.h"
#include "FeatureUI/Focus/Tasks/FocusTasksModel.h"
#include "Platform/Clock.h"
#include "Theming/ThemeColor.h"

#include <QPointer>

#include <algorithm>

namespace vantle {
namespace {

constexpr auto kToastSeconds = 5;

} // namespace

// A null timeline or clock is replaced by the system's, and a null session is accepted: the focus
// list is then empty and the calls that change it return early. The tasks model must be present.
FocusTaskBoard::FocusTaskBoard(std::unique_ptr<FocusTasksModel> tasks, FocusSession* session, std::shared_ptr<FocusTaskActions> actions,
    CalendarHelper calendar, std::shared_ptr<Clock> clock, std::shared_ptr<FocusTimeline> timeline, QObject* parent)
    : QObject(parent)
    , m_tasks(std::move(tasks))
    , m_drag(std::make_unique<FocusDragModel>(timeline ? std::move(timeline) : FocusTimeline::system()))
    , m_session(session)
    , m_actions(std::move(actions))
    , m_calendar(std::move(calendar))
    , m_clock(clock ? std::move(clock) : Clock::system())
    , m_focusedRows(std::make_unique<KeyedListModel>(QStringList { QStringLiteral("title"), QStringLiteral("isCompleted") }))
{
    // The focused rows depend on two sources, so a change in either today's tasks or the session's
    // ids rebuilds them.
    connect(m_tasks.get(), &FocusTasksModel::tasksChanged, this, &FocusTaskBoard::refreshFocused);
    if (m_session)
        connect(m_session, &FocusSession::focusedTaskIDsChanged, this, &FocusTaskBoard::refreshFocused);
    connect(m_drag.get(), &FocusDragModel::flightChanged, this, &FocusTaskBoard::refreshHovering);
    connect(m_drag.get(), &FocusDragModel::isOverDropZoneChanged, this, &FocusTaskBoard::refreshHovering);
    refreshFocused();
}

FocusTaskBoard::~FocusTaskBoard() = default;

int FocusTaskBoard::focusedCount() const
{
    return m_focusedRows->count();
}

QList<Reminder> FocusTaskBoard::focused() const
{
    QList<Reminder> result;
    if (!m_session)
        return result;
    // Indexing today's tasks by identifier lets the loop below follow the session's order. With A,
    // B, C today and C, X, A in focus, the result is C, A.
    QHash<QString, const Reminder*> today;
    for (const Reminder& reminder : m_tasks->tasks())
        today.insert(reminder.id.calendarItemIdentifier, &reminder);
    for (const ReminderID& id : m_session->focusedTaskIDs()) {
        if (const Reminder* found = today.value(id.calendarItemIdentifier))
            result.append(*found);
    }
    return result;
}

void FocusTaskBoard::refreshFocused()
{
    // Keys cover the session's whole list, including ids with no task today, so there can be more
    // keys than rows. focusOn relies on that to spot a task that is in focus but not shown.
    QStringList keys;
    if (m_session) {
        for (const ReminderID& id : m_session->focusedTaskIDs())
            keys.append(id.calendarItemIdentifier);
    }
    QList<KeyedListModel::Row> rows;
    for (const Reminder& reminder : focused())
        rows.append({ reminder.id.calendarItemIdentifier,
            { { QStringLiteral("title"), reminder.title }, { QStringLiteral("isCompleted"), reminder.isCompleted } } });
    // Has to be taken before setRows, since focusedCount reads the row model.
    const int before = focusedCount();
    const bool keysChanged = keys != m_focusedKeys;
    m_focusedKeys = std::move(keys);
    m_focusedRows->setRows(std::move(rows));
    // A new title or completion state alone reaches the views through the row model, without this
    // signal.
    if (keysChanged || before != focusedCount())
        emit focusedChanged();
}

void FocusTaskBoard::refreshHovering()
{
    // Both parts are needed because the drag model reports them separately. On cancel the flight
    // goes first, which already ends hovering, and the zone signal that follows changes nothing.
    const bool hovering = m_drag->flying() && m_drag->isOverDropZone();
    if (hovering == m_hovering)
        return;
    m_hovering = hovering;
    emit hoveringChanged();
}

std::optional<ReminderDraft> FocusTaskBoard::draft(const QString& text, const QDate& today, const QString& defaultListID)
{
    const QString title = text.trimmed();
    if (title.isEmpty())
        return std::nullopt;
    ReminderDraft draft;
    draft.title = title;
    // Due on the day itself, with no clock time, so timeText stays empty for such a task.
    draft.due = ReminderDue::date(LocalDate { today.year(), today.month(), today.day() });
    // Without a chosen default the draft's list is left unset rather than set to an empty id.
    if (!defaultListID.isEmpty())
        draft.listID = defaultListID;
    return draft;
}

bool FocusTaskBoard::submitTask(const QString& text)
{
    // The day comes from the board's own clock and calendar, so a fake clock also decides the due
    // date.
    const QDate today = m_calendar.localDay(m_clock->now());
    std::optional<ReminderDraft> made = draft(text, today, m_actions ? m_actions->defaultListID() : QString());
    if (!made || !m_actions)
        return false;
    // Copied out before the draft is moved from, because the toast needs the title after the draft
    // is gone.
    QString title = made->title;
    auto creating = create(std::move(*made), std::move(title)); // detached; shows its toast when done
    Q_UNUSED(creating);
    return true;
}

// Uses the board only before the first suspension. The draft, the title and the shared actions
// live in the coroutine's frame, so code added after the co_await must not touch members.
QCoro::Task<void> FocusTaskBoard::create(ReminderDraft draft, QString title)
{
    // The toast shows even when the page has gone meanwhile.
    std::shared_ptr<FocusTaskActions> actions = m_actions;
    auto creating = actions->create(std::move(draft));
    const FocusTaskCreation result = co_await std::move(creating);
    if (result.added)
        actions->showToast(QStringLiteral("Added task '") + title + QLatin1Char('\''), result.undoEntry, false);
    else
        actions->showToast(QStringLiteral("Couldn't add task: ") + result.failure, std::nullopt, true);
}

QString FocusTaskBoard::listColor(const QString& listID) const
{
    const auto found = m_tasks->listColorHex().constFind(listID);
    // An unknown list and a colour that cannot be parsed both end as an empty string, so callers
    // have a single case to handle.
    if (found == m_tasks->listColorHex().cend())
        return {};
    return colorOf(*found);
}

QString FocusTaskBoard::colorOf(const QString& hex)
{
    if (hex.isEmpty())
        return {};
    // List colours come with or without the leading "#".
    const QString text = hex.startsWith(QLatin1Char('#')) ? hex : QLatin1Char('#') + hex;
    // fromHex reports bad text by throwing; catching it here keeps the exception from reaching
    // QML.
    try {
        return ThemeColor::fromHex(text).toQColor().name(QColor::HexArgb);
    } catch (...) {
        return {};
    }
}

QString FocusTaskBoard::timeText(const QString& key) const
{
    const std::optional<Reminder> task = m_tasks->task(key);
    if (!task || !task->due)
        return {};
    // Null for a due date without a clock time, which has no time to show.
    const QDateTime* moment = task->due->asDateTime();
    if (!moment)
        return {};
    return DateText::shortTime(*moment, m_calendar);
}

void FocusTaskBoard::toggle(const QString& key)
{
    // The task itself is not changed here: the signal carries the opposite of the current state,
    // and the row follows once the tasks are reloaded. An unknown key does nothing.
    if (const std::optional<Reminder> task = m_tasks->task(key))
        emit completionToggled(key, !task->isCompleted);
}

void FocusTaskBoard::open(const QString& key)
{
    emit openRequested(key);
}

void FocusTaskBoard::focusOn(const QString& key)
{
    if (!m_session || key.isEmpty() || m_focusedKeys.contains(key))
        return;
    QList<ReminderID> ids = m_session->focusedTaskIDs();
    const std::optional<Reminder> task = m_tasks->task(key);
    // A key that is not among today's tasks is still added, as an id holding the identifier alone.
    ids.append(task ? task->id : ReminderID { key, std::nullopt });
    m_session->setFocusedTaskIDs(std::move(ids));
}

void FocusTaskBoard::removeFromFocus(const QString& key)
{
    if (!m_session)
        return;
    QList<ReminderID> ids = m_session->focusedTaskIDs();
    ids.removeIf([&key](const ReminderID& id) { return id.calendarItemIdentifier == key; });
    m_session->setFocusedTaskIDs(std::move(ids));
}

void FocusTaskBoard::dragMoved(const QString& key, QPointF point, bool reduceMotion)
{
    // The first movement lifts the card and then falls through to update with the same point, so
    // the horizontal speed is zero and the card starts upright.
    if (!m_drag->flying()) {
        const std::optional<Reminder> task = m_tasks->task(key);
        if (!task)
            return;
        const auto color = m_tasks->listColorHex().constFind(task->listID);
        std::optional<QString> listColorHex;
        if (color != m_tasks->listColorHex().cend())
            listColorHex = *color;
        std::optional<QString> subtitle;
        if (const QString time = timeText(key); !time.isEmpty())
            subtitle = time;
        const QRectF row = m_drag->rowFrame(task->id);
        // A row whose frame is unknown gets a card of 320 by 44 instead of one without size.
        const QSizeF size = row.isEmpty() ? QSizeF(kFallbackRowWidth, kFallbackRowHeight) : row.size();
        m_drag->lift(*task, std::move(listColorHex), std::move(subtitle), size, point, reduceMotion);
    }
    // Movement of another row is ignored while a card is up, including one that is still landing.
    if (m_drag->flightKey() == key)
        m_drag->update(point, reduceMotion);
}

void FocusTaskBoard::dragEnded(const QString& key, bool reduceMotion)
{
    // flightKey is empty when nothing flies, so an empty key would match; the flying check rules
    // that out.
    if (m_drag->flightKey() == key && m_drag->flying() && m_session)
        m_drag->release(*m_session, reduceMotion);
}

void FocusTaskBoard::dragCancelled(const QString& key, bool reduceMotion)
{
    if (m_drag->flightKey() == key && m_drag->flying() && m_session)
        m_drag->releaseElsewhere(*m_session, reduceMotion);
}

double FocusTaskBoard::listHeight(int focusedCount, bool hovering, int maxVisibleRows, double spacing)
{
    // Two tasks with a card hovering, at most 3 rows and spacing 8 give 3 rows: 3 * 44 + 2 * 8 =
    // 148. With no tasks and no card the height is 0.
    const int rows = std::min(std::max(maxVisibleRows, 1), focusedCount + (hovering ? 1 : 0));
    return rows * kSlotHeight + spacing * std::max(rows - 1, 0);
}

QSizeF FocusTaskBoard::displaySize(QSizeF rowSize, bool overDropZone, QRectF slotFrame, double padding)
{
    if (!overDropZone)
        return rowSize;
    const double slotWidth = slotFrame.isNull() ? rowSize.width() : slotFrame.width() - 2 * padding;
    // The minimum is applied last and wins. For a row 320 wide and padding 12, a slot of 300 gives
    // 276, while a slot of 150 gives 126, raised to 160.
    return { std::max(kMinimumCardWidth, std::min(slotWidth, rowSize.width())), kSlotHeight };
}

} // namespace vantle

#include "moc_FocusTaskBoard.cpp"
