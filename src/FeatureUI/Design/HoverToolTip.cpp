#include "FeatureUI/Design/HoverToolTip.h"

#include "FeatureUI/Design/DesignLogging.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

namespace vantle {

HoverToolTip::HoverToolTip(QQuickItem* parent)
    : QQuickItem(parent)
{ }

void HoverToolTip::setText(const QString& text)
{
    if (m_text == text)
        return;
    m_text = text;
    forward("text", m_text);
    emit textChanged();
    load();
}

void HoverToolTip::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    forward("shown", m_shown);
    emit shownChanged();
    load();
}

void HoverToolTip::setDelay(int delay)
{
    if (m_delay == delay)
        return;
    m_delay = delay;
    forward("delay", m_delay);
    emit delayChanged();
}

QQuickItem* HoverToolTip::item() const
{
    return m_item.data();
}

void HoverToolTip::componentComplete()
{
    QQuickItem::componentComplete();
    m_complete = true;
    load();
}

void HoverToolTip::forward(const char* name, const QVariant& value)
{
    if (m_item)
        m_item->setProperty(name, value);
}

// The anchor fills the owner and carries the tooltip; made once, it follows
// every later value.
void HoverToolTip::load()
{
    if (m_item || !m_complete || !m_shown || m_text.isEmpty())
        return;
    QQuickItem* owner = parentItem();
    QQmlContext* context = qmlContext(this);
    if (!owner || !context) {
        qCWarning(lcDesign) << "A hover tooltip needs an item to fill:" << m_text;
        return;
    }
    QQmlComponent component(context->engine(), QUrl(QStringLiteral("qrc:/Vantle/Design/HoverToolTipAnchor.qml")));
    QObject* made = component.beginCreate(context);
    auto* anchor = qobject_cast<QQuickItem*>(made);
    if (!anchor) {
        qCWarning(lcDesign) << "The hover tooltip did not load:" << component.errorString();
        delete made;
        return;
    }
    anchor->setParent(owner);
    anchor->setParentItem(owner);
    anchor->setProperty("text", m_text);
    anchor->setProperty("shown", m_shown);
    anchor->setProperty("delay", m_delay);
    component.completeCreate();
    m_item = anchor;
    emit itemChanged();
}

} // namespace vantle
