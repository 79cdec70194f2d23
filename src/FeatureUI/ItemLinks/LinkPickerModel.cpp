/*
 * Lets the user search for an item and link it to the one the sheet was opened for. Typing goes
 * through setQuery(), which restarts a delay; when that runs out, runSearch() asks the index and
 * setCandidates() swaps the list. publish() rebuilds the rows from three pieces of shared state:
 * the candidates, the set of already linked items and the selected index. The coroutines hold the
 * model through a QPointer and test it again after each wait, because the sheet can close
 * meanwhile. choose() starts runLink(), which ends by closing the sheet.
 */
#include "FeatureUI/ItemLinks/LinkPickerModel.h"

#include "CoreModels/DateText.h"
#include "CoreModels/TextRules.h"
#include "FeatureUI/Design/ItemKindLook.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/ItemLinks/ItemLinksContext.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/SheetRequest.h"
#include "Persistence/LinkStore.h"
#include "Persistence/SearchIndexStore.h"
#include "Platform/CapturedTask.h"

namespace vantle {

namespace {

const QString kHitSeparator = QStringLiteral(" \u00B7 ");

QString kindWord(ItemKind kind)
{
    switch (kind) {
    case ItemKind::event:
        return QStringLiteral("Event");
    case ItemKind::reminder:
        return QStringLiteral("Reminder");
    case ItemKind::note:
        return QStringLiteral("Note");
    case ItemKind::reminderList:
        return QStringLiteral("List");
    }
    return {};
}

// Events, reminders and notes only; no index answers nothing.
QCoro::Task<QList<SearchHit>> indexSearch(std::shared_ptr<SearchIndexStore> index, QString text)
{
    QList<SearchHit> none;
    if (!index)
        co_return none;
    const QSet<ItemKind> kinds { ItemKind::event, ItemKind::reminder, ItemKind::note };
    // The limit applies before runSearch() drops the item itself, so 50 hits that include it leave
    // 49 rows.
    QCoro::Task<QList<SearchHit>> searching = index->search(std::move(text), kinds, LinkPickerModel::kLimit);
    QList<SearchHit> hits = co_await std::move(searching);
    co_return hits;
}

} // namespace

LinkPickerModel::LinkPickerModel(QObject* parent)
    : LinkPickerModel(
        ItemLinksContext::services(), ItemLinksContext::navigation(), MinuteClock::defaultClock(), CalendarHelper::current(), parent)
{ }

LinkPickerModel::LinkPickerModel(
    AppServices& services, NavigationModel& navigation, std::shared_ptr<Clock> clock, CalendarHelper calendar, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_navigation(&navigation)
    , m_clock(std::move(clock))
    , m_calendar(std::move(calendar))
    , m_rows(std::make_unique<KeyedListModel>(QStringList { "title", "subtitle", "symbol", "hue", "linked", "selected" }))
{
    m_searchDelay.setSingleShot(true);
    m_searchDelay.setInterval(kSearchDelayMs);
    // The query is read when the timer fires, not when it starts, so one search covers a burst:
    // keystrokes at 0, 100 and 200 ms give a single search at about 350 ms.
    connect(&m_searchDelay, &QTimer::timeout, this, [this] { runSearch(QPointer(this), TextRules::trimmed(m_query)); });
}

LinkPickerModel::~LinkPickerModel() = default;

// Puts the kind in front of the id so that two kinds sharing an id keep separate rows; a note with
// id 42 becomes "note:42".
QString LinkPickerModel::rowKey(const ItemRef& ref)
{
    return rawValue(ref.kind) + u':' + ref.id;
}

// Joins the kind word with one detail, if the hit has it: a note in the container Work reads "Note
// · Work", one without a container just "Note".
QString LinkPickerModel::subtitle(const SearchHit& hit, const CalendarHelper& calendar)
{
    const QString word = kindWord(hit.item.kind);
    switch (hit.item.kind) {
    case ItemKind::event:
        return hit.dateStart ? word + kHitSeparator + DateText::format(*hit.dateStart, QStringView(u"yMMMdjm"), calendar) : word;
    case ItemKind::reminder:
    case ItemKind::note:
        return hit.container ? word + kHitSeparator + *hit.container : word;
    case ItemKind::reminderList:
        break;
    }
    return word;
}

LinkPickerModel::Candidate LinkPickerModel::candidate(const SearchHit& hit, const CalendarHelper& calendar)
{
    return { hit.item, hit.title, subtitle(hit, calendar), ItemKindLook::symbol(hit.item.kind), ItemKindLook::hue(hit.item.kind) };
}

void LinkPickerModel::appear()
{
    // Cleared first, so that without a "link to" request no item is left over; loadExisting() then
    // returns at once and choose() does nothing.
    m_item.reset();
    if (m_navigation && m_navigation->sheet()) {
        if (const auto* request = std::get_if<SheetRequest::LinkTo>(&m_navigation->sheet()->value))
            m_item = request->item;
    }
    loadExisting(QPointer(this));
}

QCoro::Task<void> LinkPickerModel::loadExisting(QPointer<LinkPickerModel> self)
{
    if (!self || !self->m_item)
        co_return;
    // A copy of its own, since the model may be gone by the time the read answers.
    const ItemRef item = *self->m_item;
    QCoro::Task<QList<ItemLink>> reading = self->m_services.links()->links(item);
    const Captured<QList<ItemLink>> links = co_await captured(std::move(reading));
    // A failed read marks nothing: the store refuses a second link anyway.
    if (!self || !links)
        co_return;
    QSet<ItemRef> existing;
    for (const ItemLink& link : *links)
        existing.insert(link.otherEnd(item));
    // Publishing again marks rows that a search may already have brought; if the read lands first,
    // the next publish() picks the set up instead.
    self->m_existing = std::move(existing);
    self->publish();
}

QString LinkPickerModel::emptyMessage() const
{
    return m_query.isEmpty() ? QStringLiteral("Type to search for an event, reminder or note.") : QStringLiteral("No matches.");
}

void LinkPickerModel::setQuery(const QString& query)
{
    if (query == m_query)
        return;
    m_query = query;
    emit queryChanged();
    // Whatever is searching now answers for an older text.
    m_searches.invalidate();
    // Starting the timer again would restart it anyway; the stop matters for a blank query, which
    // returns below and must not leave a search waiting.
    m_searchDelay.stop();
    setSelectedIndex(0);
    if (TextRules::trimmed(m_query).isEmpty()) {
        setCandidates({});
        return;
    }
    emit candidatesChanged(); // the empty message follows the text
    m_searchDelay.start();
}

QCoro::Task<void> LinkPickerModel::runSearch(QPointer<LinkPickerModel> self, QString text)
{
    if (!self)
        co_return;
    // The ticket is taken before the search starts, so a later search, a changed query or close()
    // makes this answer stale and it is dropped below.
    const ReloadGeneration::Ticket ticket = self->m_searches.begin();
    ++self->m_searchCount;
    QCoro::Task<QList<SearchHit>> searching = self->m_search ? self->m_search(text) : indexSearch(self->m_services.searchIndex(), text);
    const Captured<QList<SearchHit>> hits = co_await captured(std::move(searching));
    if (!self || !self->m_searches.isCurrent(ticket))
        co_return;
    QList<Candidate> candidates;
    // A failed search leaves the list empty and so replaces the previous matches rather than
    // keeping them.
    if (hits) {
        for (const SearchHit& hit : *hits) {
            // With no item set the second comparison is false for any hit, so nothing is left out
            // on its account.
            if (hit.item.kind == ItemKind::reminderList || hit.item == self->m_item)
                continue;
            candidates.append(candidate(hit, self->m_calendar));
        }
    }
    self->setCandidates(std::move(candidates));
}

void LinkPickerModel::setCandidates(QList<Candidate> candidates)
{
    m_candidates = std::move(candidates);
    // The rows go in before the signal, so whoever reacts to the new count finds the row model
    // already up to date.
    publish();
    emit candidatesChanged();
}

void LinkPickerModel::publish()
{
    QList<KeyedListModel::Row> rows;
    rows.reserve(m_candidates.size());
    for (qsizetype index = 0; index < m_candidates.size(); ++index) {
        const Candidate& shown = m_candidates[index];
        rows.append({ rowKey(shown.ref),
            { { QStringLiteral("title"), shown.title }, { QStringLiteral("subtitle"), shown.subtitle },
                { QStringLiteral("symbol"), shown.symbol }, { QStringLiteral("hue"), rawValue(shown.hue) },
                { QStringLiteral("linked"), m_existing.contains(shown.ref) }, { QStringLiteral("selected"), index == m_selectedIndex } } });
    }
    m_rows->setRows(std::move(rows));
}

void LinkPickerModel::setSelectedIndex(int index)
{
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    // The selection is a value inside the rows, so moving it means publishing them again.
    publish();
    emit selectedIndexChanged();
}

void LinkPickerModel::move(int step)
{
    if (m_candidates.isEmpty())
        return;
    // Stops at both ends instead of wrapping: with three candidates and index 2, a step of 1 stays
    // at 2 and a step of -5 gives 0.
    setSelectedIndex(std::clamp(m_selectedIndex + step, 0, int(m_candidates.size()) - 1));
}

void LinkPickerModel::choose(int index)
{
    // m_linking blocks a second choice, such as a double click, until runLink() has finished the
    // first.
    if (index < 0 || index >= m_candidates.size() || !m_item || m_linking)
        return;
    const ItemRef target = m_candidates[index].ref;
    if (m_existing.contains(target))
        return;
    m_linking = true;
    // The services go along as a separate pointer so that runLink() can still report a failure
    // after the model is gone. The time is that of the choice, not of the store's answer.
    runLink(QPointer(this), &m_services, *m_item, target, m_clock->now());
}

QCoro::Task<void> LinkPickerModel::runLink(
    QPointer<LinkPickerModel> self, AppServices* services, ItemRef item, ItemRef target, QDateTime at)
{
    QCoro::Task<ItemLink> linking = services->links()->link(std::move(item), std::move(target), std::move(at));
    const Captured<ItemLink> linked = co_await captured(std::move(linking));
    // A failure is said, not passed over as a success; the sheet closes either way.
    if (!linked)
        services->showError(QStringLiteral("Couldn't link: ") + AppServices::describe(linked.error));
    if (!self)
        co_return;
    self->m_linking = false;
    self->close();
}

void LinkPickerModel::close()
{
    m_searches.invalidate();
    m_searchDelay.stop();
    // Only a "link to" sheet is dismissed; if another sheet has taken its place by the time a link
    // finishes, that one stays open.
    if (m_navigation && m_navigation->sheet() && std::holds_alternative<SheetRequest::LinkTo>(m_navigation->sheet()->value))
        m_navigation->setSheet(std::nullopt);
}

} // namespace vantle

#include "moc_LinkPickerModel.cpp"
