#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QString>

#include <optional>

class QWindow;
struct xcb_connection_t;

namespace vantle {

// The few X11 desktop facts the floating panels need, read over Qt's own xcb
// connection. Off xcb (native Wayland, offscreen) every query answers "none"
// and every request does nothing, so callers need no platform branches.
// Window ids are X window ids (0 is none).
class X11Desktop : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    // The one instance of the process; created on first use, after the
    // QGuiApplication exists.
    [[nodiscard]] static X11Desktop& instance();

    [[nodiscard]] bool isAvailable() const { return m_connection != nullptr; }

    // _NET_ACTIVE_WINDOW of the root window, 0 when unset or unavailable.
    [[nodiscard]] quint32 activeWindow() const;
    // The class part of the window's WM_CLASS (its second string); empty
    // when the window has none or is gone.
    [[nodiscard]] QString windowClass(quint32 window) const;
    // The window that owns the named selection ("CLIPBOARD"), 0 when nobody
    // does or unavailable. Often a hidden helper window of its program.
    [[nodiscard]] quint32 selectionOwner(const char* selection) const;
    // Whether two windows were made over one X connection: the server hands
    // every connection its own range of resource ids.
    [[nodiscard]] bool sameClient(quint32 a, quint32 b) const;
    // _NET_WM_PID: the process that made the window, by its own account;
    // none when unset or the window is gone.
    [[nodiscard]] std::optional<quint32> windowProcess(quint32 window) const;
    // _NET_CLIENT_LIST of the root window: the windows the window manager
    // manages, oldest first; empty when unset or unavailable.
    [[nodiscard]] QList<quint32> clientList() const;
    // Whether the window is an ordinary application window: its
    // _NET_WM_WINDOW_TYPE is absent or names _NET_WM_WINDOW_TYPE_NORMAL first.
    [[nodiscard]] bool isNormalWindow(quint32 window) const;
    // The window's outer rectangle in root coordinates (device pixels).
    [[nodiscard]] std::optional<QRect> windowFrame(quint32 window) const;
    // Whether _NET_WM_STATE holds _NET_WM_STATE_FULLSCREEN.
    [[nodiscard]] bool isFullScreen(quint32 window) const;
    // Whether the window's _NET_WM_STATE holds the named state
    // ("_NET_WM_STATE_ABOVE", …).
    [[nodiscard]] bool hasWindowState(quint32 window, const char* state) const;
    // Adds or removes EWMH window states of one of our windows: asks the
    // window manager (a client message to the root) and also rewrites the
    // window's own property, which a manager reads when it takes on a window
    // it has not managed yet.
    void setWindowStates(const QWindow* window, const QList<QByteArray>& states, bool on) const;
    // _NET_WM_DESKTOP: the desktop a window is on, kAllDesktops for every
    // desktop; none when unset or unavailable.
    static constexpr quint32 kAllDesktops = 0xFFFFFFFF;
    [[nodiscard]] std::optional<quint32> windowDesktop(quint32 window) const;
    // _NET_CURRENT_DESKTOP of the root window.
    [[nodiscard]] std::optional<quint32> currentDesktop() const;
    // Asks the window manager to put one of our windows on `desktop`.
    void setWindowDesktop(const QWindow* window, quint32 desktop) const;
    // A compositing manager owns _NET_WM_CM_S<screen>.
    [[nodiscard]] bool hasCompositor() const;

    // Follows whether one of our (created) windows is wholly covered by
    // others, from the server's visibility notices, which Qt does not turn
    // into exposure; under a compositing manager nothing is ever covered.
    // obscuredChanged(window) tells of each change.
    void watchObscured(const QWindow* window);
    [[nodiscard]] bool isObscured(const QWindow* window) const;

    // Input shape: only the given rectangles (window coordinates, device
    // pixels) take pointer input; an empty list lets everything through.
    void setInputRegion(const QWindow* window, const QList<QRect>& rectangles) const;
    // Back to the whole window taking input.
    void clearInputRegion(const QWindow* window) const;

    // Gives the input focus back to another client's window (after a panel
    // took it), asking the window manager first as EWMH wants.
    void activateWindow(quint32 window) const;
    // Gives the input focus to one of our own override-redirect windows at
    // the current server time (Qt's request carries the time of the last
    // event we saw, which loses against a window focused since).
    void focusOwnWindow(const QWindow* window) const;

    // Rings the X bell at the server's configured volume: the alert an X
    // desktop plays (or flashes) for a refused command.
    void ringBell() const;

    struct PointerState {
        QPoint position; // root coordinates, device pixels
        bool leftButtonDown = false;
    };
    [[nodiscard]] std::optional<PointerState> queryPointer() const;

    // The libinput "Natural Scrolling Enabled" property of an input device
    // (QInputDevice::systemId() on xcb is the XI2 device id). Qt 6.4 never
    // reports inverted wheel events on X11, so swipes read this instead.
    [[nodiscard]] bool naturalScrolling(qint64 deviceId) const;

    // Decoders of raw property values as the server sends them (native byte
    // order): 32-bit items of a format-32 value (a trailing part item is
    // dropped), and the class part of a format-8 WM_CLASS ("instance\0class\0").
    // Any other format gives nothing.
    [[nodiscard]] static QList<quint32> decodeItems32(int format, QByteArrayView value);
    [[nodiscard]] static QString decodeWindowClass(int format, QByteArrayView value);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    void activeWindowChanged();
    void currentDesktopChanged();
    void obscuredChanged(quint32 window);

private:
    X11Desktop();
    [[nodiscard]] quint32 atom(const char* name) const;
    [[nodiscard]] quint32 windowId(const QWindow* window) const;

    xcb_connection_t* m_connection = nullptr;
    quint32 m_root = 0;
    int m_screenNumber = 0;
    quint32 m_activeAtom = 0;
    quint32 m_desktopAtom = 0;
    // Interned atoms by name: an atom lives as long as the server.
    mutable QHash<QByteArray, quint32> m_atoms;
    QSet<quint32> m_watched;
    QSet<quint32> m_obscured;
};

} // namespace vantle
