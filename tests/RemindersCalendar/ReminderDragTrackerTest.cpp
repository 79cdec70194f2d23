#include "FeatureUI/RemindersCalendar/ReminderDragTracker.h"
#include "support/FakeFocusTimeline.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

TEST(ReminderDragTracker, FramesByKindDayAndIdCutToTheirViewport)
{
    ReminderDragTracker tracker(std::make_shared<FakeFocusTimeline>());
    QQuickItem root;
    root.setSize({ 700, 600 });
    tracker.setRoot(&root);

    // A scrolled month body under a 40-point weekday row.
    QQuickItem viewport(&root);
    viewport.setPosition({ 0, 40 });
    viewport.setSize({ 700, 560 });
    QQuickItem content(&viewport);
    content.setPosition({ 0, -100 }); // scrolled by 100
    content.setSize({ 700, 900 });
    QQuickItem hidden(&content);
    hidden.setPosition({ 0, 0 });
    hidden.setSize({ 100, 90 }); // wholly above the viewport
    QQuickItem half(&content);
    half.setPosition({ 100, 50 });
    half.setSize({ 100, 90 }); // its top 50 points scrolled away
    QQuickItem card(&half);
    card.setPosition({ 4, 60 });
    card.setSize({ 90, 20 });
    QQuickItem arrow(&root);
    arrow.setPosition({ 650, 4 });
    arrow.setSize({ 30, 30 });

    tracker.registerItem(ReminderDragTracker::Kind::Day, QStringLiteral("2026-03-01"), {}, &hidden, &viewport);
    tracker.registerItem(ReminderDragTracker::Kind::Day, QStringLiteral("2026-03-02"), {}, &half, &viewport);
    tracker.registerItem(ReminderDragTracker::Kind::Card, QStringLiteral("2026-03-02"), QStringLiteral("r1"), &card);
    tracker.registerItem(ReminderDragTracker::Kind::Chevron, QString(), QStringLiteral("1"), &arrow);

    const auto days = tracker.dayFrames();
    EXPECT_FALSE(days.contains(LocalDate { 2026, 3, 1 }));
    EXPECT_EQ(days.value(LocalDate { 2026, 3, 2 }), QRectF(100, 40, 100, 40));
    EXPECT_EQ(tracker.cardFrames().value(LocalDate { 2026, 3, 2 }).value(QStringLiteral("r1")), QRectF(104, 50, 90, 20));
    EXPECT_EQ(tracker.chevronFrames().value(1), QRectF(650, 4, 30, 30));

    // A delegate destroyed after its replacement registered leaves the replacement.
    QQuickItem replacement(&root);
    replacement.setSize({ 10, 10 });
    tracker.registerItem(ReminderDragTracker::Kind::Card, QStringLiteral("2026-03-02"), QStringLiteral("r1"), &replacement);
    tracker.unregisterItem(ReminderDragTracker::Kind::Card, QStringLiteral("2026-03-02"), QStringLiteral("r1"), &card);
    EXPECT_EQ(tracker.cardFrames().value(LocalDate { 2026, 3, 2 }).value(QStringLiteral("r1")), QRectF(0, 0, 10, 10));
}
