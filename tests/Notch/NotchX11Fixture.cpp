/*
 * Drives the real notch panel on an X server and checks it from outside. The xdotool helpers
 * inject pointer and key input as a user's would arrive, the probe window is a second client whose
 * printed events tell what reached it, and the fixture builds the coordinator and looks into the
 * panel's item tree. Input, window state and layout change asynchronously, so conditions are
 * polled with spinUntil instead of being read once. The panel helpers all go through the
 * coordinator, so they may be used only after SetUp has made it.
 */
#include "NotchX11Fixture.h"

#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Notch/NotchPanelModel.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "NotchKit/NotchPanel.h"
#include "Platform/UserDefaults.h"
#include "Platform/X11Desktop/X11Desktop.h"
#include "Theming/ArtworkImageProvider.h"
#include "Theming/Theme.h"
#include "Theming/ThemeEngine.h"
#include "support/TestSupport.h"
#include "support/WindowSettle.h"

#include <QQuickItem>
#include <QStandardPaths>

#include <functional>

namespace vantle::test {

bool notchXdotool(const QStringList& arguments, QByteArray* output)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    // The wait is false both after 5 seconds and when the program could not be started, so either
    // one counts as a failure. The exit code means something only after a normal exit, hence the
    // order of the checks.
    const bool ok = process.waitForFinished(5000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    // Filled on failure too, so callers go by the return value first. Trimming drops the final
    // newline, and an empty result then means that nothing but whitespace was printed.
    if (output)
        *output = process.readAllStandardOutput().trimmed();
    return ok;
}

bool notchPointerTo(QPoint point)
{
    return notchXdotool({ QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y()) });
}

bool notchClickAt(QPoint point)
{
    // The click goes wherever the pointer is, so it is not sent when the move failed.
    return notchPointerTo(point) && notchXdotool({ QStringLiteral("click"), QStringLiteral("1") });
}

bool notchKey(const QString& keys)
{
    return notchXdotool({ QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys });
}

bool notchType(const QString& text)
{
    // The delay is 30 milliseconds between keystrokes, and notchXdotool gives up after 5 seconds:
    // a text of about 160 characters would use up that time and be reported as failed.
    return notchXdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text });
}

KeyProbeWindow::KeyProbeWindow(QRect geometry)
{
    // The window belongs to another process, so its title is what the search below finds it by.
    const QString title = QStringLiteral("vantle-key-probe-%1").arg(QCoreApplication::applicationPid());
    // Line-buffered, so each event is readable as soon as it is printed.
    m_process.start(QStringLiteral("stdbuf"),
        { QStringLiteral("-oL"), QStringLiteral("xev"), QStringLiteral("-event"), QStringLiteral("keyboard"), QStringLiteral("-event"),
            QStringLiteral("button"), QStringLiteral("-geometry"),
            QStringLiteral("%1x%2+%3+%4").arg(geometry.width()).arg(geometry.height()).arg(geometry.x()).arg(geometry.y()),
            QStringLiteral("-name"), title });
    // Leaving here keeps m_window at 0, which started() reports as false.
    if (!m_process.waitForStarted(5000))
        return;
    QByteArray id;
    // The process runs before its window is mapped, so the search is repeated until it prints an
    // id.
    spinUntil([&] {
        return notchXdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), title }, &id)
            && !id.isEmpty();
    });
    // The search prints one id per line and the first is taken: "4194305\n4194310" gives 4194305.
    // Empty output, as after a timeout, converts to 0, so started() stays false.
    m_window = id.split('\n').value(0).toUInt();
}

KeyProbeWindow::~KeyProbeWindow()
{
    // stdbuf replaces itself with xev, so the kill reaches the process that owns the window.
    // Waiting afterwards reaps it before the QProcess member is destroyed.
    m_process.kill();
    m_process.waitForFinished(2000);
}

bool KeyProbeWindow::activate() const
{
    if (!notchXdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(m_window) }))
        return false;
    // xdotool has seen the activation by now; this waits until X11Desktop reports the same window.
    return spinUntil([&] { return X11Desktop::instance().activeWindow() == m_window; });
}

int KeyProbeWindow::keyPresses()
{
    // Reading drains the process's output, so it is appended to a buffer that is kept whole. The
    // count is therefore a running total, and an event whose text arrives in two reads is counted
    // once its second half is there.
    m_output += m_process.readAllStandardOutput();
    return int(m_output.count("KeyPress event"));
}

int KeyProbeWindow::buttonPresses()
{
    // Shares the buffer with keyPresses(), so neither counter loses events that the other one
    // read.
    m_output += m_process.readAllStandardOutput();
    return int(m_output.count("ButtonPress event"));
}

NotchPanelX11Fixture::NotchPanelX11Fixture() = default;

NotchPanelX11Fixture::~NotchPanelX11Fixture()
{
    // The coordinator goes while the engine and the harness it was built on still exist. The two
    // singletons outlive the fixture and are cleared here, because the members they point to are
    // destroyed right after this body.
    coordinator.reset();
    ServicesSingleton::install(nullptr);
    Theme::instance()->setEngine(nullptr);
}

