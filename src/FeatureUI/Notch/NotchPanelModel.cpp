/*
 * Keeps the state behind the notch panel and turns its text fields into searches and new items. A
 * setter stores the typed text; search() then waits out a debounce, and runSearch() queries the
 * index and publishes the hits only while its ticket is current. Changes in the calendar, reminder
 * and note stores lead back into search() while the field holds a query. Submitting empties the
 * field before it waits and puts the text back if creation fails. Overloads without a services
 * argument find a container through qmlServices() and pass on to the overload that takes one.
 * After a co_await the model is reached through a QPointer, because it may be gone by then.
 */
#include "FeatureUI/Notch/NotchPanelModel.h"

#include "Actions/Action.h"
#include "CoreModels/DateText.h"
#include "CoreModels/NoteDraft.h"
#include "CoreModels/ProviderError.h"
#include "FeatureUI/Design/CategoryGlyph.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Notch/NotchTabModels.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/QuickAddComposer.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Persistence/SearchIndexStore.h"
#include "Platform/CapturedTask.h"
#include "Platform/Clock.h"
#include "Providers/CalendarProviding.h"
#include "Providers/NotesProviding.h"
#include "Providers/RemindersProviding.h"
#include "QuickAdd/QuickAddParser.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QTimer>
#include <QtQml/qqml.h>

#include <algorithm>

