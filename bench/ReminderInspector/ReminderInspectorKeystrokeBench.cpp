// A key typed into the reminder inspector's title to the window's next
// frame (the goal: within 16.7 ms, one frame at 60 Hz), over the mock
// container with a reminder shown. Run under Xvfb (QT_QPA_PLATFORM=xcb) or
// offscreen.
#include "../BenchRun.h"
#include "../FrameWait.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/ReminderInspector/ReminderInspectorModel.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Theming/Theme.h"
#include "support/ServicesHarness.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <benchmark/benchmark.h>

// Puts one inspector view in a QQuickWindow over the harness's services, focuses the title's text
// edit and times thirty presses of A, each until nextFrame returns. The theme engine and the
// services are process-wide, so the benchmark installs them before any QML is made and clears them
// once the view is gone. The title's growth is checked after the loop, so keys that went elsewhere
// give an error instead of a flattering time.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_StylePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_EditorKitPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_EventEditorPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ItemLinksPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_RemindersPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ReminderInspectorPlugin)

namespace {

using namespace vantle;
using vantle::bench::nextFrame;

// Searches depth first, an item before its children. A hidden item with the name is passed over,
// though its children are still searched. The item must not be null; no match gives null.
QQuickItem* firstNamed(QQuickItem* item, const QString& name)
{
    if (item->objectName() == name && item->isVisible())
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = firstNamed(child, name))
            return found;
    return nullptr;
}

// One key press in the focused title: the text binding, the model's draft
// and its debounce restart, the field's relayout and the repaint.
void BM_InspectorTitleKeystrokeToFrame(benchmark::State& state)
{
    test::ServicesHarness harness;
    Theme::instance()->setEngine(harness.theme.get());
    ServicesSingleton::install(harness.services.get());
    const Reminder reminder = harness.addReminder(QStringLiteral("Prepare the quarterly review"));

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    SymbolImageProvider::install(engine);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Vantle.ReminderInspector\n"
                      "ReminderInspectorView { width: 360; inspector: ReminderInspectorModel {} }",
        QUrl(QStringLiteral("qrc:/bench/ReminderInspectorKeystroke.qml")));
    std::unique_ptr<QQuickItem> view(qobject_cast<QQuickItem*>(component.create()));
    if (!view)
        qFatal("%s", qPrintable(component.errorString()));
    QQuickWindow window;
    // This sets only the visual parent; the unique_ptr still owns the view.
    view->setParentItem(window.contentItem());
    window.resize(400, 900);
    window.show();
    auto* model = view->property("inspector").value<ReminderInspectorModel*>();
    model->setReminderID(reminder.id.calendarItemIdentifier);
    if (!QTest::qWaitFor([&] { return model->hasReminder(); }, 10000))
        qFatal("the reminder did not load");
    window.requestActivate();
    if (!QTest::qWaitForWindowActive(&window))
        qFatal("the window did not become active");
    QQuickItem* field = firstNamed(view.get(), QStringLiteral("titleField"));
    // The editable text inside the growing area.
    QQuickItem* title = nullptr;
    // Matched by class name because QQuickTextEdit has no public header. With no field the list is
    // empty and the check below stops the run.
    for (QQuickItem* item : field ? field->findChildren<QQuickItem*>() : QList<QQuickItem*>())
        if (item->inherits("QQuickTextEdit"))
            title = item;
    if (!title || !title->inherits("QQuickTextEdit"))
        qFatal("no title field");
    title->forceActiveFocus();
    // Lets the focus change draw first, so the first timed key doesn't pay for it.
    nextFrame(window);
    const qsizetype before = model->titleText().size();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(&window, Qt::Key_A);
        nextFrame(window);
        // Manual time is in seconds: 8,000,000 ns becomes 0.008, reported as 8 ms.
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    state.SetLabel("≤ 16.7 ms to the next frame");
    // Each press must add one character: from 28, thirty presses must give 58.
    if (model->titleText().size() != before + state.iterations())
        state.SkipWithError("the keys did not all reach the title");
    // The view goes first, while the singletons its bindings may read are still installed.
    view.reset();
    ServicesSingleton::install(nullptr);
    Theme::instance()->setEngine(nullptr);
}
// The fixed count also bounds the title's growth, which affects the relayout being timed.
BENCHMARK(BM_InspectorTitleKeystrokeToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while constructing QGuiApplication, so this must come earlier.
    // A value already set, such as xcb, is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    static_cast<void>(Theme::instance());
    return vantle::bench::runBenchmarks(argc, argv);
}
