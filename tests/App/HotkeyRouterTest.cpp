/*
 * Checks when letting go of a hotkey toggles the notch: only while a shortcut is recorded and not
 * suspended, and the notch is on. The registry grabs and releases ids on a scripted backend, the
 * test plays the key-ups, and the router's callbacks say whether the notch is on and count the
 * toggles.
 */
#include "App/HotkeyRouter.h"
#include "Platform/GlobalShortcuts/GlobalShortcutRegistry.h"
#include "Platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// A desktop whose keys the test releases.
class ScriptedShortcutBackend : public GlobalShortcutBackend
{
public:
    [[nodiscard]] QString name() const override { return QStringLiteral("scripted"); }
    Grab grab(const QString& id, const GlobalShortcut&) override
    {
        held.insert(id);
        return Grab::grabbed;
    }
    void release(const QString& id) override { held.remove(id); }
    Grab probe(const GlobalShortcut&) override { return Grab::grabbed; }
    // The user let go of `id`'s keys; only a held shortcut reaches us.
    void keyUp(const QString& id)
    {
        if (held.contains(id))
            emit released(id);
    }
    // Ids the registry holds at the moment; with none in here a key-up emits nothing.
    QSet<QString> held;
};

} // namespace

TEST(HotkeyRouting, TogglesOnReleaseOnlyWithAShortcutAndTheNotchOn)
{
    test::TemporaryXdg xdg;
    UserDefaults defaults(xdg.path(QStringLiteral("preferences.json")));
    auto owned = std::make_unique<ScriptedShortcutBackend>();
    // Taken before the move: the registry owns the backend from then on, so this pointer is good
    // only while the registry lives.
    ScriptedShortcutBackend* desktop = owned.get();
    GlobalShortcutRegistry registry(defaults, std::move(owned));
    bool enabled = true;
    int toggles = 0;
    HotkeyRouter router(registry, { [&] { return enabled; }, [&] { ++toggles; } });

    ASSERT_EQ(vantleHotkeys().size(), 1);
    EXPECT_EQ(vantleHotkeys()[0].name, QStringLiteral("toggleNotch"));
    EXPECT_EQ(vantleHotkeys()[0].title, QStringLiteral("Toggle notch"));

    // Nothing recorded: nothing is held, nothing fires.
    desktop->keyUp(toggleNotch);
    EXPECT_EQ(toggles, 0);

    ASSERT_EQ(
        registry.setShortcut(toggleNotch, { Qt::Key_K, Qt::ControlModifier | Qt::AltModifier }), GlobalShortcutBackend::Grab::grabbed);
    desktop->keyUp(toggleNotch);
    desktop->keyUp(toggleNotch);
    // Each release counts by itself: two key-ups take the count from 0 to 2.
    EXPECT_EQ(toggles, 2);

    // The router asks for this at each release, so switching it needs no new grab.
    enabled = false;
    desktop->keyUp(toggleNotch);
    EXPECT_EQ(toggles, 2);
    enabled = true;
    desktop->keyUp(toggleNotch);
    EXPECT_EQ(toggles, 3);

    registry.suspend({ toggleNotch });
    desktop->keyUp(toggleNotch);
    EXPECT_EQ(toggles, 3);
    registry.resume({ toggleNotch });
    desktop->keyUp(toggleNotch);
    EXPECT_EQ(toggles, 4);

    registry.removeShortcut(toggleNotch);
    desktop->keyUp(toggleNotch);
    EXPECT_EQ(toggles, 4);
    // The grab itself was given back, not merely ignored.
    EXPECT_TRUE(desktop->held.isEmpty());
}
