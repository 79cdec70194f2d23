/*
 * Feeds synthetic key events to a HotkeyRecorderModel and checks the effect on a
 * GlobalShortcutRegistry that runs over a scripted desktop. Toggling a recording suspends the
 * hotkey in the registry. A combination that passes the conflict checks is stored there and ends
 * the recording, while a refused one leaves a message, beeps and keeps recording. The fixture owns
 * the registry and the beep counter that its models share, and one test builds its model from
 * SettingsEnvironment instead. The last test checks the registry's own handling of taken shortcuts
 * without a model.
 */
#include "FeatureUI/Settings/HotkeyRecorderModel.h"
#include "FeatureUI/Services/GeneralSettingsStore.h"
#include "FeatureUI/Services/NotchSettingsStore.h"
#include "FeatureUI/Services/UpdatesModel.h"
#include "FeatureUI/Settings/SettingsEnvironment.h"
#include "Platform/GlobalShortcuts/GlobalShortcutRegistry.h"
#include "Platform/UserDefaults.h"
#include "SettingsTestSupport.h"
#include "support/TestSupport.h"

#include <QGuiApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vantle;
using vantle::test::keys;

namespace {

const QString kRecorded = QStringLiteral("toggleNotch");
const Qt::KeyboardModifiers kRecorderCtrlAlt = Qt::ControlModifier | Qt::AltModifier;

class HotkeyRecorder : public ::testing::Test
{
protected:
    HotkeyRecorder()
        : defaults(xdg.path(QStringLiteral("preferences.json")))
    {
        // Ownership goes to the registry, so the raw pointer is taken before the move. It lets a
        // test script the desktop later and stays valid as long as the registry lives.
        auto owned = std::make_unique<test::ScriptedDesktop>();
        desktop = owned.get();
        registry = std::make_unique<GlobalShortcutRegistry>(defaults, std::move(owned));
        registry->onKeyUp(kRecorded, [this] { ++fired; });
    }

    // The callbacks keep a raw registry pointer and the fixture's this, so a model must be gone
    // before the fixture is. Tests hold it in a local, which ends first.
    std::unique_ptr<HotkeyRecorderModel> makeModel()
    {
        HotkeyConflictSources sources;
        GlobalShortcutRegistry* shortcuts = registry.get();
        sources.shortcutOf = [shortcuts](const QString& name) { return shortcuts->shortcut(name); };
        sources.probe = [shortcuts](const GlobalShortcut& shortcut) { return shortcuts->probe(shortcut); };
        // The one menu command, Ctrl+comma, gives the refusal test a combination that has a
        // modifier and still conflicts.
        sources.menuCommands = [] {
            return QList<MenuCommandKeys> { { QStringLiteral("Settings…"), QKeySequence(QStringLiteral("Ctrl+,")) } };
        };
        // Empty tables leave the probe as the only source of a desktop conflict, so scripting the
        // desktop alone decides those cases.
        sources.desktopTables = [] { return QList<GlobalShortcut> {}; };
        return std::make_unique<HotkeyRecorderModel>(
            registry.get(), QList<HotkeyListEntry> { { kRecorded, QStringLiteral("Toggle notch") } }, sources, [this] { ++beeps; });
    }

    // Expects the event to be consumed, so it only suits a model that is recording; an idle one
    // lets events pass. Refused combinations are consumed as well.
    void press(HotkeyRecorderModel& model, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        EXPECT_TRUE(model.handleKeyEvent(QEvent::KeyPress, key, modifiers));
    }

    // Declaration order matters: the constructor asks xdg for the preferences path while
    // initializing defaults, and the registry uses defaults. Destruction runs the other way, so
    // the temporary directory goes last.
    test::TemporaryXdg xdg;
    UserDefaults defaults;
    test::ScriptedDesktop* desktop = nullptr;
    std::unique_ptr<GlobalShortcutRegistry> registry;
    int beeps = 0;
    int fired = 0;
};

} // namespace

