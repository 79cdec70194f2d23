#include "FeatureUI/Notch/Notes/NotchNoteEditorController.h"
#include "ProviderMocks/MockNotesProvider.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <benchmark/benchmark.h>

namespace {

using namespace vantle;

// Never wakes: the bench measures the keystroke, not the save.
class IdleWakes final : public WakeScheduler
{
public:
    std::unique_ptr<Pending> after(std::chrono::milliseconds, std::function<void()>) override { return std::make_unique<Pending>(); }
};

// About 100 KB: 1000 paragraphs of a hundred characters, every tenth numbered.
NoteDocument largeDocument()
{
    NoteDocument document;
    for (int i = 0; i < 1000; ++i) {
        NoteParagraph paragraph;
        paragraph.style = i % 10 == 0 ? NoteParagraph::Style::numbered() : NoteParagraph::Style::body();
        NoteRun bold = NoteRun::plain(QStringLiteral("Item %1 ").arg(i));
        bold.bold = true;
        paragraph.runs = { bold, NoteRun::plain(QString(100 - bold.text.size(), QLatin1Char('x'))) };
        document.paragraphs.append(paragraph);
    }
    return document;
}

// One keystroke as the notch editor takes it from a paragraph view: new
// runs for paragraph 500, the list shortcut check, the history step, the
// keyed row model's diff over every row and the debounce restart.
void BM_NotchNoteEditorKeystroke(benchmark::State& state)
{
    auto clock = std::make_shared<FixedClock>(QDateTime::fromMSecsSinceEpoch(0, Qt::UTC));
    NoteSummary summary;
    summary.id = NotesObjectID { QStringLiteral("x-coredata://bench/ICNote/p1"), std::nullopt, std::nullopt };
    summary.title = QStringLiteral("Large");
    auto notes = std::make_shared<MockNotesProvider>(QList<NoteAccount> {}, QList<NoteFolder> {},
        QList<MockNotesProvider::Note> { { summary, largeDocument() } }, QSet<NotesObjectID> {}, NotesAccessMode::full(), clock);
    NotchNoteEditorController::Dependencies deps;
    deps.notes = notes;
    deps.clock = clock;
    deps.wakes = std::make_shared<IdleWakes>();
    NotchNoteEditorController editor(deps);
    editor.setNote(summary);
    while (editor.isLoading())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    const qsizetype index = 500;
    QList<NoteRun> runs = editor.paragraphs().at(index).runs;
    for (auto _ : state) {
        runs.last().text.insert(20, QLatin1Char('a'));
        editor.session()->setRuns(runs, index);
        clock->advance(100);
    }
    state.SetLabel("≤ 16.7 ms per keystroke");
}
BENCHMARK(BM_NotchNoteEditorKeystroke)->Unit(benchmark::kMillisecond);

} // namespace
