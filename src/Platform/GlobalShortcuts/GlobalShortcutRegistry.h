#pragma once

#include "Platform/GlobalShortcuts/GlobalShortcut.h"
#include "Platform/GlobalShortcuts/GlobalShortcutBackend.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace vantle {

class UserDefaults;

// The application's global shortcuts by name. A recorded shortcut is kept
// across launches under "hotkeys.<name>" and reaches the desktop through the
// backend while an action is registered for it and it is not suspended (the
// recorder suspends it while the user types a new one). Key-up actions run on
// the main thread, once per release, never for a name without a shortcut.
// Main thread only.
class GlobalShortcutRegistry : public QObject
{
    Q_OBJECT

public:
    using Action = std::function<void()>;

    GlobalShortcutRegistry(UserDefaults& defaults, std::unique_ptr<GlobalShortcutBackend> backend, QObject* parent = nullptr);
    ~GlobalShortcutRegistry() override;

    [[nodiscard]] static QString storageKey(const QString& name);
    [[nodiscard]] GlobalShortcutBackend& backend() const { return *m_backend; }

    // The shortcut recorded for `name`; nothing when none is or the stored
    // value is not one.
    [[nodiscard]] std::optional<GlobalShortcut> shortcut(const QString& name) const;
    // Records `shortcut` for `name` and takes it at once when it is in use;
    // the answer says whether the desktop gave it to us. When another client
    // holds it (`taken`) nothing is recorded: `name` keeps its previous
    // shortcut, which would otherwise be shown as set while it never fires.
    GlobalShortcutBackend::Grab setShortcut(const QString& name, const GlobalShortcut& shortcut);
    // Forgets `name`'s shortcut: the key is deleted and nothing fires.
    void removeShortcut(const QString& name);

    void suspend(const QStringList& names);
    void resume(const QStringList& names);
    [[nodiscard]] bool isSuspended(const QString& name) const { return m_suspended.contains(name); }

    // Runs `action` on every release of `name`'s shortcut.
    void onKeyUp(const QString& name, Action action);

    // Whether the desktop would let us take `shortcut` now (a trial grab);
    // `grabbed` also when one of our own names holds it.
    [[nodiscard]] GlobalShortcutBackend::Grab probe(const GlobalShortcut& shortcut) const;
    // Whether `name`'s recorded shortcut was refused as another client's.
    [[nodiscard]] bool isTaken(const QString& name) const { return m_taken.contains(name); }

    // The recorder's whole-keyboard grab (see GlobalShortcutBackend).
    bool grabKeyboard(QWindow* window) { return m_backend->grabKeyboard(window); }
    void releaseKeyboard() { m_backend->releaseKeyboard(); }

signals:
    // `name`'s shortcut was recorded, removed or refused.
    void shortcutChanged(const QString& name);

private:
    GlobalShortcutBackend::Grab apply(const QString& name);
    void fire(const QString& name);

    UserDefaults& m_defaults;
    std::unique_ptr<GlobalShortcutBackend> m_backend;
    QHash<QString, QList<Action>> m_actions;
    QSet<QString> m_suspended;
    QSet<QString> m_taken;
};

} // namespace vantle
