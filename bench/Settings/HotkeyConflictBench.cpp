#include "FeatureUI/Settings/HotkeyValidator.h"
#include "Platform/GlobalShortcuts/DesktopShortcutTables.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace vantle;

// A kglobalshortcutsrc of 400 lines: 20 components of 19 actions each.
QByteArray kdeTable()
{
    QByteArray file;
    int line = 0;
    for (int component = 0; line < 400; ++component) {
        file += "[component" + QByteArray::number(component) + "]\n_k_friendly_name=Component\n";
        line += 2;
        // Two header lines and 18 actions make 20 lines a component, so 20 components reach 400
        // exactly. Action 13 gets Meta+Ctrl+N and Alt+F2, parted by a backslash and a t as literal
        // characters, not a tab.
        for (int action = 0; action < 18 && line < 400; ++action, ++line)
            file += "Action " + QByteArray::number(action) + "=Meta+Ctrl+" + QByteArray(1, char('A' + action)) + "\\tAlt+F"
                + QByteArray::number(1 + action % 12) + ",none,Action\n";
    }
    return file;
}

// One key press checked while recording: the modifier rule, one other hotkey,
// forty menu commands, the trial grab and the desktop's tables read afresh
// (every GNOME keybinding schema installed here, and the KDE file).
void BM_HotkeyConflictCheck(benchmark::State& state)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QFile file(config.filePath(QStringLiteral("kglobalshortcutsrc")));
    if (!file.open(QIODevice::WriteOnly) || file.write(kdeTable()) < 0) {
        state.SkipWithError("cannot write the table");
        return;
    }
    // Closing flushes the buffered text; the object lives on through the loop, so its destructor
    // would do this too late.
    file.close();

    HotkeyConflictSources sources;
    sources.shortcutOf = [](const QString&) { return std::optional<GlobalShortcut>(); };
    QList<MenuCommandKeys> menu;
    // Letters wrap after Z, so commands 26 to 39 repeat Ctrl+Shift+A to Ctrl+Shift+N.
    for (int i = 0; i < 40; ++i)
        menu.append({ QStringLiteral("Command %1").arg(i), QKeySequence(QStringLiteral("Ctrl+Shift+%1").arg(QChar('A' + i % 26))) });
    sources.menuCommands = [menu] { return menu; };
    sources.probe = [](const GlobalShortcut&) { return GlobalShortcutBackend::Grab::grabbed; };
    sources.desktopTables = &DesktopShortcutTables::readAll;
    const QList<HotkeyListEntry> hotkeys { { QStringLiteral("toggleNotch"), QStringLiteral("Toggle notch") },
        { QStringLiteral("other"), QStringLiteral("Other") } };
    // Ctrl+Alt+K equals no menu entry and no generated KDE entry, which use Ctrl+Shift, Meta+Ctrl
    // or Alt with a function key.
    const GlobalShortcut pressed { Qt::Key_K, Qt::ControlModifier | Qt::AltModifier };
    for (auto _ : state)
        benchmark::DoNotOptimize(HotkeyValidator::conflict(pressed, QStringLiteral("toggleNotch"), hotkeys, sources));
    // Read after the loop, so not timed. The counts show how much table data the run had; the
    // GNOME one depends on the machine.
    state.counters["kdeEntries"] = double(DesktopShortcutTables::readKdeShortcuts().size());
    state.counters["gnomeEntries"] = double(DesktopShortcutTables::readGnomeShortcuts().size());
}
BENCHMARK(BM_HotkeyConflictCheck)->Unit(benchmark::kMillisecond);

} // namespace
