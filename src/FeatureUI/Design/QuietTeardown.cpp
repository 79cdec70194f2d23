#include "FeatureUI/Design/QuietTeardown.h"

#include <QQmlProperty>

namespace vantle {

namespace {

// Written as QML writes it, so a `visible` binding cannot show the item again.
void hideForGood(QQuickItem* item)
{
    QQmlProperty(item, QStringLiteral("visible")).write(false);
    if (item->isVisible())
        item->setVisible(false);
}

void hideTree(QQuickItem* item)
{
    hideForGood(item);
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        hideTree(child);
}

} // namespace

QuietTeardown::QuietTeardown(QObject* parent)
    : QObject(parent)
{ }

void QuietTeardown::hide(QQuickItem* root)
{
    if (!root)
        return;
    // The root first: the rest is then hidden already and announces nothing.
    hideTree(root);
    // Items owned in the tree but shown elsewhere: a popup's or menu's own
    // items, a delegate model's rows.
    const QList<QQuickItem*> owned = root->findChildren<QQuickItem*>();
    for (QQuickItem* item : owned)
        hideTree(item);
}

} // namespace vantle

#include "moc_QuietTeardown.cpp"
