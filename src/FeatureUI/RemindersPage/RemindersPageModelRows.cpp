/*
 * Turns the model's entries into the rows the reminders list draws, and works out what an empty
 * list says. rebuild() is the centre: it filters the entries, refreshes the lookups that selection
 * and deletion rely on, builds or reuses the values of each row, hands them to m_rows and then
 * brings selection, bulk state and empty state into line. Its order matters, since the later steps
 * read the entries and rows stored by the earlier ones. The row cache and the comparison with the
 * previous rows keep a rebuild cheap when little has changed.
 */
#include "FeatureUI/RemindersPage/RemindersPageModel.h"

#include "FeatureUI/RemindersPage/RemindersPageModel_p.h"

#include "FeatureUI/Agenda/EventTiming.h"
#include "FeatureUI/Design/CategoryGlyph.h"
#include "FeatureUI/RemindersPage/RemindersFrameModel.h"
#include "FeatureUI/RemindersPage/RemindersModel.h"
#include "Theming/ThemeColor.h"

namespace vantle {

namespace {

// Passes the list's colour through ThemeColor, which throws on text it cannot parse. Both a
// missing list and an unreadable colour give an empty string, so one bad colour cannot stop a
// rebuild.
QString readableTint(const std::optional<CalendarSummary>& list)
{
    if (!list)
        return {};
    try {
        return ThemeColor::fromHex(list->colorHex).hexString();
    } catch (...) {
        return {};
    }
}

} // namespace

// The match is exact, not a minimum: "medium" hides high priority reminders too. With no frame, or
// with any other filter text, everything passes.
bool RemindersPageModel::passesPriority(const Reminder& reminder) const
{
    const QString filter = m_frame ? m_frame->priorityFilter() : QStringLiteral("all");
    if (filter == QLatin1String("high"))
        return reminder.priority == ReminderPriority::high;
    if (filter == QLatin1String("medium"))
        return reminder.priority == ReminderPriority::medium;
    if (filter == QLatin1String("low"))
        return reminder.priority == ReminderPriority::low;
    return true;
}

QString RemindersPageModel::priorityMark(ReminderPriority priority)
{
    switch (priority) {
    case ReminderPriority::none:
        return {};
    case ReminderPriority::low:
        return QStringLiteral("!");
    case ReminderPriority::medium:
        return QStringLiteral("!!");
    case ReminderPriority::high:
        return QStringLiteral("!!!");
    }
    // Reached only by a value outside the enum, which gets no mark, like none.
    return {};
}

// Depends only on its arguments, which is what lets rebuild() reuse an earlier result when the
// inputs are equal. Anything new that a row shows must therefore go into RowInputs, or cached rows
// would keep the old value.
QVariantMap RemindersPageModel::rowValues(const RowInputs& in, const QString& dueText)
{
    // Names and values are paired by position, and the loop below runs to the length of this list.
    // A new entry has to be added at the same place in both.
    static const QStringList names { "reminderID", "title", "depth", "listTitle", "tint", "glyphSymbol", "glyphHue", "subtitle",
        "isOverdue", "isCompleted", "isFlagged", "priority", "priorityMark", "isSelected", "isPicked", "hasDisclosure", "isCollapsed",
        "childCount", "collapsedCount", "subtaskProgress", "hasSubtasks", "tags", "ghost" };
    const Reminder& reminder = in.reminder;
    // The subtitle joins only the parts that exist: list "Home" and due text "Today" give "Home •
    // Today", a due text alone stands without a bullet, and neither gives an empty string.
    QStringList parts;
    if (in.showsListName && in.list)
        parts << in.list->title;
    if (!dueText.isEmpty())
        parts << dueText;
    // The list's glyph, or a plain bullet list in indigo when the list is unknown, is handed to
    // the title lookup as its fallback.
    const CategoryGlyph::Glyph fallback
        = in.list ? CategoryGlyph::listGlyph(in.list->title) : CategoryGlyph::Glyph { QStringLiteral("list.bullet"), PaletteHue::Indigo };
    const CategoryGlyph::Glyph glyph = CategoryGlyph::glyph(reminder.title, fallback);
    // A reminder without subtasks gets an invalid QVariant, so "no subtasks" stays distinct from
    // "0 completed".
    const QVariant progress = in.progress
        ? QVariant(QVariantMap { { QStringLiteral("completed"), in.progress->first }, { QStringLiteral("total"), in.progress->second } })
        : QVariant();
    // childCount counts the subtasks that pass the filter, while collapsedCount repeats it only
    // when they are hidden: three children give 3 and 3 when collapsed, 3 and 0 when expanded.
    // hasSubtasks is true only at depth 0.
    const QVariant values[] = { reminder.id.calendarItemIdentifier, reminder.title, in.depth, in.list ? in.list->title : QString(),
        readableTint(in.list), glyph.symbol, rawValue(glyph.hue), parts.join(QStringLiteral(" \u2022 ")), in.overdue, reminder.isCompleted,
        reminder.isFlagged, int(reminder.priority), priorityMark(reminder.priority), in.selected, in.picked, in.children > 0, in.collapsed,
        in.children, in.children > 0 && in.collapsed ? in.children : 0, progress, in.depth == 0 && in.progress.has_value(), reminder.tags,
        in.ghost };
    QVariantMap map;
    for (qsizetype i = 0; i < names.size(); ++i)
        map.insert(names[i], values[i]);
    return map;
}

// Runs the whole refresh in one pass. Without a model the entries and counts stay empty, so the
// list is cleared by the same path that fills it.
void RemindersPageModel::rebuild()
{
    RemindersModel* shown = model();
    QList<ReminderEntry> entries;
    QHash<QString, int> counts;
    if (shown) {
        for (const ReminderEntry& entry : shown->displayedEntries()) {
            if (passesPriority(entry.reminder))
                entries.append(entry);
        }
        // Counted whether or not the parent is collapsed: a collapsed parent
        // keeps its disclosure and shows what it hides.
        // With nothing collapsed the displayed tree is the uncollapsed one: no second sort.
        const QList<ReminderEntry> uncollapsed
            = shown->collapsedParentKeys().isEmpty() ? shown->displayedEntries() : shown->displayedEntriesIgnoringCollapse();
        for (const ReminderEntry& entry : uncollapsed) {
            // Counts only subtasks that pass the priority filter, so a parent with three subtasks,
            // one of them high, has a count of 1 under "high". The progress further down ignores
            // the filter and still has a total of 3.
            if (entry.depth > 0 && entry.reminder.parentID && passesPriority(entry.reminder))
                ++counts[entry.reminder.parentID->calendarItemIdentifier];
        }
    }
    // Compares position by position, so a mere reordering counts as a difference as well. It has
    // to run before m_entries is replaced, as it needs the old list.
    const bool idsDiffer = [&] {
        if (entries.size() != m_entries.size())
            return true;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (!(entries[i].reminder.id == m_entries[i].reminder.id))
                return true;
        }
        return false;
    }();
    m_entries = std::move(entries);
    m_childCounts = std::move(counts);
    // The index stores positions in m_entries, so the two must be replaced together.
    // shownReminder() would otherwise return the wrong reminder.
    m_entryIndex.clear();
    m_entryIndex.reserve(m_entries.size());
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        m_entryIndex.insert(m_entries[i].reminder.id.calendarItemIdentifier, i);

