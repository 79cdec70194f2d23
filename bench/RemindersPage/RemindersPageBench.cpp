// The reminders page's derived views over 2,000 reminders in 40 lists with
// 200 tags: the displayed rows after a selection change, every badge count
// after a minute tick, and the list groups with the tag summaries after a
// list and a tag move. The goal of each is one frame (16.7 ms).
#include "../Platform/CalendarBenchTree.h"
#include "../ProcessTime.h"

#include "Actions/Action.h"
#include "Actions/ActionOutcome.h"
#include "FeatureUI/RemindersPage/RemindersFrameModel.h"
#include "FeatureUI/RemindersPage/RemindersModel.h"
#include "FeatureUI/RemindersPage/RemindersPageModel.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/SettingsStore.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "ProviderMocks/MockRemindersProvider.h"
#include "Providers/EventStoreActor.h"
#include "Providers/FeatureSwitches.h"
#include "Providers/LiveRemindersProvider.h"
#include "support/TestSupport.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QTimeZone>

#include <benchmark/benchmark.h>

namespace {

using namespace vantle;

struct Store {
    QTemporaryDir folder;
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(QDateTime(QDate(2026, 12, 16), QTime(10, 0), Qt::UTC));
    std::shared_ptr<AppDatabase> database = AppDatabase::inMemory();
    std::shared_ptr<SettingsStore> settings = std::make_shared<SettingsStore>(database->writer());
    std::unique_ptr<UserDefaults> defaults = std::make_unique<UserDefaults>(folder.filePath("preferences.json"));
    std::unique_ptr<RemindersModel> model;

    Store()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const CalendarHelper calendar(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday);
        QList<CalendarSummary> lists;
        for (int l = 0; l < 40; ++l) {
            CalendarSummary list;
            list.id = QStringLiteral("list-%1").arg(l);
            list.title = QStringLiteral("List %1").arg((l * 17) % 40);
            list.colorHex = QStringLiteral("#3B82F6");
            list.source = { QStringLiteral("a%1").arg(l % 3), QStringLiteral("Account %1").arg(l % 3) };
            list.allowsContentModifications = true;
            lists.append(list);
        }
        QList<Reminder> reminders;
        const QDateTime now = clock->now();
        for (int i = 0; i < 2000; ++i) {
            Reminder reminder;
            reminder.id = { QStringLiteral("r-%1").arg(i), std::nullopt };
            reminder.title = QStringLiteral("Task %1").arg((i * 7919) % 2000);
            reminder.listID = lists.at(i % 40).id;
            if (i % 5 != 0)
                reminder.due = ReminderDue::dateTime(now.addSecs(qint64((i * 104729) % 1209600) - 604800));
            reminder.isCompleted = i % 4 == 0;
            if (reminder.isCompleted)
                reminder.completionDate = now.addDays(-(i % 120));
            reminder.isFlagged = i % 7 == 0;
            reminder.priority = static_cast<ReminderPriority>(i % 4);
            reminder.tags = { QStringLiteral("tag%1").arg(i % 200), QStringLiteral("Tag%1").arg((i * 3) % 200) };
            if (i % 10 == 1)
                reminder.parentID = ReminderID { QStringLiteral("r-%1").arg(i - 1), std::nullopt };
            reminders.append(reminder);
        }
        auto provider = std::make_shared<MockRemindersProvider>(
            ProviderAuthorization::fullAccess, lists, reminders, QStringLiteral("list-0"), clock, calendar);
        model = std::make_unique<RemindersModel>(provider, settings, *defaults, calendar, RemindersModel::Seams { clock, false, nullptr });
        test::await(model->reload());
    }
};

void BM_RemindersDisplayedAfterASelectionChange(benchmark::State& state)
{
    Store store;
    bool flip = false;
    for (auto _ : state) {
        store.model->setSelection(flip ? RemindersViewSelection::smart(ReminderSmartView::all) : RemindersViewSelection::tag("tag3"));
        flip = !flip;
        benchmark::DoNotOptimize(store.model->displayedEntries().size());
    }
}
BENCHMARK(BM_RemindersDisplayedAfterASelectionChange)->Unit(benchmark::kMillisecond);

