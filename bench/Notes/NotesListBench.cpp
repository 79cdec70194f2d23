// The notes page's displayed list over a large library: after a filter or
// sort change the list is restricted, sorted, turned into keyed rows and
// diffed against the rows shown. The goal is one frame (16.7 ms).
#include "FeatureUI/Notes/NotesModel.h"
#include "ProviderMocks/MockNotesProvider.h"
#include "support/TestSupport.h"

#include <QLocale>

#include <benchmark/benchmark.h>

namespace {

using namespace vantle;

NotesObjectID benchID(const QString& id)
{
    NotesObjectID value;
    value.appleScriptID = id;
    return value;
}

// 5,000 notes in 200 folders (a tenth of them nested two deep), every
// fifth pinned, with titles that differ in numbers, tags and dates over a year.
std::shared_ptr<MockNotesProvider> benchLibrary()
{
    const NoteAccount account { benchID(QStringLiteral("account")), QStringLiteral("On This Computer") };
    QList<NoteFolder> folders;
    for (int f = 0; f < 200; ++f) {
        std::optional<NotesObjectID> parent;
        if (f >= 20 && f % 10 == 0)
            parent = benchID(QStringLiteral("folder-%1").arg(f / 10));
        folders.append({ benchID(QStringLiteral("folder-%1").arg(f)), QStringLiteral("Folder %1").arg(f), account.id, parent,
            NoteFolder::Kind::regular });
    }
    const QDateTime start(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC);
    QList<MockNotesProvider::Note> notes;
    notes.reserve(5000);
    for (int i = 0; i < 5000; ++i) {
        MockNotesProvider::Note note;
        note.summary.id = benchID(QStringLiteral("note-%1").arg(i));
        note.summary.title = QStringLiteral("Meeting notes %1").arg((i * 7919) % 5000);
        note.summary.snippet = QStringLiteral("Agenda, decisions and follow-ups of meeting %1").arg(i);
        note.summary.folderID = folders.at(i % 200).id;
        note.summary.accountID = account.id;
        note.summary.modificationDate = start.addSecs(qint64((i * 104729) % 31536000));
        note.summary.creationDate = start.addSecs(-qint64(i) * 3600);
        note.summary.isPinned = i % 5 == 0;
        note.summary.hashtags = { QStringLiteral("work"), QStringLiteral("q%1").arg(i % 4 + 1) };
        notes.append(note);
    }
    return std::make_shared<MockNotesProvider>(QList { account }, folders, notes, QSet<NotesObjectID> {}, NotesAccessMode::full());
}

void BM_NotesDisplayedAfterAFilterChange(benchmark::State& state)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    NotesModel::Seams seams;
    seams.now = [] { return QDateTime(QDate(2026, 12, 16), QTime(10, 0), Qt::UTC); };
    NotesModel model(benchLibrary(), {}, seams);
    test::await(model.reload());
    const NotesFilter filters[] = { NotesFilter::pinned, NotesFilter::recentlyEdited, NotesFilter::all };
    const NotesSortOption sorts[] = { NotesSortOption::recent, NotesSortOption::title, NotesSortOption::created };
    int step = 0;
    for (auto _ : state) {
        model.setFilter(filters[step % 3]);
        if (step % 3 == 2)
            model.setSortOption(sorts[(step / 3) % 3]);
        ++step;
        benchmark::DoNotOptimize(model.displayedNotes()->count());
    }
    state.counters["rows"] = double(model.displayedNotes()->count());
}
BENCHMARK(BM_NotesDisplayedAfterAFilterChange)->Unit(benchmark::kMillisecond);

// Selecting a folder with sub-folders: the folder walk and a scoped list.
void BM_NotesDisplayedAfterAFolderChange(benchmark::State& state)
{
    NotesModel::Seams seams;
    seams.now = [] { return QDateTime(QDate(2026, 12, 16), QTime(10, 0), Qt::UTC); };
    NotesModel model(benchLibrary(), {}, seams);
    test::await(model.reload());
    int step = 0;
    for (auto _ : state) {
        model.setSelectedFolderID(step % 2 == 0 ? std::optional(benchID(QStringLiteral("folder-2"))) : std::nullopt);
        ++step;
        benchmark::DoNotOptimize(model.displayedNotes()->count());
    }
}
BENCHMARK(BM_NotesDisplayedAfterAFolderChange)->Unit(benchmark::kMillisecond);

} // namespace
