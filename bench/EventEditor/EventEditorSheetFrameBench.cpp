// The event editor sheet on screen (run it under scripts/with-x11 so it
// draws with OpenGL), over the tests' mock container: a keystroke in the
// title to the frame that shows it (the text, the quick-add preview and the
// strip's title all follow it) beside the sheet drawn again unchanged and a
// bare text field, and the sheet's first frame beside that of a sheet host
// holding one text field, in the same run.
#include "../support/FrameWindow.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Theming/Theme.h"
#include "support/QuickItems.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimeZone>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_EditorKitPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_EventEditorPlugin)

using namespace vantle;

namespace {

// The host of both sheets: `present(true)` the editor, `present(false)` a
// sheet of one text field; `dismiss()` either.
const char* const kSheetFrames = R"(
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.EventEditor

Item {
    id: root
    width: 1240; height: 900
    readonly property Item sheet: host.sheet

    function present(editor) {
        host.present(editor ? editorComponent : fieldComponent, {});
    }
    function dismiss() {
        host.dismiss();
    }

    SheetHost {
        id: host
    }
    Component {
        id: editorComponent
        EventEditorSheet {}
    }
    Component {
        id: fieldComponent
        Item {
            implicitWidth: 420
            implicitHeight: 80
            TextField {
                anchors.centerIn: parent
                width: 380
                text: "Lunch"
            }
        }
    }
}
)";

struct SheetOnScreen {
    test::ServicesHarness harness;
    NavigationModel navigation { [c = harness.clock] { return c->now(); } };
    bench::FrameWindow display;

    SheetOnScreen()
    {
        harness.clock->set(QDateTime(QDate(2026, 12, 16), QTime(10, 0), QTimeZone("Europe/Berlin")));
        Theme::instance()->setEngine(harness.theme.get());
        ServicesSingleton::install(harness.services.get());
        NavigationSingleton::install(&navigation);
        navigation.setSheet(SheetRequest::newEvent());
        display.load(kSheetFrames, QStringLiteral("qrc:/bench/SheetFrames.qml"));
        display.show(QSize(1240, 900));
    }
    ~SheetOnScreen()
    {
        display.view.reset();
        NavigationSingleton::install(nullptr);
        ServicesSingleton::install(nullptr);
        Theme::instance()->setEngine(nullptr);
    }

    [[nodiscard]] QQuickItem* sheet() const { return display.view->property("sheet").value<QQuickItem*>(); }
    void present(bool editor) { QMetaObject::invokeMethod(display.view.get(), "present", Q_ARG(QVariant, editor)); }
    void dismiss() { QMetaObject::invokeMethod(display.view.get(), "dismiss"); }
    void nextFrame() { bench::nextFrame(display.window); }
    // Until the window has drawn nothing for 100 ms (2 s at most): a
    // dismissed editor still draws two frames after its first, which would
    // be taken for the next sheet's first frame.
    void settle()
    {
        QElapsedTimer quiet;
        QElapsedTimer total;
        quiet.start();
        total.start();
        int seen = display.frames.frames;
        while (quiet.elapsed() < 100 && total.elapsed() < 2000) {
            // Waits for events instead of polling, so the wait takes no core.
            QEventLoop loop;
            QTimer::singleShot(10, &loop, &QEventLoop::quit);
            loop.exec();
            if (display.frames.frames != seen) {
                seen = display.frames.frames;
                quiet.restart();
            }
        }
    }
};

SheetOnScreen& sheetScreen()
{
    return bench::sharedScreen<SheetOnScreen>();
}

