#include "FeatureUI/Design/KeyRepeatFilter.h"
#include "FeatureUI/Design/PressArea.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// Sends a key event with the X server's time to the item, as the window
// would, and says whether the filter took the press for a repeat.
bool press(QQuickItem& item, const KeyRepeatFilter& filter, int key, quint64 time, bool flagged = false)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), flagged);
    event.setTimestamp(time);
    QCoreApplication::sendEvent(&item, &event);
    return filter.pressRepeats();
}

void release(QQuickItem& item, int key, quint64 time)
{
    QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier);
    event.setTimestamp(time);
    QCoreApplication::sendEvent(&item, &event);
}

} // namespace

// A held key repeats as a release and a press of one instant; a press at
// another instant, of another key or without a time is a new one.
TEST(KeyRepeatFilter, APressAtTheInstantOfTheKeysReleaseRepeatsIt)
{
    QQuickItem item;
    KeyRepeatFilter filter;
    filter.setTarget(&item);

    EXPECT_FALSE(press(item, filter, Qt::Key_Space, 1000));
    EXPECT_TRUE(press(item, filter, Qt::Key_Space, 1660, true)) << "flagged by the toolkit";
    release(item, Qt::Key_Space, 1700);
    EXPECT_TRUE(press(item, filter, Qt::Key_Space, 1700)) << "the toolkit missed the pair";
    release(item, Qt::Key_Space, 1740);
    EXPECT_FALSE(press(item, filter, Qt::Key_Space, 1900)) << "released, then pressed again";
    release(item, Qt::Key_Space, 2000);
    EXPECT_FALSE(press(item, filter, Qt::Key_Return, 2000)) << "another key";
    release(item, Qt::Key_Space, 0);
    EXPECT_FALSE(press(item, filter, Qt::Key_Space, 0)) << "events without a time";

    filter.setTarget(nullptr);
    release(item, Qt::Key_Space, 3000);
    EXPECT_FALSE(press(item, filter, Qt::Key_Space, 3000)) << "no longer watched: the last answer stays";
}

// A press area clicks once for each fresh Space, on its release: a held
// Space's repeats (release and press of one instant) that the toolkit
// failed to flag click nothing more.
TEST(KeyRepeatFilter, APressAreaClicksOnceForAHeldSpace)
{
    QQuickItem item;
    KeyRepeatFilter filter;
    PressArea area;
    area.setFocusTarget(&item);
    int clicks = 0;
    QObject::connect(&area, &PressArea::clicked, [&clicks] { ++clicks; });

    press(item, filter, Qt::Key_Space, 1000);
    for (const quint64 time : { 1500, 1540, 1580 }) {
        release(item, Qt::Key_Space, time);
        press(item, filter, Qt::Key_Space, time);
    }
    release(item, Qt::Key_Space, 1700);
    EXPECT_EQ(clicks, 1);
    press(item, filter, Qt::Key_Space, 2000);
    release(item, Qt::Key_Space, 2100);
    EXPECT_EQ(clicks, 2) << "pressed again";
}