void NotchPanelX11Fixture::SetUp()
{
    // A failed ASSERT returns from this function only, so a derived SetUp has to check
    // HasFatalFailure() before it touches the coordinator.
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
    ASSERT_TRUE(X11Desktop::instance().isAvailable());
    // Moved before the panel exists, so that it does not come up already hovered.
    ASSERT_TRUE(notchPointerTo(away));
    // Theme, services, import path and image providers are all in place before the coordinator is
    // made, since making it loads the root view.
    Theme::instance()->setEngine(h.theme.get());
    ServicesSingleton::install(h.services.get());
    engine.addImportPath(QStringLiteral("qrc:/"));
    SymbolImageProvider::install(engine);
    // The engine takes ownership of the provider.
    engine.addImageProvider(QStringLiteral("artwork"), new ArtworkImageProvider);
    coordinator = std::make_unique<NotchWindowCoordinator>(*h.theme, *h.defaults, engine, false);
    ASSERT_TRUE(panel().contentRoot()) << "the panel's root view did not load";
    ASSERT_TRUE(spinUntil([&] { return panel().isExposed(); }));
}

NotchPanel& NotchPanelX11Fixture::panel() const
{
    // A cast to a reference throws std::bad_cast for any other kind of surface instead of yielding
    // null.
    return dynamic_cast<NotchPanel&>(coordinator->controller().surface());
}

NotchPanelModel& NotchPanelX11Fixture::model() const
{
    return coordinator->panelModel();
}

bool NotchPanelX11Fixture::isExpanded() const
{
    return coordinator->controller().state() == NotchState::Expanded;
}

bool NotchPanelX11Fixture::hoverToExpand()
{
    if (!waitCollapsed())
        return false;
    // Read only after the collapse is over; the larger frame would give another centre.
    const QRect notch = panel().geometry();
    const QPoint centre(notch.center().x(), notch.top() + notch.height() / 2);
    if (!notchPointerTo(centre))
        return false;
    if (!spinUntil([&] { return isExpanded(); })) {
        QByteArray pointer;
        notchXdotool({ QStringLiteral("getmouselocation") }, &pointer);
        ADD_FAILURE() << "the notch at " << notch.x() << "," << notch.y() << " " << notch.width() << "x" << notch.height()
                      << " did not expand on hover (pointer " << pointer.constData() << ", panel "
                      << (panel().isVisible() ? "visible" : "hidden") << ", window " << panel().winId() << ")";
        return false;
    }
    // Laid out in the expanded frame, the content made and shown, then the
    // panel at rest (its frame, content and the shape the X server cuts it
    // to no longer moving), so a click lands where it aims.
    return spinUntil([&] {
        // Looked up anew on each poll, since the items may be made or replaced while the panel
        // expands.
        const QQuickItem* content = find(QStringLiteral("notchContent"));
        return find(QStringLiteral("notchPanelContent")) && content && find(QStringLiteral("notchStack")) && panel().height() >= 100
            && content->opacity() >= 1;
    }) && waitUntilSettled(&panel(), { .active = false });
}

bool NotchPanelX11Fixture::waitCollapsed() const
{
    // Also done shrinking: the collapse keeps the large frame a moment.
    return spinUntil(
        [&] { return coordinator->controller().state() == NotchState::Collapsed && !coordinator->controller().isSettlingFrame(); });
}

QQuickItem* NotchPanelX11Fixture::find(const QString& objectName) const
{
    // Over the visual tree (delegates have no object parent), the last one
    // made first: a page that is leaving may still be there.
    QQuickItem* found = nullptr;
    // Kept apart so that a visible match wins wherever it stands in the tree. A hidden one is
    // returned only when there is no visible one, so callers that need visibility must check it.
    QQuickItem* hidden = nullptr;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (item->objectName() == objectName) {
            if (item->isVisible())
                found = item;
            else
                hidden = item;
        }
        const QList<QQuickItem*> children = item->childItems();
        for (QQuickItem* child : children)
            visit(child);
    };
    if (QQuickItem* root = panel().contentRoot())
        visit(root);
    return found ? found : hidden;
}

QQuickItem* NotchPanelX11Fixture::waitFor(const QString& objectName) const
{
    QQuickItem* item = nullptr;
    // An item can exist before it is laid out, and the centre of one without size would be its
    // corner.
    spinUntil([&] {
        item = find(objectName);
        return item && item->isVisible() && item->width() > 0 && item->height() > 0;
    });
    return item;
}

QPoint NotchPanelX11Fixture::screenPoint(const QQuickItem* item)
{
    // In the item's own coordinates: 120 by 40 gives (60, 20).
    return screenPoint(item, QPointF(item->width() / 2, item->height() / 2));
}

QPoint NotchPanelX11Fixture::screenPoint(const QQuickItem* item, QPointF local)
{
    return item->mapToGlobal(local).toPoint();
}

bool NotchPanelX11Fixture::click(const QString& objectName) const
{
    const QQuickItem* item = waitFor(objectName);
    return item && notchClickAt(screenPoint(item));
}

bool NotchPanelX11Fixture::waitForActiveFocus(const QString& objectName) const
{
    // The focus item is read again on each poll and is null while nothing in the panel has the
    // focus.
    return spinUntil([&] {
        const QQuickItem* focused = panel().activeFocusItem();
        return focused && focused->objectName() == objectName;
    });
}

} // namespace vantle::test