TEST_F(HotkeyRecorder, StartsStopsAndSuspendsTheHotkeys)
{
    auto model = makeModel();
    EXPECT_EQ(model->buttonText(kRecorded), QStringLiteral("Record Shortcut"));
    EXPECT_FALSE(model->handleKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier)) << "idle: events pass";

    model->toggleRecording(kRecorded);
    EXPECT_EQ(model->recording(), kRecorded);
    EXPECT_TRUE(registry->isSuspended(kRecorded));
    EXPECT_EQ(model->buttonText(kRecorded), QStringLiteral("Press shortcut\u2026"));

    // Held modifiers show in the fixed order, whatever order they went down in.
    EXPECT_TRUE(model->handleKeyEvent(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier));
    // A modifier's own press does not yet carry its flag, while its release still does. The model
    // therefore has to add the pressed key and subtract the released one: Control pressed with
    // Shift reported gives Ctrl+Shift, and Shift released with both reported leaves Ctrl.
    EXPECT_TRUE(model->handleKeyEvent(QEvent::KeyPress, Qt::Key_Control, Qt::ShiftModifier));
    EXPECT_EQ(model->buttonText(kRecorded), QStringLiteral("Ctrl+Shift+"));
    EXPECT_TRUE(model->handleKeyEvent(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier | Qt::ControlModifier));
    EXPECT_TRUE(model->handleKeyEvent(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier));
    EXPECT_EQ(model->heldModifiers(), Qt::NoModifier);
    // Caps Lock alone lights nothing.
    EXPECT_TRUE(model->handleKeyEvent(QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier));
    EXPECT_EQ(model->heldModifiers(), Qt::NoModifier);

    // The second toggle stops.
    model->toggleRecording(kRecorded);
    EXPECT_TRUE(model->recording().isEmpty());
    EXPECT_FALSE(registry->isSuspended(kRecorded));
}

