#include "App/Application.h"

#include "VantleVersion.h"

#include "App/AnimationRest.h"
#include "App/AppCommands.h"
#include "App/AppDelegate.h"
#include "App/DesktopIntegration.h"
#include "App/FocusCelebrationAdapter.h"
#include "App/FocusCelebrationWindowController.h"
#include "App/FocusSwitchBridges.h"
#include "App/HotkeyRouter.h"
#include "App/NotchWindowCoordinator.h"
#include "App/ScriptBackends.h"
#include "App/ShellServices.h"
#include "App/SignalQuitter.h"
#include "App/SingleInstance.h"
#include "FeatureUI/Agenda/AgendaModel.h"
#include "FeatureUI/Clipboard/ClipboardServices.h"
#include "FeatureUI/Contacts/ContactThumbnails.h"
#include "FeatureUI/Design/Fonts.h"
#include "FeatureUI/Feedback/FeedbackImageProvider.h"
#include "FeatureUI/Focus/FocusSession.h"
#include "FeatureUI/Notch/NotchPanelActions.h"
#include "FeatureUI/NoteEditor/PendingNoteSaves.h"
#include "FeatureUI/ReleaseNotes/WhatsNewPresenter.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/NotchSettingsStore.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "FeatureUI/Services/StartupError.h"
#include "FeatureUI/Services/UpdatesModel.h"
#include "FeatureUI/Settings/SettingsEnvironment.h"
#include "Platform/ApplicationQuit.h"
#include "Platform/DesktopApps/InstalledAppIcons.h"
#include "Platform/GlobalShortcuts/GlobalShortcutRegistry.h"
#include "Platform/Logging.h"
#include "Platform/SerialQueue.h"
#include "Platform/UserDefaults.h"
#include "Theming/ArtworkImageProvider.h"
#include "Theming/DesktopAppearanceSource.h"
#include "Theming/Theme.h"
#include "Theming/ThemeEngine.h"
#include "Theming/ThemeError.h"
#include "Theming/ThemeLoader.h"
#include "Theming/ThemeResources.h"

#include <QApplication>
#include <QCoroTask>
#include <QDataStream>
#include <QEvent>
#include <QHash>
#include <QIcon>
#include <QKeySequence>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSystemTrayIcon>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vantle::Application {

VANTLE_DEFINE_LOG(lcApp, "App")

namespace {

// The notch and the launch steps wait for the main window's first frame at
// most this long.
constexpr int kRestAtTheLatestMs = 2000;

// How long a quit waits for the search index to stop.
constexpr std::chrono::milliseconds kShutdownLimit { 5000 };
// The longest the end waits for store reads still on their way back.
constexpr std::chrono::milliseconds kSettleLimit { 2000 };

// Off unless "vantle.window.rest" debug is on: a line for each button or
// key the main window is about to take as it is let go ("Window input"),
// each time its keyboard focus moves ("Window focus: " and the object names
// from the window down to the focused item) and each time what it shows has
// come to rest after a change ("Window at rest"), so that a driver outside
// the process (the x11 tests) acts when the screen shows its target.
Q_LOGGING_CATEGORY(lcWindowRest, "vantle.window.rest", QtWarningMsg)

// What a frame shows of `item` and its children: each visible item's place in
// the scene, size, opacity, rotation, scale and text, depth first.
void writeShown(QDataStream& out, const QQuickItem* item, qreal opacity, QHash<const QMetaObject*, int>& textProperties)
{
    if (!item->isVisible())
        return;
    opacity *= item->opacity();
    out << item->mapToScene(QPointF(0, 0)) << item->size() << opacity << item->rotation() << item->scale();
    const QMetaObject* meta = item->metaObject();
    auto text = textProperties.constFind(meta);
    if (text == textProperties.cend())
        text = textProperties.insert(meta, meta->indexOfProperty("text"));
    if (*text >= 0) {
        const QVariant value = meta->property(*text).read(item);
        if (value.typeId() == QMetaType::QString)
            out << value.toString();
    }
    for (const QQuickItem* child : item->childItems())
        writeShown(out, child, opacity, textProperties);
}

QString focusPath(const QQuickItem* item)
{
    QStringList names;
    for (; item; item = item->parentItem()) {
        if (!item->objectName().isEmpty())
            names.prepend(item->objectName());
    }
    return names.join(QLatin1Char('/'));
}

class InputLog final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::KeyRelease)
            qCDebug(lcWindowRest, "Window input");
        return QObject::eventFilter(watched, event);
    }
};

