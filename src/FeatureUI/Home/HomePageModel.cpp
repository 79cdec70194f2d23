/*
 * Joins the focused date, the stored preferences, the clock and the loaded agenda into the home
 * page's texts and list rows, and sends its clicks on as actions or navigation. A new focused date
 * or period preference notifies the texts at once and queues one period check, which makes the
 * agenda model load; its publication comes back and rebuilds the reminder rows. Periods and notes
 * are loaded only from `appear` on. Rows are replaced whole from lists kept here, and clicks on
 * reminders and notes find their item in those lists by key.
 */
#include "FeatureUI/Home/HomePageModel.h"

#include "Actions/Action.h"
#include "CoreModels/DateText.h"
#include "CoreModels/NoteDraft.h"
#include "FeatureUI/Agenda/CalendarLayout.h"
#include "FeatureUI/Agenda/JoinRule.h"
#include "FeatureUI/Day/DailyQuote.h"
#include "FeatureUI/Day/NotchWeek.h"
#include "FeatureUI/Design/CountdownTicker.h"
#include "FeatureUI/Design/FocusHandBack.h"
#include "FeatureUI/Home/Greeting.h"
#include "FeatureUI/Home/HomeAgendaModel.h"
#include "FeatureUI/Home/HomeDays.h"
#include "FeatureUI/Home/HomePeriod.h"
#include "FeatureUI/Home/HomeRowText.h"
#include "FeatureUI/Home/RecentNotes.h"
#include "FeatureUI/Reminders/AllDayReminderOrder.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "FeatureUI/Services/ReminderCompletionSound.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Platform/CapturedTask.h"
#include "Platform/Clock.h"
#include "Platform/DefaultsKey.h"
#include "Platform/UserDefaults.h"
#include "Providers/NotesProviding.h"
#include "Theming/ThemeEngine.h"

#include <QPointer>

