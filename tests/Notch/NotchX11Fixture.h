#pragma once

#include "App/NotchWindowCoordinator.h"
#include "support/ServicesHarness.h"

#include <QByteArray>
#include <QPoint>
#include <QProcess>
#include <QQmlEngine>
#include <QRect>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

class QQuickItem;

namespace vantle {
class NotchPanel;
class NotchPanelModel;
} // namespace vantle

namespace vantle::test {

// xdotool against the test's X server: true when it ran and succeeded.
bool notchXdotool(const QStringList& arguments, QByteArray* output = nullptr);
bool notchPointerTo(QPoint point);
bool notchClickAt(QPoint point);
// Key combinations as xdotool names them ("ctrl+r", "Return", "Escape").
bool notchKey(const QString& keys);
bool notchType(const QString& text);

// Another client's window that records the keys and button presses it
// receives: xev, by default below the notch, its output read as it comes.
class KeyProbeWindow
{
public:
    explicit KeyProbeWindow(QRect geometry = QRect(100, 600, 400, 300));
    ~KeyProbeWindow();
    KeyProbeWindow(const KeyProbeWindow&) = delete;
    KeyProbeWindow& operator=(const KeyProbeWindow&) = delete;

    [[nodiscard]] bool started() const { return m_window != 0; }
    [[nodiscard]] quint32 window() const { return m_window; }
    // Brings it forward through the window manager and waits until it has the focus.
    bool activate() const;
    // Key and button presses received so far.
    [[nodiscard]] int keyPresses();
    [[nodiscard]] int buttonPresses();

private:
    QProcess m_process;
    QByteArray m_output;
    quint32 m_window = 0;
};

// The application's notch panel, as the application builds it: the
// coordinator hosting the root view and the panel content in the real
// override-redirect panel window, over the mock container. The pointer
// starts far from the notch.
class NotchPanelX11Fixture : public ::testing::Test
{
protected:
    NotchPanelX11Fixture();
    ~NotchPanelX11Fixture() override;

    void SetUp() override;

    [[nodiscard]] NotchPanel& panel() const;
    [[nodiscard]] NotchPanelModel& model() const;
    [[nodiscard]] bool isExpanded() const;
    // Hovers the notch and waits for the content to be laid out in the expanded frame.
    bool hoverToExpand();
    bool waitCollapsed() const;
    // An item of the panel content by object name (null while there is none).
    [[nodiscard]] QQuickItem* find(const QString& objectName) const;
    // Waits for a visible item of that name.
    QQuickItem* waitFor(const QString& objectName) const;
    // The screen point at (x, y) of an item, or its centre.
    [[nodiscard]] static QPoint screenPoint(const QQuickItem* item);
    [[nodiscard]] static QPoint screenPoint(const QQuickItem* item, QPointF local);
    // Clicks an item's centre once it is visible.
    bool click(const QString& objectName) const;
    // Waits for the item with the active focus in the panel to be one of that name.
    bool waitForActiveFocus(const QString& objectName) const;

    static constexpr QPoint away { 960, 1000 };

    ServicesHarness h;
    QQmlEngine engine;
    std::unique_ptr<NotchWindowCoordinator> coordinator;
};

} // namespace vantle::test