// Writes the lines of lcWindowRest for `window`. At rest means two frames in a
// row came after the same items, focus and frame (the second one drew them)
// and no animation but endless ones runs.
void logWindowRests(QQuickWindow& window)
{
    struct Rest {
        QByteArray shown;
        bool logged = false;
        // Since when the frames have held still.
        QElapsedTimer still;
        QHash<const QMetaObject*, int> textProperties;
    };
    auto rest = std::make_shared<Rest>();
    window.installEventFilter(new InputLog(&window));
    QObject::connect(&window, &QQuickWindow::activeFocusItemChanged, &window, [&window] {
        qCDebug(lcWindowRest, "Window focus: %s", qUtf8Printable(focusPath(window.activeFocusItem())));
        window.update();
    });
    // Swapped on the render thread under the threaded loop; compared here.
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&window, rest] {
            QByteArray shown;
            QDataStream out(&shown, QIODevice::WriteOnly);
            out << window.geometry() << window.isActive() << quintptr(window.activeFocusItem());
            if (const QQuickItem* root = window.contentItem())
                writeShown(out, root, 1.0, rest->textProperties);
            if (shown != rest->shown) {
                rest->shown = std::move(shown);
                rest->logged = false;
                rest->still.invalidate();
                // One more frame tells whether it holds.
                window.update();
            } else if (!rest->logged) {
                // Still frames with an animation on its way (a spring at its
                // turn, a pause between two steps) are not rest yet.
                if (!rest->still.isValid())
                    rest->still.start();
                if (!animationsAtRest() && (rest->still.elapsed() < kStillBesideAnimationsMs || !finiteJobsPending().isEmpty())) {
                    window.update();
                    return;
                }
                rest->logged = true;
                qCDebug(lcWindowRest, "Window at rest");
            }
        },
        Qt::QueuedConnection);
}

// Off unless "vantle.window.frames" debug is on: a line for each frame the
// main window swaps ("window frame at=<monotonic ms> view=<the calendar
// page's view on screen, or none> empty=<its empty state shown>
// title=<the page's range title>"), so a bench outside the process can
// check what each frame of a switch showed. Read on the GUI thread while the
// render thread waits to synchronise, written when the frame is swapped.
Q_LOGGING_CATEGORY(lcWindowFrames, "vantle.window.frames", QtWarningMsg)

// The first item named `name` under `item`, in the scene's tree of items
// (the pages' items have their loaders, not their parents, as QObject parents).
const QQuickItem* itemNamed(const QQuickItem* item, const QString& name)
{
    if (item->objectName() == name)
        return item;
    for (const QQuickItem* child : item->childItems()) {
        if (const QQuickItem* found = itemNamed(child, name))
            return found;
    }
    return nullptr;
}

QString shownCalendarView(const QQuickItem* content)
{
    const QQuickItem* slot = itemNamed(content, QStringLiteral("calendarContentSlot"));
    if (!slot || !slot->isVisible())
        return QStringLiteral("none");
    const auto* view = qvariant_cast<QQuickItem*>(slot->property("item"));
    if (!view)
        return QStringLiteral("none");
    const QString type = QString::fromLatin1(view->metaObject()->className());
    for (const char* name : { "AgendaListView", "WeekView", "MonthView" }) {
        if (type.contains(QLatin1String(name)))
            return QString::fromLatin1(name);
    }
    return QStringLiteral("other");
}

