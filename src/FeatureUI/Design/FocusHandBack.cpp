#include "FeatureUI/Design/FocusHandBack.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSet>
#include <QTimer>

#include <memory>
#include <utility>

namespace vantle {

namespace {

// A Loader (or a slot like one) whose content is gone.
bool isEmptySlot(const QQuickItem* item)
{
    return item->inherits("QQuickLoader") && item->property("item").value<QObject*>() == nullptr;
}

bool within(const QQuickItem* item, const QQuickItem* region)
{
    return item && region && (item == region || region->isAncestorOf(item));
}

// Takes keys where it stands: shown, enabled, in a window.
bool usable(const QQuickItem* item)
{
    return item && item->isVisible() && item->isEnabled() && item->window();
}

// The item a focus scope hands its keys to when it is given them.
QQuickItem* focusedWithin(QQuickItem* scope)
{
    QQuickItem* at = scope;
    while (at->isFocusScope() && at->scopedFocusItem() && at->scopedFocusItem() != at)
        at = at->scopedFocusItem();
    return at;
}

// The item a page's slot shows.
QQuickItem* contentOf(const QQuickItem* home)
{
    return home ? home->property("item").value<QQuickItem*>() : nullptr;
}

// The slot itself or the page's root, which hold the keys for no control
// unless the root is a Tab stop of its own.
bool isBarePage(const QQuickItem* item, const QQuickItem* home)
{
    return item == home || (item != nullptr && item == contentOf(home) && !item->activeFocusOnTab());
}

// The keys held while the user is moved to a new place (see the class).
class KeyHold final : public QObject
{
public:
    explicit KeyHold(std::chrono::milliseconds limit)
    {
        m_limit.setSingleShot(true);
        connect(&m_limit, &QTimer::timeout, this, &KeyHold::release);
        // The place may take the keys without the focus moving (its text
        // selected under a caret it already had): looked at every turn.
        m_poll.setInterval(10);
        connect(&m_poll, &QTimer::timeout, this, &KeyHold::look);
        connect(qGuiApp, &QGuiApplication::focusObjectChanged, this, &KeyHold::look);
        // Gone with the application, never destroyed after it.
        connect(qApp, &QCoreApplication::aboutToQuit, this, &KeyHold::finish);
        qApp->installEventFilter(this);
        restart(limit);
    }

    static std::unique_ptr<KeyHold>& running()
    {
        static std::unique_ptr<KeyHold> hold;
        return hold;
    }

    void restart(std::chrono::milliseconds limit)
    {
        m_landing = {};
        m_untilSettled = false;
        m_poll.stop();
        m_limit.start(limit);
    }
    void land(FocusHandBack::Landing landing)
    {
        m_landing = std::move(landing);
        m_poll.start();
        look();
    }
    void holdUntilSettled() { m_untilSettled = true; }
    [[nodiscard]] bool untilSettled() const { return m_untilSettled; }

    // Types what was held into the window that has the keys now, which
    // hands each key to its focus item as if typed there. The hold ends
    // first, so these keys are not held again (a move one of them starts
    // holds the rest).
    void release()
    {
        const QList<Held> held = std::exchange(m_held, {});
        QPointer<QWindow> window(QGuiApplication::focusWindow());
        finish();
        for (const Held& key : held) {
            if (!window)
                return;
            QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, key.text);
            QCoreApplication::sendEvent(window, &press);
            if (!window)
                return;
            QKeyEvent release(QEvent::KeyRelease, key.key, key.modifiers, key.text);
            QCoreApplication::sendEvent(window, &release);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A key reaches its window first: that is where it is held.
        if (!watched->isWindowType())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
                return false;
            if (key->key() == Qt::Key_Escape) {
                // The user moves on: what came before the Escape lands first.
                release();
                return false;
            }
            if (event->type() == QEvent::KeyPress)
                m_held.append({ key->key(), key->modifiers(), key->text() });
            return true;
        }
        case QEvent::MouseButtonPress:
            release();
            return false;
        default:
            return false;
        }
    }

private:
    struct Held {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };

    void look()
    {
        if (m_landing && m_landing(qGuiApp->focusObject()))
            release();
    }
    void finish()
    {
        if (running().get() != this)
            return;
        qApp->removeEventFilter(this);
        m_poll.stop();
        m_limit.stop();
        // Deleted once the signal or event that ended it has returned.
        running().release()->deleteLater();
    }

    QList<Held> m_held;
    FocusHandBack::Landing m_landing;
    bool m_untilSettled = false;
    QTimer m_limit;
    QTimer m_poll;
};

} // namespace

