#pragma once

#include "Platform/GlobalShortcuts/GlobalShortcutBackend.h"

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QList>

#include <optional>

struct xcb_connection_t;
struct _XCBKeySymbols;

namespace vantle {

// Global shortcuts as passive key grabs on the root window over Qt's own xcb
// connection. Each shortcut is grabbed once per lock-key state (Caps Lock,
// Num Lock, both, neither) so those never stop it; another client's grab
// makes the server answer BadAccess, which is "taken". XKB's detectable
// auto-repeat turns a held key into presses followed by one release, so a
// shortcut fires once, on its release.
class X11GlobalShortcutBackend : public GlobalShortcutBackend, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    explicit X11GlobalShortcutBackend(QObject* parent = nullptr);
    ~X11GlobalShortcutBackend() override;

    [[nodiscard]] bool isAvailable() const { return m_connection != nullptr; }

    [[nodiscard]] QString name() const override { return QStringLiteral("x11"); }
    Grab grab(const QString& id, const GlobalShortcut& shortcut) override;
    void release(const QString& id) override;
    Grab probe(const GlobalShortcut& shortcut) override;
    // An active grab of the whole keyboard for `window`.
    bool grabKeyboard(QWindow* window) override;
    void releaseKeyboard() override;
    [[nodiscard]] std::optional<int> baseKey(quint32 nativeScanCode) const override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    // The X keysym of a Qt key; nothing for keys without one here.
    [[nodiscard]] static std::optional<quint32> keysymOf(int qtKey);
    // The core modifier mask of Qt modifiers.
    [[nodiscard]] static quint16 modifierMaskOf(Qt::KeyboardModifiers modifiers);

private:
    struct Held {
        QList<quint8> keycodes;
        quint16 modifiers = 0;
    };

    std::optional<Held> resolve(const GlobalShortcut& shortcut) const;
    Grab grabKeys(const Held& held);
    void ungrabKeys(const Held& held);
    [[nodiscard]] QList<quint16> lockVariants() const;

    xcb_connection_t* m_connection = nullptr;
    quint32 m_root = 0;
    _XCBKeySymbols* m_symbols = nullptr;
    quint16 m_numLockMask = 0;
    QHash<QString, Held> m_held;
    // Keycodes whose press matched a shortcut and whose release is awaited.
    QHash<quint8, QString> m_pressed;
    bool m_keyboardGrabbed = false;
};

} // namespace vantle
