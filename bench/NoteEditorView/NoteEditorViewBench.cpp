#include "../BenchRun.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/NoteEditor/AutoGrowingTextView.h"
#include "FeatureUI/NoteEditor/NoteEditorSession.h"
#include "Theming/Theme.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_NoteEditorPlugin)

using namespace vantle;

namespace {

// A paragraph holding one table.
NoteParagraph tableParagraph(const QString& identifier, NoteTable content)
{
    NoteAttachment table;
    table.kind = NoteAttachment::Kind::table;
    table.typeUTI = QStringLiteral("com.apple.notes.table");
    table.identifier = identifier;
    table.table = std::move(content);
    NoteRun run;
    run.attachment = table;
    return NoteParagraph { NoteParagraph::Style::body(), 0, false, { run } };
}

// About 100 KB: 1000 paragraphs of a hundred characters, every tenth
// numbered, with a 4 × 3 table after every 200th.
NoteDocument benchNote()
{
    NoteDocument document;
    for (int i = 0; i < 1000; ++i) {
        NoteParagraph paragraph;
        paragraph.style = i % 10 == 0 ? NoteParagraph::Style::numbered() : NoteParagraph::Style::body();
        NoteRun bold = NoteRun::plain(QStringLiteral("Item %1 ").arg(i));
        bold.bold = true;
        paragraph.runs = { bold, NoteRun::plain(QString(100 - bold.text.size(), QLatin1Char('x'))) };
        document.paragraphs.append(paragraph);
        if (i % 200 == 100)
            document.paragraphs.append(tableParagraph(QStringLiteral("T%1").arg(i),
                NoteTable({ { "a", "b", "c" }, { "d", "e", "f" }, { "g", "h", "i" }, { "j", "k", "l" } }, std::nullopt, std::nullopt)));
    }
    return document;
}

bool nextFrame(QQuickWindow& window)
{
    QEventLoop loop;
    bool swapped = false;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        swapped = true;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    window.update();
    loop.exec();
    return swapped;
}

// A window with one item built from `source`, shown; the seconds from
// creating the component to the first frame.
struct BenchWindow {
    BenchWindow(const char* source, QVariantMap properties)
    {
        QElapsedTimer timer;
        timer.start();
        engine.addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(engine);
        QQmlComponent component(&engine);
        component.setData(source, QUrl(QStringLiteral("qrc:/bench/NoteEditorView.qml")));
        item.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties)));
        if (!item)
            qFatal("%s", qPrintable(component.errorString()));
        item->setParentItem(window.contentItem());
        item->setSize(QSizeF(800, 900));
        window.resize(800, 900);
        window.show();
        nextFrame(window);
        firstFrameSeconds = double(timer.nsecsElapsed()) / 1e9;
    }
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> item;
    double firstFrameSeconds = 0;
};

const char* const listSource = "import QtQuick\nimport Vantle.NoteEditor\nNoteParagraphList { }";
const char* const plainSource = "import QtQuick\nTextEdit { property string body; text: body; wrapMode: TextEdit.Wrap }";

// The note's rows to their first frame against its plain text in one
// TextEdit, in the same run (the goal: a ratio of at most 3).
void BM_NoteEditorFirstFrame(benchmark::State& state)
{
    const NoteDocument note = benchNote();
    const QString text = note.plainText();
    double rows = 0;
    double plain = 0;
    double complete = 0;
    for (auto _ : state) {
        BenchWindow plainWindow(plainSource, { { QStringLiteral("body"), text } });
        plain += plainWindow.firstFrameSeconds;
        NoteEditorSession session;
        session.open(note);
        BenchWindow listWindow(listSource, { { QStringLiteral("session"), QVariant::fromValue(&session) } });
        rows += listWindow.firstFrameSeconds;
        state.SetIterationTime(listWindow.firstFrameSeconds);
        QElapsedTimer rest;
        rest.start();
        if (!QTest::qWaitFor([&] { return listWindow.item->property("rowsComplete").toBool(); }, 60000))
            qFatal("the rows were not all made");
        complete += listWindow.firstFrameSeconds + double(rest.nsecsElapsed()) / 1e9;
    }
    state.counters["all_rows_ms"] = 1000 * complete / double(state.iterations());
    state.counters["ratio"] = plain > 0 ? rows / plain : 0;
    state.counters["plain_ms"] = 1000 * plain / double(state.iterations());
    state.SetLabel("ratio ≤ 3");
}
BENCHMARK(BM_NoteEditorFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

QQuickItem* firstNamed(QQuickItem* item, const QString& name)
{
    if (item->objectName() == name && item->isVisible())
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = firstNamed(child, name))
            return found;
    return nullptr;
}

