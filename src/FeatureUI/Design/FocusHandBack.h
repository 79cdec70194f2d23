#pragma once

#include <QHash>
#include <QKeyEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>

class QQuickWindow;

namespace vantle {

// Where the keys go, decided in one place. Views never force the focus
// after a change of their own; they tell this rule what happened (a popup
// or sheet closed, a page showed, a palette row ran, the window became
// active, the focus moved) and it hands the keys, one event-loop turn later
// and once for all the changes of that turn, to:
// 1. an open modal popup or sheet, which keeps them while it is open (a
//    popup over it, a menu or a dialog, keeps them too): its own focus
//    item, else its first control; as a popup opens with them on its bare
//    container (or round it), its first control;
// 2. the control that has them, unless it is stray (isStray) or, as a page
//    shows or a row ran, only the page's empty slot or its root, or, as a
//    shortcut shows a page, a control of the shell round it;
// 3. after a popup closed, the control that had them before it (also when
//    they fell to a container of it, or stayed where the window itself put
//    them as the popup went), or the next Tab stop after that control when
//    the answer hid it;
// 4. else the page's own focus item, or, where the page names none, its
//    first Tab stop: always a visible control of the window.
// Nothing moves while the view is disabled (a card over it holds the keys).
// A window's `home` (the slot of its page) and `view` are set by its view;
// a window that sets none is all home.
//
// Keys typed while the app moves the user to a new place (a new note, a
// sheet, a page a palette row showed) belong to that place. From the moment
// the move starts (holdKeys()) every plain key press (no Ctrl, Alt or Meta)
// is held back from whatever has the focus, in order; once the new place
// holds the keys they are typed there as the user typed them. A sheet's or
// page's keys land with the next hand-over of this rule (settle()); a note's
// title says itself when it is ready (landHeldKeys()). A mouse press, Escape
// or the time limit ends the hold early: what it held goes to the item that
// has the keys then, so nothing typed is lost. One hold at a time; main
// thread only.
class FocusHandBack : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Occasion {
        FocusMoved,
        WindowActivated,
        RowRan,
        PageShown,
        PopupOpened,
        PopupClosed,
    };
    Q_ENUM(Occasion)

    // The window as the rule sees it.
    struct Scene {
        QQuickItem* focused = nullptr; // the window's focus item
        QQuickItem* home = nullptr; // the page's slot (a loader)
        QQuickItem* view = nullptr; // the window's view
        QQuickItem* overlay = nullptr; // the popups' layer
        QQuickItem* modal = nullptr; // an open modal popup, if any
        QQuickItem* before = nullptr; // the control that had the keys before a popup
        // Where the window itself put the keys as the popup closed (its
        // content's own focus item): while they are still there, nothing
        // chose them.
        QQuickItem* restored = nullptr;
        // The change came from a shortcut (Ctrl+, for Settings), not from the
        // control with the keys: a page it shows takes them from the shell.
        bool byShortcut = false;
    };

    explicit FocusHandBack(QObject* parent = nullptr);
    ~FocusHandBack() override;

    // Whether `focus` is where held keys go.
    using Landing = std::function<bool(QObject* focus)>;
    static constexpr std::chrono::milliseconds kHoldLimit { 5000 };
    // Starts holding keys for a move under way (a hold already running goes
    // on, its keys kept, and waits for this move instead).
    static void holdKeys(std::chrono::milliseconds limit = kHoldLimit);
    // The new place is on its way: the held keys go to the first focus item
    // `landing` takes, looked at now, as the focus moves and at every turn.
    static void landHeldKeys(Landing landing);
    // Ends a hold now, typing what it held into the item with the keys.
    static void releaseHeldKeys();
    [[nodiscard]] static bool holdsKeys();
    // For a view's move: holds keys until this rule next hands them over.
    Q_INVOKABLE void holdKeysUntilSettled();

    // Whether the window's focus item `focused` holds no keys: none, hidden,
    // the empty `home` or a container of it (the window, the view, the
    // shell), a loader whose content went, or an item outside both `view`
    // and the popups' `overlay`.
    [[nodiscard]] static bool isStray(const QQuickItem* focused, const QQuickItem* home, const QQuickItem* view, const QQuickItem* overlay);

    // The item that takes the keys on `occasion`, or null where they stay.
    // Its answer may be `home`, whose own focus item then takes them (see
    // settle()).
    [[nodiscard]] static QQuickItem* target(Occasion occasion, const Scene& scene);

    // The first Tab stop inside `region`, or null.
    [[nodiscard]] static QQuickItem* firstStop(QQuickItem* region);

    // Sets the slot of the page of `view`'s window and the view itself.
    Q_INVOKABLE void setHome(QQuickItem* view, QQuickItem* home);
    // Asks the rule, one turn later, where the keys of `item`'s window go
    // after `occasion`; `before` is what had the keys before a popup.
    Q_INVOKABLE void request(QQuickItem* item, vantle::FocusHandBack::Occasion occasion, QQuickItem* before = nullptr);
    // Asks it now; true if the keys moved. `restored` is where the window
    // put the keys as a popup closed.
    Q_INVOKABLE bool settle(
        QQuickItem* item, vantle::FocusHandBack::Occasion occasion, QQuickItem* before = nullptr, QQuickItem* restored = nullptr);

    // The scene of `window` as this rule reads it.
    [[nodiscard]] Scene sceneOf(QQuickWindow* window, QQuickItem* before, QQuickItem* restored = nullptr) const;

    // Whether the last press was a key's rather than the pointer's: a control
    // the rule hands the keys to shows its ring only for a keyboard user.
    [[nodiscard]] bool lastPressWasKey() const { return m_lastPressWasKey; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Home {
        QPointer<QQuickItem> view;
        QPointer<QQuickItem> home;
    };
    struct Pending {
        Occasion occasion = FocusMoved;
        QPointer<QQuickItem> before;
        QPointer<QQuickItem> restored;
    };
    QHash<QQuickWindow*, Home> m_homes;
    QHash<QQuickWindow*, Pending> m_pending;
    bool m_lastPressWasKey = false;
    bool m_lastPressWasShortcut = false;
};

} // namespace vantle
