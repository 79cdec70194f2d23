/*
 * Follows the active focus of the view's window and remembers which row's control had it, so that
 * the same row can get it back after the rows are rebuilt. setView() and watch() keep the two
 * connections on the current view and window. Each focus change goes through step(), and
 * focusMoved() carries out the answer.
 */
#include "FeatureUI/Settings/RemadeRowKeys.h"

#include <QQuickWindow>
#include <QTimer>

namespace vantle {

namespace {

bool isControl(const QQuickItem* item, const QString& controlName, const QString& keyProperty)
{
    // property() gives an invalid value for an unknown name, so an item with the right name but no
    // key property does not count.
    return item->objectName() == controlName && item->property(keyProperty.toUtf8().constData()).isValid();
}

QString keyOf(const QQuickItem* item, const QString& keyProperty)
{
    return item->property(keyProperty.toUtf8().constData()).toString();
}

} // namespace

RemadeRowKeys::RemadeRowKeys(QObject* parent)
    : QObject(parent)
{ }

void RemadeRowKeys::setView(QQuickItem* view)
{
    if (m_view == view)
        return;
    QObject::disconnect(m_windowConnection);
    m_view = view;
    if (view) {
        m_windowConnection = connect(view, &QQuickItem::windowChanged, this, &RemadeRowKeys::watch);
        // windowChanged tells only of later changes, so a view already in a window is hooked up
        // here.
        watch(view->window());
    } else {
        watch(nullptr);
    }
    emit viewChanged();
}

RemadeRowKeys::Step RemadeRowKeys::step(
    const QQuickItem* focused, const QQuickItem* view, const QString& controlName, const QString& keyProperty)
{
    // No focused item leaves the held key alone, so a gap while rows are replaced does not lose
    // it.
    if (!focused || !view)
        return Step::keep;
    if (isControl(focused, controlName, keyProperty))
        return Step::hold;
    if (focused == view || focused->isAncestorOf(view))
        return Step::handBack;
    return Step::forget;
}

QQuickItem* RemadeRowKeys::control(QQuickItem* view, const QString& controlName, const QString& keyProperty, const QString& key)
{
    if (!view || key.isEmpty())
        return nullptr;
    // Searches depth first, so with a key present twice the first one in child order wins.
    for (QQuickItem* child : view->childItems()) {
        if (isControl(child, controlName, keyProperty) && keyOf(child, keyProperty) == key)
            return child;
        if (QQuickItem* found = control(child, controlName, keyProperty, key))
            return found;
    }
    return nullptr;
}

void RemadeRowKeys::watch(QQuickWindow* window)
{
    QObject::disconnect(m_focusConnection);
    if (window)
        m_focusConnection = connect(window, &QQuickWindow::activeFocusItemChanged, this, &RemadeRowKeys::focusMoved);
}

void RemadeRowKeys::focusMoved()
{
    QQuickItem* focused = m_view && m_view->window() ? m_view->window()->activeFocusItem() : nullptr;
    switch (step(focused, m_view, m_controlName, m_keyProperty)) {
    case Step::keep:
        return;
    case Step::hold:
        setHeldKey(keyOf(focused, m_keyProperty));
        return;
    case Step::forget:
        setHeldKey({});
        return;
    case Step::handBack:
        break;
    }
    // Several focus moves in one turn share a single timer.
    if (m_heldKey.isEmpty() || m_handBackPending)
        return;
    m_handBackPending = true;
    // View and key are read when the timer fires. If the focus went elsewhere meanwhile, the held
    // key is empty, control() finds nothing and no signal goes out.
    QTimer::singleShot(0, this, [this] {
        m_handBackPending = false;
        if (QQuickItem* found = control(m_view, m_controlName, m_keyProperty, m_heldKey))
            emit handBack(found);
    });
}

void RemadeRowKeys::setHeldKey(const QString& key)
{
    if (m_heldKey == key)
        return;
    m_heldKey = key;
    emit heldKeyChanged();
}

} // namespace vantle

#include "moc_RemadeRowKeys.cpp"