void BM_RemindersCountsAndRowsAfterAMinuteTick(benchmark::State& state)
{
    Store store;
    store.model->setSelection(RemindersViewSelection::smart(ReminderSmartView::all));
    for (auto _ : state) {
        store.clock->advance(60'000);
        store.model->tick();
        benchmark::DoNotOptimize(store.model->count(ReminderSmartView::today));
    }
}
BENCHMARK(BM_RemindersCountsAndRowsAfterAMinuteTick)->Unit(benchmark::kMillisecond);

void BM_RemindersListGroupsAndTagsAfterMoves(benchmark::State& state)
{
    Store store;
    int step = 0;
    for (auto _ : state) {
        store.model->moveList(QStringLiteral("list-%1").arg(step % 40), step % 13);
        store.model->moveTag(QStringLiteral("tag%1").arg(step % 200), step % 50);
        ++step;
        benchmark::DoNotOptimize(store.model->listGroups().size() + store.model->tagSummaries().size());
    }
}
BENCHMARK(BM_RemindersListGroupsAndTagsAfterMoves)->Unit(benchmark::kMillisecond);

// The main column over the same store in the All view (about 1,500 rows):
// the page's frame and main column model, performing nothing.
struct Page {
    Store store;
    NavigationModel navigation;
    std::unique_ptr<RemindersFrameModel> frame;
    std::unique_ptr<RemindersPageModel> page;

    Page()
    {
        const auto perform = [](Action) -> QCoro::Task<std::optional<ActionOutcome>> { co_return std::nullopt; };
        store.model->setSelection(RemindersViewSelection::smart(ReminderSmartView::all));
        frame = std::make_unique<RemindersFrameModel>(std::move(store.model), navigation, *store.defaults, perform);
        page = std::make_unique<RemindersPageModel>(frame.get(), &navigation, perform, [](const Reminder&, bool) { return true; });
    }
};

// Rows rebuilt after the priority filter changes, between high (a quarter
// of the rows) and all.
void BM_RemindersPageRowsAfterAPriorityChange(benchmark::State& state)
{
    Page page;
    bool flip = false;
    for (auto _ : state) {
        page.frame->setPriorityFilter(flip ? QStringLiteral("all") : QStringLiteral("high"));
        flip = !flip;
        benchmark::DoNotOptimize(page.page->rows()->count());
    }
    state.counters["rows"] = static_cast<double>(page.page->rows()->count());
}
BENCHMARK(BM_RemindersPageRowsAfterAPriorityChange)->Unit(benchmark::kMillisecond);

// A plain click moving the single selection between two rows of the long list.
void BM_RemindersPageRowsAfterAPlainClick(benchmark::State& state)
{
    Page page;
    const QString first = page.page->rows()->rows().at(10).key;
    const QString second = page.page->rows()->rows().at(1200).key;
    bool flip = false;
    for (auto _ : state) {
        page.page->handleRowClick(flip ? first : second, Qt::NoModifier);
        flip = !flip;
        benchmark::DoNotOptimize(page.page->selectedReminderID());
    }
    state.counters["rows"] = static_cast<double>(page.page->rows()->count());
}
BENCHMARK(BM_RemindersPageRowsAfterAPlainClick)->Unit(benchmark::kMillisecond);

} // namespace

// The page's reload over a real store: 2,000 reminders in one vdir list,
// read through the event-store actor and the live provider, then every
// derived view rebuilt. Beside it, in turns, the raw provider calls the
// reload makes (`lists()` and `reminders(.all)`). "cpu_ratio" is the model's
// over the raw calls' (the goal: at most 1.3).
void BM_RemindersModelVersusRawLiveReload(benchmark::State& state)
{
    bench::CalendarBenchTree tree(DirectoryWatcher::Mode::automatic);
    tree.addReminders(2000);
    tree.settle();
    auto actor = std::make_unique<EventStoreActor>(*tree.store, QTimeZone("Europe/Berlin"));
    QCoro::waitFor(actor->requestFullAccessToReminders());
    FeatureSwitches switches { {} };
    auto provider
        = std::make_shared<LiveRemindersProvider>(*actor, ReminderExtrasReader(tree.dir.filePath(QStringLiteral("no-stores"))), switches);
    std::shared_ptr<AppDatabase> database = AppDatabase::inMemory();
    const CalendarHelper calendar(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday);
    RemindersModel model(provider, std::make_shared<SettingsStore>(database->writer()), *tree.defaults, calendar,
        RemindersModel::Seams { std::make_shared<FixedClock>(QDateTime(QDate(2024, 6, 10), QTime(10, 0), Qt::UTC)), false, nullptr });
    model.setSelection(RemindersViewSelection::smart(ReminderSmartView::all));
    QCoro::waitFor(model.reload());
    bench::TimedSide ours;
    bench::TimedSide raw;
    for (auto _ : state) {
        raw.time([&] {
            benchmark::DoNotOptimize(QCoro::waitFor(provider->lists()).size());
            benchmark::DoNotOptimize(QCoro::waitFor(provider->reminders(ReminderQuery::all(std::nullopt))).size());
        });
        state.SetIterationTime(ours.time([&] { QCoro::waitFor(model.reload()); }));
    }
    state.counters["rows"] = static_cast<double>(model.displayedEntries().size());
    bench::reportInTurns(state, "model", ours, raw);
}
BENCHMARK(BM_RemindersModelVersusRawLiveReload)->UseManualTime()->Unit(benchmark::kMillisecond);