// One key press in a paragraph (arg 0) or a table cell (arg 1) to the next
// frame: the run update, the history step, the row diff and the repaint.
void BM_NoteEditorKeystrokeToFrame(benchmark::State& state)
{
    const bool inCell = state.range(0) == 1;
    NoteEditorSession session;
    session.open(benchNote());
    BenchWindow window(listSource, { { QStringLiteral("session"), QVariant::fromValue(&session) } });
    // Typing once every row is made: the rows below the first screen follow
    // its first frame.
    if (!QTest::qWaitFor([&] { return window.item->property("rowsComplete").toBool(); }, 60000))
        qFatal("the rows were not all made");
    QQuickItem* target = firstNamed(window.item.get(), inCell ? QStringLiteral("cellEditor") : QStringLiteral("paragraphText"));
    if (!target)
        qFatal("no target to type into");
    target->forceActiveFocus();
    nextFrame(window.window);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(&window.window, Qt::Key_A);
        nextFrame(window.window);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    state.SetLabel("≤ 16.7 ms to the next frame");
}
BENCHMARK(BM_NoteEditorKeystrokeToFrame)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

// A short note: three paragraphs around a 2 × 2 table.
NoteDocument restNote()
{
    NoteDocument document;
    for (const char* text : { "Plans for the week", "Call the garage" })
        document.paragraphs.append(NoteParagraph { NoteParagraph::Style::body(), 0, false, { NoteRun::plain(QString::fromLatin1(text)) } });
    document.paragraphs.append(
        tableParagraph(QStringLiteral("T"), NoteTable({ { "Mon", "Gym" }, { "Tue", "Dentist" } }, std::nullopt, std::nullopt)));
    document.paragraphs.append(NoteParagraph { NoteParagraph::Style::body(), 0, false, { NoteRun::plain(QStringLiteral("Done")) } });
    return document;
}

const char* const styledFieldSource = "import QtQuick\nimport Vantle.Style as Style\nItem { Style.TextField { objectName: \"field\"; "
                                      "width: 300; text: \"Search\" } }";
const char* const bareEditSource = "import QtQuick\nItem { TextEdit { objectName: \"field\"; width: 300; text: \"Plans for the week\" } }";

// What a focused text left alone draws: the frames of 20 s that follow 15 s
// of rest (past the caret's ten seconds of blinking), with the caret in a
// paragraph of a note (0) or in one of its table cells (1). Beside them in
// the same run, the floor: a focused field of the app's style (2), and a
// bare TextEdit blinking by itself (3), as the note's texts did before.
// Goal: 0 frames, as the floor.
void BM_NoteEditorFocusedRest(benchmark::State& state)
{
    const int which = static_cast<int>(state.range(0));
    static const char* const labels[] = { "paragraph", "table_cell", "floor_styled_field", "bare_text_edit" };
    state.SetLabel(labels[which]);
    NoteEditorSession session;
    session.open(restNote());
    const char* source = which == 2 ? styledFieldSource : which == 3 ? bareEditSource : listSource;
    BenchWindow window(source, { { QStringLiteral("session"), QVariant::fromValue(&session) } });
    if (which < 2 && !QTest::qWaitFor([&] { return window.item->property("rowsComplete").toBool(); }, 60000))
        qFatal("the rows were not all made");
    QQuickItem* target = firstNamed(window.item.get(),
        which == 0       ? QStringLiteral("paragraphText")
            : which == 1 ? QStringLiteral("cellEditor")
                         : QStringLiteral("field"));
    if (!target)
        qFatal("no text to focus");
    window.window.requestActivate();
    target->forceActiveFocus();
    if (!QTest::qWaitFor([&] { return target->hasActiveFocus(); }, 5000)) {
        state.SkipWithError("the text took no focus");
        return;
    }
    int frames = 0;
    QObject::connect(&window.window, &QQuickWindow::frameSwapped, &window.window, [&] { ++frames; });
    for (auto _ : state) {
        // A key, as a user clicks in and types, then the rest.
        QTest::keyClick(&window.window, Qt::Key_End);
        QTest::qWait(15000);
        frames = 0;
        QTest::qWait(20000);
        state.counters["frames_in_20s"] = frames;
    }
}
BENCHMARK(BM_NoteEditorFocusedRest)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    static_cast<void>(Theme::instance());
    return vantle::bench::runBenchmarks(argc, argv);
}
