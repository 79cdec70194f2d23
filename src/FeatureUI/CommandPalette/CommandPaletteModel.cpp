/*
 * Turns a typed query into the palette's rows and carries out the row the user picks. Typing,
 * loaded reminder lists and note hits each change one input and then call rebuild(), which fills
 * m_items and the row model in the same order, so one index names the same row in both. A press
 * goes through runSelected() or runRow() to runAndClose(), which guards against a second press,
 * and on to run(). Slow work runs in static coroutines that get what they need as arguments and
 * check that the palette still exists before touching it.
 */
#include "FeatureUI/CommandPalette/CommandPaletteModel.h"

#include "CoreModels/NoteDraft.h"
#include "CoreModels/Overloaded.h"
#include "CoreModels/TextRules.h"
#include "FeatureUI/Design/FocusHandBack.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/QuickAddComposer.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Persistence/SearchIndexStore.h"
#include "Platform/CapturedTask.h"
#include "Platform/UserDefaults.h"
#include "Providers/RemindersProviding.h"
#include "Theming/ThemeEngine.h"

#include <QQuickWindow>

namespace vantle {

namespace {

// Holds the precondition of the QML constructor. The assertion is compiled out of release builds,
// so the order of installation has to be right without it.
AppServices& installedServices()
{
    AppServices* services = ServicesSingleton::instance() ? ServicesSingleton::instance()->services() : nullptr;
    Q_ASSERT_X(services, "CommandPaletteModel", "the service container is installed before QML loads");
    return *services;
}

NavigationModel& installedNavigation()
{
    NavigationModel* navigation = NavigationSingleton::instance() ? NavigationSingleton::instance()->model() : nullptr;
    Q_ASSERT_X(navigation, "CommandPaletteModel", "the navigation model is installed before QML loads");
    return *navigation;
}

QCoro::Task<void> quickCreate(AppServices* services, QuickAddKind kind, QString text)
{
    QCoro::Task<std::optional<ActionOutcome>> creating = QuickAddComposer::create(kind, std::move(text), std::nullopt, *services);
    co_await std::move(creating);
}

QCoro::Task<void> undoLast(AppServices* services)
{
    QCoro::Task<void> undoing = services->undoLast();
    co_await std::move(undoing);
}

} // namespace

CommandPaletteModel::CommandPaletteModel(QObject* parent)
    : CommandPaletteModel(installedServices(), installedNavigation(), UserDefaults::standard(), MinuteClock::defaultClock(),
        CalendarHelper::current(), parent)
{ }

// The services, navigation and defaults are kept by reference and must outlive the model. The role
// names given to m_rows have to match the keys rebuild() writes, spelling included.
CommandPaletteModel::CommandPaletteModel(AppServices& services, NavigationModel& navigation, const UserDefaults& defaults,
    std::shared_ptr<Clock> clock, CalendarHelper calendar, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_navigation(navigation)
    , m_defaults(defaults)
    , m_clock(std::move(clock))
    , m_calendar(std::move(calendar))
    , m_rows(std::make_unique<KeyedListModel>(
          QStringList { "title", "subtitle", "hasSubtitle", "symbol", "hue", "section", "sectionTitle", "firstOfSection", "selected" }))
{
    m_searchDelay.setSingleShot(true);
    m_searchDelay.setInterval(kSearchDelayMs);
    // The query is read when the timer fires, not when it was started, and trimmed the same way as
    // in the check search() makes on its answer.
    connect(&m_searchDelay, &QTimer::timeout, this, [this] { search(QPointer(this), &m_services, TextRules::trimmed(m_query)); });
}

CommandPaletteModel::~CommandPaletteModel() = default;

void CommandPaletteModel::open()
{
    {
        // Forgets what an earlier showing drew, so a Return before the first new frame falls back
        // to the live selection.
        const QMutexLocker locker(&m_drawnLock);
        m_drawn = false;
        m_drawnSelection.reset();
    }
    m_closing = false;
    // The rows don't wait for the lists: rebuild() below shows what is known now, and loadLists()
    // rebuilds once more when its answer arrives.
    loadLists(QPointer(this), &m_services);
    rebuild();
}

void CommandPaletteModel::setQuery(const QString& query)
{
    if (query == m_query)
        return;
    m_query = query;
    emit queryChanged();
    // A blank query must leave no search pending, so the timer stops first and starts again only
    // for real text. Until the new answer comes, the earlier hits stay in the list; only a blank
    // query clears them at once.
    m_searchDelay.stop();
    if (TextRules::trimmed(m_query).isEmpty())
        m_noteHits.clear();
    else
        m_searchDelay.start();
    // Set before rebuild(), which writes the selected flag into the rows. Going through
    // setSelectedIndex() would rebuild a second time, or do nothing when the index is already 0.
    m_selectedIndex = 0;
    rebuild();
    emit selectedIndexChanged();
}

PaletteInputs CommandPaletteModel::inputs() const
{
    // Taken afresh on each call, so a changed sidebar setting or a new day counts from the next
    // rebuild.
    return { m_query, SidebarVisibility::stored(m_defaults), m_reminderLists, m_noteHits, m_clock->now(), m_calendar };
}

// Flattens the groups into one list. With sections of two and three rows, the rows get indexes 0
// to 4, firstOfSection is true at 0 and 2, and a selected index of 3 marks the second row of the
// second section. The index is not clamped: when the list has shrunk below it, no row is marked.
void CommandPaletteModel::rebuild()
{
    const PaletteInputs in = inputs();
    m_items.clear();
    QList<KeyedListModel::Row> rows;
    for (const auto& [group, items] : PaletteItems::grouped(PaletteItems::filteredItems(in), PaletteItems::groupOrder(in))) {
        bool first = true;
        for (const CommandPaletteItem& item : items) {
            // Built before the item is appended, while m_items.size() is still this row's own
            // index.
            rows.append({ item.id,
                { { QStringLiteral("title"), item.title }, { QStringLiteral("subtitle"), item.subtitle.value_or(QString()) },
                    { QStringLiteral("hasSubtitle"), item.subtitle.has_value() }, { QStringLiteral("symbol"), item.symbol },
                    { QStringLiteral("hue"), rawValue(item.hue) }, { QStringLiteral("section"), rawValue(group) },
                    { QStringLiteral("sectionTitle"), PaletteItems::sectionTitle(group) }, { QStringLiteral("firstOfSection"), first },
                    { QStringLiteral("selected"), int(m_items.size()) == m_selectedIndex } } });
            m_items.append(item);
            first = false;
        }
    }
    m_rows->setRows(std::move(rows));
    emit rowsChanged();
}

void CommandPaletteModel::setSelectedIndex(int index)
{
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    // The selection is part of the row data, so moving it means writing the rows again.
    rebuild();
    emit selectedIndexChanged();
}

void CommandPaletteModel::moveSelection(int step)
{
    // The remainder of a negative number is negative in C++, hence the second step. With five
    // rows, going up from 0 gives -1, then 4, the last row. With three rows and a stale index of
    // 7, going down gives 8 % 3 = 2.
    const auto n = int(m_items.size());
    if (n == 0)
        return;
    // An index left out of range by a shrunk list comes back by the same rule.
    setSelectedIndex((((m_selectedIndex + step) % n) + n) % n);
}

void CommandPaletteModel::setShownIn(QQuickWindow* window)
{
    if (window == m_shownIn)
        return;
    disconnect(m_synchronized);
    m_shownIn = window;
    if (window) {
        // The state the frame is made from: the main thread waits meanwhile.
        m_synchronized = connect(
            window, &QQuickWindow::afterSynchronizing, this,
            [this] {
                // The direct connection runs this on the emitting thread, during the
                // synchronisation itself; a queued call could come after the selection had moved
                // on. The item is copied because a later rebuild() replaces m_items.
                const QMutexLocker locker(&m_drawnLock);
                m_drawn = true;
                if (m_selectedIndex >= 0 && m_selectedIndex < m_items.size())
                    m_drawnSelection = m_items[m_selectedIndex];
                else
                    m_drawnSelection.reset();
            },
            Qt::DirectConnection);
    }
    emit shownInChanged();
}

void CommandPaletteModel::runSelected()
{
    // A copy, so that the lock is released before the action runs and a rebuild during the action
    // can't pull the item away.
    std::optional<CommandPaletteItem> chosen;
    {
        const QMutexLocker locker(&m_drawnLock);
        // If row A was drawn selected and typing has since put B in its place, Return still runs
        // A. If the last frame showed no selection, nothing runs, even when the live list has one
        // by now.
        if (m_shownIn && m_drawn)
            chosen = m_drawnSelection;
        else if (m_selectedIndex >= 0 && m_selectedIndex < m_items.size())
            chosen = m_items[m_selectedIndex];
    }
    if (chosen)
        runAndClose(*chosen);
}

// The item must not be a reference into m_items: run() may change the query, which rebuilds that
// list, and keepsPaletteOpen is read afterwards. Both callers pass a copy of their own.
void CommandPaletteModel::runAndClose(const CommandPaletteItem& item)
{
    // One press, one run: a second Return or click reaching the palette as
    // it closes (its field goes a turn later) runs nothing more.
    if (m_closing)
        return;
    run(item);
    if (!item.keepsPaletteOpen) {
        m_closing = true;
        close();
    }
}

void CommandPaletteModel::runRow(const QString& id)
{
    // A row may have left the list between being shown and being clicked; its id is then not found
    // and nothing runs.
    const auto found = std::find_if(m_items.cbegin(), m_items.cend(), [&](const CommandPaletteItem& item) { return item.id == id; });
    if (found == m_items.cend())
        return;
    // Copied before the selection moves, since setSelectedIndex() rebuilds m_items and leaves the
    // iterator dangling.
    const CommandPaletteItem item = *found;
    setSelectedIndex(int(found - m_items.cbegin()));
    runAndClose(item);
}

void CommandPaletteModel::close()
{
    // Keeps a search still waiting for its delay from going out. One already sent is not
    // cancelled; search() deals with its answer.
    m_searchDelay.stop();
    m_navigation.setCommandPaletteVisible(false);
}

// std::visit needs a handler for each kind of action, so a new kind doesn't compile until it is
// handled here. The tasks started here are not awaited: a QCoro task begins at once and runs on
// after its handle is dropped. They hold no pointer to this model, so the palette may go away
// first.
void CommandPaletteModel::run(const CommandPaletteItem& item)
{
    AppServices* services = &m_services;
    NavigationModel& navigation = m_navigation;
    std::visit(Overloaded {
                   [&](const PaletteAction::GoTo& goTo) { navigation.setSection(goTo.section); },
                   [&](const PaletteAction::Sheet& sheet) {
                       navigation.setSheet(
                           sheet.kind == PaletteAction::Sheet::Kind::newEvent ? SheetRequest::newEvent() : SheetRequest::newReminder());
                   },
                   [&](const PaletteAction::NewNote&) { createNote(services, &navigation); },
                   [&](const PaletteAction::GoToToday&) {
                       // The clock is read when the row runs, so a palette left open past midnight
                       // still goes to the right day.
                       navigation.setFocusedDate(m_clock->now());
                       navigation.setSection(SidebarSection::calendar);
                   },
                   [&](const PaletteAction::ToggleSidebar&) { navigation.setSidebarCollapsed(!navigation.isSidebarCollapsed()); },
                   [&](const PaletteAction::ToggleDetails&) { navigation.setDetailColumnVisible(!navigation.isDetailColumnVisible()); },
                   [&](const PaletteAction::UndoLast&) { undoLast(services); },
                   [&](const PaletteAction::Settings&) { navigation.setSection(SidebarSection::settings); },
                   [&](const PaletteAction::Appearance& appearance) { services->theme().setMode(appearance.mode); },
                   [&](const PaletteAction::Accent& accent) { services->theme().setAccent(accent.accent); },
                   [&](const PaletteAction::CompleteList& list) {
                       // Worked out again from the current query, because the row carries only the
                       // list's name. If the query no longer completes a list, nothing changes.
                       if (const auto completion = PaletteItems::listCompletion(inputs()))
                           setQuery(completion->completing(list.name, m_query));
                   },
                   [&](const PaletteAction::QuickCreate& create) { quickCreate(services, create.kind, create.text); },
                   [&](const PaletteAction::RevealNote& note) {
                       navigation.reveal(ItemSelection::note(NotesObjectID { note.noteID, std::nullopt, std::nullopt }));
                   },
               },
        item.action);
}

// Static, with a guarded pointer in place of this: the palette can be destroyed while the provider
// answers. The shared pointer keeps the provider alive for that time.
QCoro::Task<void> CommandPaletteModel::loadLists(QPointer<CommandPaletteModel> self, AppServices* services)
{
    const std::shared_ptr<RemindersProviding> reminders = services->reminders();
    if (!reminders)
        co_return;
    QCoro::Task<QList<CalendarSummary>> loading = reminders->lists();
    const Captured<QList<CalendarSummary>> lists = co_await captured(std::move(loading));
    // A load that gives no value keeps the lists already held.
    if (!self || !lists)
        co_return;
    self->m_reminderLists = *lists;
    self->rebuild();
}

QCoro::Task<void> CommandPaletteModel::search(QPointer<CommandPaletteModel> self, AppServices* services, QString text)
{
    const std::shared_ptr<SearchIndexStore> index = services->searchIndex();
    if (!self || !index)
        co_return;
    // Counted and announced only once there is an index to ask, and before the wait begins.
    ++self->m_searchCount;
    emit self->noteSearchStarted();
    std::optional<QSet<ItemKind>> kinds(QSet<ItemKind> { ItemKind::note });
    QCoro::Task<QList<SearchHit>> searching = index->search(text, std::move(kinds), kSearchLimit);
    const Captured<QList<SearchHit>> hits = co_await captured(std::move(searching));
    // An answer for a query typed over since (or a palette gone) shows nothing.
    if (!self || TextRules::trimmed(self->m_query) != text)
        co_return;
    // Unlike the lists, a failed search clears the old hits, which belonged to another query. The
    // check above compares trimmed text: the answer for "mil" is dropped once "milk" is typed, but
    // still counts for "mil" with a space after it.
    self->m_noteHits = hits ? *hits : QList<SearchHit> {};
    self->rebuild();
}

// The part up to the first wait runs inside the caller, so the keys are held before run() returns
// and the palette closes.
QCoro::Task<void> CommandPaletteModel::createNote(AppServices* services, NavigationModel* navigation)
{
    // What the user types from now on goes into the new note's title, even
    // before the note is written and shown: the editor lands the keys there.
    FocusHandBack::holdKeys();
    const NoteDraft draft = NoteDraft::fromTitle(QStringLiteral("New Note"), QString(), std::nullopt);
    const Action action = Action::createNote(draft);
    QCoro::Task<std::optional<ActionOutcome>> performing = services->perform(action);
    const std::optional<ActionOutcome> outcome = co_await std::move(performing);
    // No note means no editor to receive the keys, so they have to be let go here. On success they
    // stay held, and the typing request is made before the section and selection change.
    if (!outcome) {
        FocusHandBack::releaseHeldKeys();
        co_return;
    }
    navigation->requestNoteTyping(outcome->item.id);
    navigation->setSection(SidebarSection::notes);
    navigation->setSelection(ItemSelection::note(NotesObjectID { outcome->item.id, std::nullopt, std::nullopt }));
}

} // namespace vantle

#include "moc_CommandPaletteModel.cpp"
