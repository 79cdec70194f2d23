#pragma once

#include "support/WindowSettle.h"
#include "support/XdoTool.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

namespace vantle::test {

// What a screen reader reads as the window's focused object: its name, role
// and focused state, or an empty name when nothing is focused.
struct AccessibleFocus {
    QString name;
    QAccessible::Role role = QAccessible::NoRole;
    bool focused = false;
    QObject* object = nullptr;
};

inline AccessibleFocus accessibleFocus(QQuickWindow* window)
{
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(window);
    QAccessibleInterface* focus = shown ? shown->focusChild() : nullptr;
    if (!focus)
        return {};
    return { focus->text(QAccessible::Name), focus->role(), bool(focus->state().focused), focus->object() };
}

// Presses Tab (real keys through the X server) until `reached` holds of the
// window's focused item, at most `tabs` times; the item, or null.
template<class P> QQuickItem* tabUntil(QQuickWindow* window, P reached, int tabs = 60)
{
    for (int i = 0; i <= tabs; ++i) {
        QQuickItem* focus = window->activeFocusItem();
        if (focus && reached(focus))
            return focus;
        if (!xdotool({ QStringLiteral("key"), QStringLiteral("Tab") }) || !waitUntilSettled(window))
            return nullptr;
    }
    return nullptr;
}

// The keys are in `item` or an item inside it.
inline bool holdsKeys(const QQuickItem* item, const QQuickWindow* window)
{
    const QQuickItem* focus = window->activeFocusItem();
    return item && focus && (focus == item || item->isAncestorOf(focus));
}

} // namespace vantle::test
