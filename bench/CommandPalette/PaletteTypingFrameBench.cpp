// Typing in the command palette, in a real window (run it under
// scripts/with-x11 so it draws with OpenGL; QT_SCALE_FACTOR=2 unless set,
// as the 2× screens the palette fell behind on): the main window's shell
// over the services harness, the palette opened over it and left to settle
// (its blur of the shell at full radius), then one key at a time (a letter,
// then Backspace) timed from the key to the frame that shows it. The key's
// text and its rows change in the same turn of the event loop (the rows are
// rebuilt as the query changes), so that frame shows both. Beside it in the
// same run, the floor: a field of the app's style alone in a window of the
// same size, timed the same way. The goal: a ratio of at most 2.
#include "../support/ShellServices.h"

#include <QTest>

Q_IMPORT_QML_PLUGIN(Vantle_CommandPalettePlugin)

using namespace vantle;
using namespace vantle::bench;

namespace {

const char* const kShell = R"(import QtQuick
import Vantle.MainWindow
import Vantle.CommandPalette
MainWindowView {
    commandPalette: Component { CommandPaletteView {} }
})";

const char* const kField = R"(import QtQuick
import Vantle.Style as Style
Item {
    Style.TextField { objectName: "field"; x: 400; y: 40; width: 620 }
})";

// Types a letter and Backspace in turns into the focused field of `screen`,
// each timed to its frame.
void typeTimed(benchmark::State& state, FrameWindow& screen)
{
    bool letter = true;
    for (auto _ : state) {
        const Qt::Key key = letter ? Qt::Key_A : Qt::Key_Backspace;
        letter = !letter;
        if (!screen.timeToFrame(
                state, [&] { QTest::keyClick(&screen.window, key); }, "no frame after the key"))
            return;
    }
    screen.reportCpu(state);
}

// The palette over the shell (0) and the floor, a styled field alone (1).
void BM_PaletteKeyToFrame(benchmark::State& state)
{
    const bool floor = state.range(0) == 1;
    state.SetLabel(floor ? "floor_styled_field" : "palette_over_shell");
    ShellScreen shell(state, floor ? kField : kShell, QStringLiteral("qrc:/bench/PaletteTyping.qml"));
    QQuickItem* view = shell.view;
    if (!view)
        return;
    FrameWindow& screen = shell.screen;
    screen.window.requestActivate();
    QQuickItem* field = nullptr;
    if (floor) {
        field = namedItem(view, QStringLiteral("field"));
        if (field)
            field->forceActiveFocus();
    } else {
        shell.services.navigation.setCommandPaletteVisible(true);
        spinUntil([&] { return (field = namedItem(view, QStringLiteral("paletteField"))) != nullptr; }, 10000);
        // The blur at full radius, and its frames drawn.
        spinUntil([&] { return view->property("blurRadius").toDouble() >= view->property("paletteBlurRadius").toDouble(); }, 10000);
        QTest::qWait(500);
    }
    if (!field || !spinUntil([&] { return field->hasActiveFocus(); }, 5000)) {
        state.SkipWithError("the field took no focus");
        return;
    }
    typeTimed(state, screen);
    shell.services.navigation.setCommandPaletteVisible(false);
    spinUntil([&] { return namedItem(view, QStringLiteral("paletteField")) == nullptr; }, 5000);
}
BENCHMARK(BM_PaletteKeyToFrame)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

int main(int argc, char** argv)
{
    return runShellBenches(argc, argv);
}