    m_reorder->setEntries(m_entries);
    // Dropped before the signal goes out: a listener that asks for durations while handling it
    // then gets freshly read estimates.
    m_durations.reset();
    emit calendarInputsChanged();

    QList<KeyedListModel::Row> rows;
    rows.reserve(m_entries.size());
    const ReminderListFlight* flight = m_frame ? m_frame->listFlight() : nullptr;
    if (shown) {
        QHash<QString, CalendarSummary> lists;
        for (const CalendarSummary& list : shown->lists()) {
            // Should two lists share an id, the first one is kept.
            if (!lists.contains(list.id))
                lists.insert(list.id, list);
        }
        // Within a single list the name would be the same on every row, so the subtitle shows it
        // only for tags and smart views.
        const bool showsListName = shown->selection().listID() == nullptr;
        // Read once, so that the due texts of one pass are all worked out from the same moment.
        const QDateTime now = shown->now();
        const CalendarHelper& calendar = shown->calendar();
        const LocalDate today = LocalDate::from(now, calendar);
        // Subtask progress for every parent in one pass over the loaded reminders.
        QHash<QString, std::pair<int, int>> progress;
        for (const Reminder& reminder : shown->reminders()) {
            // A reminder that names itself as its parent is not counted as its own subtask.
            if (reminder.parentID && reminder.parentID->calendarItemIdentifier != reminder.id.calendarItemIdentifier) {
                // A parent's first subtask creates the pair as 0 and 0. Three subtasks, one of
                // them done, end at completed 1 and total 3.
                auto& [completed, total] = progress[reminder.parentID->calendarItemIdentifier];
                ++total;
                completed += reminder.isCompleted ? 1 : 0;
            }
        }
        QHash<QString, CachedRow> cache;
        cache.reserve(m_entries.size());
        for (const ReminderEntry& entry : std::as_const(m_entries)) {
            const Reminder& reminder = entry.reminder;
            const QString& key = reminder.id.calendarItemIdentifier;
            const auto found = lists.constFind(reminder.listID);
            const auto subtasks = progress.constFind(key);
            // Today's date is not read by rowValues(). It is among the inputs because due text
            // such as "today" depends on the day, so a row cached yesterday should not match. A
            // row at depth above 0 gets no child count and so no disclosure.
            RowInputs inputs { reminder, entry.depth, found != lists.constEnd() ? std::optional(found.value()) : std::nullopt,
                showsListName, today, shown->isOverdue(reminder), isSelected(key), m_multiMembers.contains(reminder.id),
                entry.depth == 0 ? m_childCounts.value(key) : 0, shown->isCollapsed(reminder.id),
                subtasks != progress.constEnd() ? std::optional(subtasks.value()) : std::nullopt, flight && flight->isGhost(key) };
            // A row built from the same inputs before (in this list or an
            // earlier filter's) keeps its values: formatting and glyph lookups
            // run only for rows that changed.
            const auto earlier = m_rowCache.constFind(key);
            QVariantMap values = earlier != m_rowCache.constEnd() && earlier->inputs == inputs
                ? earlier->values
                : rowValues(inputs, EventTiming::due(reminder, calendar, now).value_or(QString()));
            // The row takes its copy of the values before they are moved into the cache on the
            // next line. Swapping the two would leave the row empty.
            rows.append({ key, values });
            cache.insert(key, { std::move(inputs), std::move(values) });
        }
        // Rows of other filters stay cached while their reminders are loaded.
        for (auto it = m_rowCache.cbegin(); it != m_rowCache.cend(); ++it) {
            // Rows of the current pass always win over older ones. The limit keeps the cache from
            // growing without end: with 40 loaded reminders, older rows are carried over only
            // while it holds fewer than 80.
            if (!cache.contains(it.key()) && cache.size() < 2 * shown->reminders().size())
                cache.insert(it.key(), it.value());
        }
        m_rowCache = std::move(cache);
    }
    // Rows whose values are unchanged keep their maps: the list compares
    // them cheaply and tells views only of the rows that changed.
    const QList<KeyedListModel::Row>& before = m_rows->rows();
    QHash<QString, qsizetype> earlier;
    earlier.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        earlier.insert(before[i].key, i);
    for (KeyedListModel::Row& row : rows) {
        const auto at = earlier.constFind(row.key);
        if (at != earlier.constEnd() && before[at.value()].values == row.values)
            row.values = before[at.value()].values;
    }
    // Another list or smart view is not an edit of the rows shown: its rows
    // replace them in one go, so no row of the last one stays drawn and the
    // view starts at the top.
    const QString selection = shown ? shown->selectionKind() + QLatin1Char('\n') + shown->selectionValue() : QString();
    // Only a change of list, tag or smart view starts over. A new priority filter leaves this text
    // as it was, so its rows go through setRows().
    const bool startsOver = m_rowsSelection != selection;
    m_rowsSelection = selection;
    if (startsOver)
        m_rows->resetRows(std::move(rows));
    else
        m_rows->setRows(std::move(rows));
    // Sent after the rows are in place, so a listener that scrolls or measures already sees the
    // new ones.
    if (startsOver)
        emit rowsStartedOver();