namespace vantle {

namespace {

// Spaces and tabs only: the search field's own trimming keeps line breaks.
QString trimmedSpaces(const QString& text)
{
    // For " \tmilk\n" start stops at 2 and end stays behind the line break, giving "milk\n". Text
    // of blanks alone moves start up to end, so the second loop does not run and the result is
    // empty.
    qsizetype start = 0;
    qsizetype end = text.size();
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (start < end && blank(text.at(start)))
        ++start;
    while (end > start && blank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

QString trimmedNewlines(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    auto newline = [](QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\r'); };
    while (start < end && newline(text.at(start)))
        ++start;
    while (end > start && newline(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

QCoro::Task<QList<SearchHit>> searchIndex(AppServices& services, QString query, int limit)
{
    // The local shared_ptr lives in the coroutine's frame and keeps the store alive across the
    // wait. Without an index the search ends with no hits, not with an error.
    const std::shared_ptr<SearchIndexStore> index = services.searchIndex();
    if (!index)
        co_return QList<SearchHit> {};
    auto pending = index->search(std::move(query), std::nullopt, limit);
    QList<SearchHit> hits = co_await std::move(pending);
    co_return hits;
}

QString itemKindName(ItemKind kind)
{
    switch (kind) {
    case ItemKind::event:
        return QStringLiteral("event");
    case ItemKind::reminder:
        return QStringLiteral("reminder");
    case ItemKind::note:
        return QStringLiteral("note");
    case ItemKind::reminderList:
        return QStringLiteral("reminderList");
    }
    // Reached only by a value outside the enumerators. Leaving out a default case lets the
    // compiler warn when a new kind has no name here.
    return {};
}

} // namespace

NotchPanelModel::NotchPanelModel(NotchTab defaultTab, QObject* parent)
    : NotchPanelModel(defaultTab, MinuteClock::defaultClock(), CalendarHelper::current(), parent)
{ }

NotchPanelModel::NotchPanelModel(NotchTab defaultTab, std::shared_ptr<Clock> clock, CalendarHelper calendar, QObject* parent)
    : QObject(parent)
    , m_selected(defaultTab)
    , m_clock(std::move(clock))
    , m_calendar(std::move(calendar))
    , m_searcher(&searchIndex)
    , m_creator([](QuickAddKind kind, QString text, std::optional<QDateTime> day, AppServices& services) {
        return QuickAddComposer::create(kind, std::move(text), std::move(day), services);
    })
{
    m_visibleRows = new KeyedListModel({ QStringLiteral("tab") }, this);
    for (NotchTab tab : allCases<NotchTab>())
        m_visible.append(tab);
    // The list passed equals the one held, but the row model is still empty, so the count test in
    // setVisibleTabs() lets this first fill through.
    setVisibleTabs(m_visible);
    m_day = m_calendar.localDay(m_clock->now());
    // The debounce is the model's own timer, not a sleep inside the search
    // task: a model that goes mid-wait leaves no task behind.
    m_searchDelay.setSingleShot(true);
    m_searchDelay.setInterval(searchDelay);
    connect(&m_searchDelay, &QTimer::timeout, this, [this] {
        // The task handle may be dropped: a QCoro task starts at once and runs on without it. The
        // coroutine gets copies of the ticket, searcher and query, so a later search() can replace
        // the members while it waits.
        if (!m_searchTicket)
            return;
        QCoro::Task<void> running
            = runSearch(QPointer<NotchPanelModel>(this), *m_searchTicket, m_searcher, m_searchServices, m_searchQuery);
        Q_UNUSED(running);
    });
    m_settleSearch.setSingleShot(true);
    m_settleSearch.setInterval(settleDelay);
    // cancelSearch() leaves this timer running, so the text is checked again when it fires. It
    // calls search() and not searchAgainAfterChange(), which would start the timer again and
    // repeat the search every second.
    connect(&m_settleSearch, &QTimer::timeout, this, [this] {
        if (m_searchServices && !trimmedSpaces(m_fieldText).isEmpty())
            search(*m_searchServices);
    });
}

// Defaulted here and not in the header, where NotchTabModels is only declared: the unique_ptr
// needs the complete type to delete it.
NotchPanelModel::~NotchPanelModel() = default;

void NotchPanelModel::setSearcher(Searcher searcher)
{
    m_searcher = std::move(searcher);
}

void NotchPanelModel::setCreator(Creator creator)
{
    m_creator = std::move(creator);
}

void NotchPanelModel::setServices(AppServices* services)
{
    m_services = services;
}

AppServices* NotchPanelModel::qmlServices() const
{
    // The pointer is a QPointer, so a container that has been destroyed reads as null and the
    // installed one takes over.
    if (m_services)
        return m_services;
    return ServicesSingleton::instance()->services();
}

void NotchPanelModel::selectTab(NotchTab tab)
{
    if (tab == m_selected)
        return;
    m_selected = tab;
    emit selectedTabChanged();
    // Quick-add text and a pending request belong to the tab being left. A caller that wants a
    // request on the new tab must therefore set it after selectTab(), as beginQuickAdd() does.
    setQuickAddText(QString());
    setPending(std::nullopt);
    // Needed even though setQuickAddText() emits it too: with the text already empty that call
    // returns early, yet the new tab can change the kind and the list completion.
    emit quickAddStateChanged();
}

void NotchPanelModel::selectTabNamed(const QString& name)
{
    if (const std::optional<NotchTab> tab = fromRawValue<NotchTab>(name))
        selectTab(*tab);
}

void NotchPanelModel::selectAdjacentTab(int offset)
{
    // The selected tab can be missing from the list, for example when the list is empty. Returning
    // here also guarantees at least one tab, which the clamp needs for its upper bound not to fall
    // below 0.
    const qsizetype position = m_visible.indexOf(m_selected);
    if (position < 0)
        return;
    // In 64 bits, so an offset near the int limits clamps instead of wrapping.
    const qint64 target = std::clamp<qint64>(qint64(position) + qint64(offset), 0, qint64(m_visible.size()) - 1);
    // With four tabs and position 3, an offset of 2 gives 5, clamped to 3. That is the tab already
    // shown, so no swipe is counted.
    const NotchTab tab = m_visible.at(target);
    if (tab == m_selected)
        return;
    // The count rises before the selection moves, so a slot on tabSwipeCountChanged still reads
    // the tab being left.
    ++m_swipes;
    emit tabSwipeCountChanged();
    selectTab(tab);
}

QStringList NotchPanelModel::visibleTabNames() const
{
    QStringList names;
    for (NotchTab tab : m_visible)
        names.append(rawValue(tab));
    return names;
}

void NotchPanelModel::setVisibleTabs(const QList<NotchTab>& tabs)
{
    // The row count is compared as well as the list, because the rows can lag behind m_visible
    // during construction.
    if (tabs != m_visible || m_visibleRows->count() != tabs.size()) {
        m_visible = tabs;
        QList<KeyedListModel::Row> rows;
        for (NotchTab tab : m_visible)
            rows.append({ rawValue(tab), { { QStringLiteral("tab"), rawValue(tab) } } });
        m_visibleRows->setRows(rows);
        emit visibleTabsChanged();
    }
    // An empty list leaves the selection as it is, since there is no tab to move to.
    if (!m_visible.isEmpty() && !m_visible.contains(m_selected))
        selectTab(m_visible.first());
}

KeyedListModel* NotchPanelModel::visibleTabRows() const
{
    return m_visibleRows;
}

int NotchPanelModel::visibleIndex(const QString& tab) const
{
    const std::optional<NotchTab> t = fromRawValue<NotchTab>(tab);
    return t ? int(m_visible.indexOf(*t)) : -1;
}

void NotchPanelModel::setVisibleTabNames(const QStringList& names)
{
    QList<NotchTab> tabs;
    for (const QString& name : names) {
        // Unknown names are dropped. If none is known, the list becomes empty and the selected tab
        // stays.
        if (const std::optional<NotchTab> tab = fromRawValue<NotchTab>(name))
            tabs.append(*tab);
    }
    setVisibleTabs(tabs);
}

void NotchPanelModel::setFieldText(const QString& text)
{
    // Storing the text starts no search; that takes a separate call to search(). This lets
    // beginQuickAdd() and handleEscape() empty the field without setting off a query.
    if (text == m_fieldText)
        return;
    m_fieldText = text;
    emit fieldTextChanged();
}

void NotchPanelModel::setQuickAddText(const QString& text)
{
    if (text == m_quickAddText)
        return;
    m_quickAddText = text;
    // The reminder lists are first read when text is entered on a tab whose kind is reminder.
    // Later calls cost little, because followReminderLists() returns at once when it is already
    // following.
    if (!text.isEmpty() && quickAddKind() == QuickAddKind::reminder)
        followReminderLists();
    emit quickAddTextChanged();
    emit quickAddStateChanged();
}

void NotchPanelModel::setPending(std::optional<QuickAddKind> kind)
{
    if (kind == m_pending)
        return;
    m_pending = kind;
    emit pendingQuickAddChanged();
}

QString NotchPanelModel::pendingQuickAddName() const
{
    return m_pending ? rawValue(*m_pending) : QString();
}

void NotchPanelModel::setSearchResults(const QList<SearchHit>& hits)
{
    // A repeated search may well find the same hits. Staying silent then spares the view a rebuild
    // of the whole variant list.
    if (hits == m_results)
        return;
    m_results = hits;
    emit searchResultsChanged();
}

QString NotchPanelModel::hitSubtitle(const SearchHit& hit, const QDateTime& now, const CalendarHelper& calendar)
{
    const QString snippet = hit.snippet == hit.title ? QString() : hit.snippet;
    if (hit.item.kind != ItemKind::event || !hit.dateStart || !hit.dateStart->isValid())
        return snippet;
    const QDateTime& start = *hit.dateStart;
    // Whole days start at midnight and end at a later midnight. From 3 May 00:00 to 4 May 00:00
    // only the day is shown; 3 May 00:00 to 00:30 shows the time too, as does an event without an
    // end.
    const bool wholeDays
        = calendar.startOfDay(start) == start && hit.dateEnd && *hit.dateEnd > start && calendar.startOfDay(*hit.dateEnd) == *hit.dateEnd;
    QString skeleton = QStringLiteral("EEEMMMd");
    // Both years are read in the given calendar, so its idea of the day decides around New Year. A
    // timed event in another year ends up with the skeleton "yEEEMMMdjm", a whole-day one this
    // year with "EEEMMMd".
    if (calendar.localDay(start).year() != calendar.localDay(now).year())
        skeleton.prepend(QLatin1Char('y'));
    if (!wholeDays)
        skeleton.append(QStringLiteral("jm"));
    const QString when = DateText::format(start, skeleton, calendar);
    return snippet.isEmpty() ? when : when + QStringLiteral(" \u00B7 ") + snippet;
}

std::optional<SearchHit> NotchPanelModel::searchHit(const ItemRef& item) const
{
    const auto found = std::find_if(m_results.begin(), m_results.end(), [&](const SearchHit& hit) { return hit.item == item; });
    return found == m_results.end() ? std::nullopt : std::optional(*found);
}

QVariantList NotchPanelModel::searchResultsList() const
{
    QVariantList list;
    list.reserve(m_results.size());
    // Read once, so that every row is compared with the same current year.
    const QDateTime now = m_clock->now();
    for (const SearchHit& hit : m_results) {
        list.append(QVariantMap {
            { QStringLiteral("kind"), itemKindName(hit.item.kind) },
            { QStringLiteral("id"), hit.item.id },
            { QStringLiteral("key"), itemKindName(hit.item.kind) + QLatin1Char(':') + hit.item.id },
            { QStringLiteral("title"), hit.title },
            { QStringLiteral("snippet"), hit.snippet },
            { QStringLiteral("subtitle"), hitSubtitle(hit, now, m_calendar) },
        });
    }
    return list;
}

void NotchPanelModel::setSearching(bool searching)
{
    if (searching == m_isSearching)
        return;
    m_isSearching = searching;
    emit isSearchingChanged();
}

void NotchPanelModel::cancelSearch()
{
    // Both steps are needed: invalidating makes a query already under way drop its hits, and
    // stopping the timer holds back one that has not begun. The searching flag is left to the
    // caller, because search() sets it again right afterwards.
    m_searchGeneration.invalidate();
    m_searchDelay.stop();
}

QDateTime NotchPanelModel::selectedDayStart() const
{
    // The calendar may have no start for the day; QML then gets an invalid date-time.
    return m_calendar.startOfDay(m_day).value_or(QDateTime());
}

void NotchPanelModel::setDay(const QDate& day)
{
    if (day == m_day)
        return;
    m_day = day;
    emit selectedDayChanged();
    emit quickAddStateChanged();
}

void NotchPanelModel::selectDay(const QDateTime& day, const CalendarHelper& calendar)
{
    setDay(calendar.localDay(day));
}

void NotchPanelModel::selectDay(const QDateTime& day)
{
    selectDay(day, m_calendar);
}

void NotchPanelModel::resetDayToToday(const QDateTime& now, const CalendarHelper& calendar)
{
    setDay(calendar.localDay(now));
}

void NotchPanelModel::resetDayToToday(const QDateTime& now)
{
    resetDayToToday(now, m_calendar);
}

void NotchPanelModel::setEditingNoteID(std::optional<NotesObjectID> id)
{
    // Compared before the move, which leaves id in an unspecified state.
    const bool changed = id != m_editingNote;
    m_editingNote = std::move(id);
    if (changed)
        emit editingNoteIDChanged();
}

void NotchPanelModel::openNote(const QString& appleScriptID)
{
    if (appleScriptID.isEmpty())
        return;
    setComposingNote(false);
    setEditingNoteID(NotesObjectID { appleScriptID, std::nullopt, std::nullopt });
}

void NotchPanelModel::closeNote()
{
    setEditingNoteID(std::nullopt);
}

void NotchPanelModel::setComposingNote(bool composing)
{
    // Only the flag changes. The draft's title and body stay, so leaving the composer with Escape
    // or by opening a note loses no text; discardNoteDraft() is what empties them.
    if (composing == m_isComposingNote)
        return;
    m_isComposingNote = composing;
    emit isComposingNoteChanged();
}

void NotchPanelModel::setNoteDraftTitle(const QString& title)
{
    if (title == m_draftTitle)
        return;
    // Read before the title changes, so the signal goes out only when the answer flips. With a
    // body already typed, adding a title leaves it true and emits nothing but the title's own
    // change.
    const bool could = canSaveNoteDraft();
    m_draftTitle = title;
    emit noteDraftTitleChanged();
    if (could != canSaveNoteDraft())
        emit canSaveNoteDraftChanged();
}

void NotchPanelModel::setNoteDraftBody(const QString& body)
{
    if (body == m_draftBody)
        return;
    const bool could = canSaveNoteDraft();
    m_draftBody = body;
    emit noteDraftBodyChanged();
    if (could != canSaveNoteDraft())
        emit canSaveNoteDraftChanged();
}

bool NotchPanelModel::canSaveNoteDraft() const
{
    return !m_draftTitle.trimmed().isEmpty() || !m_draftBody.trimmed().isEmpty();
}

void NotchPanelModel::setShowsQuote(bool shows)
{
    if (shows == m_showsQuote)
        return;
    m_showsQuote = shows;
    emit showsQuoteChanged();
}

void NotchPanelModel::setReminderLists(const QList<CalendarSummary>& lists)
{
    // loadReminderLists() checks this flag after its wait, so a read already under way cannot
    // overwrite the lists given here.
    m_listsGiven = true;
    m_listChanges.stop();
    applyReminderLists(lists);
}

void NotchPanelModel::applyReminderLists(const QList<CalendarSummary>& lists)
{
    if (lists == m_lists)
        return;
    m_lists = lists;
    emit reminderListsChanged();
    emit quickAddStateChanged();
}

void NotchPanelModel::followReminderLists()
{
    if (m_listsGiven || m_listChanges.isStarted())
        return;
    AppServices* services = qmlServices();
    const std::shared_ptr<RemindersProviding> reminders = services ? services->reminders() : nullptr;
    // Nothing has been started at this point, so the next quick-add text tries again once a
    // provider exists.
    if (!reminders)
        return;
    const auto load = [this, reminders]() { return loadReminderLists(QPointer<NotchPanelModel>(this), reminders); };
    m_listChanges.start([reminders] { return reminders->changes(); }, load, load);
}

// Static, with its parameters by value: the coroutine's frame then holds the provider for the
// whole read, while self turns null if the model is destroyed meanwhile.
QCoro::Task<void> NotchPanelModel::loadReminderLists(QPointer<NotchPanelModel> self, std::shared_ptr<RemindersProviding> reminders)
{
    QList<CalendarSummary> lists;
    try {
        QCoro::Task<QList<CalendarSummary>> reading = reminders->lists();
        lists = co_await std::move(reading);
    } catch (const ProviderError&) {
        // The lists held stay; the save reads them again and says why it fails.
        co_return;
    }
    if (self && !self->m_listsGiven)
        self->applyReminderLists(lists);
}

QStringList NotchPanelModel::reminderListNames() const
{
    QStringList names;
    names.reserve(m_lists.size());
    for (const CalendarSummary& list : m_lists)
        names.append(list.title);
    return names;
}

QString NotchPanelModel::quickAddKindName() const
{
    const std::optional<QuickAddKind> kind = quickAddKind();
    return kind ? rawValue(*kind) : QString();
}

void NotchPanelModel::beginQuickAdd(QuickAddKind kind)
{
    // The tab comes first because switching clears any pending request, which would undo the
    // setPending() further down.
    selectTab(quickAddTab(kind));
    // Not covered by selectTab(), which returns early and leaves the text alone when the kind's
    // tab is already selected.
    setQuickAddText(QString());
    cancelSearch();
    setFieldText(QString());
    setSearchResults({});
    setSearching(false);
    if (kind == QuickAddKind::note) {
        setEditingNoteID(std::nullopt);
        setComposingNote(true);
    } else {
        setPending(kind);
    }
}

void NotchPanelModel::beginQuickAddNamed(const QString& kind)
{
    if (const std::optional<QuickAddKind> k = fromRawValue<QuickAddKind>(kind))
        beginQuickAdd(*k);
}

void NotchPanelModel::consumeQuickAddRequest()
{
    setPending(std::nullopt);
}

void NotchPanelModel::cancelQuickAdd()
{
    setQuickAddText(QString());
    setPending(std::nullopt);
}

void NotchPanelModel::discardNoteDraft()
{
    setComposingNote(false);
    setNoteDraftTitle(QString());
    setNoteDraftBody(QString());
}

QCoro::Task<void> NotchPanelModel::saveNoteDraft(AppServices& services)
{
    if (!canSaveNoteDraft())
        co_return;
    const auto [title, body] = noteDraftTexts(m_draftTitle, m_draftBody);
    Action action = Action::createNote(NoteDraft::fromTitle(title, body, std::nullopt));
    QPointer<NotchPanelModel> self(this);
    auto performing = services.perform(std::move(action));
    const std::optional<ActionOutcome> outcome = co_await std::move(performing);
    // No outcome means the save failed, and the draft stays for another try. Members may be
    // touched only through self from here on.
    if (!outcome || !self)
        co_return;
    self->discardNoteDraft();
}

std::pair<QString, QString> NotchPanelModel::noteDraftTexts(const QString& draftTitle, const QString& draftBody)
{
    QString title = draftTitle.trimmed();
    QString body = trimmedNewlines(draftBody);
    if (title.isEmpty()) {
        // With no title, a body of "\nMilk \nEggs\n" is first trimmed to "Milk \nEggs". The line
        // feed is at 5, so the title becomes "Milk" and the body "Eggs". A body of one line
        // becomes the title and leaves the body empty.
        const qsizetype lineFeed = body.indexOf(QLatin1Char('\n'));
        title = trimmedSpaces(lineFeed < 0 ? body : body.left(lineFeed));
        body = lineFeed < 0 ? QString() : body.mid(lineFeed + 1);
    }
    return { title, body };
}

void NotchPanelModel::saveNoteDraft()
{
    if (AppServices* services = qmlServices()) {
        QCoro::Task<void> saving = saveNoteDraft(*services);
        Q_UNUSED(saving);
    }
}

bool NotchPanelModel::handleEscape()
{
    // Each call closes one level. With quick-add text typed and a note open, the first Escape
    // clears the text and the second closes the note. A pending request without text does not
    // count as open.
    if (!m_quickAddText.isEmpty()) {
        setQuickAddText(QString());
        setPending(std::nullopt);
        return true;
    }
    if (!m_fieldText.isEmpty()) {
        cancelSearch();
        setFieldText(QString());
        setSearchResults({});
        setSearching(false);
        return true;
    }
    // An open note or composer survives a change of tab, so the tab is checked: on another tab
    // Escape must not close something the user cannot see.
    if (m_selected == NotchTab::Notes && m_editingNote) {
        setEditingNoteID(std::nullopt);
        return true;
    }
    if (m_selected == NotchTab::Notes && m_isComposingNote) {
        setComposingNote(false);
        return true;
    }
    return false;
}

void NotchPanelModel::setEscapeConsumer(NotchTab tab, std::function<bool()> consumer)
{
    if (consumer)
        m_escapeConsumers.insert(tab, std::move(consumer));
    else
        m_escapeConsumers.remove(tab);
}

void NotchPanelModel::setEscapeConsumer(const QString& tab, const QJSValue& consumer)
{
    const std::optional<NotchTab> t = fromRawValue<NotchTab>(tab);
    if (!t)
        return;
    // Anything that is not a function, such as null or undefined, removes the tab's consumer.
    if (!consumer.isCallable()) {
        setEscapeConsumer(*t, {});
        return;
    }
    // The result follows JavaScript truthiness: a function that returns nothing counts as false,
    // and Escape goes on to the cascade.
    setEscapeConsumer(*t, [consumer]() mutable { return consumer.call().toBool(); });
}

bool NotchPanelModel::contentConsumesEscape()
{
    const auto consumer = m_escapeConsumers.constFind(m_selected);
    if (consumer != m_escapeConsumers.constEnd() && (*consumer)())
        return true;
    return handleEscape();
}

NotchTabModels& NotchPanelModel::tabModels(AppServices& services)
{
    // The services passed matter only on the first call; later calls return the holder already
    // made, whichever container they bring.
    if (!m_tabModels)
        m_tabModels = std::make_unique<NotchTabModels>(services, m_calendar, m_clock);
    return *m_tabModels;
}

NotchTabModels* NotchPanelModel::tabModels()
{
    if (!m_tabModels) {
        AppServices* services = qmlServices();
        if (!services)
            return nullptr;
        tabModels(*services);
    }
    // An object without a parent that an invokable returns would otherwise belong to the QML
    // engine, whose garbage collector could delete it while the unique_ptr still holds it.
    QQmlEngine::setObjectOwnership(m_tabModels.get(), QQmlEngine::CppOwnership);
    return m_tabModels.get();
}

void NotchPanelModel::search(AppServices& services)
{
    // Every call starts the 150 ms wait afresh: calls at 0, 100 and 200 ms lead to a single query
    // at 350 ms, with the last text.
    cancelSearch();
    if (trimmedSpaces(m_fieldText).isEmpty()) {
        setSearchResults({});
        setSearching(false);
        return;
    }
    setSearching(true);
    m_searchTicket = m_searchGeneration.begin();
    m_searchServices = &services;
    // The text is kept as typed; trimming serves only to tell whether there is anything to search
    // for.
    m_searchQuery = m_fieldText;
    m_searchDelay.start();
    followStores(services);
}

void NotchPanelModel::followStores(AppServices& services)
{
    const auto follow = [this](ChangeFollower& follower, auto provider) {
        // Runs on each search with text, but a provider is followed only once. A missing one is
        // skipped and tried again at the next search.
        if (follower.isStarted() || !provider)
            return;
        follower.start([provider] { return provider->changes(); },
            [this]() -> QCoro::Task<void> {
                // The follower expects a task, but the work is done right here. The inner
                // coroutine captures nothing, so the task it returns does not depend on this
                // lambda staying alive.
                searchAgainAfterChange();
                return []() -> QCoro::Task<void> { co_return; }();
            });
    };
    follow(m_calendarChanges, services.calendar());
    follow(m_reminderChanges, services.reminders());
    follow(m_noteChanges, services.notes());
}

void NotchPanelModel::searchAgainAfterChange()
{
    if (!m_searchServices || trimmedSpaces(m_fieldText).isEmpty())
        return;
    // The hits held stay listed while the new search runs.
    search(*m_searchServices);
    // Each further change restarts this wait. After a single change the first query runs at about
    // 150 ms and the second at about 1150 ms, the settle delay plus the debounce.
    m_settleSearch.start();
}

void NotchPanelModel::search()
{
    if (AppServices* services = qmlServices()) {
        search(*services);
        return;
    }
    // Without a container nothing can be found; the overlay still shows.
    cancelSearch();
    setSearchResults({});
    setSearching(false);
}

QCoro::Task<void> NotchPanelModel::runSearch(
    QPointer<NotchPanelModel> self, ReloadGeneration::Ticket ticket, Searcher searcher, QPointer<AppServices> services, QString query)
{
    if (!self || !self->m_searchGeneration.isCurrent(ticket) || !services)
        co_return;
    auto pending = searcher(*services, query, searchLimit);
    Captured<QList<SearchHit>> found = co_await captured(std::move(pending));
    // Checked again because the field may have changed during the wait. An outdated run also
    // leaves the searching flag alone, since it now belongs to whoever cancelled or replaced the
    // search.
    if (!self || !self->m_searchGeneration.isCurrent(ticket))
        co_return;
    // A failing index shows as no hits; nothing is reported.
    self->setSearchResults(found ? *found : QList<SearchHit> {});
    self->setSearching(false);
}

QCoro::Task<void> NotchPanelModel::submit(AppServices& services)
{
    const QString text = m_fieldText.trimmed();
    if (text.isEmpty())
        co_return;
    const QDateTime now = m_clock->now();
    const QuickAddKind kind = QuickAddComposer::likelyKind(text, reminderListNames(), now, m_calendar);
    // The item is made from the trimmed text, but a failure restores exactly what was typed,
    // spaces included.
    const QString typed = m_fieldText;
    setFieldText(QString());
    setSearchResults({});
    // The field is empty by now, so this runs no query: it cancels the pending search and turns
    // the searching flag off.
    search(services);
    const std::optional<QDateTime> day = quickAddDay(now, m_calendar);
    QPointer<NotchPanelModel> self(this);
    auto creating = m_creator(kind, text, day, services);
    const std::optional<ActionOutcome> outcome = co_await std::move(creating);
    // The failure's toast says why; what was typed stays to try again,
    // unless the user has typed something else meanwhile.
    if (!outcome && self && self->m_fieldText.isEmpty())
        self->setFieldText(typed);
}

void NotchPanelModel::submit()
{
    if (AppServices* services = qmlServices()) {
        QCoro::Task<void> submitting = submit(*services);
        Q_UNUSED(submitting);
    }
}

QCoro::Task<void> NotchPanelModel::submitQuickAdd(AppServices& services)
{
    const QString text = m_quickAddText.trimmed();
    if (text.isEmpty())
        co_return;
    const std::optional<QuickAddKind> kind = quickAddKind();
    if (!kind)
        co_return;
    const QString typed = m_quickAddText;
    // Remembered because all tabs share the one quick-add text: after a failure, text meant for
    // this tab must not turn up in another tab's field.
    const NotchTab tab = m_selected;
    // Emptied before the wait, so a second Return finds no text and does not create the item
    // twice.
    setQuickAddText(QString());
    const std::optional<QDateTime> day = quickAddDay(m_clock->now(), m_calendar);
    QPointer<NotchPanelModel> self(this);
    auto creating = m_creator(*kind, text, day, services);
    const std::optional<ActionOutcome> outcome = co_await std::move(creating);
    // As for the search field: a failed save leaves the text in its field.
    if (!outcome && self && self->m_selected == tab && self->m_quickAddText.isEmpty())
        self->setQuickAddText(typed);
}

void NotchPanelModel::submitQuickAdd()
{
    if (AppServices* services = qmlServices()) {
        QCoro::Task<void> submitting = submitQuickAdd(*services);
        Q_UNUSED(submitting);
    }
}

std::optional<QuickAddSuggestion> NotchPanelModel::quickAddSuggestion(const QDateTime& now) const
{
    if (trimmedSpaces(m_fieldText).isEmpty())
        return std::nullopt;
    const QuickAddParser parser(now, m_calendar, {});
    // An event wins when the parser finds one; otherwise the text is offered as a reminder, so a
    // field that is not blank always has a suggestion. If no event is found in "milk", the row
    // reads "Add reminder: milk".
    if (const std::optional<ParsedEvent> event = parser.parseEvent(m_fieldText))
        return QuickAddSuggestion { QuickAddKind::event, QStringLiteral("Add event: ") + event->title };
    return QuickAddSuggestion { QuickAddKind::reminder, QStringLiteral("Add reminder: ") + m_fieldText };
}

QVariantMap NotchPanelModel::quickAddSuggestionMap() const
{
    const std::optional<QuickAddSuggestion> suggestion = quickAddSuggestion(m_clock->now());
    if (!suggestion)
        return {};
    return {
        { QStringLiteral("id"), suggestion->id() },
        { QStringLiteral("kind"), rawValue(suggestion->kind) },
        { QStringLiteral("title"), suggestion->title },
    };
}

std::optional<QuickAddPreview> NotchPanelModel::quickAddPreview(const QDateTime& now, const CalendarHelper& calendar) const
{
    const QString text = m_quickAddText.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const std::optional<QuickAddKind> kind = quickAddKind();
    if (!kind)
        return std::nullopt;
    // Uses the same trimmed text, kind and day as submitQuickAdd(). Change the two together, or
    // the preview will promise something other than what Return creates.
    return QuickAddComposer::preview(*kind, text, now, quickAddDay(now, calendar), reminderListNames(), calendar);
}

QVariantMap NotchPanelModel::quickAddPreviewMap() const
{
    const std::optional<QuickAddPreview> preview = quickAddPreview(m_clock->now(), m_calendar);
    if (!preview)
        return {};
    return { { QStringLiteral("title"), preview->title }, { QStringLiteral("detail"), preview->detail } };
}

std::optional<QDateTime> NotchPanelModel::quickAddDay(const QDateTime& now, const CalendarHelper& calendar) const
{
    // The selected day does not move on by itself. If it is 3 May and the clock passes into 4 May,
    // this returns the start of 3 May until the day is selected anew or reset.
    if (m_day == calendar.localDay(now))
        return std::nullopt;
    return calendar.startOfDay(m_day);
}

std::optional<ReminderListCompletion> NotchPanelModel::listCompletion() const
{
    // Other tabs offer no list names, so a "#" in their text completes nothing.
    if (m_selected != NotchTab::Reminders)
        return std::nullopt;
    return ReminderListCompletion::make(m_quickAddText, reminderListNames());
}

QStringList NotchPanelModel::listCompletionMatches() const
{
    const std::optional<ReminderListCompletion> completion = listCompletion();
    return completion ? completion->matches : QStringList {};
}

void NotchPanelModel::completeList(const QString& name)
{
    // Worked out again from the current text, so a choice that arrives after the completion has
    // gone changes nothing.
    const std::optional<ReminderListCompletion> completion = listCompletion();
    if (!completion)
        return;
    setQuickAddText(completion->completing(name, m_quickAddText));
}

QString NotchPanelModel::listHue(const QString& name) const
{
    for (const CalendarSummary& list : m_lists) {
        if (list.title == name)
            return rawValue(CategoryGlyph::nearestHue(list.colorHex));
    }
    return {};
}

} // namespace vantle

#include "moc_NotchPanelModel.cpp"
