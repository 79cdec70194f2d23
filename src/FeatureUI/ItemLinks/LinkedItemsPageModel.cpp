/*
 * Lists all links of the store with both ends resolved, and narrows them by kind and by text.
 * load() reads the links, resolves the ends and hands them to publishResolved(), which keeps the
 * full list and a row for each link at the same index. refilter() derives the visible list from
 * those two, so a change of filter needs no new read of the store. Row actions search only the
 * visible list. Loads carry a ticket, and an overtaken one stops at its next check.
 */
#include "FeatureUI/ItemLinks/LinkedItemsPageModel.h"

#include "CoreModels/TextRules.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/ItemLinks/ItemLinksContext.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "Persistence/LinkStore.h"
#include "Platform/CapturedTask.h"

#include <QHash>

namespace vantle {

namespace {

// Both ends of a row carry the same set of values, nested under "a" and "b" in rowOf(). A value
// added here belongs in looksAlike() too, or a change in it alone would leave the old row in use.
QVariantMap endValues(const ResolvedItem& item)
{
    return { { QStringLiteral("title"), item.title }, { QStringLiteral("subtitle"), item.subtitle },
        { QStringLiteral("symbol"), item.symbol }, { QStringLiteral("hue"), rawValue(item.hue) },
        { QStringLiteral("exists"), item.exists } };
}

// Whether two records of an end look alike: the values its row holds.
bool looksAlike(const ResolvedItem& one, const ResolvedItem& other)
{
    // The selection is not compared because no row holds it; open() takes it from the fresh record
    // even when the row is reused.
    return one.exists == other.exists && one.hue == other.hue && one.title == other.title && one.subtitle == other.subtitle
        && one.symbol == other.symbol;
}

KeyedListModel::Row rowOf(const ResolvedLink& link)
{
    // The link's id is the row key, so id 12 becomes "12"; find() turns ids into text the same
    // way.
    return { QString::number(link.link.id), { { QStringLiteral("a"), endValues(link.a) }, { QStringLiteral("b"), endValues(link.b) } } };
}

} // namespace

// Either end may satisfy each test, and not necessarily the same one: with kind note and query
// "standup", a link between an event "Standup" and a note "Plan" is kept, the note matching the
// kind and the event the text. The query must arrive trimmed, as a query of blanks would otherwise
// be searched for literally.
bool LinkedItemsFilter::keep(const ResolvedLink& link, std::optional<ItemKind> kind, const QString& trimmedQuery)
{
    if (kind && link.a.ref.kind != *kind && link.b.ref.kind != *kind)
        return false;
    return trimmedQuery.isEmpty() || TextRules::containsIgnoringCase(link.a.title, trimmedQuery)
        || TextRules::containsIgnoringCase(link.b.title, trimmedQuery);
}

QList<ResolvedLink> LinkedItemsFilter::apply(const QList<ResolvedLink>& links, std::optional<ItemKind> kind, const QString& query)
{
    // Trimmed once here rather than for each link; the order of the links is kept.
    const QString trimmed = TextRules::trimmed(query);
    QList<ResolvedLink> kept;
    for (const ResolvedLink& link : links) {
        if (keep(link, kind, trimmed))
            kept.append(link);
    }
    return kept;
}

LinkedItemsPageModel::LinkedItemsPageModel(QObject* parent)
    : LinkedItemsPageModel(
        ItemLinksContext::services(), ItemLinksContext::navigation(), MinuteClock::defaultClock(), CalendarHelper::current(), parent)
{ }

LinkedItemsPageModel::LinkedItemsPageModel(
    AppServices& services, NavigationModel& navigation, std::shared_ptr<Clock> clock, CalendarHelper calendar, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_navigation(&navigation)
    , m_resolver(std::move(clock), std::move(calendar))
    , m_rows(std::make_unique<KeyedListModel>(QStringList { "a", "b" }))
{ }

LinkedItemsPageModel::~LinkedItemsPageModel() = default;

QString LinkedItemsPageModel::subtitle()
{
    return QStringLiteral("Every cross-link between your events, reminders and notes.");
}

QString LinkedItemsPageModel::label(std::optional<ItemKind> kind)
{
    if (!kind)
        return QStringLiteral("All Types");
    switch (*kind) {
    case ItemKind::event:
        return QStringLiteral("Events");
    case ItemKind::reminder:
        return QStringLiteral("Reminders");
    case ItemKind::note:
        return QStringLiteral("Notes");
    // Lists are no filter choice; setTypeFilter() likewise turns them into no filter.
    case ItemKind::reminderList:
        break;
    }
    return QStringLiteral("All Types");
}

QVariantList LinkedItemsPageModel::typeOptions()
{
    // The first option has the same value that typeFilterText() gives with no filter set, so the
    // two can be matched.
    QVariantList options { QVariantMap { { QStringLiteral("value"), QString() }, { QStringLiteral("label"), label(std::nullopt) } } };
    for (const ItemKind kind : { ItemKind::event, ItemKind::reminder, ItemKind::note })
        options.append(QVariantMap { { QStringLiteral("value"), rawValue(kind) }, { QStringLiteral("label"), label(kind) } });
    return options;
}

void LinkedItemsPageModel::setTypeFilter(std::optional<ItemKind> kind)
{
    // Done before the comparison, so asking for lists while no filter is set counts as no change
    // and emits nothing.
    if (kind == ItemKind::reminderList)
        kind.reset();
    if (kind == m_typeFilter)
        return;
    m_typeFilter = kind;
    emit filtersChanged();
    refilter();
}

QString LinkedItemsPageModel::typeFilterText() const
{
    return m_typeFilter ? rawValue(*m_typeFilter) : QString();
}

void LinkedItemsPageModel::setTypeFilterText(const QString& raw)
{
    // If the text converts to no kind, the filter is cleared.
    setTypeFilter(fromRawValue<ItemKind>(raw));
}

void LinkedItemsPageModel::setQuery(const QString& query)
{
    if (query == m_query)
        return;
    // Stored as typed, blanks included, so the text field is not rewritten under the user;
    // refilter() trims its own copy.
    m_query = query;
    emit filtersChanged();
    refilter();
}

QString LinkedItemsPageModel::emptyMessage() const
{
    // Asks the links as read from the store, not the visible rows, so that a filter hiding
    // everything is told apart from a store without links.
    return m_links.isEmpty()
        ? QStringLiteral("No linked items yet. Use \u201CCreate Meeting Note\u201D on an event, or \u201C+ Link\u201D on any "
                         "item, to connect it to another.")
        : QStringLiteral("No linked items match your filters.");
}

void LinkedItemsPageModel::appear()
{
    if (m_shown)
        return;
    m_shown = true;
    m_follower.start(
        [this] { return m_services.links()->changes(); }, [this] { return load(QPointer(this)); }, [this] { return load(QPointer(this)); });
}

void LinkedItemsPageModel::disappear()
{
    // Makes a load still waiting for its answer stale, so it publishes nothing after the page has
    // gone.
    m_generation.invalidate();
    m_shown = false;
    m_follower.stop();
}

QCoro::Task<void> LinkedItemsPageModel::reload()
{
    QCoro::Task<void> loading = load(QPointer(this));
    co_await std::move(loading);
}

QCoro::Task<void> LinkedItemsPageModel::load(QPointer<LinkedItemsPageModel> self)
{
    if (!self)
        co_return;
    // Each load makes the earlier ones stale, so when several changes follow closely only the
    // newest load goes on to publish.
    const ReloadGeneration::Ticket ticket = self->m_generation.begin();
    ++self->m_reloadCount;
    AppServices* services = &self->m_services;
    // A copy held by the coroutine, which outlives the page if that is destroyed while the ends
    // are being resolved.
    const ItemRefResolver resolver = self->m_resolver;
    QCoro::Task<QList<ItemLink>> reading = self->m_reader ? self->m_reader() : services->links()->all();
    const Captured<QList<ItemLink>> links = co_await captured(std::move(reading));
    // A failed read leaves the page as it was.
    if (!self || !links || !self->m_generation.isCurrent(ticket))
        co_return;
    // Copied, not moved, because the links are read again below. The rows still show the previous
    // load until publishResolved() runs.
    self->m_links = *links;
    emit self->rowsChanged(); // the empty message rests on the store read
    // Both ends of every link in one call: one note listing for all.
    QList<ItemRef> ends;
    ends.reserve(links->size() * 2);
    for (const ItemLink& link : *links) {
        ends.append(link.source);
        ends.append(link.target);
    }
    QCoro::Task<QList<ResolvedItem>> resolving = resolver.resolve(std::move(ends), ItemRefResolver::Sources::of(*services));
    const QList<ResolvedItem> records = co_await std::move(resolving);
    if (!self || !self->m_generation.isCurrent(ticket))
        co_return;
    QList<ResolvedLink> resolved;
    resolved.reserve(links->size());
    // Relies on one record per reference, in the order asked. Two links give the ends source 0,
    // target 0, source 1, target 1, so link 1 takes records 2 and 3.
    for (qsizetype index = 0; index < links->size(); ++index)
        resolved.append({ (*links)[index], records[2 * index], records[2 * index + 1] });
    self->publishResolved(std::move(resolved));
}

// Replaces the full list but reuses the row of a link whose two ends look as before, which spares
// building its maps again. With old ids 5, 7 and new ids 9, 5, link 5 is found at old index 0 and
// may take that row, while 9 gets a new one and 7 drops out.
void LinkedItemsPageModel::publishResolved(QList<ResolvedLink> resolved)
{
    QHash<qint64, qsizetype> before;
    before.reserve(m_resolved.size());
    for (qsizetype index = 0; index < m_resolved.size(); ++index)
        before.insert(m_resolved[index].link.id, index);
    QList<KeyedListModel::Row> rows;
    rows.reserve(resolved.size());
    for (const ResolvedLink& link : std::as_const(resolved)) {
        const auto found = before.constFind(link.link.id);
        const bool alike
            = found != before.constEnd() && looksAlike(m_resolved[*found].a, link.a) && looksAlike(m_resolved[*found].b, link.b);
        rows.append(alike ? m_resolvedRows[*found] : rowOf(link));
    }
    // Only now may the old lists go: the loop above compares with the old records and copies rows
    // from the same index. Both are replaced together, since refilter() reads them by a common
    // index.
    m_resolved = std::move(resolved);
    m_resolvedRows = std::move(rows);
    refilter();
}

void LinkedItemsPageModel::refilter()
{
    const QString trimmed = TextRules::trimmed(m_query);
    if (!m_typeFilter && trimmed.isEmpty()) {
        // Nothing to narrow: the shared lists as they are.
        m_filtered = m_resolved;
        // The rows are handed over as a copy, since m_resolvedRows is needed again for the next
        // filter change or load.
        m_rows->setRows(m_resolvedRows);
    } else {
        QList<ResolvedLink> kept;
        QList<KeyedListModel::Row> rows;
        for (qsizetype index = 0; index < m_resolved.size(); ++index) {
            if (LinkedItemsFilter::keep(m_resolved[index], m_typeFilter, trimmed)) {
                kept.append(m_resolved[index]);
                rows.append(m_resolvedRows[index]);
            }
        }
        // Kept in step with the rows on screen, because find() looks up row keys in this list.
        m_filtered = std::move(kept);
        m_rows->setRows(std::move(rows));
    }
    emit rowsChanged();
}

// A link hidden by the filters is not found, so open() and unlink() ignore its key. The pointer
// holds only until the next refilter() replaces the list.
const ResolvedLink* LinkedItemsPageModel::find(const QString& rowKey) const
{
    for (const ResolvedLink& link : m_filtered) {
        if (QString::number(link.link.id) == rowKey)
            return &link;
    }
    return nullptr;
}

void LinkedItemsPageModel::open(const QString& rowKey, const QString& end)
{
    const ResolvedLink* link = find(rowKey);
    if (!link || !m_navigation)
        return;
    // Any text other than "b" counts as the first end.
    const ResolvedItem& item = end == QLatin1String("b") ? link->b : link->a;
    if (item.exists && item.selection)
        m_navigation->reveal(*item.selection);
}

void LinkedItemsPageModel::unlink(const QString& rowKey)
{
    if (const ResolvedLink* link = find(rowKey))
        runUnlink(QPointer(this), &m_services, link->link);
}

QCoro::Task<void> LinkedItemsPageModel::runUnlink(QPointer<LinkedItemsPageModel> self, AppServices* services, ItemLink link)
{
    QCoro::Task<void> unlinking = services->links()->unlink(link.source, link.target);
    const Captured<void> done = co_await captured(std::move(unlinking));
    // The outcome is not looked at: the reload below shows what the store holds, so after a failed
    // unlink the link is still listed.
    Q_UNUSED(done);
    if (!self)
        co_return;
    QCoro::Task<void> again = load(self);
    co_await std::move(again);
}

} // namespace vantle

#include "moc_LinkedItemsPageModel.cpp"
