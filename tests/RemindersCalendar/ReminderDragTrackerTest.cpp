#include "FeatureUI/RemindersCalendar/ReminderDragTracker.h"
#include "FeatureUI/RemindersCalendar/TrackedFrame.h"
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

// A tracked frame registers once its declaration is complete, moves to its
// new key when the day or id changes (a reused cell or chip), gives the key
// up while inactive and when it goes, and leaves alone a key another item
// took since.
TEST(ReminderDragTracker, ATrackedFrameFollowsItsKeyAndGoesWithIt)
{
    ReminderDragTracker tracker(std::make_shared<FakeFocusTimeline>());
    QQuickItem root;
    root.setSize({ 700, 600 });
    tracker.setRoot(&root);
    QQuickItem chip(&root);
    chip.setPosition({ 10, 20 });
    chip.setSize({ 90, 20 });
    const auto frameOf = [&](int day, const QString& id) { return tracker.cardFrames().value(LocalDate { 2026, 3, day }).value(id); };

    auto frame = std::make_unique<TrackedFrame>();
    frame->classBegin();
    frame->setTracker(&tracker);
    frame->setKind(ReminderDragTracker::Kind::Card);
    frame->setDay(QStringLiteral("2026-03-02"));
    frame->setKey(QStringLiteral("r1"));
    frame->setItem(&chip);
    EXPECT_TRUE(tracker.cardFrames().isEmpty()) << "nothing before the declaration is complete";
    frame->componentComplete();
    EXPECT_EQ(frameOf(2, QStringLiteral("r1")), QRectF(10, 20, 90, 20));

    frame->setDay(QStringLiteral("2026-03-05"));
    frame->setKey(QStringLiteral("r2"));
    EXPECT_TRUE(frameOf(2, QStringLiteral("r1")).isNull());
    EXPECT_EQ(frameOf(5, QStringLiteral("r2")), QRectF(10, 20, 90, 20));

    frame->setActive(false);
    EXPECT_TRUE(tracker.cardFrames().isEmpty());
    frame->setActive(true);
    EXPECT_EQ(frameOf(5, QStringLiteral("r2")), QRectF(10, 20, 90, 20));

    // Another chip took the key: this frame going leaves it there.
    QQuickItem other(&root);
    other.setSize({ 30, 10 });
    tracker.registerItem(ReminderDragTracker::Kind::Card, QStringLiteral("2026-03-05"), QStringLiteral("r2"), &other);
    frame.reset();
    EXPECT_EQ(frameOf(5, QStringLiteral("r2")), QRectF(0, 0, 30, 10));
}
