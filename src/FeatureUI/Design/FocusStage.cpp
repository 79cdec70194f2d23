#include "FeatureUI/Design/FocusStage.h"

#include <QQuickItem>
#include <QtQml/qqml.h>

namespace vantle {

namespace {
void forEachDescendantStage(QQuickItem* item, const std::function<void(FocusStage*)>& visit)
{
    for (QQuickItem* child : item->childItems()) {
        if (FocusStage* stage = FocusStage::of(child))
            visit(stage);
        forEachDescendantStage(child, visit);
    }
}
} // namespace

FocusStage::FocusStage(QObject* attachee)
    : QObject(attachee)
    , m_attachee(attachee)
    , m_identity(QUuid::createUuid())
{
    watchAncestors();
}

FocusStage* FocusStage::qmlAttachedProperties(QObject* object)
{
    return new FocusStage(object);
}

FocusStage* FocusStage::of(const QObject* item)
{
    return qobject_cast<FocusStage*>(qmlAttachedPropertiesObject<FocusStage>(item, false));
}

QQuickItem* FocusStage::item() const
{
    return qobject_cast<QQuickItem*>(m_attachee.data());
}

void FocusStage::setStaged(bool staged)
{
    if (staged == m_staged)
        return;
    m_staged = staged;
    emit stagedChanged();
    notifyDescendants();
}

QVariant FocusStage::revealGroup() const
{
    return m_group ? QVariant(*m_group) : QVariant();
}

void FocusStage::setRevealGroup(const QVariant& group)
{
    std::optional<int> value;
    if (group.isValid() && !group.isNull())
        value = group.toInt();
    if (value == m_group)
        return;
    m_group = value;
    emit revealGroupChanged();
    emit effectiveRevealGroupChanged();
    notifyDescendants();
}

void FocusStage::resetRevealGroup()
{
    setRevealGroup(QVariant());
}

FocusStage* FocusStage::parentStage() const
{
    QQuickItem* self = item();
    for (QQuickItem* ancestor = self ? self->parentItem() : nullptr; ancestor; ancestor = ancestor->parentItem()) {
        FocusStage* stage = of(ancestor);
        if (stage && stage->staged())
            return stage;
    }
    return nullptr;
}

QVariant FocusStage::effectiveRevealGroup() const
{
    if (m_group)
        return *m_group;
    const FocusStage* parent = parentStage();
    return parent ? parent->effectiveRevealGroup() : QVariant();
}

void FocusStage::watchAncestors()
{
    // Re-parenting anywhere up the chain can change the inherited group.
    for (const auto& connection : std::as_const(m_ancestorConnections))
        disconnect(connection);
    m_ancestorConnections.clear();
    for (QQuickItem* it = item(); it; it = it->parentItem()) {
        m_ancestorConnections << connect(it, &QQuickItem::parentChanged, this, [this] {
            watchAncestors();
            emit effectiveRevealGroupChanged();
            notifyDescendants();
        });
    }
}

void FocusStage::notifyDescendants()
{
    if (QQuickItem* self = item())
        forEachDescendantStage(self, [](FocusStage* stage) { emit stage->effectiveRevealGroupChanged(); });
}

} // namespace vantle

#include "moc_FocusStage.cpp"
