/*
 * Checks that a registry of items by key works out each item's rectangle in a root item's
 * coordinates at the moment it is asked. The tests build small trees of bare items without a
 * window, register some under keys, then move, resize, hide or delete them and ask again. A null
 * or empty rectangle stands for no usable frame, and such a key is left out of the key list.
 */
#include "FeatureUI/Design/DragFrameRegistry.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

using namespace vantle;

namespace {

// The parent given to the constructor is both visual parent and owner, so the stack-allocated root
// of each test frees these items.
QQuickItem* child(QQuickItem* parent, QRectF geometry)
{
    auto* item = new QQuickItem(parent);
    item->setPosition(geometry.topLeft());
    item->setSize(geometry.size());
    return item;
}

} // namespace

TEST(DragFrameRegistry, FramesAreMappedIntoTheRootWhenAsked)
{
    QQuickItem root;
    QQuickItem* list = child(&root, { 5, 5, 200, 400 });
    QQuickItem* row = child(list, { 10, 20, 30, 40 });
    DragFrameRegistry registry;
    registry.setItem(QStringLiteral("row"), row);
    EXPECT_TRUE(registry.frame(QStringLiteral("row")).isNull()); // no root yet
    registry.setRoot(&root);
    // The offsets of both ancestors add up: x = 5 + 10 and y = 5 + 20.
    EXPECT_EQ(registry.frame(QStringLiteral("row")), QRectF(15, 25, 30, 40));
    // A scroll moves the frame without anyone reporting it.
    list->setY(-95);
    // Now y = -95 + 20 = -75, above the root's top edge; the frame is reported unclipped.
    EXPECT_EQ(registry.frame(QStringLiteral("row")), QRectF(15, -75, 30, 40));
    EXPECT_EQ(registry.frames().value(QStringLiteral("row")), QRectF(15, -75, 30, 40));
    EXPECT_TRUE(registry.frame(QStringLiteral("unknown")).isNull());
}

TEST(DragFrameRegistry, NoFrameBeforeLayoutWhenHiddenOutsideTheRootOrGone)
{
    QQuickItem root;
    QQuickItem elsewhere;
    DragFrameRegistry registry;
    registry.setRoot(&root);
    QQuickItem* unsized = child(&root, { 10, 10, 0, 0 });
    QQuickItem* hidden = child(&root, { 0, 0, 10, 10 });
    hidden->setVisible(false);
    // Visible and sized like the others, but its parent chain never reaches the root.
    QQuickItem* outside = child(&elsewhere, { 0, 0, 10, 10 });
    QQuickItem* doomed = child(&root, { 0, 0, 10, 10 });
    registry.setItem(QStringLiteral("unsized"), unsized);
    registry.setItem(QStringLiteral("hidden"), hidden);
    registry.setItem(QStringLiteral("outside"), outside);
    registry.setItem(QStringLiteral("doomed"), doomed);
    EXPECT_EQ(registry.keys(), QStringList { QStringLiteral("doomed") });
    delete doomed;
    for (const char* key : { "unsized", "hidden", "outside", "doomed" })
        EXPECT_TRUE(registry.frame(QString::fromLatin1(key)).isEmpty()) << key;
    EXPECT_TRUE(registry.keys().isEmpty());
    // Resized without being registered again: an item without a size stays registered and gains
    // its frame later.
    unsized->setSize({ 20, 20 });
    EXPECT_EQ(registry.frame(QStringLiteral("unsized")), QRectF(10, 10, 20, 20));
}

TEST(DragFrameRegistry, AStaleRemovalLeavesTheReplacement)
{
    QQuickItem root;
    DragFrameRegistry registry;
    registry.setRoot(&root);
    QQuickItem* old = child(&root, { 0, 0, 10, 10 });
    QQuickItem* replacement = child(&root, { 0, 50, 10, 10 });
    registry.setItem(QStringLiteral("task"), old);
    registry.setItem(QStringLiteral("task"), replacement);
    // A removal names the item as well as the key, so an old item that leaves late cannot drop its
    // successor. The y of 50 shows which one remains.
    registry.removeItem(QStringLiteral("task"), old);
    EXPECT_EQ(registry.frame(QStringLiteral("task")), QRectF(0, 50, 10, 10));
    registry.removeItem(QStringLiteral("task"), replacement);
    EXPECT_TRUE(registry.frame(QStringLiteral("task")).isNull());
    registry.setItem(QStringLiteral("task"), old);
    registry.setItem(QStringLiteral("task"), nullptr);
    EXPECT_TRUE(registry.keys().isEmpty());
}