void logWindowFrames(QQuickWindow& window)
{
    auto shown = std::make_shared<QByteArray>();
    QObject::connect(
        &window, &QQuickWindow::beforeSynchronizing, &window,
        [&window, shown] {
            const QQuickItem* content = window.contentItem();
            QString view = QStringLiteral("none");
            bool empty = false;
            QString title;
            if (content) {
                view = shownCalendarView(content);
                if (const QQuickItem* agendaEmpty = itemNamed(content, QStringLiteral("agendaEmpty")))
                    empty = agendaEmpty->isVisible();
                if (const QQuickItem* header = itemNamed(content, QStringLiteral("calendarHeader")); header && header->isVisible()) {
                    if (const QQuickItem* range = itemNamed(header, QStringLiteral("rangeTitle")))
                        title = range->property("text").toString();
                }
            }
            *shown = QStringLiteral("view=%1 empty=%2 title=%3").arg(view).arg(int(empty)).arg(title).toUtf8();
        },
        Qt::DirectConnection);
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [shown] {
            const auto at = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
            qCDebug(lcWindowFrames, "window frame at=%.3f %s", at, shown->constData());
        },
        Qt::DirectConnection);
}

// A start-up failure: said on stderr and, where there is a screen to show it
// on, in a message box. The process then exits with 1.
int fail(const QString& text)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(text));
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        QMessageBox::critical(nullptr, QStringLiteral("Vantle"), text);
    return 1;
}

std::unique_ptr<ThemeEngine> makeTheme(QObject* parent, QString* error)
{
    try {
        const ThemeLoader loader(ThemeResources::folder());
        // Held here until the engine adopts it: a theme that fails to load
        // throws before there is an engine to be its parent.
        auto system = std::make_unique<DesktopAppearanceSource>();
        auto engine = std::make_unique<ThemeEngine>(loader, UserDefaults::standard(), system.get(), parent);
        system.release()->setParent(engine.get());
        return engine;
    } catch (const ThemeError& e) {
        *error = QStringLiteral("The built-in themes cannot be used: %1").arg(e.errorDescription());
        return nullptr;
    }
}

// The clip views read the run's history and draw its images.
void installClipboardViews(QQmlEngine& engine, AppServices& services)
{
    ClipboardServices::instance()->setHistory(services.clipboard());
    ClipboardServices::installImageProviders(engine, services.clipboard(), services.desktopApps());
    // The pictures of other applications look in the same catalog.
    InstalledAppIcons::useCatalog(services.desktopApps());
}

// The one way out of the application: open note editors write what they
// hold first, then the event loop ends.
QCoro::Task<void> quitAfterPendingSaves()
{
    const bool drained = co_await PendingNoteSaves::shared().join();
    if (!drained)
        qCWarning(lcApp, "Quitting before every note save ended");
    // Background indexing ends before the stores close; a provider read that
    // hangs does not hold the quit for long.
    if (const QPointer<AppServices> services = ServicesSingleton::instance()->services()) {
        QTimer::singleShot(kShutdownLimit, qApp, [] {
            qCWarning(lcApp, "Quitting before the search index stopped");
            QCoreApplication::quit();
        });
        QCoro::Task<void> stopping = services->shutdown();
        co_await std::move(stopping);
    }
    QCoreApplication::quit();
}

void quitApplication()
{
    // A second way out taken while the first waits joins it.
    static bool quitting = false;
    if (quitting)
        return;
    quitting = true;
    auto leaving = quitAfterPendingSaves();
    Q_UNUSED(leaving);
}

// What the settings pages edit and call; the registry joins once the
// desktop integration exists.
void fillSettingsEnvironment(
    AppDelegate& delegate, AppCommands& commands, GlobalShortcutRegistry* registry, const FocusSwitchBridges& focusBridges)
{
    SettingsEnvironment::Contents contents;
    contents.notchSettings = &delegate.notchSettings();
    contents.generalSettings = &delegate.generalSettings();
    contents.updates = &delegate.shellServices().updates();
    contents.appIcon = &delegate.appIcon();
    contents.registry = registry;
    for (const HotkeyEntry& entry : vantleHotkeys())
        contents.hotkeys.append({ entry.name, entry.title });
    const QPointer<AppCommands> table = &commands;
    contents.menuCommands = [table] {
        QList<MenuCommandKeys> keys;
        if (!table)
            return keys;
        for (const AppCommand& command : table->commands()) {
            if (!command.keys.isEmpty())
                keys.append({ command.title, QKeySequence::fromString(command.keys, QKeySequence::PortableText) });
        }
        return keys;
    };
    contents.showWelcomeTour = [table] {
        if (table)
            table->trigger(QStringLiteral("welcomeTour"));
    };
    contents.trayAvailable = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };
    contents.previewSwitchSound = [bridges = &focusBridges](double volume) { bridges->previewSound(volume); };
    SettingsEnvironment::instance()->setContents(std::move(contents));
}

