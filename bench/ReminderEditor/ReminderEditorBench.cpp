// The reminder editor's per-input work over the tests' mock container, each
// to stay within one frame (16.7 ms): the quick-add reparse of one keystroke
// over 50 list names and a 120-character line, and the list menu's and tag
// popover's values (lists, parent candidates, tag suggestions) over 2,000
// loaded reminders.
#include "ReminderEditor/ReminderEditorFixture.h"
#include "support/TestSupport.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>

using namespace vantle;

namespace {

struct EditorOverMocks {
    test::ReminderEditorFixture fixture;
    std::unique_ptr<ReminderEditorModel> editor;

    EditorOverMocks(int lists, int reminders)
    {
        for (int i = 0; i < lists; ++i)
            test::await(fixture.harness.reminders->createList(QStringLiteral("List %1").arg(i), std::nullopt, std::nullopt));
        for (int i = 0; i < reminders; ++i)
            fixture.store(QStringLiteral("Reminder %1").arg(reminders - i), QStringLiteral("list-1"),
                { QStringLiteral("tag%1").arg(i % 97), QStringLiteral("Tag%1").arg(i % 13) });
        editor = fixture.openNew();
    }
};

void BM_QuickAddKeystroke(benchmark::State& state)
{
    EditorOverMocks mocks(50, 0);
    const QString line
        = QStringLiteral("Pick up the dry cleaning and the parcel from the post office next tuesday at 5pm !! #List 42 before it closes")
              .leftJustified(120, QLatin1Char('x'));
    qsizetype length = 100;
    for (auto _ : state) {
        // One more character each time, as typing would.
        mocks.editor->setTitle(line.left(length));
        length = length == line.size() ? 100 : length + 1;
        benchmark::DoNotOptimize(mocks.editor->quickAddSummary());
    }
}
BENCHMARK(BM_QuickAddKeystroke)->Unit(benchmark::kMillisecond);

// 0: the list entries and the pill's title, 1: the parent candidates, 2: the tag suggestions.
void BM_ListParentAndTagValues(benchmark::State& state)
{
    static EditorOverMocks mocks(3, 2000);
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0:
            benchmark::DoNotOptimize(mocks.editor->listEntries());
            benchmark::DoNotOptimize(mocks.editor->listMenuTitle());
            break;
        case 1:
            benchmark::DoNotOptimize(mocks.editor->parentEntries());
            break;
        default:
            benchmark::DoNotOptimize(mocks.editor->tagSuggestions());
        }
    }
}
BENCHMARK(BM_ListParentAndTagValues)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
