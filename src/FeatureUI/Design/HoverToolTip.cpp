#include "FeatureUI/Design/HoverToolTip.h"

#include "FeatureUI/Design/DesignLogging.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTimerEvent>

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
    wait();
}

void HoverToolTip::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    // With no owner it shows nowhere (not over the one it left).
    forward("shown", m_shown && parentItem());
    emit shownChanged();
    wait();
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
    wait();
}

void HoverToolTip::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemParentHasChanged)
        return;
    if (!m_item) {
        // A first wait starts again over the new owner.
        m_wait.stop();
        wait();
        return;
    }
    if (!value.item) {
        m_item->setProperty("shown", false);
        return;
    }
    // Closed first, so the controls' tooltip times its delay again.
    m_item->setProperty("shown", false);
    m_item->setParent(value.item);
    m_item->setParentItem(value.item);
    m_item->setProperty("shown", m_shown);
}

// Before the anchor exists, the delay runs here; a tooltip no longer wanted
// when it ends is not made. Once made, the controls' tooltip keeps time.
void HoverToolTip::wait()
{
    if (m_item)
        return;
    if (!m_complete || !m_shown || m_text.isEmpty()) {
        m_wait.stop();
        return;
    }
    if (m_delay <= 0)
        load();
    else if (!m_wait.isActive())
        m_wait.start(m_delay, Qt::CoarseTimer, this);
}

void HoverToolTip::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_wait.timerId()) {
        QQuickItem::timerEvent(event);
        return;
    }
    m_wait.stop();
    if (m_complete && m_shown && !m_text.isEmpty())
        load();
}

void HoverToolTip::forward(const char* name, const QVariant& value)
{
    if (m_item)
        m_item->setProperty(name, value);
}

// The anchor fills the owner and carries the tooltip; made once, it follows
// every later value. Made after the wait, its tooltip opens at once.
void HoverToolTip::load()
{
    if (m_item)
        return;
    QQuickItem* owner = parentItem();
    QQmlContext* context = qmlContext(this);
    // A tooltip outliving its engine (a window being taken down while its
    // delay ran) has nothing to make its anchor with.
    if (context && !context->engine())
        return;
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
    anchor->setProperty("delay", 0);
    component.completeCreate();
    anchor->setProperty("delay", m_delay);
    m_item = anchor;
    emit itemChanged();
}

} // namespace vantle

#include "moc_HoverToolTip.cpp"