    if (idsDiffer) {
        // Rows that left the list leave the multiple selection.
        QSet<QString> shownIDs;
        shownIDs.reserve(m_entries.size());
        for (const ReminderEntry& entry : std::as_const(m_entries))
            shownIDs.insert(entry.reminder.id.calendarItemIdentifier);
        // Works on a copy and goes through setMultiSelection(), which does nothing if no id was
        // dropped and otherwise updates marks, bulk state and signals. The marks are written into
        // m_rows, so the new rows must already be there.
        ReminderMultiSelection kept = m_multi;
        kept.retain(shownIDs);
        setMultiSelection(std::move(kept));
    }
    // May move the single selection to a neighbour of a deleted row, so it runs before the
    // selected id is read below.
    selectPastLeavingRow();
    const QString selected = selectedReminderID();
    // m_lastSelectedShown is shared with refreshSelectionMarks(), so whichever notices the change
    // first sends the signal and the other stays quiet. A selected reminder that the filter hides
    // reads as an empty id here.
    if (selected != m_lastSelectedShown) {
        m_lastSelectedShown = selected;
        emit selectedReminderChanged();
    }
    refreshBulk();
    refreshEmptyState();
}

// Chooses the texts by selection first, then lets a priority filter override them. An empty
// addTitle means that no button is offered.
RemindersPageModel::EmptyState RemindersPageModel::emptyStateFor(const RemindersViewSelection& selection, const QString& priorityFilter)
{
    EmptyState state;
    bool offersButton = true;
    if (selection.listID()) {
        state = { QStringLiteral("This list is empty"), QStringLiteral("Add a reminder to get it started."), QStringLiteral("list.bullet"),
            QStringLiteral("teal"), {} };
    } else if (const QString* tag = selection.tagName()) {
        state = { QStringLiteral("Nothing tagged #") + *tag, QStringLiteral("Reminders with this tag will gather here."),
            QStringLiteral("number"), QStringLiteral("pink"), {} };
    } else {
        // A selection that is neither a list nor a tag must hold a smart view here.
        switch (*selection.smartView()) {
        case ReminderSmartView::today:
            state = { QStringLiteral("Nothing due today"), QStringLiteral("Your day is wide open. Enjoy it, or plan something fun."),
                QStringLiteral("sun.max.fill"), QStringLiteral("red"), {} };
            break;
        case ReminderSmartView::thisWeek:
            state = { QStringLiteral("A breezy week"), QStringLiteral("Nothing is due this week yet."), QStringLiteral("calendar"),
                QStringLiteral("blue"), {} };
            break;
        case ReminderSmartView::overdue:
            state = { QStringLiteral("All caught up"), QStringLiteral("Nothing is past its due date."), QStringLiteral("checkmark"),
                QStringLiteral("pink"), {} };
            offersButton = false;
            break;
        case ReminderSmartView::flagged:
            state
                = { QStringLiteral("No flags flying"), QStringLiteral("Flag the reminders that matter most and they'll wait for you here."),
                      QStringLiteral("flag.fill"), QStringLiteral("orange"), {} };
            break;
        case ReminderSmartView::completed:
            state = { QStringLiteral("Nothing completed yet"), QStringLiteral("Tick something off and it will show up here."),
                QStringLiteral("checkmark"), QStringLiteral("purple"), {} };
            offersButton = false;
            break;
        case ReminderSmartView::all:
        case ReminderSmartView::noDate:
            state = { QStringLiteral("All clear!"), QStringLiteral("No reminders here. Time for a little break."),
                QStringLiteral("checkmark"), QStringLiteral("green"), {} };
            break;
        }
    }
    static const QHash<QString, QString> words { { QStringLiteral("high"), QStringLiteral("High") },
        { QStringLiteral("medium"), QStringLiteral("Medium") }, { QStringLiteral("low"), QStringLiteral("Low") } };
    // The filter replaces title and message but keeps the symbol and hue chosen above: "high"
    // gives "No high priority reminders". "all" is not in the table and changes nothing.
    if (const auto word = words.constFind(priorityFilter); word != words.constEnd()) {
        state.title = QStringLiteral("No ") + word->toLower() + QStringLiteral(" priority reminders");
        state.message = QStringLiteral("Try another priority, or pick All to see everything here.");
        offersButton = false;
    }
    if (offersButton)
        state.addTitle = QStringLiteral("New Reminder");
    return state;
}