void connectNotch(NotchWindowCoordinator& notch, AppDelegate& delegate)
{
    notch.setSettings(&delegate.notchSettings());
    AppServices* services = &delegate.services();
    notch.setContentInputs(&delegate.agenda(), services->focus() ? services->focus()->timer() : nullptr);
    AppDelegate* owner = &delegate;
    notch.setPanelActions(NotchPanelActions::Functions {
        [owner](std::optional<SidebarSection> section, std::optional<ItemSelection> selection) {
            owner->mainWindowOpener().open(section, std::move(selection));
        },
        [owner] { owner->mainWindowOpener().openFocusMode(); },
        [owner] { owner->mainWindowOpener().open(SidebarSection::settings); },
        ApplicationQuit::request,
        [owner] { owner->mainWindowOpener().openSettingsSection(QStringLiteral("permissions")); },
    });
    NotchWindowCoordinator* coordinator = &notch;
    const auto follow = [coordinator, services] { coordinator->setFocusTimerActive(services->isFocusTimerActive()); };
    QObject::connect(services, &AppServices::focusTimerActiveChanged, coordinator, follow);
    follow();
    // The tour's notch step watches the real panel.
    OnboardingPresenter* onboarding = &delegate.onboarding();
    QObject::connect(coordinator, &NotchWindowCoordinator::expanded, onboarding, [onboarding] { onboarding->notchDidOpen(); });
    QObject::connect(coordinator, &NotchWindowCoordinator::tabSwiped, onboarding, [onboarding] { onboarding->notchDidSwipeTabs(); });
    onboarding->setOpenNotch([coordinator = QPointer(coordinator)] {
        if (coordinator)
            coordinator->expand();
    });
}

} // namespace

