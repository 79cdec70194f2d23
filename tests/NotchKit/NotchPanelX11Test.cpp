/*
 * Drives a real NotchPanel and its controller on an X server, with xdotool supplying the pointer,
 * clicks and keys. The fixture parks the pointer, builds the panel and waits until it is exposed;
 * each test then sends input and spins the event loop until the state, focus or geometry arrives.
 * Waiting is needed because the window manager and the server answer asynchronously. The
 * coordinates assume a screen 1920 wide whose top edge is at y = 0.
 */
#include "NotchKit/ActiveScreenTracker.h"
#include "NotchKit/NotchPanel.h"
#include "NotchKit/NotchPanelController.h"
#include "Platform/X11Desktop/X11Desktop.h"
#include "support/TestSupport.h"
#include "support/WindowSettle.h"
#include "support/XdoTool.h"

#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace vantle;

namespace {

// True only if xdotool ends within five seconds with exit code 0. The wait blocks without running
// the Qt event loop, so the panel handles the resulting input only when the caller spins
// afterwards. The output is filled in even on failure, so check the result first.
bool runXdotool(const QStringList& arguments, QByteArray* output = nullptr)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    const bool ok = process.waitForFinished(5000) && process.exitCode() == 0;
    if (output)
        *output = process.readAllStandardOutput().trimmed();
    return ok;
}

bool pointerTo(int x, int y)
{
    return runXdotool({ QStringLiteral("mousemove"), QString::number(x), QString::number(y) });
}

bool clickAt(int x, int y)
{
    return pointerTo(x, y) && runXdotool({ QStringLiteral("click"), QStringLiteral("1") });
}

// Another client: a plain X window the window manager focuses on click.
class OtherClient
{
public:
    OtherClient()
    {
        // The window covers about x 100 to 400 and y 500 to 800, clear of the expanded panel,
        // which ends at y = 432. The click at (250, 650) relies on this.
        m_process.start(QStringLiteral("xlogo"), { QStringLiteral("-geometry"), QStringLiteral("300x300+100+500") });
        m_started = m_process.waitForStarted(5000);
        QByteArray id;
        // The process starting does not mean its window is mapped, so the search is repeated until
        // it prints an id.
        m_started = m_started && test::spinUntil([&] {
            return runXdotool(
                       { QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--class"), QStringLiteral("xlogo") },
                       &id)
                && !id.isEmpty();
        });
        // The search may print several ids, one per line; the first is used. Text that is no
        // number becomes 0, which started() rejects.
        m_window = id.split('\n').value(0).toUInt();
    }
    ~OtherClient()
    {
        m_process.kill();
        // Waits for the process to end so that its window does not linger into the next test.
        m_process.waitForFinished(2000);
    }
    [[nodiscard]] bool started() const { return m_started && m_window != 0; }
    [[nodiscard]] quint32 window() const { return m_window; }

private:
    QProcess m_process;
    bool m_started = false;
    quint32 m_window = 0;
};

NotchMetrics x11Metrics()
{
    NotchMetrics m;
    m.expandedWidth = 640;
    m.expandedHeight = 400;
    m.virtualNotchSize = QSizeF(180, 32);
    m.hoverDelay = 150ms;
    m.exitDelay = 300ms;
    m.collapseDuration = 100ms;
    return m;
}

class NotchPanelX11 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
        ASSERT_TRUE(X11Desktop::instance().isAvailable());
        // Done before the panel exists: a pointer already resting at the top centre could start a
        // dwell by itself. A failed assertion in SetUp also keeps the test body from running.
        ASSERT_TRUE(pointerTo(960, 700));
        component = std::make_unique<QQmlComponent>(&engine);
        component->setData(R"(
            import QtQuick
            Item {
                property var context
                Rectangle { anchors.fill: parent; color: "black" }
            }
        )",
            QUrl());
        auto surface = std::make_unique<NotchPanel>(component.get());
        // Taken before the move below, since ownership passes through Parts to the controller. The
        // raw pointer is valid only while the controller lives.
        panel = surface.get();
        NotchPanelController::Parts parts;
        parts.surface = std::move(surface);
        parts.screens = std::make_unique<ActiveScreenTracker>();
        controller = std::make_unique<NotchPanelController>(x11Metrics(), false, std::move(parts));
        ASSERT_TRUE(test::spinUntil([&] { return panel->isExposed(); }));
    }
    bool waitFor(NotchState state) const
    {
        return test::spinUntil([&] { return controller->state() == state; });
    }

    // Members are destroyed in reverse order, so the controller and its panel go before the
    // component and the engine they were built from.
    QQmlEngine engine;
    std::unique_ptr<QQmlComponent> component;
    NotchPanel* panel = nullptr;
    std::unique_ptr<NotchPanelController> controller;
};

} // namespace

TEST_F(NotchPanelX11, HoverExpandsAfterTheDwellAndLeavingCollapsesAfterTheGrace)
{
    // (1920 - 180) / 2 - 6 = 864, and 180 + 12 = 192.
    EXPECT_EQ(panel->geometry(), QRect(864, 0, 192, 32));
    // In and out within the dwell: stays collapsed.
    ASSERT_TRUE(pointerTo(960, 10));
    // No event loop runs between the two moves, so the panel gets the enter and the leave together
    // in the wait below.
    ASSERT_TRUE(pointerTo(960, 700));
    // Longer than the dwell: what is proved is that nothing happens, so this one waits a time.
    test::spinFor(400);
    EXPECT_EQ(controller->state(), NotchState::Collapsed);

    ASSERT_TRUE(pointerTo(960, 10));
    ASSERT_TRUE(waitFor(NotchState::Expanded));
    EXPECT_TRUE(test::spinUntil([&] { return panel->geometry() == QRect(640, 0, 640, 432); }));

    ASSERT_TRUE(pointerTo(960, 900));
    ASSERT_TRUE(waitFor(NotchState::Collapsed));
    // The state changes first; the window shrinks only after the 100 ms collapse duration, hence a
    // second wait.
    EXPECT_TRUE(test::spinUntil([&] { return panel->geometry() == QRect(864, 0, 192, 32); }));
}

