#pragma once

#include <QAccessible>
#include <QList>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace vantle::test {

// What a keyboard and a screen reader meet in a window, read through Qt's
// in-process accessible tree as a screen reader reads it over AT-SPI: the
// Tab stops in the order Tab reaches them from `from` (else from the focused
// item, else the window's content), and which of them read without a useful name, role or state:
// - no name (or an empty one);
// - a role that says nothing of what the stop does (none, a client area, a
//   pane, a plain grouping);
// - a choice (a checkable control, or one of two or more controls of a kind
//   side by side with a `selected` or `isSelected` flag) whose state carries
//   neither checkable nor selectable. A lone control with such a flag (a
//   pill that opens a popover, lit while it holds a value) is no choice.
// Turns accessibility on first, as a running screen reader does.
struct AccessibleCensus {
    int stops = 0;
    int lacking = 0;
    // "<objectName or type>: <what it lacks>" for each stop that lacks something.
    QStringList lackingItems;
    // The stops themselves, in the same order.
    QList<QQuickItem*> lackingStops;
};

inline QString censusLabel(const QQuickItem* item)
{
    return item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className()) : item->objectName();
}

inline bool hasChoiceFlag(const QQuickItem* item)
{
    return item->property("checkable").toBool() || item->property("isSelected").isValid()
        || (item->property("selected").isValid() && item->property("selected").typeId() == QMetaType::Bool);
}

// One of a group of choices, as a listener should hear it.
inline bool isChoice(const QQuickItem* item)
{
    if (item->property("checkable").toBool())
        return true;
    if (!hasChoiceFlag(item) || !item->parentItem())
        return false;
    const QList<QQuickItem*> siblings = item->parentItem()->childItems();
    return std::any_of(siblings.begin(), siblings.end(), [item](const QQuickItem* sibling) {
        return sibling != item && sibling->isVisible() && sibling->metaObject() == item->metaObject() && hasChoiceFlag(sibling);
    });
}

// What one stop lacks for a screen reader, empty when nothing.
inline QString accessibleLack(QQuickItem* item)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item);
    if (!iface)
        return QStringLiteral("no accessible object");
    QStringList lacks;
    if (iface->text(QAccessible::Name).trimmed().isEmpty())
        lacks << QStringLiteral("name");
    switch (iface->role()) {
    case QAccessible::NoRole:
    case QAccessible::Client:
    case QAccessible::Pane:
    case QAccessible::Grouping:
        lacks << QStringLiteral("role");
        break;
    default:
        break;
    }
    const bool choice = isChoice(item);
    const QAccessible::State state = iface->state();
    if (choice && !state.checkable && !state.selectable)
        lacks << QStringLiteral("state");
    return lacks.join(QLatin1Char('+'));
}

inline AccessibleCensus takeAccessibleCensus(QQuickWindow& window, QQuickItem* from = nullptr)
{
    QAccessible::setActive(true);
    AccessibleCensus census;
    // From where the keys are: an open sheet or dialog fences its own chain.
    QQuickItem* start = from ? from : (window.activeFocusItem() ? window.activeFocusItem() : window.contentItem());
    // The chain is a ring: it ends where it comes back to a stop already met.
    QSet<QQuickItem*> met;
    for (QQuickItem* at = start; at && !met.contains(at); at = at->nextItemInFocusChain(true)) {
        met.insert(at);
        if (at == window.contentItem() || !at->isVisible() || !at->activeFocusOnTab())
            continue;
        if (from && !from->isAncestorOf(at))
            continue;
        ++census.stops;
        const QString lack = accessibleLack(at);
        if (!lack.isEmpty()) {
            ++census.lacking;
            census.lackingItems << QStringLiteral("%1: %2").arg(censusLabel(at), lack);
            census.lackingStops << at;
        }
    }
    return census;
}

} // namespace vantle::test
