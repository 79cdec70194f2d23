#include "NotchKit/NotchFrameGate.h"

#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// The window's frames told by hand, as its render loop tells them: a
// synchronisation, then the swap (delivered to the gate a turn later).
struct Frames {
    QQuickWindow& window;
    void synchronise() const { emit window.beforeSynchronizing(); }
    void swap() const
    {
        emit window.frameSwapped();
        QCoreApplication::processEvents();
    }
};

TEST(NotchFrameGate, OpensOnlyOnceAFrameSynchronisedSinceArmingIsSwapped)
{
    QQuickWindow window;
    const Frames frames { window };
    NotchFrameGate gate;
    gate.setWindow(&window);
    QSignalSpy opened(&gate, &NotchFrameGate::openChanged);

    // The swap of a frame synchronised before the arming does not count.
    frames.synchronise();
    gate.setArmed(true);
    EXPECT_FALSE(gate.isOpen());
    frames.swap();
    EXPECT_FALSE(gate.isOpen());
    frames.synchronise();
    EXPECT_FALSE(gate.isOpen());
    frames.swap();
    EXPECT_TRUE(gate.isOpen());
    EXPECT_EQ(opened.size(), 1);

    // Disarmed it closes at once; a new arming waits for a frame of its own,
    // not one synchronised for the arming before.
    frames.synchronise();
    gate.setArmed(false);
    EXPECT_FALSE(gate.isOpen());
    gate.setArmed(true);
    frames.swap();
    EXPECT_FALSE(gate.isOpen());
    frames.synchronise();
    frames.swap();
    EXPECT_TRUE(gate.isOpen());
}

TEST(NotchFrameGate, OpensAfterTheFirstFrameOfAShownWindow)
{
    QQuickWindow window;
    window.resize(120, 80);
    NotchFrameGate gate;
    gate.setWindow(&window);
    gate.setArmed(true);
    window.show();
    EXPECT_TRUE(test::spinUntil([&] { return gate.isOpen(); }));
}

TEST(NotchFrameGate, WithoutAWindowOpensWhenArmed)
{
    NotchFrameGate gate;
    gate.setArmed(true);
    EXPECT_TRUE(gate.isOpen());
    gate.setArmed(false);
    EXPECT_FALSE(gate.isOpen());

    // Losing the window while armed opens it too: no frame will come.
    QQuickWindow window;
    gate.setWindow(&window);
    gate.setArmed(true);
    EXPECT_FALSE(gate.isOpen());
    gate.setWindow(nullptr);
    EXPECT_TRUE(gate.isOpen());
}

} // namespace
