#include "FeatureUI/Design/FirstUseSlot.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlInfo>

namespace vantle {

FirstUseSlot::FirstUseSlot(QQuickItem* parent)
    : QQuickItem(parent)
{ }

void FirstUseSlot::setComponent(QQmlComponent* component)
{
    if (m_component == component)
        return;
    m_component = component;
    emit componentChanged();
    make();
}

void FirstUseSlot::setWanted(bool wanted)
{
    const bool was = this->wanted();
    m_wanted = wanted;
    if (was != wanted)
        emit wantedChanged();
    make();
}

void FirstUseSlot::resetWanted()
{
    const bool was = wanted();
    m_wanted.reset();
    if (was != wanted())
        emit wantedChanged();
    make();
}

void FirstUseSlot::componentComplete()
{
    QQuickItem::componentComplete();
    make();
}

void FirstUseSlot::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && !m_wanted) {
        emit wantedChanged();
        make();
    }
}

// Only once complete: while the slot is made, `wanted` passes through its
// default (shown) before the host's value arrives.
void FirstUseSlot::make()
{
    if (!isComponentComplete() || m_content || !m_component || !wanted())
        return;
    QQmlContext* context = m_component->creationContext();
    if (!context)
        context = qmlContext(this);
    // A host on its way out (its context already let go) asks for nothing
    // it could still show: content made now would bind to what has gone.
    if (!context || !context->isValid())
        return;
    QObject* object = m_component->beginCreate(context);
    if (!object) {
        qmlWarning(this) << m_component->errorString();
        return;
    }
    // Parented before it completes, so its bindings to `parent` hold from
    // the start, as with the component's createObject(slot).
    object->setParent(this);
    // Not qobject_cast: on an object of a QML type it would build the
    // type's meta-object for a question the object answers directly.
    auto* item = object->isQuickItemType() ? static_cast<QQuickItem*>(object) : nullptr;
    if (item)
        item->setParentItem(this);
    m_component->completeCreate();
    if (!item) {
        qmlWarning(this) << "the slot's component makes no Item";
        return;
    }
    m_content = item;
    connect(item, &QQuickItem::implicitHeightChanged, this, &FirstUseSlot::followContentHeight);
    followContentHeight();
    emit contentChanged();
}

void FirstUseSlot::followContentHeight()
{
    setImplicitHeight(m_content ? m_content->implicitHeight() : 0);
}

} // namespace vantle

#include "moc_FirstUseSlot.cpp"