void RemindersPageModel::refreshEmptyState()
{
    RemindersModel* shown = model();
    // Waiting for hasLoaded() keeps the message from flashing up while the reminders are still
    // being read.
    const bool shows = shown && shown->hasLoaded() && m_entries.isEmpty();
    EmptyState state = shown ? emptyStateFor(shown->selection(), m_frame->priorityFilter()) : EmptyState {};
    // The texts are kept current even while they are not shown, so either a change of visibility
    // or a change of content sends the signal.
    if (shows == m_showsEmptyState && state == m_emptyState)
        return;
    m_showsEmptyState = shows;
    m_emptyState = std::move(state);
    emit emptyStateChanged();
}

QVariantMap RemindersPageModel::emptyStateValue() const
{
    return { { QStringLiteral("title"), m_emptyState.title }, { QStringLiteral("message"), m_emptyState.message },
        { QStringLiteral("badgeSymbol"), m_emptyState.badgeSymbol }, { QStringLiteral("hue"), m_emptyState.hue },
        { QStringLiteral("addTitle"), m_emptyState.addTitle } };
}

// The title doubles as the permission: where no button is offered, a stray call does nothing.
void RemindersPageModel::addFromEmptyState()
{
    if (m_frame && !m_emptyState.addTitle.isEmpty())
        m_frame->newReminder();
}

} // namespace vantle
