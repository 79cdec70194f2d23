/*
 * Keeps recorded shortcuts, registered actions and the desktop's grabs in step. The shortcuts live
 * in UserDefaults and are read anew when needed; actions, suspended names and refused names live
 * in memory. Recording, resuming and the first action of a name lead to apply, which decides from
 * that state whether to grab or release. A key-up comes back through the backend's released signal
 * to fire.
 */
#include "Platform/GlobalShortcuts/GlobalShortcutRegistry.h"

#include "Platform/Logging.h"
#include "Platform/UserDefaults.h"

namespace vantle {

VANTLE_DEFINE_LOG(lcShortcutRegistry, "GlobalShortcuts")

GlobalShortcutRegistry::GlobalShortcutRegistry(UserDefaults& defaults, std::unique_ptr<GlobalShortcutBackend> backend, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_backend(backend ? std::move(backend) : std::make_unique<NullGlobalShortcutBackend>())
{
    // A null `backend` has been replaced by the null backend at this point, so m_backend can be
    // used without a check.
    connect(m_backend.get(), &GlobalShortcutBackend::released, this, &GlobalShortcutRegistry::fire);
    qCInfo(lcShortcutRegistry, "Global shortcuts through: %s", qUtf8Printable(m_backend->name()));
}

GlobalShortcutRegistry::~GlobalShortcutRegistry() = default;

QString GlobalShortcutRegistry::storageKey(const QString& name)
{
    return QStringLiteral("hotkeys.") + name;
}

std::optional<GlobalShortcut> GlobalShortcutRegistry::shortcut(const QString& name) const
{
    const DefaultsValue<QString> stored = m_defaults.stringValue(storageKey(name));
    if (!stored.found())
        return std::nullopt;
    return GlobalShortcut::fromStoredText(*stored.value);
}

GlobalShortcutBackend::Grab GlobalShortcutRegistry::setShortcut(const QString& name, const GlobalShortcut& shortcut)
{
    if (!shortcut.isValid())
        return GlobalShortcutBackend::Grab::unsupported;
    // The raw text is kept, not the parsed shortcut, so a rollback restores exactly what was
    // stored.
    const DefaultsValue<QString> previous = m_defaults.stringValue(storageKey(name));
    // Stored before the grab because apply reads the shortcut back from the defaults; a refusal
    // therefore has to undo the write.
    m_defaults.setString(storageKey(name), shortcut.toStoredText());
    const GlobalShortcutBackend::Grab result = apply(name);
    if (result == GlobalShortcutBackend::Grab::taken) {
        if (previous.found())
            m_defaults.setString(storageKey(name), *previous.value);
        else
            m_defaults.remove(storageKey(name));
        // The previous shortcut is taken again, or marked taken as before.
        apply(name);
    }
    // Emitted after a possible rollback, so listeners that ask for the shortcut see the final one.
    emit shortcutChanged(name);
    return result;
}

void GlobalShortcutRegistry::removeShortcut(const QString& name)
{
    m_defaults.remove(storageKey(name));
    m_backend->release(name);
    m_taken.remove(name);
    emit shortcutChanged(name);
}

void GlobalShortcutRegistry::suspend(const QStringList& names)
{
    for (const QString& name : names) {
        // Suspension is a set, not a count: one resume ends it however often the name was
        // suspended.
        m_suspended.insert(name);
        m_backend->release(name);
    }
}

void GlobalShortcutRegistry::resume(const QStringList& names)
{
    for (const QString& name : names) {
        // A name that was not suspended is left alone, without a new grab.
        if (m_suspended.remove(name))
            apply(name);
    }
}

void GlobalShortcutRegistry::onKeyUp(const QString& name, Action action)
{
    if (!action)
        return;
    // Only the first action changes what apply decides; later ones join the list without another
    // grab.
    const bool first = !m_actions.contains(name);
    m_actions[name] << std::move(action);
    if (first)
        apply(name);
}

GlobalShortcutBackend::Grab GlobalShortcutRegistry::probe(const GlobalShortcut& shortcut) const
{
    return m_backend->probe(shortcut);
}

GlobalShortcutBackend::Grab GlobalShortcutRegistry::apply(const QString& name)
{
    const std::optional<GlobalShortcut> recorded = shortcut(name);
    // Here `unsupported` also means that the shortcut is not in use at the moment, so setShortcut
    // keeps what it stored.
    if (!recorded || !m_actions.contains(name) || m_suspended.contains(name)) {
        m_backend->release(name);
        return GlobalShortcutBackend::Grab::unsupported;
    }
    const GlobalShortcutBackend::Grab result = m_backend->grab(name, *recorded);
    if (result == GlobalShortcutBackend::Grab::taken) {
        m_taken.insert(name);
        qCWarning(lcShortcutRegistry, "The shortcut of %s is taken by another application", qUtf8Printable(name));
    } else {
        m_taken.remove(name);
    }
    return result;
}

void GlobalShortcutRegistry::fire(const QString& name)
{
    // Checked again here because a key-up can still arrive for a name that is suspended or has
    // lost its shortcut.
    if (m_suspended.contains(name) || !shortcut(name))
        return;
    // A copy: an action may register another.
    const QList<Action> actions = m_actions.value(name);
    for (const Action& action : actions)
        action();
}

} // namespace vantle

#include "moc_GlobalShortcutRegistry.cpp"
