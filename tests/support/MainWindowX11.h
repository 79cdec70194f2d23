#pragma once

#include "App/AppCommands.h"
#include "App/MainWindowOpener.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "Theming/ArtworkImageProvider.h"
#include "Theming/Theme.h"
#include "Theming/ThemeEngine.h"
#include "support/QuickItems.h"
#include "support/StandardPreferences.h"
#include "support/TestSupport.h"
#include "support/WindowSettle.h"
#include "support/XdoTool.h"

#include <QCoreApplication>
#include <QPointF>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace vantle::test {

// The assembled main window (the scene under the app's menu bar) in a window
// of its own over services the test makes, with the app's commands and
// navigation installed as the views' singletons, driven by real pointer and
// key input (xdotool). Every step waits for the window to settle, so input
// lands where the screen shows its target. A test fixture derives from its
// own gtest fixture and from this.
// Where the main window opens.
struct MainWindowGeometry {
    int x = 20;
    int y = 20;
    int width = 1500;
    int height = 860;
};

class MainWindowX11
{
public:
    MainWindowX11() = default;
    MainWindowX11(const MainWindowX11&) = delete;
    MainWindowX11& operator=(const MainWindowX11&) = delete;
    virtual ~MainWindowX11() { uninstall(); }

protected:
    // Installs the theme, the services, this navigation and the app's
    // commands for the views, whose "now" is `clock`'s. Call from SetUp
    // inside ASSERT_NO_FATAL_FAILURE.
    void install(AppServices& services, ThemeEngine& theme, std::shared_ptr<Clock> now)
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
        clock = std::move(now);
        pinnedClock.emplace(clock);
        Theme::instance()->setEngine(&theme);
        ServicesSingleton::install(&services);
        NavigationSingleton::install(&navigation);
        AppCommands::Actions actions;
        actions.openWindow = [] {};
        commands = std::make_unique<AppCommands>(services, navigation, opener, std::move(actions));
        AppCommands::install(commands.get());
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(*engine);
        engine->addImageProvider(QStringLiteral("artwork"), new ArtworkImageProvider);
        m_installed = true;
    }

    // Makes the window, shows it and waits until it is active and settled.
    void openWindow(MainWindowGeometry geometry = {})
    {
        QQmlComponent component(engine.get());
        component.setData(QStringLiteral("import QtQuick\nimport QtQuick.Controls\nimport Vantle.App\n"
                                         "ApplicationWindow { x: %1; y: %2; width: %3; height: %4; visible: true\n"
                                         "  menuBar: AppMenuBar {}\n  MainWindowScene { anchors.fill: parent } }")
                              .arg(geometry.x)
                              .arg(geometry.y)
                              .arg(geometry.width)
                              .arg(geometry.height)
                              .toUtf8(),
            QUrl());
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << qPrintable(component.errorString());
        window->requestActivate();
        ASSERT_TRUE(spinUntil([&] { return window->isExposed() && window->isActive(); }, 10000));
        ASSERT_TRUE(settled());
    }

    // Releases what a failed step may have left held; the window goes, then
    // the work it posted is delivered.
    void closeWindow()
    {
        xdotool({ QStringLiteral("keyup"), QStringLiteral("ctrl"), QStringLiteral("shift") });
        xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") });
        window.reset();
        deliverPostedWork();
    }

    // As the app's next start would: the window and its page models go and
    // the preferences are read back from their file; openWindow() then makes
    // a new one over the same services.
    void forgetWindow()
    {
        window.reset();
        deliverPostedWork();
        UserDefaults::standard().reload();
    }

    // The window and its engine go and the singletons go back to none: the
    // services and theme may go after.
    void uninstall()
    {
        if (!m_installed)
            return;
        m_installed = false;
        window.reset();
        engine.reset();
        deliverPostedWork();
        AppCommands::install(nullptr);
        commands.reset();
        ServicesSingleton::install(nullptr);
        NavigationSingleton::install(nullptr);
        Theme::instance()->setEngine(nullptr);
        pinnedClock.reset();
        forgetStandardPreferences();
    }

    // The first shown item that `matches` (popups included: the window's
    // content holds its overlay); with `reachableOnly`, only one that is
    // enabled and more than half opaque.
    QQuickItem* shownWhere(const std::function<bool(QQuickItem*)>& matches) const
    {
        return findItem(window->contentItem(), [&](QQuickItem* item) {
            return item->isVisible() && (!reachableOnly || (item->opacity() > 0.5 && item->isEnabled())) && matches(item);
        });
    }
    QQuickItem* named(const QString& name) const
    {
        return shownWhere([&](QQuickItem* item) { return item->objectName() == name; });
    }
    QQuickItem* waitFor(const QString& name, int ms = 5000) const
    {
        QQuickItem* found = nullptr;
        spinUntil([&] { return (found = named(name)) != nullptr; }, ms);
        return found;
    }
    QPointF centreOf(const QQuickItem* item) const
    {
        return window->mapToGlobal(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
    }

    // The window at rest: every input sent is handled and nothing on it moves.
    bool settled() const { return waitUntilSettled(window.get()); }
    // Points at `at` (item coordinates) of the settled window (where the
    // item came to rest), clicks `times` times, with `modifier` held when
    // given, and waits for the window to settle.
    bool clickAt(QQuickItem* item, QPointF at, int times = 1, const char* button = "1", const char* modifier = nullptr)
    {
        if (!item || !settled() || !pointerTo(window->mapToGlobal(item->mapToScene(at))) || !settled())
            return false;
        if (modifier && !xdotool({ QStringLiteral("keydown"), QString::fromLatin1(modifier) }))
            return false;
        const bool clicked = xdotool({ QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(times),
            QStringLiteral("--delay"), QStringLiteral("80"), QString::fromLatin1(button) });
        if (modifier && !xdotool({ QStringLiteral("keyup"), QString::fromLatin1(modifier) }))
            return false;
        return clicked && settled();
    }
    bool click(QQuickItem* item, const char* button = "1", const char* modifier = nullptr)
    {
        return item && clickAt(item, QPointF(item->width() / 2, item->height() / 2), 1, button, modifier);
    }
    bool keys(const QString& sequence) { return xdotool({ QStringLiteral("key"), sequence }) && settled(); }
    bool type(const QString& text, int delayMs = 20)
    {
        return xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QString::number(delayMs), text }) && settled();
    }
    // Presses at `from` (global) and moves to `to` in `steps`, each handled
    // before the next, still held.
    bool hold(QPointF from, QPointF to, int steps = 12)
    {
        if (!settled() || !pointerTo(from) || !settled() || !xdotool({ QStringLiteral("mousedown"), QStringLiteral("1") }) || !settled())
            return false;
        for (int step = 1; step <= steps; ++step)
            if (!pointerTo(from + (to - from) * step / steps) || !settled())
                return false;
        return true;
    }
    // The same, then lets go.
    bool drag(QPointF from, QPointF to, int steps = 12)
    {
        return hold(from, to, steps) && xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") }) && settled();
    }

    // The "now" of the navigation (today's page, the calendar's first day).
    std::shared_ptr<Clock> clock = std::make_shared<FixedClock>(utc(2026, 12, 16, 9));
    std::optional<PinnedDefaultClock> pinnedClock;
    NavigationModel navigation { [this] { return clock->now(); } };
    MainWindowOpener opener;
    std::unique_ptr<AppCommands> commands;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    // named() and waitFor() pass over disabled and faded items.
    bool reachableOnly = false;

private:
    bool m_installed = false;
};

} // namespace vantle::test
