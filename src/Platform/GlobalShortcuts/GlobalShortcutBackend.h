#pragma once

#include "Platform/GlobalShortcuts/GlobalShortcut.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QWindow;

namespace vantle {

// How global shortcuts reach the desktop. One backend serves the process,
// chosen at start; the registry above it does the bookkeeping.
class GlobalShortcutBackend : public QObject
{
    Q_OBJECT

public:
    enum class Grab {
        grabbed, // the shortcut now reaches us
        taken, // another client holds it
        unsupported, // this session offers no global shortcuts
    };

    using QObject::QObject;

    [[nodiscard]] virtual QString name() const = 0;
    // Takes `shortcut` for `id`, replacing what `id` held.
    virtual Grab grab(const QString& id, const GlobalShortcut& shortcut) = 0;
    virtual void release(const QString& id) = 0;
    // Whether `shortcut` could be taken now; holds nothing afterwards.
    virtual Grab probe(const GlobalShortcut& shortcut) = 0;

    // Sends every key of the session to `window` until released, so keys
    // the desktop holds reach a recorder; false where the session cannot.
    virtual bool grabKeyboard(QWindow* window);
    virtual void releaseKeyboard();
    // The key the layout gives a native key code without modifiers (Shift+1
    // arrives as "!", and records as Shift and 1); nothing where unknown.
    [[nodiscard]] virtual std::optional<int> baseKey(quint32 nativeScanCode) const;

    // The X11 backend on an xcb session; the desktop portal's where the
    // application cannot grab keys itself (Wayland) and the portal serves
    // global shortcuts; else the one that offers nothing. `descriptions` name
    // the ids for desktops that list them.
    [[nodiscard]] static std::unique_ptr<GlobalShortcutBackend> forSession(const QHash<QString, QString>& descriptions = {});

signals:
    // Once per release of the keys of `id`'s shortcut, however long held.
    void released(const QString& id);
};

// No global shortcuts in this session: the desktop's own shortcut settings
// can still run "vantle --toggle-notch".
class NullGlobalShortcutBackend : public GlobalShortcutBackend
{
    Q_OBJECT

public:
    using GlobalShortcutBackend::GlobalShortcutBackend;
    [[nodiscard]] QString name() const override { return QStringLiteral("none"); }
    Grab grab(const QString&, const GlobalShortcut&) override { return Grab::unsupported; }
    void release(const QString&) override { }
    Grab probe(const GlobalShortcut&) override { return Grab::unsupported; }
};

} // namespace vantle