// One key typed into the focused title ("Lunch tomorrow at 1pm" and then
// letters and backspaces in turn), to the frame that shows it.
void BM_EditorTitleKeystrokeToFrame(benchmark::State& state)
{
    if (!bench::needsX11(state))
        return;
    SheetOnScreen& screen = sheetScreen();
    screen.present(true);
    test::spinUntil([&] { return screen.sheet() != nullptr; }, 5000);
    QObject* editor = screen.sheet() ? screen.sheet()->property("editor").value<QObject*>() : nullptr;
    QQuickItem* title = screen.sheet() ? test::findItemNamed(screen.sheet(), QStringLiteral("titleInput")) : nullptr;
    // The keys go to the title's text as to the focused item of an active window.
    QQuickItem* area = title ? title->property("area").value<QQuickItem*>() : nullptr;
    if (!editor || !area) {
        state.SkipWithError("no editor sheet with a title");
        return;
    }
    editor->setProperty("title", QStringLiteral("Lunch tomorrow at 1pm"));
    screen.nextFrame();
    if (editor->property("quickAddSummary").toString().isEmpty()) {
        state.SkipWithError("the typed title has no preview");
        return;
    }
    bool add = true;
    // The key's own work on the GUI thread (bindings, text and layout), apart
    // from the frame it leads to.
    qint64 keyNs = 0;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, add ? Qt::Key_X : Qt::Key_Backspace, Qt::NoModifier, add ? QStringLiteral("x") : QString());
        if (!screen.display.timeToFrame(
                state,
                [&] {
                    QElapsedTimer key;
                    key.start();
                    QCoreApplication::sendEvent(area, &press);
                    keyNs += key.nsecsElapsed();
                },
                "no frame after the keystroke"))
            break;
        add = !add;
    }
    state.counters["keyEventMs"] = benchmark::Counter(double(keyNs) / 1e6, benchmark::Counter::kAvgIterations);
    screen.dismiss();
    screen.nextFrame();
}
BENCHMARK(BM_EditorTitleKeystrokeToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

// What any change in the open editor costs at least: its window drawn
// again with nothing changed, to the frame that shows it.
void BM_EditorSheetRedrawToFrame(benchmark::State& state)
{
    if (!bench::needsX11(state))
        return;
    SheetOnScreen& screen = sheetScreen();
    screen.present(true);
    test::spinUntil([&] { return screen.sheet() != nullptr; }, 5000);
    if (!screen.sheet()) {
        state.SkipWithError("no editor sheet");
        return;
    }
    screen.nextFrame();
    for (auto _ : state) {
        if (!screen.display.timeToFrame(
                state, [&] { screen.display.window.update(); }, "no frame after the update"))
            break;
    }
    screen.dismiss();
    screen.nextFrame();
}
BENCHMARK(BM_EditorSheetRedrawToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

// The floor of the keystroke figure on this display: one key typed into a
// bare text field, alone in a plain window of the same size, to the frame
// that shows it (a letter and a backspace in turn).
void BM_BareTextFieldKeystrokeToFrame(benchmark::State& state)
{
    if (!bench::needsX11(state))
        return;
    sheetScreen(); // the theme, as for the sheet
    bench::FrameWindow bare;
    QQuickItem* item = bare.load(R"(
import QtQuick
import QtQuick.Controls
TextField {
    x: 40; y: 40
    width: 380
    text: "Lunch tomorrow at 1pm"
}
)",
        QStringLiteral("qrc:/bench/BareField.qml"));
    bare.show(QSize(1240, 900));
    item->forceActiveFocus();
    bench::nextFrame(bare.window);
    bool add = true;
    // The field's own work for the key, the floor of the title's.
    qint64 keyNs = 0;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, add ? Qt::Key_X : Qt::Key_Backspace, Qt::NoModifier, add ? QStringLiteral("x") : QString());
        if (!bare.timeToFrame(
                state,
                [&] {
                    QElapsedTimer key;
                    key.start();
                    QCoreApplication::sendEvent(item, &press);
                    keyNs += key.nsecsElapsed();
                },
                "no frame after the keystroke"))
            break;
        add = !add;
    }
    state.counters["keyEventMs"] = benchmark::Counter(double(keyNs) / 1e6, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BareTextFieldKeystrokeToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

// One key typed into the time-zone search over the full list (a letter of
// "america" typed or taken back in turn), to the frame that shows the
// filtered list.
void BM_ZoneFilterKeystrokeToFrame(benchmark::State& state)
{
    if (!bench::needsX11(state))
        return;
    SheetOnScreen& screen = sheetScreen();
    screen.present(true);
    test::spinUntil([&] { return screen.sheet() != nullptr; }, 5000);
    QObject* editor = screen.sheet() ? screen.sheet()->property("editor").value<QObject*>() : nullptr;
    if (!editor) {
        state.SkipWithError("no editor sheet");
        return;
    }
    editor->setProperty("showsMoreOptions", true);
    screen.nextFrame();
    QMetaObject::invokeMethod(editor, "openTimeZonePopover");
    test::spinUntil(
        [&] { return test::findItemNamed(screen.display.window.contentItem(), QStringLiteral("timeZoneSearch")) != nullptr; }, 5000);
    QQuickItem* search = test::findItemNamed(screen.display.window.contentItem(), QStringLiteral("timeZoneSearch"));
    if (!search) {
        state.SkipWithError("no zone search");
        return;
    }
    search->forceActiveFocus();
    screen.nextFrame();
    const QString word = QStringLiteral("america");
    qsizetype typed = 0;
    bool adding = true;
    for (auto _ : state) {
        const bool add = adding;
        const QString letter = add ? word.mid(typed, 1) : QString();
        QKeyEvent press(
            QEvent::KeyPress, add ? Qt::Key(Qt::Key_A + (letter.at(0).unicode() - u'a')) : Qt::Key_Backspace, Qt::NoModifier, letter);
        if (!screen.display.timeToFrame(
                state, [&] { QCoreApplication::sendEvent(search, &press); }, "no frame after the keystroke"))
            break;
        typed += add ? 1 : -1;
        if (typed == word.size())
            adding = false;
        else if (typed == 0)
            adding = true;
    }
    editor->setProperty("showTimeZonePopover", false);
    screen.dismiss();
    screen.nextFrame();
}
BENCHMARK(BM_ZoneFilterKeystrokeToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

// From present() to the first frame that shows the sheet: 0 a sheet host
// with one text field, 1 the editor (its model, load over the mocks and
// every section). Each starts on a window that has stopped drawing.
void BM_SheetFirstFrame(benchmark::State& state)
{
    if (!bench::needsX11(state))
        return;
    SheetOnScreen& screen = sheetScreen();
    const bool editor = state.range(0) == 1;
    // present()'s own work on the GUI thread: making the sheet's objects,
    // apart from drawing them.
    qint64 presentNs = 0;
    for (auto _ : state) {
        if (!screen.display.timeToFrame(
                state,
                [&] {
                    QElapsedTimer made;
                    made.start();
                    screen.present(editor);
                    presentNs += made.nsecsElapsed();
                },
                "no first frame"))
            break;
        state.PauseTiming();
        screen.dismiss();
        screen.settle();
        state.ResumeTiming();
    }
    state.counters["presentMs"] = benchmark::Counter(double(presentNs) / 1e6, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SheetFirstFrame)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    return bench::runFrameBenches(argc, argv);
}