FocusHandBack::FocusHandBack(QObject* parent)
    : QObject(parent)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

FocusHandBack::~FocusHandBack() = default;

void FocusHandBack::holdKeys(std::chrono::milliseconds limit)
{
    if (!qGuiApp)
        return;
    std::unique_ptr<KeyHold>& hold = KeyHold::running();
    if (hold)
        hold->restart(limit);
    else
        hold = std::make_unique<KeyHold>(limit);
}

void FocusHandBack::landHeldKeys(Landing landing)
{
    if (KeyHold* hold = KeyHold::running().get())
        hold->land(std::move(landing));
}

void FocusHandBack::releaseHeldKeys()
{
    if (KeyHold* hold = KeyHold::running().get())
        hold->release();
}

bool FocusHandBack::holdsKeys()
{
    return KeyHold::running() != nullptr;
}

void FocusHandBack::holdKeysUntilSettled()
{
    holdKeys();
    if (KeyHold* hold = KeyHold::running().get())
        hold->holdUntilSettled();
}

bool FocusHandBack::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        m_lastPressWasKey = true;
        m_lastPressWasShortcut = false;
        break;
    // A key a shortcut took reaches no item as a press.
    case QEvent::Shortcut:
        m_lastPressWasKey = true;
        m_lastPressWasShortcut = true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        m_lastPressWasKey = false;
        m_lastPressWasShortcut = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool FocusHandBack::isStray(const QQuickItem* focused, const QQuickItem* home, const QQuickItem* view, const QQuickItem* overlay)
{
    if (focused == nullptr || !focused->isVisible())
        return true;
    if (focused == home)
        return isEmptySlot(home);
    // A container of the page or a slot whose content went holds no keys of its own.
    for (const QQuickItem* above = home ? home->parentItem() : nullptr; above != nullptr; above = above->parentItem()) {
        if (above == focused)
            return true;
    }
    if (isEmptySlot(focused))
        return true;
    for (const QQuickItem* above = focused; above != nullptr; above = above->parentItem()) {
        if (above == view || above == overlay)
            return false;
    }
    return true;
}

QQuickItem* FocusHandBack::firstStop(QQuickItem* region)
{
    if (!region || !region->window())
        return nullptr;
    // The chain is a ring: coming back to a stop already passed ends the walk.
    QSet<QQuickItem*> passed { region };
    for (QQuickItem* at = region->nextItemInFocusChain(true); at && !passed.contains(at); at = at->nextItemInFocusChain(true)) {
        if (within(at, region) && usable(at))
            return at;
        passed.insert(at);
    }
    return nullptr;
}

QQuickItem* FocusHandBack::target(Occasion occasion, const Scene& scene)
{
    if (scene.view && !scene.view->isEnabled())
        return nullptr;
    if (occasion == PopupOpened && scene.before && scene.focused
        && (scene.focused == scene.before || scene.focused->isAncestorOf(scene.before)))
        return firstStop(scene.before);
    // The window gives the keys of a closed popup to its content's own
    // focus item (often a control of the shell, such as the sidebar's),
    // which nobody chose.
    const bool leftWhereRestored
        = occasion == PopupClosed && scene.before && scene.restored && scene.focused == scene.restored && scene.focused != scene.before;
    if (scene.modal) {
        if (leftWhereRestored && usable(scene.before) && within(scene.before, scene.modal))
            return scene.before;
        if (within(scene.focused, scene.overlay) && usable(scene.focused) && scene.focused != scene.modal)
            return nullptr;
        // Into the modal: to its own focus item, else to its first control
        // rather than its bare container.
        QQuickItem* to = scene.modal;
        if (focusedWithin(scene.modal) == scene.modal) {
            if (QQuickItem* first = firstStop(scene.modal))
                to = first;
        }
        return to == scene.focused ? nullptr : to;
    }
    const bool showing = occasion == PageShown || occasion == RowRan;
    const bool fellOff = occasion == PopupClosed && scene.before && scene.focused && scene.focused != scene.before
        && scene.focused->isAncestorOf(scene.before);
    const bool leftInShell = occasion == PageShown && scene.byShortcut && scene.home && scene.focused && !within(scene.focused, scene.home)
        && !within(scene.focused, scene.overlay);
    const bool stray = isStray(scene.focused, scene.home, scene.view, scene.overlay)
        || ((showing || occasion == PopupClosed) && isBarePage(scene.focused, scene.home)) || fellOff || leftWhereRestored || leftInShell;
    if (!stray)
        return nullptr;
    // A popup opened over a page just shown (Ctrl+Shift+R from another
    // page) had only the page's slot before it: the page's own keys then.
    if (occasion == PopupClosed && scene.before && scene.before->window() && !isBarePage(scene.before, scene.home)) {
        if (usable(scene.before) && within(scene.before, scene.view))
            return scene.before;
        // The answer hid it: the next stop of the chain that shows.
        QSet<QQuickItem*> passed { scene.before };
        for (QQuickItem* at = scene.before->nextItemInFocusChain(true); at && !passed.contains(at); at = at->nextItemInFocusChain(true)) {
            if (usable(at) && within(at, scene.view) && !isBarePage(at, scene.home))
                return at;
            passed.insert(at);
        }
    }
    QQuickItem* home = scene.home ? scene.home : scene.view;
    if (!home)
        return nullptr;
    if (isBarePage(focusedWithin(home), scene.home) || !usable(focusedWithin(home))) {
        if (QQuickItem* first = firstStop(home))
            return first;
    }
    return home;
}

