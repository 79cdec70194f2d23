// vantle_scenes <scene>... [--light] [--dark] [--out <folder>]
//                                        the scenes in the appearances named (light when none is)
// vantle_scenes --all [--out <folder>]   every scene in both appearances
// vantle_scenes --list
// vantle_scenes --audit <scene>...       each scene rendered (light), then what
//                                        a keyboard and an assistive tool meet in
//                                        it: counts on stdout, faults on stderr
// vantle_scenes --tab-to <scene>:<item>[:<key>:<focus>[:<property>=<value>]]...
//                                        each scene rendered (light), then Tab
//                                        pressed (as X input) until the item named
//                                        has the keyboard focus; fails when Tab
//                                        never reaches it or its looks do not change.
//                                        With a key: that key pressed there must
//                                        put the focus into the item named <focus>,
//                                        and the nearest holder of <property>
//                                        round it must show <value>
//
// Renders a scene of qrc:/scenes/<scene>.qml in a real window, runs its
// animations to their end on a stepping clock, grabs the window and writes
// <folder>/<scene>-<light|dark>.png (default folder: build/scenes). Exits
// non-zero on any QML warning, any unknown-symbol warning, or a render of
// one flat colour.
#include "SceneAudit.h"
#include "SceneFixture.h"
#include "SceneHooks.h"
#include "VantleVersion.h"

#include "FeatureUI/Design/NoteThumbnailCache.h"
#include "FeatureUI/Design/SteppingAnimationDriver.h"
#include "FeatureUI/NoteEditor/PendingNoteSaves.h"
#include "support/QmlProblems.h"
#include "support/XdoTool.h"

#include <QAccessible>
#include <QCursor>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QPalette>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <utility>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)

using namespace vantle;

namespace {

// Quality 80 is zlib's fastest level for PNG (the files are no larger): the
// default level spent an eighth of a render's processor time compressing.
constexpr int kPngQuality = 80;

QStringList problems;
QtMessageHandler previousHandler = nullptr;

void recordMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (test::isQmlProblem(type, context, message))
        problems << message;
    if (previousHandler)
        previousHandler(type, context, message);
}

QStringList sceneNames()
{
    QStringList names;
    QDirIterator it(QStringLiteral(":/scenes"), { QStringLiteral("*.qml") });
    while (it.hasNext())
        names << QFileInfo(it.next()).completeBaseName();
    names.sort();
    return names;
}

// Images still loading off the GUI thread: Qt Quick's asynchronous images and
// the note thumbnails.
bool isLoadingImages(QQuickItem* item)
{
    // QQuickImageBase::Loading
    constexpr int loading = 2;
    if (item->inherits("QQuickImageBase") && item->property("status").toInt() == loading)
        return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(), isLoadingImages);
}

bool isLoadingImages(QQuickWindow& window)
{
    return NoteThumbnailCache::instance()->hasPendingLoads() || isLoadingImages(window.contentItem());
}

void pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool isFlat(const QImage& image)
{
    if (image.isNull() || image.width() == 0 || image.height() == 0)
        return true;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}

// The app's windows are ApplicationWindows, which hand the theme's
// application palette to their controls (menus, fields, buttons); a plain
// window gives them the style's default palette, light in either appearance.
// Copied role by role through the window's palette object: its class has no
// public header.
void applyApplicationPalette(QQuickWindow& window)
{
    auto* palette = window.property("palette").value<QObject*>();
    if (!palette)
        return;
    static constexpr std::pair<const char*, QPalette::ColorRole> roles[] = {
        { "alternateBase", QPalette::AlternateBase },
        { "base", QPalette::Base },
        { "button", QPalette::Button },
        { "buttonText", QPalette::ButtonText },
        { "highlight", QPalette::Highlight },
        { "highlightedText", QPalette::HighlightedText },
        { "link", QPalette::Link },
        { "mid", QPalette::Mid },
        { "placeholderText", QPalette::PlaceholderText },
        { "text", QPalette::Text },
        { "toolTipBase", QPalette::ToolTipBase },
        { "toolTipText", QPalette::ToolTipText },
        { "window", QPalette::Window },
        { "windowText", QPalette::WindowText },
    };
    static constexpr std::pair<const char*, QPalette::ColorGroup> groups[] = {
        { "active", QPalette::Active },
        { "inactive", QPalette::Inactive },
        { "disabled", QPalette::Disabled },
    };
    const QPalette application = QGuiApplication::palette();
    for (const auto& [groupName, group] : groups) {
        auto* colors = palette->property(groupName).value<QObject*>();
        if (!colors)
            continue;
        for (const auto& [roleName, role] : roles)
            colors->setProperty(roleName, application.color(group, role));
    }
}