TEST_F(HotkeyRecorder, EscapeAloneCancelsButShiftEscapeIsACombination)
{
    // Stored before recording starts, so that the cancel at the end has an earlier shortcut to
    // fall back to.
    registry->setShortcut(kRecorded, keys(Qt::Key_K, kRecorderCtrlAlt));
    auto model = makeModel();
    model->toggleRecording(kRecorded);
    // Shift does not count as a modifier for a hotkey, so Shift+Escape is judged like a letter
    // alone: refused with a message and a beep, with the recording still on.
    press(*model, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_EQ(model->recording(), kRecorded);
    EXPECT_EQ(model->error(kRecorded), QStringLiteral("Add Ctrl, Alt or Super to the key (F-keys work on their own)."));
    EXPECT_EQ(beeps, 1);

    press(*model, Qt::Key_Escape);
    EXPECT_TRUE(model->recording().isEmpty());
    EXPECT_TRUE(model->error(kRecorded).isEmpty()) << "no message outlives the recording";
    EXPECT_EQ(model->buttonText(kRecorded), QStringLiteral("Ctrl+Alt+K")) << "the stored shortcut stays";
}

TEST_F(HotkeyRecorder, RefusedCombinationsKeepRecordingWithTheirMessage)
{
    auto model = makeModel();
    model->toggleRecording(kRecorded);
    // The first refusal comes from the modifier rule, the second from the menu command in
    // makeModel(). Different causes make it visible that the message was replaced and not kept.
    press(*model, Qt::Key_A);
    EXPECT_EQ(beeps, 1);
    press(*model, Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_EQ(model->error(kRecorded), QStringLiteral("Already used by the \u201CSettings…\u201D menu command."))
        << "a second refusal replaces the message";
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(model->recording(), kRecorded);
    EXPECT_FALSE(registry->shortcut(kRecorded));
}

TEST_F(HotkeyRecorder, AnAcceptedCombinationIsStoredAndEndsTheRecording)
{
    auto model = makeModel();
    model->toggleRecording(kRecorded);
    // Control goes down and its release is never sent. The held modifiers must still be empty
    // after the combination is accepted, or the next recording would start with a stale Ctrl.
    EXPECT_TRUE(model->handleKeyEvent(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier));
    press(*model, Qt::Key_K, kRecorderCtrlAlt);
    EXPECT_TRUE(model->recording().isEmpty());
    EXPECT_EQ(model->heldModifiers(), Qt::NoModifier);
    EXPECT_EQ(registry->shortcut(kRecorded), keys(Qt::Key_K, kRecorderCtrlAlt));
    EXPECT_TRUE(desktop->held.contains(kRecorded)) << "the hotkey is handled again, with its new keys";
    EXPECT_EQ(model->buttonText(kRecorded), QStringLiteral("Ctrl+Alt+K"));
    EXPECT_EQ(beeps, 0);

    // Recording the same combination again is no conflict with itself.
    model->toggleRecording(kRecorded);
    press(*model, Qt::Key_K, kRecorderCtrlAlt);
    EXPECT_TRUE(model->recording().isEmpty());

    model->reset(kRecorded);
    EXPECT_FALSE(registry->shortcut(kRecorded));
    EXPECT_EQ(model->buttonText(kRecorded), QStringLiteral("Record Shortcut"));
}

TEST_F(HotkeyRecorder, ADesktopThatRefusesOnStoringKeepsThePreviousShortcutAndTheRecording)
{
    registry->setShortcut(kRecorded, keys(Qt::Key_K, kRecorderCtrlAlt));
    const GlobalShortcut ctrlAltJ = keys(Qt::Key_J, kRecorderCtrlAlt);
    // Set after Ctrl+Alt+K was stored, so the earlier shortcut is in place and only Ctrl+Alt+J is
    // refused.
    desktop->othersHold = { ctrlAltJ };

    // The trial grab already tells.
    auto model = makeModel();
    model->toggleRecording(kRecorded);
    press(*model, Qt::Key_J, kRecorderCtrlAlt);
    EXPECT_EQ(model->recording(), kRecorded);
    EXPECT_TRUE(model->error(kRecorded).startsWith(QStringLiteral("Already a desktop shortcut.")));

    // Taken only between the check and the grab.
    desktop->probeMisses = true;
    press(*model, Qt::Key_J, kRecorderCtrlAlt);
    EXPECT_EQ(model->recording(), kRecorded);
    EXPECT_TRUE(model->error(kRecorded).startsWith(QStringLiteral("Already a desktop shortcut.")));
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(registry->shortcut(kRecorded), keys(Qt::Key_K, kRecorderCtrlAlt));
    // While recording, the button shows the prompt even though a shortcut is stored. The stored
    // one reappears once the recording stops.
    EXPECT_EQ(model->buttonText(kRecorded), QStringLiteral("Press shortcut\u2026"));
    model->stopRecording();
    EXPECT_EQ(model->buttonText(kRecorded), QStringLiteral("Ctrl+Alt+K"));
}

TEST_F(HotkeyRecorder, LeavingTheActiveStateOrTheModelGoingAwayStops)
{
    auto model = makeModel();
    model->toggleRecording(kRecorded);
    // What the platform says when another application takes the keyboard.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_TRUE(model->recording().isEmpty());

    model->toggleRecording(kRecorded);
    // Destroying the model in the middle of a recording must resume the hotkey, otherwise it would
    // stay suspended with nothing left to end the recording.
    model.reset();
    EXPECT_FALSE(registry->isSuspended(kRecorded));
}

// The page's model is made before the application hands over the registry
// (it arrives after the first frame): it follows the registry when it
// arrives, and a recording over one registry ends when another comes.
TEST_F(HotkeyRecorder, ThePagesModelFollowsTheRegistryWhenItArrives)
{
    registry->setShortcut(kRecorded, keys(Qt::Key_K, kRecorderCtrlAlt));
    SettingsEnvironment::Contents early;
    early.hotkeys = { { kRecorded, QStringLiteral("Toggle notch") } };
    early.desktopTables = [] { return QList<GlobalShortcut> {}; };
    // Set before the model is constructed, because the default constructor takes its contents from
    // the environment. There is no registry yet, so the model is unsupported and shows no
    // shortcut, although Ctrl+Alt+K is already stored.
    SettingsEnvironment::instance()->setContents(early);
    HotkeyRecorderModel model;
    EXPECT_TRUE(model.unsupported());
    EXPECT_EQ(model.buttonText(kRecorded), QStringLiteral("Record Shortcut"));

    // Attached after the first state was checked, so the count of one covers just the change from
    // unsupported to supported.
    QSignalSpy unsupported(&model, &HotkeyRecorderModel::unsupportedChanged);
    SettingsEnvironment::Contents arrived = early;
    arrived.registry = registry.get();
    arrived.beep = [this] { ++beeps; };
    SettingsEnvironment::instance()->setContents(arrived);
    EXPECT_FALSE(model.unsupported());
    EXPECT_EQ(unsupported.count(), 1);
    EXPECT_EQ(model.buttonText(kRecorded), QStringLiteral("Ctrl+Alt+K"));

    model.toggleRecording(kRecorded);
    EXPECT_TRUE(registry->isSuspended(kRecorded));
    press(model, Qt::Key_J, kRecorderCtrlAlt);
    EXPECT_EQ(registry->shortcut(kRecorded), keys(Qt::Key_J, kRecorderCtrlAlt));
    EXPECT_EQ(model.buttonText(kRecorded), QStringLiteral("Ctrl+Alt+J"));

    // The same contents again keep a recording; another registry ends it
    // and hands the hotkeys back to the first.
    model.toggleRecording(kRecorded);
    SettingsEnvironment::instance()->setContents(arrived);
    EXPECT_EQ(model.recording(), kRecorded);
    // These contents have no registry at all. The model must resume the hotkey on the registry it
    // is leaving before it lets go of it, which is why the suspension is checked on the old one.
    SettingsEnvironment::instance()->setContents(early);
    EXPECT_TRUE(model.recording().isEmpty());
    EXPECT_FALSE(registry->isSuspended(kRecorded));
    EXPECT_TRUE(model.unsupported());
    // The environment is shared through instance(), so contents left here would reach whichever
    // test runs next.
    SettingsEnvironment::instance()->setContents({});
}

// Without a model in between, setShortcut() itself reports the refusal. A taken combination is not
// stored and the previous state returns: first none, later Ctrl+Alt+K. The hotkey then does not
// count as taken, since the shortcut it fell back to is not the refused one.
TEST(RegistryShortcuts, ATakenShortcutIsNotRecorded)
{
    test::TemporaryXdg xdg;
    UserDefaults defaults(xdg.path(QStringLiteral("preferences.json")));
    auto owned = std::make_unique<test::ScriptedDesktop>();
    // Scripted before the move, while the test still owns the desktop.
    owned->othersHold = { keys(Qt::Key_J, kRecorderCtrlAlt) };
    GlobalShortcutRegistry registry(defaults, std::move(owned));
    registry.onKeyUp(kRecorded, [] {});
    EXPECT_EQ(registry.setShortcut(kRecorded, keys(Qt::Key_J, kRecorderCtrlAlt)), GlobalShortcutBackend::Grab::taken);
    EXPECT_FALSE(registry.shortcut(kRecorded)) << "no previous shortcut: none";
    EXPECT_EQ(registry.setShortcut(kRecorded, keys(Qt::Key_K, kRecorderCtrlAlt)), GlobalShortcutBackend::Grab::grabbed);
    EXPECT_EQ(registry.setShortcut(kRecorded, keys(Qt::Key_J, kRecorderCtrlAlt)), GlobalShortcutBackend::Grab::taken);
    EXPECT_EQ(registry.shortcut(kRecorded), keys(Qt::Key_K, kRecorderCtrlAlt));
    EXPECT_FALSE(registry.isTaken(kRecorded));
}