void FocusHandBack::setHome(QQuickItem* view, QQuickItem* home)
{
    if (view && view->window())
        m_homes.insert(view->window(), { view, home });
}

FocusHandBack::Scene FocusHandBack::sceneOf(QQuickWindow* window, QQuickItem* before, QQuickItem* restored) const
{
    Scene scene;
    scene.focused = window->activeFocusItem();
    scene.restored = restored;
    const Home given = m_homes.value(window);
    scene.view = given.view && given.view->window() == window ? given.view.data() : window->contentItem();
    scene.home = given.home && given.home->window() == window ? given.home.data() : nullptr;
    scene.before = before;
    for (QQuickItem* child : window->contentItem()->childItems()) {
        if (child->inherits("QQuickOverlay"))
            scene.overlay = child;
    }
    // The open modal popup on top: popups are objects of the window's tree
    // (those declared in the window are the window's own children).
    if (scene.overlay) {
        const QList<QObject*> objects = window->findChildren<QObject*>();
        qreal topZ = 0;
        for (QObject* object : objects) {
            if (!object->inherits("QQuickPopup") || !object->property("opened").toBool() || !object->property("modal").toBool())
                continue;
            auto* content = object->property("contentItem").value<QQuickItem*>();
            QQuickItem* item = content ? content->parentItem() : nullptr;
            if (item && item->parentItem() == scene.overlay && (!scene.modal || item->z() >= topZ)) {
                scene.modal = item;
                topZ = item->z();
            }
        }
    }
    return scene;
}

bool FocusHandBack::settle(QQuickItem* item, Occasion occasion, QQuickItem* before, QQuickItem* restored)
{
    QQuickWindow* window = item ? item->window() : nullptr;
    if (!window)
        return false;
    Scene scene = sceneOf(window, before, restored);
    scene.byShortcut = m_lastPressWasShortcut;
    QQuickItem* to = target(occasion, scene);
    // A sheet or page on its way held the keys typed meanwhile: they go
    // where this hand-over put the keys.
    const auto landHeld = qScopeGuard([occasion] {
        KeyHold* hold = KeyHold::running().get();
        if (hold && hold->untilSettled() && (occasion == PopupOpened || occasion == PageShown || occasion == RowRan))
            hold->release();
    });
    if (!to)
        return false;
    const bool first = to != scene.before && to != scene.home && to != scene.modal && occasion != PopupOpened;
    // The reason decides the ring: Tab's shows it, as a keyboard user needs.
    to->forceActiveFocus(first && m_lastPressWasKey ? Qt::TabFocusReason : Qt::OtherFocusReason);
    return true;
}

void FocusHandBack::request(QQuickItem* item, Occasion occasion, QQuickItem* before)
{
    QQuickWindow* window = item ? item->window() : nullptr;
    if (!window)
        return;
    const bool queued = m_pending.contains(window);
    Pending& pending = m_pending[window];
    if (!queued || occasion > pending.occasion)
        pending.occasion = occasion;
    if (before)
        pending.before = before;
    // As a popup closes the window has just given its keys back.
    if (occasion == PopupClosed)
        pending.restored = window->activeFocusItem();
    if (queued)
        return;
    QMetaObject::invokeMethod(
        this,
        [this, window, guard = QPointer<QQuickWindow>(window)] {
            const Pending pending = m_pending.take(window);
            if (guard)
                settle(guard->contentItem(), pending.occasion, pending.before, pending.restored);
        },
        Qt::QueuedConnection);
}

} // namespace vantle

#include "moc_FocusHandBack.cpp"
