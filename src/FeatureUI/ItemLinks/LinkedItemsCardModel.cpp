/*
 * Shows the items linked to one item and lets the user open or unlink them. setItem() and appear()
 * both lead to follow(), which runs only while the card is shown and hands load() to the change
 * follower. load() reads the links, resolves their other ends and publishes, giving up if a newer
 * load or an invalidation has overtaken it. The resolved records and the item they belong to are
 * replaced together, and the row actions look their record up there by row key.
 */
#include "FeatureUI/ItemLinks/LinkedItemsCardModel.h"

#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/ItemLinks/ItemLinksContext.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/SheetRequest.h"
#include "Persistence/LinkStore.h"
#include "Platform/CapturedTask.h"

namespace vantle {

LinkedItemsCardModel::LinkedItemsCardModel(QObject* parent)
    : LinkedItemsCardModel(
        ItemLinksContext::services(), ItemLinksContext::navigation(), MinuteClock::defaultClock(), CalendarHelper::current(), parent)
{ }

LinkedItemsCardModel::LinkedItemsCardModel(
    AppServices& services, NavigationModel& navigation, std::shared_ptr<Clock> clock, CalendarHelper calendar, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_navigation(&navigation)
    , m_resolver(std::move(clock), std::move(calendar))
    , m_rows(std::make_unique<KeyedListModel>(QStringList { "title", "subtitle", "symbol", "hue", "exists" }))
{ }

LinkedItemsCardModel::~LinkedItemsCardModel() = default;

// Builds the key that record() compares against, so rows and lookups must both go through here.
QString LinkedItemsCardModel::rowKey(const ItemRef& ref)
{
    return rawValue(ref.kind) + u':' + ref.id;
}

void LinkedItemsCardModel::setItem(std::optional<ItemRef> item)
{
    if (item == m_item)
        return;
    m_item = std::move(item);
    emit itemChanged();
    // The previous item's rows stay until the new item's load lands.
    if (m_shown)
        follow();
}

QVariantMap LinkedItemsCardModel::itemMap() const
{
    if (!m_item)
        return {};
    return { { QStringLiteral("kind"), rawValue(m_item->kind) }, { QStringLiteral("id"), m_item->id } };
}

void LinkedItemsCardModel::setItemMap(const QVariantMap& map)
{
    const std::optional<ItemKind> kind = fromRawValue<ItemKind>(map.value(QStringLiteral("kind")).toString());
    const QString id = map.value(QStringLiteral("id")).toString();
    // An unknown kind or an empty or absent id gives no item at all, never a half-filled
    // reference.
    setItem(kind && !id.isEmpty() ? std::optional(ItemRef { *kind, id }) : std::nullopt);
}

void LinkedItemsCardModel::appear()
{
    // A repeated appear() must not start the follower again.
    if (m_shown)
        return;
    m_shown = true;
    follow();
}

void LinkedItemsCardModel::disappear()
{
    // Stopping the follower does not by itself cover a load that is already waiting for an answer;
    // the stale ticket keeps that one from publishing into a hidden card.
    m_generation.invalidate();
    m_shown = false;
    m_follower.stop();
}

void LinkedItemsCardModel::follow()
{
    // Comes before the branch below so that a load still running for the previous item cannot
    // publish once the item has changed or been cleared.
    m_generation.invalidate();
    if (!m_item) {
        m_follower.stop();
        // Without an item there is no load to replace the rows, so they are emptied here.
        m_resolved.clear();
        m_rowsItem.reset();
        publish();
        return;
    }
    m_follower.start(
        [this] { return m_services.links()->changes(); }, [this] { return load(QPointer(this)); }, [this] { return load(QPointer(this)); });
}

QCoro::Task<void> LinkedItemsCardModel::reload()
{
    QCoro::Task<void> loading = load(QPointer(this));
    co_await std::move(loading);
}

QCoro::Task<void> LinkedItemsCardModel::load(QPointer<LinkedItemsCardModel> self)
{
    if (!self || !self->m_item)
        co_return;
    const ReloadGeneration::Ticket ticket = self->m_generation.begin();
    ++self->m_reloadCount;
    const ItemRef item = *self->m_item;
    AppServices* services = &self->m_services;
    // Copied into the coroutine along with the item, so that resolving does not depend on a model
    // that may be destroyed during the wait.
    const ItemRefResolver resolver = self->m_resolver;
    QCoro::Task<QList<ItemLink>> reading = self->m_reader ? self->m_reader(item) : services->links()->links(item);
    const Captured<QList<ItemLink>> links = co_await captured(std::move(reading));
    // A failed read keeps what the card shows.
    if (!self || !links || !self->m_generation.isCurrent(ticket))
        co_return;
    QList<ItemRef> others;
    others.reserve(links->size());
    for (const ItemLink& link : *links)
        others.append(link.otherEnd(item));
    QCoro::Task<QList<ResolvedItem>> resolving = resolver.resolve(std::move(others), ItemRefResolver::Sources::of(*services));
    QList<ResolvedItem> resolved = co_await std::move(resolving);
    // Checked a second time because resolving is another wait, in which a newer load may have
    // begun or the card may have been hidden.
    if (!self || !self->m_generation.isCurrent(ticket))
        co_return;
    self->m_resolved = std::move(resolved);
    // Set in the same step as the records; unlink() relies on the two matching.
    self->m_rowsItem = item;
    self->publish();
}

void LinkedItemsCardModel::publish()
{
    QList<KeyedListModel::Row> rows;
    rows.reserve(m_resolved.size());
    for (const ResolvedItem& record : std::as_const(m_resolved)) {
        rows.append({ rowKey(record.ref),
            { { QStringLiteral("title"), record.title }, { QStringLiteral("subtitle"), record.subtitle },
                { QStringLiteral("symbol"), record.symbol }, { QStringLiteral("hue"), rawValue(record.hue) },
                { QStringLiteral("exists"), record.exists } } });
    }
    m_rows->setRows(std::move(rows));
    emit rowsChanged();
}

// The pointer leads into m_resolved and holds only until the next load or clearing replaces that
// list, so callers use it at once and do not keep it across a wait. An unknown key gives null.
const ResolvedItem* LinkedItemsCardModel::record(const QString& rowKey) const
{
    for (const ResolvedItem& record : m_resolved) {
        if (LinkedItemsCardModel::rowKey(record.ref) == rowKey)
            return &record;
    }
    return nullptr;
}

void LinkedItemsCardModel::requestLink()
{
    // Uses the current item, not the one the rows belong to, since the new link is meant for what
    // the card is now set to. LinkPickerModel::appear() reads the item back out of this request.
    if (m_item && m_navigation)
        m_navigation->setSheet(SheetRequest::linkTo(*m_item));
}

void LinkedItemsCardModel::open(const QString& rowKey)
{
    const ResolvedItem* shown = record(rowKey);
    // A record without a selection has nowhere to go, so the click does nothing.
    if (shown && shown->exists && shown->selection && m_navigation)
        m_navigation->reveal(*shown->selection);
}

void LinkedItemsCardModel::unlink(const QString& rowKey)
{
    const ResolvedItem* shown = record(rowKey);
    if (!shown || !m_rowsItem)
        return;
    // Both references are copied into the coroutine's parameters, so a reload that replaces the
    // records meanwhile does not touch them.
    runUnlink(QPointer(this), &m_services, *m_rowsItem, shown->ref);
}

QCoro::Task<void> LinkedItemsCardModel::runUnlink(QPointer<LinkedItemsCardModel> self, AppServices* services, ItemRef owner, ItemRef other)
{
    // Runs to its end even when the card has gone; a failure says nothing
    // (the reload still finds the link, so its row stays).
    QCoro::Task<void> unlinking = services->links()->unlink(std::move(owner), std::move(other));
    const Captured<void> done = co_await captured(std::move(unlinking));
    Q_UNUSED(done);
    if (!self)
        co_return;
    // Takes a new ticket, which also overrides a load that began before the unlink and may have
    // read the old links.
    QCoro::Task<void> again = load(self);
    co_await std::move(again);
}

} // namespace vantle

#include "moc_LinkedItemsCardModel.cpp"