QQuickItem* findNamed(QQuickItem* item, const QString& name)
{
    if (item->objectName() == name && item->isVisible())
        return item;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        if (QQuickItem* found = findNamed(child, name))
            return found;
    return nullptr;
}

template<class P> bool waitFor(P condition, int ms)
{
    for (QDeadlineTimer deadline(ms); !condition();) {
        if (deadline.hasExpired())
            return false;
        pause(10);
    }
    return true;
}

QImage grabAround(QQuickWindow& window, QQuickItem* item)
{
    bool drawn = false;
    const QMetaObject::Connection connection = QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&drawn] { drawn = true; });
    window.update();
    waitFor([&drawn] { return drawn; }, 2000);
    QObject::disconnect(connection);
    const qreal ratio = window.effectiveDevicePixelRatio();
    const QRectF around = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).adjusted(-6, -6, 6, 6);
    const QRect pixels = QRectF(around.topLeft() * ratio, around.size() * ratio).toAlignedRect();
    return window.grabWindow().copy(pixels);
}

bool focusIsIn(QQuickWindow& window, const QString& name)
{
    for (QQuickItem* at = window.activeFocusItem(); at; at = at->parentItem())
        if (at->objectName() == name)
            return true;
    return false;
}

// After Tab reached a control: `key` pressed there moves the focus into an
// item named `focus`, round which the nearest item with the property named
// in `expected` ("property=value") shows that value.
QString pressAndExpect(QQuickWindow& window, const QString& key, const QString& focus, const QString& expected)
{
    if (!test::xdotool({ QStringLiteral("key"), key }))
        return QStringLiteral("xdotool failed");
    if (!waitFor([&] { return focusIsIn(window, focus); }, 3000))
        return QStringLiteral("%1 did not put the focus into %2").arg(key, focus);
    if (expected.isEmpty())
        return {};
    const QString property = expected.section(QLatin1Char('='), 0, 0);
    const QString value = expected.section(QLatin1Char('='), 1);
    const auto shown = [&] {
        for (QQuickItem* at = window.activeFocusItem(); at; at = at->parentItem()) {
            const QVariant held = at->property(property.toLatin1().constData());
            if (held.isValid())
                return held.toString();
        }
        return QString();
    };
    if (!waitFor([&] { return shown() == value; }, 3000))
        return QStringLiteral("after %1 the focus is where %2 is %3, not %4").arg(key, property, shown(), value);
    std::printf("%s put the focus into %s with %s\n", qPrintable(key), qPrintable(focus), qPrintable(expected));
    return {};
}

// Presses Tab, as a user does, until `name` (or an item inside it) has the
// keyboard focus, and compares how it looks then with how it looked before:
// an empty answer when Tab reached it and its focus shows.
QString tabTo(QQuickWindow& window, const QString& name, const QString& folder)
{
    QQuickItem* target = findNamed(window.contentItem(), name);
    if (!target)
        return QStringLiteral("no item named %1").arg(name);
    window.requestActivate();
    if (!waitFor([&window] { return window.isActive(); }, 5000))
        return QStringLiteral("the window never became active");
    const auto reached = [&window, target] {
        for (QQuickItem* at = window.activeFocusItem(); at; at = at->parentItem())
            if (at == target)
                return true;
        return false;
    };
    if (reached())
        return QStringLiteral("%1 has the focus before any Tab").arg(name);
    const QImage before = grabAround(window, target);
    QList<QQuickItem*> visited;
    int presses = 0;
    while (!reached()) {
        QQuickItem* was = window.activeFocusItem();
        if (was && visited.contains(was))
            return QStringLiteral("Tab went round %1 stops without reaching %2").arg(visited.size()).arg(name);
        visited << was;
        if (!test::xdotool({ QStringLiteral("key"), QStringLiteral("Tab") }))
            return QStringLiteral("xdotool failed");
        ++presses;
        if (!waitFor([&window, was] { return window.activeFocusItem() != was; }, 3000))
            return QStringLiteral("Tab moved the focus nowhere after %1 presses").arg(presses);
    }
    const QImage after = grabAround(window, target);
    // What the focus looks like, beside the scene's render.
    after.save(QStringLiteral("%1/tab-%2.png").arg(folder, name), "PNG", kPngQuality);
    if (after == before)
        return QStringLiteral("%1 looks the same with the keyboard focus (no focus ring)").arg(name);
    std::printf("%s reached by %d Tab presses\n", qPrintable(name), presses);
    return {};
}

