/*
 * Holds one shared set of stores, callbacks and defaults for the settings pages and hands it to
 * C++ and QML alike. setContents replaces the whole set at once, and the accessors read it at each
 * call, falling back where an entry is empty. The two calendar switches go straight to the user
 * defaults, whose change signal comes back as preferencesChanged.
 */
#include "FeatureUI/Settings/SettingsEnvironment.h"

#include "FeatureUI/Design/DragPianoSound.h"
#include "FeatureUI/Services/GeneralSettingsStore.h"
#include "FeatureUI/Services/NotchSettingsStore.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "FeatureUI/Services/UpdatesModel.h"
#include "FeatureUI/Settings/AppIcon.h"
#include "Platform/DefaultsKey.h"
#include "Platform/GlobalShortcuts/DesktopShortcutTables.h"
#include "Platform/GlobalShortcuts/GlobalShortcutRegistry.h"
#include "Platform/UserDefaults.h"
#include "Theming/Theme.h"
#include "Theming/ThemeEngine.h"
#include "Theming/ThemeResources.h"
#include "Theming/ThemeSoundPlayer.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace vantle {

SettingsEnvironment::SettingsEnvironment(QObject* parent)
    : QObject(parent)
{ }

SettingsEnvironment* SettingsEnvironment::instance()
{
    // The object is a child of the application and is deleted with it; the QPointer then reads
    // null, so a later call makes a new one instead of returning a dangling pointer.
    static QPointer<SettingsEnvironment> shared;
    if (!shared)
        shared = new SettingsEnvironment(QCoreApplication::instance());
    return shared;
}

SettingsEnvironment* SettingsEnvironment::create(QQmlEngine*, QJSEngine*)
{
    SettingsEnvironment* shared = instance();
    // Without this the QML engine would take ownership of the singleton and delete it on its own
    // end, while C++ code still shares it.
    QQmlEngine::setObjectOwnership(shared, QQmlEngine::CppOwnership);
    return shared;
}

void SettingsEnvironment::setContents(Contents contents)
{
    m_contents = std::move(contents);
    // The earlier contents may have named other defaults; leaving that connection would keep
    // reporting their changes, or report each change twice for the same ones. On the first call
    // there is nothing to disconnect.
    disconnect(m_defaultsConnection);
    m_defaultsConnection = connect(&defaults(), &UserDefaults::changed, this, [this](const QString& key) {
        if (key == PreferenceKey::calendarUsesCalendarColors.name || key == PreferenceKey::dragPlaysSound.name)
            emit preferencesChanged();
    });
    emit contentsChanged();
    // New contents can bring other defaults, so both switches may read differently although no key
    // was written.
    emit preferencesChanged();
}

UserDefaults& SettingsEnvironment::defaults() const
{
    return m_contents.defaults ? *m_contents.defaults : UserDefaults::standard();
}

bool SettingsEnvironment::usesCalendarColors() const
{
    return readDefault(defaults(), PreferenceKey::calendarUsesCalendarColors);
}

void SettingsEnvironment::setUsesCalendarColors(bool on)
{
    writeDefault(defaults(), PreferenceKey::calendarUsesCalendarColors, on);
}

bool SettingsEnvironment::dragPlaysSound() const
{
    return readDefault(defaults(), PreferenceKey::dragPlaysSound);
}

void SettingsEnvironment::setDragPlaysSound(bool on)
{
    writeDefault(defaults(), PreferenceKey::dragPlaysSound, on);
}

void SettingsEnvironment::previewDragSounds() const
{
    const ThemeEngine* engine = Theme::instance()->engine();
    // Without a theme engine the volume passed is 0.
    DragPianoSound::preview(engine ? engine->tokens().sounds.volume : 0);
}

HotkeyConflictSources SettingsEnvironment::conflictSources() const
{
    HotkeyConflictSources sources;
    // The lambdas capture a guarded pointer, so the sources may outlive the registry: lookups then
    // find no shortcut and probes answer unsupported.
    const QPointer<GlobalShortcutRegistry> registry = m_contents.registry;
    sources.shortcutOf
        = [registry](const QString& name) -> std::optional<GlobalShortcut> { return registry ? registry->shortcut(name) : std::nullopt; };
    sources.probe = [registry](const GlobalShortcut& shortcut) {
        return registry ? registry->probe(shortcut) : GlobalShortcutBackend::Grab::unsupported;
    };
    sources.menuCommands = m_contents.menuCommands;
    sources.desktopTables = m_contents.desktopTables ? m_contents.desktopTables : &DesktopShortcutTables::readAll;
    return sources;
}

std::function<void()> SettingsEnvironment::beep() const
{
    if (m_contents.beep)
        return m_contents.beep;
    return [] {
        // Lives with the application object, and is made again for a later one.
        static QPointer<ThemeSoundPlayer> player;
        // A failed search for the theme folder leaves the player null, so the next beep tries
        // again.
        if (!player && QCoreApplication::instance()) {
            if (const auto folder = ThemeResources::locate())
                player = new ThemeSoundPlayer(*folder, QCoreApplication::instance());
        }
        const ThemeEngine* engine = Theme::instance()->engine();
        if (player && engine)
            player->play(engine->tokens().sounds.error, engine->tokens().sounds.volume);
    };
}

void SettingsEnvironment::showWelcomeTour() const
{
    if (m_contents.showWelcomeTour)
        m_contents.showWelcomeTour();
}

} // namespace vantle

#include "moc_SettingsEnvironment.cpp"