void applyPlatformRule()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    const bool wayland
        = qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    if (wayland && qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

int run(int argc, char* argv[], const CommandLine& launch)
{
    applyPlatformRule();
    // Each window's atlas of small images is allocated whole at the next
    // power of two of the window's size: 8 MiB for the main window. The
    // symbols and thumbnails it holds fill a fraction of 512 x 512 (images
    // over 256 pixels get textures of their own size).
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH") && !qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT")) {
        qputenv("QSG_ATLAS_WIDTH", "512");
        qputenv("QSG_ATLAS_HEIGHT", "512");
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantle"));
    QApplication::setOrganizationDomain(QStringLiteral("vantle.app"));
    QApplication::setDesktopFileName(QStringLiteral("com.vantle.app"));
    QApplication::setApplicationVersion(QStringLiteral(VANTLE_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/com.vantle.app.svg")));
    // The app lives in the notch and the tray; closing the last window does not quit it.
    QApplication::setQuitOnLastWindowClosed(false);

    // Before anything heavy: a second start only hands over to the first.
    SingleInstance instance;
    if (launch.toggleNotch)
        instance.setForwardedAction(QStringLiteral("toggle-notch"));
    switch (instance.claim()) {
    case SingleInstance::Role::Primary:
        break;
    case SingleInstance::Role::Forwarded:
        return 0;
    case SingleInstance::Role::Refused:
        std::fprintf(stderr, "%s\n", qUtf8Printable(instance.refusal()));
        return 1;
    }

    // Installed before anything can show a dialog; the orderly quit is set
    // once the main loop is about to run.
    SignalQuitter quitter;

    // Standard buttons keep the system look and show the pointing hand.
    QQuickStyle::setStyle(QStringLiteral("Vantle.Style"));
    // The engine reads the window's QML types on its loader thread while the
    // theme and the services are built here; loading the window further down
    // then waits only for what is left. Reading types makes no objects, so
    // nothing in them meets the services before those exist.
    std::optional<QQmlApplicationEngine> engine(std::in_place);
    engine->addImportPath(QStringLiteral("qrc:/"));
    const QUrl mainWindowFile(QStringLiteral("qrc:/Vantle/App/Main.qml"));
    std::optional<QQmlComponent> typesAhead(std::in_place, &*engine, mainWindowFile, QQmlComponent::Asynchronous);

    // The theme comes first: every window reads it.
    QString error;
    std::unique_ptr<ThemeEngine> theme = makeTheme(&app, &error);
    if (!theme)
        return fail(error);
    Theme::instance()->setEngine(theme.get());
    // The tagline's family may not be installed; it still reads as handwriting.
    Fonts::substituteMissingHandwriting(
        { theme->lightDocument().typography.handwritingFontFamily, theme->darkDocument().typography.handwritingFontFamily });

    // Registered before anything can run a provider script.
    ScriptBackends backends;

    std::unique_ptr<AppDelegate> delegate;
    try {
        delegate = std::make_unique<AppDelegate>(*theme, UserDefaults::standard(), backends.notesStore());
    } catch (const StartupError& startup) {
        return fail(startup.errorDescription());
    }
    ServicesSingleton::install(&delegate->services());
    NavigationSingleton::install(&delegate->navigation());
    OnboardingPresenter::install(&delegate->onboarding());
    WhatsNew::install(&delegate->whatsNewPresenter());

    AppDelegate* owner = delegate.get();
    AppCommands::Actions actions;
    actions.openWindow = [owner] { owner->mainWindowOpener().open(); };
    actions.quit = ApplicationQuit::request;
    // The tour shows over the home page; a tour already showing stays as it is.
    actions.showWelcomeTour = [owner] {
        owner->onboarding().replay();
        owner->mainWindowOpener().open(SidebarSection::home);
    };
    actions.showReleaseNotes = [owner] {
        if (NavigationModel* navigation = owner->mainWindowOpener().navigation())
            navigation->setPendingSettingsSection(QStringLiteral("releaseNotes"));
        owner->mainWindowOpener().open(SidebarSection::settings);
    };
    // "Check for Updates…" asks the update model and follows whether it can.
    UpdatesModel* updates = &delegate->shellServices().updates();
    actions.checkForUpdates = [updates] { updates->checkForUpdates(); };
    actions.canCheckForUpdates = [updates] { return updates->canCheckForUpdates(); };
    AppCommands commands(delegate->services(), delegate->navigation(), delegate->mainWindowOpener(), std::move(actions));
    AppCommands::install(&commands);
    // The tour's cards show the menus' own shortcuts.
    delegate->onboarding().setShortcutText([](const QString& id) {
        const AppCommands* table = AppCommands::instance();
        return table ? table->shortcutTextOf(id) : QString();
    });
    QObject::connect(updates, &UpdatesModel::canCheckForUpdatesChanged, &commands, &AppCommands::refresh);
    // Every focus switch of the window moves it through the focus frames and plays the switch sound.
    FocusSwitchBridges focusBridges(UserDefaults::standard());
    fillSettingsEnvironment(*delegate, commands, nullptr, focusBridges);
    installClipboardViews(*engine, delegate->services());
    engine->addImageProvider(QStringLiteral("artwork"), new ArtworkImageProvider);
    ContactThumbnailProvider::install(*engine);
    FeedbackImageProvider::install(*engine);
    QObject::connect(&*engine, &QQmlApplicationEngine::quit, &app, ApplicationQuit::request);
    QObject::connect(
        &*engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine->load(mainWindowFile);
    typesAhead.reset();
    auto* window = engine->rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine->rootObjects().constFirst());
    if (!window) {
        qCCritical(lcApp, "The main window could not be loaded");
        // The window's objects go before the services they point at.
        engine.reset();
        return 1;
    }
    delegate->setMainWindow(window);
    // Closed to the tray, the window gives back its scene graph, its GL
    // context and its render thread (about 40 MiB on the software
    // renderer); shown again, it builds them anew as for its first frame.
    window->setPersistentSceneGraph(false);
    window->setPersistentGraphics(false);
#if defined(__GLIBC__)
    // What the renderer freed would stay in the heap's free lists (only a
    // third of it left the process without this).
    QObject::connect(
        window, &QQuickWindow::sceneGraphInvalidated, owner, [] { malloc_trim(0); }, Qt::QueuedConnection);
    // A page that was left, or the focus page's switch, frees its items all
    // at once (the week grid's blocks alone tens of MiB over a heavy week),
    // scattered among what stays: untrimmed, the heap kept nearly all of it
    // and every page's first visit raised the floor for good. Trimmed once
    // the switches have settled, off the GUI thread: a trim of a heap this
    // size takes 10 to 70 ms, and each arena is locked only while its own
    // turn lasts.
    auto* trimAfterSwitch = new QTimer(owner);
    trimAfterSwitch->setSingleShot(true);
    trimAfterSwitch->setInterval(std::chrono::seconds(2));
    QObject::connect(trimAfterSwitch, &QTimer::timeout, [] { QThreadPool::globalInstance()->start([] { malloc_trim(0); }); });
    QObject::connect(&owner->navigation(), &NavigationModel::sectionChanged, trimAfterSwitch, qOverload<>(&QTimer::start));
    QObject::connect(&owner->navigation(), &NavigationModel::isFocusModeActiveChanged, trimAfterSwitch, qOverload<>(&QTimer::start));
#endif
    QObject::connect(
        window, &QQuickWindow::frameSwapped, owner, [] { qCInfo(lcApp, "First frame"); }, Qt::SingleShotConnection);
    if (lcWindowRest().isDebugEnabled())
        logWindowRests(*window);
    if (lcWindowFrames().isDebugEnabled())
        logWindowFrames(*window);
    // The notch panel, the desktop integration and the launch steps. A start
    // that shows the main window makes them once its first frame is out:
    // the notch's window would otherwise draw first, and watchers, tray and
    // shortcuts can wait the tenth of a second a frame takes.
    std::unique_ptr<NotchWindowCoordinator> notch;
    // The focus celebration's overlay, beside the notch (X11 as well).
    std::unique_ptr<FocusCelebrationAdapter> celebrationSource;
    std::unique_ptr<FocusCelebrationWindowController> celebrationWindow;
    std::optional<DesktopIntegration> desktop;
    bool restStarted = false;
    const auto startRest = [&] {
        if (restStarted)
            return;
        restStarted = true;
        // The notch panel needs X11 (override-redirect, input shapes,
        // focus): on a native Wayland session there is none.
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            notch = std::make_unique<NotchWindowCoordinator>(*theme, UserDefaults::standard(), *engine, false);
        if (notch)
            connectNotch(*notch, *delegate);
        if (notch) {
            celebrationSource = std::make_unique<FocusCelebrationAdapter>(delegate->services(), *engine, UserDefaults::standard());
            NotchSettingsStore* notchSettings = &delegate->notchSettings();
            celebrationWindow = std::make_unique<FocusCelebrationWindowController>(
                *celebrationSource, *theme, [notchSettings] { return notchSettings->showInFullScreen(); });
            delegate->services().setCelebrationOverlayAvailable(true);
        }
        // Shortcuts, the toggle-notch router and the tray item.
        desktop.emplace(*owner, notch.get(), UserDefaults::standard());
        fillSettingsEnvironment(*delegate, commands, &desktop->shortcuts(), focusBridges);
        GlobalShortcutRegistry* registry = &desktop->shortcuts();
        delegate->onboarding().setAssignedHotkeyCount([registry] {
            int assigned = 0;
            for (const HotkeyEntry& entry : vantleHotkeys()) {
                if (registry->shortcut(entry.name))
                    ++assigned;
            }
            return assigned;
        });
        delegate->onboarding().setHotkeyText([registry] {
            const std::optional<GlobalShortcut> notchKeys = registry->shortcut(vantle::toggleNotch);
            return notchKeys ? notchKeys->displayText() : QString();
        });
        if (HotkeyRouter* router = desktop->hotkeys()) {
            QObject::connect(&instance, &SingleInstance::actionActivated, router, [router](const QString&) {
                qCInfo(lcApp, "Toggle notch requested by another start");
                router->trigger();
            });
            // A toggle asked for while this start was on its way was answered
            // then, and is carried out now.
            instance.setActionsReady();
            if (launch.toggleNotch)
                QTimer::singleShot(0, router, [router] { router->trigger(); });
        }
        delegate->scheduleLaunch();
    };
    const bool showsWindow = !launch.autostart && !launch.toggleNotch;
    if (showsWindow) {
        QObject::connect(
            window, &QQuickWindow::frameSwapped, owner, [&] { QTimer::singleShot(0, owner, startRest); }, Qt::SingleShotConnection);
        // A window that is never exposed draws no frame: the rest starts anyway.
        QTimer::singleShot(kRestAtTheLatestMs, owner, startRest);
    } else {
        startRest();
    }
    // The window exists from the start (hidden), so the opener can show it
    // whenever asked: from the tray, the notch or a menu, also after a
    // login start that showed nothing.
    delegate->mainWindowOpener().setOpenWindowAction(MainWindowOpener::showing(window));
    delegate->mainWindowOpener().setNavigation(&delegate->navigation());

    QObject::connect(&instance, &SingleInstance::activated, owner, [owner](const QString& startupID) {
        // Wayland compositors let a window take focus with the token of the start that asked.
        if (!startupID.isEmpty() && QGuiApplication::platformName() == QLatin1String("wayland"))
            qputenv("XDG_ACTIVATION_TOKEN", startupID.toUtf8());
        qCInfo(lcApp, "Activated by another start");
        owner->reopen();
    });
    // The notes app is Vantle: showing a note opens the notes page on it.
    QObject::connect(&backends, &ScriptBackends::showNoteRequested, owner, [owner](const QString& noteID) {
        qCInfo(lcApp, "Show note requested: %s", qUtf8Printable(noteID));
        NotesObjectID note;
        note.appleScriptID = noteID;
        owner->navigation().reveal(ItemSelection::note(std::move(note)));
        owner->reopen();
    });

    // A start from the launcher shows the window; the login start stays in
    // the tray and the notch.
    if (showsWindow)
        QTimer::singleShot(0, owner, [owner] { owner->reopen(); });
    // A signal taken during the start-up (in a loop of its own) ends the run
    // without entering the main loop; the teardown below still runs.
    quitter.setQuit(quitApplication);
    // The tray, the restart and every other layer leave the same way.
    ApplicationQuit::setPath(quitApplication);
    const int code = quitter.quitRequested() ? 0 : QApplication::exec();
    ApplicationQuit::setPath({});
    // Store reads the last turns started (the editor's reload after the
    // quit's save) come back while every object they report to is there:
    // none is left waiting, holding its coroutines, when the process ends.
    if (!SerialQueue::settle(kSettleLimit))
        qCWarning(lcApp, "Quitting before every store read came back");
    // The stores have settled: a start from now on is the next instance,
    // not a request to this one, however long the teardown below takes.
    instance.release();
    // The windows and their objects go first, before the services and the
    // theme they point at, and before the singletons they read: a singleton
    // emptied under a live window re-evaluates its bindings (the navigation's
    // section falls back to Home, whose page then loads over no services).
    desktop.reset();
    celebrationWindow.reset();
    celebrationSource.reset();
    notch.reset();
    engine.reset();
    AppCommands::install(nullptr);
    SettingsEnvironment::instance()->setContents({});
    ClipboardServices::instance()->setHistory(nullptr);
    WhatsNew::install(nullptr);
    ServicesSingleton::install(nullptr);
    NavigationSingleton::install(nullptr);
    OnboardingPresenter::install(nullptr);
    return code;
}

} // namespace vantle::Application