int render(const QString& scene, SceneFixture::Appearance appearance, const QString& folder, bool audit = false,
    const QString& tabTarget = QString())
{
    problems.clear();
    // Every scene starts in en_US: a hook that picks another locale for its
    // own scene must not carry it into the scenes rendered after it.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString suffix = appearance == SceneFixture::Appearance::Dark ? QStringLiteral("dark") : QStringLiteral("light");
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    SceneFixture fixture(engine, appearance);
    runSceneHooks(fixture, scene);

    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/scenes/%1.qml").arg(scene)));
    QQuickWindow window;
    window.setColor(Qt::transparent);
    applyApplicationPalette(window);
    // In its window before it completes, so popups it opens on completion find it.
    std::unique_ptr<QObject> object(component.beginCreate(engine.rootContext()));
    auto* item = qobject_cast<QQuickItem*>(object.get());
    if (!item) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(scene), qPrintable(component.errorString()));
        return 1;
    }
    item->setParentItem(window.contentItem());
    component.completeCreate();
    const QSize size(qMax(1, qCeil(item->implicitWidth() > 0 ? item->implicitWidth() : item->width())),
        qMax(1, qCeil(item->implicitHeight() > 0 ? item->implicitHeight() : item->height())));
    item->setSize(size);
    window.resize(size);
    // A scene shows no hover: the pointer waits in the screen's far corner.
    if (QScreen* screen = window.screen())
        QCursor::setPos(screen, screen->geometry().bottomRight());
    window.show();
    // Items learn their window's size and pixel ratio once it is on screen,
    // and only then ask for what they load: wait for the first frame.
    bool drawn = false;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&drawn] { drawn = true; });
    for (QDeadlineTimer shown(5000); !drawn && !shown.hasExpired();)
        pause(10);

    // Animations on the stepping clock: run them to their end, then grab.
    SteppingAnimationDriver clock;
    for (int frame = 0; frame < 20; ++frame) {
        clock.run(250);
        QCoreApplication::processEvents();
    }
    // The stepping clock runs far ahead of real time: give loads off the GUI
    // thread their time (a few seconds at most), then let what they start
    // (a fade-in) run to its end too.
    bool waited = false;
    for (QDeadlineTimer settle(5000); isLoadingImages(window) && !settle.hasExpired(); waited = true)
        pause(20);
    if (waited) {
        for (int frame = 0; frame < 8; ++frame) {
            clock.run(250);
            QCoreApplication::processEvents();
        }
    }
    pause(100);

    const QImage image = window.grabWindow();
    QDir().mkpath(folder);
    const QString path = QStringLiteral("%1/%2-%3.png").arg(folder, scene, suffix);
    if (!image.save(path, "PNG", kPngQuality))
        problems << QStringLiteral("could not write %1").arg(path);
    if (isFlat(image))
        problems << QStringLiteral("the render is empty (one flat colour)");
    for (const QString& problem : std::as_const(problems))
        std::fprintf(stderr, "%s-%s: %s\n", qPrintable(scene), qPrintable(suffix), qPrintable(problem));
    if (!tabTarget.isEmpty()) {
        // <item>[:<key>:<focus>[:<property>=<value>]]
        const QStringList parts = tabTarget.split(QLatin1Char(':'));
        QString fault = tabTo(window, parts.first(), folder);
        if (fault.isEmpty() && parts.size() >= 3)
            fault = pressAndExpect(window, parts.at(1), parts.at(2), parts.value(3));
        if (!fault.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(scene), qPrintable(fault));
            problems << fault;
        }
    } else if (audit) {
        // As a tool turning accessibility on while the window shows: the
        // controls hand over their roles and names only then.
        QAccessible::setActive(true);
        QCoreApplication::processEvents();
        const SceneAudit found = auditWindow(window);
        QAccessible::setActive(false);
        for (const QString& fault : found.faults)
            std::fprintf(stderr, "%s: %s\n", qPrintable(scene), qPrintable(fault));
        std::printf("%s: %d interactive, %d without a name\n", qPrintable(scene), found.interactive, found.unnamed);
        for (const QString& unnamed : found.unnamedItems)
            std::printf("  without a name: %s\n", qPrintable(unnamed));
        std::printf("%s: %d Tab stops, %d without a useful name, role or state\n", qPrintable(scene), found.tabStops, found.lacking);
        for (const QString& lacking : found.lackingItems)
            std::printf("  lacking %s\n", qPrintable(lacking));
        if (!found.faults.isEmpty())
            problems << found.faults;
    } else {
        std::printf("%s\n", qPrintable(path));
    }
    // An editor saves what it holds as it goes; as at the app's quit, those
    // saves end before the providers and the process do.
    object.reset();
    for (QDeadlineTimer saved(5000); PendingNoteSaves::shared().inFlight() > 0 && !saved.hasExpired();)
        pause(10);
    return problems.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("TZ", "Europe/Berlin");
    // Views that keep their state in the application's preferences read and
    // write a private file, never the preferences of the user running this.
    const QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    qputenv("QSG_RENDER_LOOP", "basic");
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        qputenv("QSG_RHI_BACKEND", "opengl");
    QGuiApplication app(argc, argv);
    // The application's own version, as the running application has it.
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTLE_VERSION));
    // The controls style of the application's windows.
    QQuickStyle::setStyle(QStringLiteral("Vantle.Style"));
    previousHandler = qInstallMessageHandler(recordMessage);

    const QStringList args = app.arguments().mid(1);
    QString folder = QStringLiteral("build/scenes");
    const qsizetype out = args.indexOf(QStringLiteral("--out"));
    if (out >= 0 && out + 1 < args.size())
        folder = args.at(out + 1);
    if (args.contains(QStringLiteral("--list"))) {
        for (const QString& name : sceneNames())
            std::printf("%s\n", qPrintable(name));
        return 0;
    }
    if (args.contains(QStringLiteral("--all"))) {
        int status = 0;
        for (const QString& name : sceneNames())
            for (auto appearance : { SceneFixture::Appearance::Light, SceneFixture::Appearance::Dark })
                status |= render(name, appearance, folder);
        return status;
    }
    if (args.contains(QStringLiteral("--tab-to"))) {
        int status = 0;
        for (const QString& arg : args) {
            const qsizetype colon = arg.indexOf(QLatin1Char(':'));
            if (!arg.startsWith(QLatin1String("--")) && colon > 0)
                status |= render(arg.left(colon), SceneFixture::Appearance::Light, folder, false, arg.mid(colon + 1));
        }
        return status;
    }
    QStringList scenes;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--out"))
            ++i;
        else if (!args.at(i).startsWith(QLatin1String("--")))
            scenes << args.at(i);
    }
    if (scenes.isEmpty()) {
        std::fprintf(stderr, "usage: vantle_scenes <scene>... [--light] [--dark] [--out <folder>] | --all | --list\n");
        return 2;
    }
    const QStringList known = sceneNames();
    for (const QString& scene : std::as_const(scenes)) {
        if (!known.contains(scene)) {
            std::fprintf(stderr, "no scene named %s\n", qPrintable(scene));
            return 2;
        }
    }
    if (args.contains(QStringLiteral("--audit"))) {
        int status = 0;
        for (const QString& scene : std::as_const(scenes))
            status |= render(scene, SceneFixture::Appearance::Light, folder, true);
        return status;
    }
    QList<SceneFixture::Appearance> appearances;
    if (args.contains(QStringLiteral("--light")) || !args.contains(QStringLiteral("--dark")))
        appearances << SceneFixture::Appearance::Light;
    if (args.contains(QStringLiteral("--dark")))
        appearances << SceneFixture::Appearance::Dark;
    int status = 0;
    for (const QString& scene : std::as_const(scenes))
        for (const auto appearance : std::as_const(appearances))
            status |= render(scene, appearance, folder);
    return status;
}