TEST_F(NotchPanelX11, ClickExpandsAndFocusesEscapeCollapsesUnlessConsumed)
{
    ASSERT_TRUE(clickAt(960, 10));
    ASSERT_TRUE(waitFor(NotchState::Expanded));
    ASSERT_TRUE(test::spinUntil([&] { return QGuiApplication::focusWindow() == panel; }));

    bool consumes = true;
    // The lambda captures the flag by reference, so setting it to false later changes the answer
    // without a new callback.
    controller->setContentConsumesEscape([&] { return consumes; });
    ASSERT_TRUE(runXdotool({ QStringLiteral("key"), QStringLiteral("Escape") }));
    // The key taken and the panel at rest: it kept its state.
    ASSERT_TRUE(test::inputDelivered() && test::waitUntilSettled(panel, { .active = false }));
    EXPECT_EQ(controller->state(), NotchState::Expanded);
    consumes = false;
    ASSERT_TRUE(runXdotool({ QStringLiteral("key"), QStringLiteral("Escape") }));
    EXPECT_TRUE(waitFor(NotchState::Collapsed));
}

TEST_F(NotchPanelX11, ClickInAnotherClientCollapsesAndInsideDoesNot)
{
    // Started before the panel expands, because a window that appears later could take the focus
    // and collapse it too early.
    OtherClient other;
    ASSERT_TRUE(other.started());
    // The click below also moves the pointer out of the panel. With collapsing on exit switched
    // off, only the loss of focus can explain the collapse.
    controller->setCollapsesOnMouseExit(false);
    controller->expand();
    ASSERT_TRUE(test::spinUntil([&] { return QGuiApplication::focusWindow() == panel; }));
    ASSERT_TRUE(clickAt(960, 300)); // inside the expanded panel
    ASSERT_TRUE(test::inputDelivered() && test::waitUntilSettled(panel, { .active = false }));
    EXPECT_EQ(controller->state(), NotchState::Expanded);

    ASSERT_TRUE(clickAt(250, 650));
    EXPECT_TRUE(waitFor(NotchState::Collapsed));
}

TEST_F(NotchPanelX11, FocusReturnsToTheActiveWindowAfterAHoverCollapse)
{
    OtherClient other;
    ASSERT_TRUE(other.started());
    // Gives the other client the focus first, so there is a known window for the panel to hand it
    // back to.
    ASSERT_TRUE(runXdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(other.window()) }));
    ASSERT_TRUE(test::spinUntil([&] { return X11Desktop::instance().activeWindow() == other.window(); }));

    ASSERT_TRUE(pointerTo(960, 10));
    ASSERT_TRUE(waitFor(NotchState::Expanded));
    ASSERT_TRUE(test::spinUntil([&] { return QGuiApplication::focusWindow() == panel; }));
    ASSERT_TRUE(pointerTo(960, 900));
    ASSERT_TRUE(waitFor(NotchState::Collapsed));
    QByteArray focused;
    EXPECT_TRUE(test::spinUntil([&] {
        // Asks the X server rather than Qt, which reports a focus window only for this
        // application's own windows.
        return runXdotool({ QStringLiteral("getwindowfocus") }, &focused) && focused.toUInt() == other.window();
    })) << focused.constData();
}

// Opened by the hotkey, the panel has the focus but not the pointer: it
// tucks in when another window of ours takes either.
TEST_F(NotchPanelX11, TheHotkeysPanelTucksInWhenAnotherWindowOfOursTakesOver)
{
    struct Case {
        const char* name;
        bool click; // else only the pointer goes there
    };
    for (const Case c : { Case { "a click into the main window", true }, Case { "the pointer into the main window", false } }) {
        SCOPED_TRACE(c.name);
        QQuickWindow main;
        // Spans x 200 to 700 and y 500 to 900: it contains (450, 700) but neither the panel nor
        // the parking point (1500, 700).
        main.setGeometry(200, 500, 500, 400);
        main.show();
        ASSERT_TRUE(test::spinUntil([&] { return main.isExposed(); }));
        // Parked outside both windows, so the toggle opens a panel that the pointer has not
        // entered.
        ASSERT_TRUE(pointerTo(1500, 700));
        controller->toggle();
        ASSERT_TRUE(waitFor(NotchState::Expanded));
        ASSERT_TRUE(test::spinUntil([&] { return QGuiApplication::focusWindow() == panel; }));
        if (c.click)
            ASSERT_TRUE(clickAt(450, 700));
        else
            ASSERT_TRUE(pointerTo(450, 700));
        EXPECT_TRUE(waitFor(NotchState::Collapsed));
        // Only a click has to move the focus to the main window; where it ends up after mere
        // pointer movement is left open.
        if (c.click) {
            EXPECT_TRUE(test::spinUntil([&] { return QGuiApplication::focusWindow() == &main; })) << "the clicked window keeps the focus";
        }
        ASSERT_TRUE(pointerTo(1500, 700));
    }
}

TEST_F(NotchPanelX11, SwitchedOffUnmapsThePanel)
{
    controller->setEnabled(false);
    EXPECT_TRUE(test::spinUntil([&] { return !panel->isVisible(); }));
    controller->setEnabled(true);
    // Waits for exposure, not just visibility, so the window must really be back on the screen.
    EXPECT_TRUE(test::spinUntil([&] { return panel->isExposed(); }));
}