namespace vantle {

namespace {

// The container has to be installed before the page is made: the result is a reference, with no
// way to report a missing one.
AppServices& installedServices()
{
    AppServices* services = ServicesSingleton::instance() ? ServicesSingleton::instance()->services() : nullptr;
    Q_ASSERT_X(services, "HomePageModel", "the service container is installed before QML loads");
    return *services;
}

NavigationModel& installedNavigation()
{
    NavigationModel* navigation = NavigationSingleton::instance() ? NavigationSingleton::instance()->model() : nullptr;
    Q_ASSERT_X(navigation, "HomePageModel", "the navigation model is installed before QML loads");
    return *navigation;
}

QStringList noteRoles()
{
    return { QStringLiteral("title"), QStringLiteral("snippet"), QStringLiteral("dateLine"), QStringLiteral("isPinned"),
        QStringLiteral("isLocked"), QStringLiteral("moreLabel"), QStringLiteral("thumbnailTitle"), QStringLiteral("thumbnailURL") };
}

// These are the keys `rebuildDays` fills in for each tile; the strip's state finds a tile's date
// by the name "day".
QStringList dayRoles()
{
    return { QStringLiteral("day"), QStringLiteral("weekday"), QStringLiteral("number"), QStringLiteral("isToday") };
}

// Parameters are taken by value because the coroutine outlives the click that started it, and as
// QPointers because the page or the container may go while the action runs. `done` runs after a
// failed action as well, so the reminder can be clicked again.
QCoro::Task<void> performCompletion(
    QPointer<HomePageModel> model, QPointer<AppServices> services, Action action, QString key, std::function<void(const QString&)> done)
{
    if (!services)
        co_return;
    auto performing = services->perform(std::move(action));
    const std::optional<ActionOutcome> outcome = co_await std::move(performing);
    Q_UNUSED(outcome);
    if (model)
        done(key);
}

QCoro::Task<void> performNewNote(QPointer<AppServices> services, QPointer<NavigationModel> navigation)
{
    if (!services)
        co_return;
    // Typed from now on: the new note's title, once the editor shows it.
    FocusHandBack::holdKeys();
    auto performing = services->perform(Action::createNote(NoteDraft::fromTitle(QStringLiteral("New Note"), QString(), std::nullopt)));
    const std::optional<ActionOutcome> outcome = co_await std::move(performing);
    // A failure was the container's toast; the window stays where it is.
    if (!outcome || !navigation) {
        // No editor will come to take the held keys on this path, so they are given back here.
        FocusHandBack::releaseHeldKeys();
        co_return;
    }
    // The typing request is made before the section and selection change, so it already stands
    // when the notes section turns to the new note.
    navigation->requestNoteTyping(outcome->item.id);
    navigation->setSection(SidebarSection::notes);
    NotesObjectID id;
    id.appleScriptID = outcome->item.id;
    navigation->setSelection(ItemSelection::note(std::move(id)));
}

QCoro::Task<void> openInNotes(QPointer<AppServices> services, NotesObjectID id)
{
    if (!services)
        co_return;
    auto opening = services->openInNotes(std::move(id));
    co_await std::move(opening);
}

} // namespace

// The empty sound makes the other constructor install the default one.
HomePageModel::HomePageModel(QObject* parent)
    : HomePageModel(
        installedServices(), installedNavigation(), UserDefaults::standard(), MinuteClock::defaultClock(),
        [] { return CalendarHelper::current(); }, {}, parent)
{ }

// The services, navigation and defaults are kept by reference and must outlive the model. The
// clock is moved into its member first, so the agenda and minute clock are built from `m_clock`,
// not from the emptied parameter.
HomePageModel::HomePageModel(AppServices& services, NavigationModel& navigation, UserDefaults& defaults, std::shared_ptr<Clock> clock,
    SystemCalendar systemCalendar, Sound completionSound, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_navigation(navigation)
    , m_defaults(defaults)
    , m_clock(std::move(clock))
    , m_systemCalendar(std::move(systemCalendar))
    , m_completionSound(std::move(completionSound))
    , m_agenda(std::make_unique<HomeAgendaModel>(
          services.calendar(), services.reminders(), m_clock, JoinRule::handledBy(services.desktopApps().get())))
    , m_minute(m_clock)
    , m_dueRows(std::make_unique<KeyedListModel>(HomeRowText::reminderRoles()))
    , m_overdueRows(std::make_unique<KeyedListModel>(HomeRowText::reminderRoles()))
    , m_reminderRows(std::make_unique<KeyedListModel>(
          HomeRowText::reminderRoles() + QStringList { QStringLiteral("firstOfSection"), QStringLiteral("lastOfSection") }))
    , m_notes(std::make_unique<KeyedListModel>(noteRoles()))
    , m_days(std::make_unique<KeyedListModel>(dayRoles()))
    , m_frames(std::make_unique<ReminderRowFrames>())
    , m_reorder(std::make_unique<ReminderRowReorder>())
{
    m_reorder->setFrames(m_frames.get());
    m_reorder->setSpacing(1);
    m_reorder->setDefaults(&m_defaults);
    m_reorder->setBegin([this](const ReminderID& id) { return beginReminderDrag(id); });
    m_reorder->setCommit([this](const ReminderReorderDrag& drag) { commitReminderDrag(drag); });
    // A sound passed in replaces the default. The default holds the container weakly and stays
    // silent once that is gone.
    if (!m_completionSound) {
        QPointer<AppServices> owner(&services);
        m_completionSound = [owner] {
            if (owner)
                ReminderCompletionSound::play(owner->theme().tokens());
        };
    }
    connect(&m_navigation, &NavigationModel::focusedDateChanged, this, [this] {
        emit focusedDateChanged();
        emit textsChanged();
        // The month label falls back to the focused date only while no scrolled day is known;
        // otherwise the focus does not affect it.
        if (!m_visibleDay.isValid())
            emit monthLabelChanged();
        rebuildDays();
        schedulePeriodCheck();
    });
    connect(&m_defaults, &UserDefaults::changed, this, &HomePageModel::defaultsChanged);
    // A publication may change a row's texts without moving it between the lists.
    connect(m_agenda.get(), &HomeAgendaModel::agendaChanged, this, [this] {
        m_rowsFresh = false;
        rebuildReminders();
    });
    connect(&m_services.allDayReminderOrder(), &AllDayReminderOrder::orderByDayChanged, this, &HomePageModel::rebuildReminders);
    connect(&m_minute, &MinuteClock::nowChanged, this, [this] {
        emit nowChanged();
        emit textsChanged();
        // Time alone can move a reminder from due to overdue, so the lists are divided again each
        // minute without a new load.
        rebuildReminders();
        // The strip's range and its today mark follow a new day.
        if (calendar().localDay(m_minute.now()) != m_daysToday)
            rebuildDays();
        // The notes' ages.
        QList<KeyedListModel::Row> rows;
        // The ages are worded again from the summaries already held; the provider is not asked.
        for (const NoteSummary& note : std::as_const(m_recentNotes)) {
            const HomeRowText::NoteRow row = HomeRowText::note(note, m_minute.now(), calendar());
            rows.append({ row.key, HomeRowText::values(row) });
        }
        m_notes->setRows(std::move(rows));
    });
    // Single shot: each tick aims anew at the next second, so small delays do not add up as they
    // would with a fixed interval.
    m_secondTimer.setSingleShot(true);
    m_secondTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_secondTimer, &QTimer::timeout, this, &HomePageModel::tickClock);
    // The clock's text and the strip are filled here because their signals come only with later
    // changes.
    tickClock();
    rebuildDays();
}

HomePageModel::~HomePageModel() = default;

HomeRange HomePageModel::range() const
{
    // A stored text that names no range reads as the day range.
    return HomeRangeInfo::fromRawValue(readDefault(m_defaults, PreferenceKey::homeRange)).value_or(HomeRange::day);
}

QString HomePageModel::rangeText() const
{
    return rawValue(range());
}

// Writes the preference and emits nothing itself; `defaultsChanged` notifies, so a write from
// elsewhere in the app has the same effect as this setter.
void HomePageModel::setRangeText(const QString& raw)
{
    if (!HomeRangeInfo::fromRawValue(raw))
        return;
    writeDefault(m_defaults, PreferenceKey::homeRange, raw);
}

int HomePageModel::weekStart() const
{
    // Outside 1…7 every value means the system's first weekday.
    const qint64 stored = readDefault(m_defaults, PreferenceKey::calendarWeekStart);
    return stored >= 1 && stored <= 7 ? static_cast<int>(stored) : 0;
}

bool HomePageModel::showsOverdue() const
{
    return readDefault(m_defaults, PreferenceKey::homeShowsOverdueReminders);
}

void HomePageModel::setShowsOverdue(bool shows)
{
    writeDefault(m_defaults, PreferenceKey::homeShowsOverdueReminders, shows);
}

bool HomePageModel::playsCompletionSound() const
{
    return readDefault(m_defaults, PreferenceKey::remindersPlaysCompletionSound);
}

QString HomePageModel::filterText() const
{
    return rawValue(m_filter);
}

void HomePageModel::setFilterText(const QString& raw)
{
    const auto filter = fromRawValue<HomeContentFilter>(raw);
    // Unknown text leaves the filter as it is, and choosing the current filter again does not
    // notify.
    if (!filter || *filter == m_filter)
        return;
    m_filter = *filter;
    emit filterChanged();
}

void HomePageModel::setVisibleDay(const QDateTime& day)
{
    if (day == m_visibleDay)
        return;
    // The label is read before and after the change, so scrolling between two days with the same
    // label notifies the day but not the label.
    const QString before = monthLabel();
    m_visibleDay = day;
    emit visibleDayChanged();
    if (monthLabel() != before)
        emit monthLabelChanged();
}

QDateTime HomePageModel::focusedDate() const
{
    return m_navigation.focusedDate();
}

CalendarHelper HomePageModel::calendar() const
{
    // Made anew at each call from the system's calendar and the stored week start, so a change of
    // either needs no cache cleared. A method that uses it more than once takes one copy, to work
    // with the same calendar throughout.
    return CalendarLayout::calendar(m_systemCalendar(), readDefault(m_defaults, PreferenceKey::calendarWeekStart));
}

QStringList HomePageModel::cards() const
{
    QStringList names;
    for (const HomeCard card : HomeDeck::cards(m_filter))
        names << rawValue(card);
    return names;
}

QVariantList HomePageModel::filterOptions()
{
    QVariantList options;
    for (const HomeDeck::FilterOption& option : HomeDeck::filterOptions()) {
        options << QVariantMap { { QStringLiteral("value"), rawValue(option.value) }, { QStringLiteral("title"), option.title },
            { QStringLiteral("symbol"), option.symbol }, { QStringLiteral("hue"), option.hue } };
    }
    return options;
}

QVariantList HomePageModel::rangeOptions()
{
    QVariantList options;
    // The options follow the order of the enumeration's cases, so a range added there appears here
    // too.
    for (const auto& [range, raw] : EnumTraits<HomeRange>::cases) {
        options << QVariantMap { { QStringLiteral("value"), QString::fromLatin1(raw) },
            { QStringLiteral("title"), HomeRangeInfo::title(range) } };
    }
    return options;
}

QString HomePageModel::periodTitle() const
{
    return HomePeriod::title(range(), focusedDate(), m_clock->now(), calendar());
}

QString HomePageModel::periodPhrase() const
{
    return HomePeriod::phrase(range(), focusedDate(), m_clock->now(), calendar());
}

QString HomePageModel::eventsTitle() const
{
    return HomeDeck::eventsTitle(HomePeriod::possessive(range(), focusedDate(), m_clock->now(), calendar()));
}

QString HomePageModel::remindersTitle() const
{
    return HomeDeck::remindersTitle(HomePeriod::possessive(range(), focusedDate(), m_clock->now(), calendar()));
}

QString HomePageModel::caption() const
{
    const CalendarHelper home = calendar();
    // One instant serves both calls; two readings of the clock around midnight could pair a
    // possessive and a title from different days.
    const QDateTime instant = m_clock->now();
    return HomeDeck::caption(
        HomePeriod::possessive(range(), focusedDate(), instant, home), HomePeriod::title(range(), focusedDate(), instant, home))
        .value_or(QString());
}

QString HomePageModel::eventsEmptyMessage() const
{
    // The phrase must read on after "No events": "today" would give "No events today."
    return QStringLiteral("No events ") + periodPhrase() + u'.';
}

QString HomePageModel::remindersEmptyMessage() const
{
    return HomeReminderLists::emptyMessage(showsOverdue(), periodPhrase());
}

QString HomePageModel::dueHeader() const
{
    // The count is that of the list after the overdue split and ordering, not of what the agenda
    // loaded.
    return HomeReminderLists::sectionHeader(periodTitle(), m_lists.due.size());
}

QString HomePageModel::overdueHeader() const
{
    return HomeReminderLists::sectionHeader(QStringLiteral("Overdue"), m_lists.overdue.size());
}

QString HomePageModel::monthLabel() const
{
    return HomePeriod::monthLabel(m_visibleDay.isValid() ? m_visibleDay : focusedDate(), calendar());
}

QString HomePageModel::greeting() const
{
    // The greeting, quote, symbol and date chip use the system's calendar without the app's week
    // start, and the minute clock's time, so they turn over together with its tick.
    return Greeting::text(m_minute.now(), Greeting::userFirstName(), m_systemCalendar());
}

QString HomePageModel::quote() const
{
    return DailyQuote::quote(m_minute.now(), m_systemCalendar());
}

QString HomePageModel::timeOfDaySymbol() const
{
    return Greeting::symbol(m_minute.now(), m_systemCalendar());
}

QString HomePageModel::dateChip() const
{
    return DateText::format(m_minute.now(), u"yMMMEd", m_systemCalendar());
}

bool HomePageModel::usesCalendarColors() const
{
    return readDefault(m_defaults, PreferenceKey::calendarUsesCalendarColors);
}

QString HomePageModel::dayTitle(const QDateTime& day) const
{
    return NotchWeek::dayTitle(day, m_minute.now(), calendar());
}

QString HomePageModel::dayTooltip(const QDateTime& day) const
{
    return DateText::fullDate(day, calendar());
}

QString HomePageModel::dayAccessibleLabel(const QDateTime& day) const
{
    return DateText::format(day, u"EEEEMMMdy", calendar());
}

bool HomePageModel::isToday(const QDateTime& day) const
{
    return calendar().isSameDay(day, m_minute.now());
}

bool HomePageModel::sideBySide(double width, int count)
{
    return HomeDeck::sideBySide(width, count);
}

void HomePageModel::appear()
{
    if (m_appeared)
        return;
    // Set before the check, which does nothing while the page has not appeared.
    m_appeared = true;
    checkPeriod();
    m_notesFollower.start([this] { return m_services.notes()->changes(); }, [this] { return loadNotes(); }, [this] { return loadNotes(); });
}

// A period check still queued finds the flag down and loads nothing. The shown key is kept, so
// returning to the same period does not ask for it again; the agenda model has followed the
// changes meanwhile.
void HomePageModel::disappear()
{
    m_appeared = false;
    m_notesFollower.stop();
}

void HomePageModel::step(int periods)
{
    // When the calendar cannot form the new date, the focus stays where it is.
    if (const auto moved = HomePeriod::step(range(), focusedDate(), periods, calendar()))
        m_navigation.setFocusedDate(*moved);
}

// Choosing a range also returns to the present. Range and date may both ask for a period check,
// but the queued flag folds them into one, so no load runs for the new range with the old date.
void HomePageModel::chooseRange(const QString& raw)
{
    if (!HomeRangeInfo::fromRawValue(raw))
        return;
    setRangeText(raw);
    m_navigation.setFocusedDate(m_clock->now());
}

void HomePageModel::selectDay(const QDateTime& day)
{
    if (!day.isValid())
        return;
    // The date changes before the range, yet the agenda sees both at once, because the period
    // check waits for the event loop.
    m_navigation.setFocusedDate(day);
    setRangeText(rawValue(HomeRange::day));
}

void HomePageModel::reportScrolledDay(const QDateTime& day)
{
    if (day.isValid())
        setVisibleDay(day);
}

// The pointer leads into `m_lists` and is good only until the next `rebuildReminders`; copy what
// has to last longer. Null for a key in neither list, such as that of a row just removed.
const Reminder* HomePageModel::findReminder(const QString& key) const
{
    for (const QList<Reminder>* list : { &m_lists.due, &m_lists.overdue }) {
        for (const Reminder& reminder : *list) {
            if (reminder.id.calendarItemIdentifier == key)
                return &reminder;
        }
    }
    return nullptr;
}

// Points into `m_recentNotes`, which the next finished load replaces.
const NoteSummary* HomePageModel::findNote(const QString& key) const
{
    for (const NoteSummary& note : m_recentNotes) {
        if (note.id.appleScriptID == key)
            return &note;
    }
    return nullptr;
}

void HomePageModel::toggleReminder(const QString& key)
{
    const Reminder* reminder = findReminder(key);
    // A second click before the first action ended would complete a
    // repeating reminder twice, skipping an occurrence.
    if (!reminder || m_completing.contains(key))
        return;
    const bool completing = !reminder->isCompleted;
    // The sound answers the click and does not wait for the action's result; taking a completion
    // back is silent.
    if (completing && playsCompletionSound())
        m_completionSound();
    // The key goes in before the coroutine starts. A QCoro task runs at once up to its first
    // suspension, so an action that ended without suspending would otherwise remove the key first
    // and leave it blocked afterwards.
    m_completing.insert(key);
    QPointer<HomePageModel> self(this);
    auto task = performCompletion(
        self, &m_services, Action::setReminderCompleted(reminder->id, completing), key, [self](const QString& finished) {
            if (self)
                self->m_completing.remove(finished);
        });
    // Dropping a QCoro task does not cancel it; the coroutine runs on to its end.
    Q_UNUSED(task);
}

void HomePageModel::editReminder(const QString& key)
{
    if (const Reminder* reminder = findReminder(key))
        m_navigation.setSheet(SheetRequest::editReminder(reminder->id));
}

// Takes the event's storage key, not its row's key, which also carries the day. Text that is no
// such key opens nothing.
void HomePageModel::showEvent(const QString& key)
{
    if (const auto id = EventID::fromStorageKey(key))
        m_navigation.showEventDetails(*id);
}

void HomePageModel::newEvent()
{
    m_navigation.setSheet(SheetRequest::newEvent(HomeDeck::eventPrefill(m_clock->now(), m_defaults)));
}

void HomePageModel::newReminder()
{
    m_navigation.setSheet(SheetRequest::newReminder(HomeDeck::reminderPrefill(m_defaults)));
}

void HomePageModel::createNote()
{
    auto task = performNewNote(&m_services, &m_navigation);
    Q_UNUSED(task);
}

void HomePageModel::openNote(const QString& key)
{
    if (const NoteSummary* note = findNote(key))
        m_navigation.reveal(ItemSelection::note(note->id));
}

void HomePageModel::openNoteInNotes(const QString& key)
{
    if (const NoteSummary* note = findNote(key)) {
        // The id is copied into the coroutine, since a load may replace the note while the call is
        // in flight.
        auto task = openInNotes(&m_services, note->id);
        Q_UNUSED(task);
    }
}

// The three values that decide what the agenda loads. A new preference that affects the period
// belongs in this key, or changing it would not load again.
HomePageModel::PeriodKey HomePageModel::periodKey() const
{
    return { range(), focusedDate(), readDefault(m_defaults, PreferenceKey::calendarWeekStart) };
}

// Queued, so that several changes in one turn of the event loop end in a single check with their
// final values. Before `appear` nothing is queued; `appear` checks by itself.
void HomePageModel::schedulePeriodCheck()
{
    if (!m_appeared || m_periodCheckQueued)
        return;
    m_periodCheckQueued = true;
    QMetaObject::invokeMethod(this, &HomePageModel::checkPeriod, Qt::QueuedConnection);
}

void HomePageModel::checkPeriod()
{
    // Cleared first, so a change made while the agenda is being told can queue another check.
    m_periodCheckQueued = false;
    if (!m_appeared)
        return;
    const PeriodKey key = periodKey();
    // Going from day to week and back before the check runs leaves the key equal, and nothing
    // loads.
    if (m_shownKey == key)
        return;
    m_shownKey = key;
    m_agenda->show(key.range, key.date, calendar());
}

QCoro::Task<void> HomePageModel::loadNotes()
{
    // The page may be destroyed during either wait, so `self` is tested after each one before a
    // member is touched.
    QPointer<HomePageModel> self(this);
    // Held here, so the calls in flight keep their provider when the page goes.
    const std::shared_ptr<NotesProviding> provider = m_services.notes();
    auto listingFolders = provider->folders();
    Captured<QList<NoteFolder>> folders = co_await captured(std::move(listingFolders));
    if (!self)
        co_return;
    auto listingNotes = provider->notes(std::nullopt);
    Captured<QList<NoteSummary>> notes = co_await captured(std::move(listingNotes));
    if (!self)
        co_return;
    // A failed call counts as an empty list: the notes shown before are replaced, not kept.
    m_recentNotes = RecentNotes::select(folders ? *folders : QList<NoteFolder>(), notes ? *notes : QList<NoteSummary>());
    ++m_notesLoads;
    QList<KeyedListModel::Row> rows;
    const CalendarHelper home = calendar();
    for (const NoteSummary& note : std::as_const(m_recentNotes)) {
        const HomeRowText::NoteRow row = HomeRowText::note(note, m_minute.now(), home);
        rows.append({ row.key, HomeRowText::values(row) });
    }
    m_notes->setRows(std::move(rows));
}

void HomePageModel::rebuildReminders()
{
    const CalendarHelper home = calendar();
    const QDateTime instant = m_minute.now();
    const AllDayReminderOrder& order = m_services.allDayReminderOrder();
    HomeReminderLists::Lists lists = HomeReminderLists::build(m_agenda->agenda().reminders, m_agenda->agenda().overdue, showsOverdue(),
        instant, home, [&order](const QList<Reminder>& reminders) { return order.arranged(reminders); });
    // Compared before the new lists are moved into place, as afterwards there would be nothing
    // left to compare.
    const bool changed = !(lists == m_lists);
    const QDate day = home.localDay(instant);
    m_lists = std::move(lists);
    // The rows' due texts change only with the day: a minute that moves no
    // reminder between the lists rewrites nothing.
    if (changed || day != m_rowsDay || !m_rowsFresh) {
        QList<KeyedListModel::Row> overdue = HomeRowText::reminderRows(m_lists.overdue, true, home, instant);
        QList<KeyedListModel::Row> due = HomeRowText::reminderRows(m_lists.due, false, home, instant);
        QList<KeyedListModel::Row> both;
        both.reserve(overdue.size() + due.size());
        // Overdue rows stand before due ones in the joined list. Two overdue and one due give a
        // first, a last, and a single row that is both, so a view can draw each section's ends
        // from the row alone.
        for (const QList<KeyedListModel::Row>* section : { &overdue, &due }) {
            for (qsizetype i = 0; i < section->size(); ++i) {
                KeyedListModel::Row row = section->at(i);
                row.values.insert(QStringLiteral("firstOfSection"), i == 0);
                row.values.insert(QStringLiteral("lastOfSection"), i == section->size() - 1);
                both.append(std::move(row));
            }
        }
        // The joined list copied its rows from these two, so they are moved away only now.
        m_overdueRows->setRows(std::move(overdue));
        m_dueRows->setRows(std::move(due));
        m_reminderRows->setRows(std::move(both));
        m_rowsDay = day;
        m_rowsFresh = true;
    }
    // Comes after the three row models are filled, so a listener finds counts and rows in
    // agreement.
    if (changed)
        emit remindersChanged();
}

// Looks for the reminder among the siblings it may be ordered with, in one section at a time, so a
// drag never crosses from overdue to due. Without siblings in either section no drag begins.
std::optional<ReminderReorderDrag> HomePageModel::beginReminderDrag(const ReminderID& id) const
{
    for (const QList<Reminder>* section : { &m_lists.overdue, &m_lists.due }) {
        const QList<Reminder> siblings = HomeReminderLists::dragSiblings(*section, id);
        if (siblings.isEmpty())
            continue;
        QList<ReminderEntry> entries;
        entries.reserve(siblings.size());
        for (const Reminder& reminder : siblings)
            entries.append({ reminder, 0 });
        return ReminderReorderDrag::begin(id, entries, m_frames->frames(), 1);
    }
    return std::nullopt;
}

void HomePageModel::commitReminderDrag(const ReminderReorderDrag& drag)
{
    // Looked up again at the drop, because the lists may have been rebuilt during the drag. Only a
    // date-only due day has an order to store; a reminder that is gone or has a time is left
    // alone. The rows follow through the order's own signal.
    const Reminder* reminder = findReminder(drag.id.calendarItemIdentifier);
    const LocalDate* day = reminder && reminder->due ? reminder->due->asDate() : nullptr;
    if (day)
        m_services.allDayReminderOrder().move(drag.id, drag.targetSlot(), drag.siblings, *day);
}

void HomePageModel::rebuildDays()
{
    const CalendarHelper home = calendar();
    const QDateTime selected = focusedDate();
    const QDateTime instant = m_clock->now();
    QList<QDateTime> list = HomeDays::days(selected, instant, home);
    // Noted even when the list stays the same; otherwise the minute handler would see a new day at
    // every tick and rebuild each time.
    m_daysToday = home.localDay(instant);
    if (list != m_dayList) {
        // Seven weekday names serve every tile; the texts a tile shows on
        // hover or to assistive technologies are made when it asks.
        QHash<int, QString> weekdays;
        QList<KeyedListModel::Row> rows;
        rows.reserve(list.size());
        for (const QDateTime& day : std::as_const(list)) {
            const int weekday = static_cast<int>(home.weekday(day));
            auto name = weekdays.constFind(weekday);
            if (name == weekdays.cend())
                name = weekdays.insert(weekday, DateText::format(day, u"EEE", home));
            // The key is the day's first moment, so a day keeps its identity when the range moves
            // and its index changes.
            rows.append({ QString::number(day.toMSecsSinceEpoch()),
                { { QStringLiteral("day"), day }, { QStringLiteral("weekday"), *name },
                    { QStringLiteral("number"), home.locale().toString(home.localDay(day).day()) },
                    { QStringLiteral("isToday"), home.isSameDay(day, instant) } } });
        }
        m_dayList = std::move(list);
        m_days->setRows(std::move(rows));
    }
    // Searched after the rows are set, so the index fits the new list. With today the 10th and the
    // 20th selected, the list starts 365 days before the 10th and the index is 375. A day not in
    // the list gives -1.
    int index = -1;
    const QDateTime chosen = home.startOfDay(selected);
    for (qsizetype i = 0; i < m_dayList.size(); ++i) {
        if (m_dayList.at(i) == chosen) {
            index = static_cast<int>(i);
            break;
        }
    }
    if (index != m_selectedDayIndex) {
        m_selectedDayIndex = index;
        emit selectedDayIndexChanged();
    }
}

void HomePageModel::tickClock()
{
    const QDateTime instant = m_clock->now();
    const CalendarHelper system = m_systemCalendar();
    m_clockText = DateText::format(instant, u"jms", system);
    // Without the seconds, so the value read to assistive technologies does not change every
    // second.
    m_clockAccessibleValue = DateText::format(instant, u"jm", system);
    emit clockChanged();
    armClock();
}

void HomePageModel::setClockShown(bool shown)
{
    if (shown == m_clockShown)
        return;
    m_clockShown = shown;
    emit clockShownChanged();
    // Shown again: the time of now at once, then on the seconds.
    if (shown)
        tickClock();
    else
        m_secondTimer.stop();
}

void HomePageModel::armClock()
{
    // A hidden clock starts no timer, so it costs no wake-up each second; `setClockShown` starts
    // it again through `tickClock`.
    if (!m_clockShown)
        return;
    // On the running countdown's second when one shows, so that the two
    // texts change in one frame.
    m_secondTimer.start(static_cast<int>(CountdownTicker::millisecondsToNextSecond(m_clock->now())));
}

// The one place where a changed preference reaches the page, whoever wrote it. Keys not named here
// are ignored.
void HomePageModel::defaultsChanged(const QString& key)
{
    if (key == PreferenceKey::homeRange.name) {
        emit rangeChanged();
        emit textsChanged();
        rebuildReminders();
        schedulePeriodCheck();
    } else if (key == PreferenceKey::calendarWeekStart.name) {
        // The lists may stay equal under another week start while the rows' texts differ, so the
        // rows are marked stale before the rebuild.
        m_rowsFresh = false;
        emit weekStartChanged();
        emit textsChanged();
        rebuildReminders();
        schedulePeriodCheck();
    } else if (key == PreferenceKey::homeShowsOverdueReminders.name) {
        // No period check: the agenda holds the overdue reminders whether they are shown or not,
        // and dividing the lists again is enough.
        emit showsOverdueChanged();
        emit textsChanged();
        rebuildReminders();
    } else if (key == PreferenceKey::remindersPlaysCompletionSound.name) {
        emit playsCompletionSoundChanged();
    } else if (key == PreferenceKey::calendarUsesCalendarColors.name) {
        emit usesCalendarColorsChanged();
    }
}

} // namespace vantle

#include "moc_HomePageModel.cpp"
