#include "Actions/Action.h"
#include "Actions/ActionOutcome.h"
#include "FeatureUI/Reminders/ReminderListFlight.h"
#include "FeatureUI/Reminders/ReminderStoredOrder.h"
#include "FeatureUI/RemindersPage/RemindersFrameModel.h"
#include "FeatureUI/RemindersPage/RemindersModel.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/RemindersCalendar.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/SettingsStore.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "Providers/ChangeBroadcaster.h"
#include "Providers/RemindersProviding.h"
#include "support/TestSupport.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <coroutine>
#include <stdexcept>
#include <vector>

namespace vantle {
namespace {

QDateTime berlin(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute), QTimeZone("Europe/Berlin"));
}

CalendarHelper berlinCalendar()
{
    return CalendarHelper(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday);
}

CalendarSummary list(const QString& id, const QString& title, const QString& account = QStringLiteral("Home"), bool writable = true)
{
    CalendarSummary summary;
    summary.id = id;
    summary.title = title;
    summary.colorHex = QStringLiteral("#3B82F6");
    summary.source = { account, account };
    summary.allowsContentModifications = writable;
    return summary;
}

Reminder reminder(const QString& id, const QString& listID, std::optional<ReminderDue> due = std::nullopt, bool completed = false)
{
    Reminder made;
    made.id = { id, std::nullopt };
    made.title = id;
    made.listID = listID;
    made.due = std::move(due);
    made.isCompleted = completed;
    return made;
}

// A provider whose answers a test sets and whose authorization reads it can hold.
class GatedProvider final : public RemindersProviding
{
public:
    struct Gate {
        GatedProvider* owner;
        bool await_ready() const noexcept { return !owner->holding; }
        void await_suspend(std::coroutine_handle<> handle) { owner->waiting.push_back(handle); }
        void await_resume() noexcept { }
    };

    ProviderAuthorization authorization = ProviderAuthorization::fullAccess;
    QList<CalendarSummary> lists_;
    QList<Reminder> reminders_;
    bool failReminders = false;
    bool holding = false;
    int authorizationReads = 0;
    std::vector<std::coroutine_handle<>> waiting;
    ChangeBroadcaster broadcaster;

    void releaseFirst()
    {
        std::coroutine_handle<> handle = waiting.front();
        waiting.erase(waiting.begin());
        handle.resume();
    }

    QCoro::Task<ProviderAuthorization> authorizationStatus() override
    {
        ++authorizationReads;
        const ProviderAuthorization answer = authorization;
        Gate gate { this };
        co_await gate;
        co_return answer;
    }
    QCoro::Task<bool> requestAccess() override { co_return true; }
    QCoro::Task<QList<CalendarSummary>> lists() override
    {
        QList<CalendarSummary> copy = lists_;
        co_return copy;
    }
    QCoro::Task<std::optional<QString>> defaultListID() override { co_return std::nullopt; }
    QCoro::Task<QList<Reminder>> reminders(ReminderQuery) override
    {
        QList<Reminder> copy = reminders_;
        if (failReminders)
            throw std::runtime_error("unreadable");
        co_return copy;
    }
    QCoro::Task<std::optional<Reminder>> reminder(ReminderID) override { co_return std::nullopt; }
    ChangeStream changes() override { return broadcaster.subscribe(); }
};

struct Rig {
    QTemporaryDir folder;
    std::shared_ptr<GatedProvider> provider = std::make_shared<GatedProvider>();
    std::shared_ptr<AppDatabase> database = AppDatabase::inMemory();
    std::shared_ptr<SettingsStore> settings = std::make_shared<SettingsStore>(database->writer());
    std::unique_ptr<UserDefaults> defaults = std::make_unique<UserDefaults>(folder.filePath("preferences.json"));
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(berlin(11, 8, 59));
    NavigationModel navigation;
    std::vector<Action> performed;
    std::optional<ActionOutcome> outcome;

    std::unique_ptr<RemindersModel> makeModel()
    {
        return std::make_unique<RemindersModel>(
            provider, settings, *defaults, berlinCalendar(), RemindersModel::Seams { clock, false, nullptr });
    }
    std::unique_ptr<RemindersFrameModel> makeFrame()
    {
        return std::make_unique<RemindersFrameModel>(
            makeModel(), navigation, *defaults, [this](Action action) -> QCoro::Task<std::optional<ActionOutcome>> {
                performed.push_back(action);
                std::optional<ActionOutcome> answer = outcome;
                co_return answer;
            });
    }
};

TEST(RemindersModel, StoredPreferencesOfEveryKind)
{
    struct Case {
        const char* json;
        bool showCompleted;
    };
    for (const Case& c : { Case { "{}", true }, Case { R"({"reminders.showCompleted": false})", false },
             Case { R"({"reminders.showCompleted": "no"})", true } }) {
        Rig rig;
        QFile file(rig.folder.filePath("preferences.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.json);
        file.close();
        rig.defaults = std::make_unique<UserDefaults>(rig.folder.filePath("preferences.json"));
        EXPECT_EQ(rig.makeModel()->showCompleted(), c.showCompleted) << c.json;
    }
    Rig rig;
    rig.defaults->setValue("reminders.collapsedParentIDs", nlohmann::json::array({ "a", 1 }));
    EXPECT_TRUE(rig.makeModel()->collapsedParentKeys().isEmpty());
    rig.defaults->setValue("reminders.collapsedParentIDs", nlohmann::json::array({ "a", "b" }));
    EXPECT_EQ(rig.makeModel()->collapsedParentKeys(), QSet<QString>({ "a", "b" }));

    const CalendarHelper base = berlinCalendar().withFirstWeekday(Weekday::sunday);
    for (const auto& [stored, expected] : std::vector<std::pair<nlohmann::json, Weekday>> {
             { 2, Weekday::monday }, { 0, Weekday::sunday }, { 8, Weekday::sunday }, { "2", Weekday::sunday } }) {
        rig.defaults->setValue("calendar.weekStart", stored);
        EXPECT_EQ(preferredRemindersCalendar(*rig.defaults, base).firstWeekday(), expected) << stored.dump();
    }

    // Sort options by selection: a raw value, a wrong one, broken JSON.
    auto model = rig.makeModel();
    rig.settings->set(QStringLiteral("priority"), "reminders.sort.list.A");
    rig.settings->set(QStringLiteral("Priority"), "reminders.sort.list.B");
    rig.settings->setJsonText(QStringLiteral("{broken"), "reminders.sort.list.C");
    model->setSelection(RemindersViewSelection::list("A"));
    EXPECT_EQ(model->sortOption(), ReminderSortOption::priority);
    model->setSelection(RemindersViewSelection::list("B"));
    EXPECT_EQ(model->sortOption(), ReminderSortOption::dueDate);
    model->setSelection(RemindersViewSelection::list("C"));
    EXPECT_EQ(model->sortOption(), ReminderSortOption::dueDate);
    // The same selection again re-reads its order without notifying the selection.
    rig.settings->set(QStringLiteral("manual"), "reminders.sort.list.C");
    QSignalSpy selection(model.get(), &RemindersModel::selectionChanged);
    model->setSelection(RemindersViewSelection::list("C"));
    EXPECT_EQ(model->sortOption(), ReminderSortOption::manual);
    EXPECT_EQ(selection.count(), 0);
    EXPECT_EQ(ReminderStoredOrder::storedOrder(RemindersViewSelection::list("C"), *rig.settings).first, ReminderSortOption::manual);
}

TEST(RemindersModel, StartsOnceAndAnUnchangedReloadIsSilent)
{
    Rig rig;
    rig.provider->lists_ = { list("a", "A") };
    rig.provider->reminders_ = { reminder("r1", "a") };
    auto model = rig.makeModel();
    QAbstractItemModelTester tester(model->listRows(), QAbstractItemModelTester::FailureReportingMode::Warning);
    model->start();
    model->start();
    QCoreApplication::processEvents();
    EXPECT_EQ(rig.provider->authorizationReads, 1);
    EXPECT_TRUE(model->hasLoaded());
    EXPECT_EQ(model->listRows()->count(), 1);
    QSignalSpy lists(model.get(), &RemindersModel::listsChanged);
    QSignalSpy reminders(model.get(), &RemindersModel::remindersChanged);
    QSignalSpy counts(model.get(), &RemindersModel::countsChanged);
    QSignalSpy rows(model->listRows(), &QAbstractItemModel::dataChanged);
    rig.provider->broadcaster.emitChange();
    QCoreApplication::processEvents();
    EXPECT_EQ(rig.provider->authorizationReads, 2);
    EXPECT_EQ(lists.count() + reminders.count() + counts.count() + rows.count(), 0);
}

TEST(RemindersModel, LaterReloadWinsAndAFailedFetchKeepsTheReminders)
{
    Rig rig;
    rig.provider->lists_ = { list("a", "A") };
    rig.provider->reminders_ = { reminder("old", "a") };
    auto model = rig.makeModel();
    rig.provider->holding = true;
    QCoro::Task<void> first = model->reload();
    rig.provider->reminders_ = { reminder("new", "a") };
    QCoro::Task<void> second = model->reload();
    rig.provider->holding = false;
    rig.provider->releaseFirst(); // the first read ends first and publishes nothing
    EXPECT_FALSE(model->hasLoaded());
    rig.provider->releaseFirst();
    ASSERT_EQ(model->reminders().size(), 1);
    EXPECT_EQ(model->reminders()[0].id.calendarItemIdentifier, "new");

    rig.provider->failReminders = true;
    test::await(model->reload());
    EXPECT_EQ(model->reminders().size(), 1);
    EXPECT_TRUE(model->remindersUnconfirmed());

    // Without full access everything empties, loaded.
    rig.provider->failReminders = false;
    rig.provider->authorization = ProviderAuthorization::writeOnly;
    test::await(model->reload());
    EXPECT_TRUE(model->lists().isEmpty());
    EXPECT_TRUE(model->reminders().isEmpty());
    EXPECT_TRUE(model->hasLoaded());
}

TEST(RemindersModel, MinuteTicksMoveRemindersOutOfToday)
{
    Rig rig;
    rig.provider->lists_ = { list("a", "A") };
    rig.provider->reminders_ = { reminder("nine", "a", ReminderDue::dateTime(berlin(11, 9))) };
    auto model = rig.makeModel();
    test::await(model->reload());
    EXPECT_EQ(model->count(ReminderSmartView::today), 1);
    EXPECT_EQ(model->displayedEntries().size(), 1);
    rig.clock->set(berlin(11, 9, 1));
    model->tick();
    EXPECT_EQ(model->count(ReminderSmartView::today), 0);
    EXPECT_EQ(model->count(ReminderSmartView::overdue), 1);
    EXPECT_TRUE(model->displayedEntries().isEmpty());
}

TEST(RemindersModel, GroupsOrdersTagsAndIcons)
{
    Rig rig;
    rig.provider->lists_
        = { list("w", "Work list", "Work"), list("h1", "List 10"), list("h2", "list 2"), list("h3", "Alpha"), list("x", "Old", "archive") };
    Reminder tagged = reminder("t1", "h1");
    tagged.tags = { "Work" };
    Reminder tagged2 = reminder("t2", "h1");
    tagged2.tags = { "work" };
    Reminder closed = reminder("t3", "h2", std::nullopt, true);
    closed.tags = { "Home" };
    rig.provider->reminders_ = { tagged, tagged2, closed };
    auto model = rig.makeModel();
    test::await(model->reload());
    QStringList accounts;
    for (const ReminderListGroup& group : model->listGroups())
        accounts << group.accountTitle;
    EXPECT_EQ(accounts, QStringList({ "Home", "Work", "archive" }));
    EXPECT_EQ(model->listIDsOfAccount("Home"), QStringList({ "h3", "h2", "h1" }));
    ASSERT_EQ(model->tagSummaries().size(), 1);
    EXPECT_EQ(model->tagSummaries()[0], (ReminderTagSummary { "Work", 2 }));

    model->moveList("h1", -3);
    EXPECT_EQ(model->listIDsOfAccount("Home"), QStringList({ "h1", "h3", "h2" }));
    model->moveList("h1", 99);
    EXPECT_EQ(model->listIDsOfAccount("Home"), QStringList({ "h3", "h2", "h1" }));
    EXPECT_EQ(rig.settings->value<QStringList>("reminders.listOrder"), QStringList({ "h3", "h2", "h1", "w", "x" }));
    model->moveList("gone", 0);
    EXPECT_EQ(model->listOrder(), QStringList({ "h3", "h2", "h1", "w", "x" }));
    model->sortLists(ReminderListSort::mostReminders);
    EXPECT_EQ(model->listIDsOfAccount("Home"), QStringList({ "h1", "h3", "h2" }));

    model->moveTag("WORK", 0);
    EXPECT_EQ(model->tagOrder(), QStringList({ "work" }));

    EXPECT_EQ(model->icon(list("z", "Zzz")).text, "list.bullet");
    model->setIcon(ListIcon::emoji(QString::fromUtf8("🌊")), "h1");
    EXPECT_TRUE(model->icon(*model->list("h1")).isEmoji());
    auto reopened = rig.makeModel();
    EXPECT_EQ(reopened->listIcons().value("h1"), ListIcon::emoji(QString::fromUtf8("🌊")));
    model->setIcon(std::nullopt, "h1");
    EXPECT_FALSE(model->listIcons().contains("h1"));
}

TEST(RemindersModel, FirstDragTurnsTheOrderManual)
{
    Rig rig;
    rig.provider->lists_ = { list("a", "A") };
    const auto at = [](int hour) { return ReminderDue::dateTime(berlin(11, hour)); };
    rig.provider->reminders_
        = { reminder("c", "a", at(12)), reminder("a", "a", at(10)), reminder("b", "a", at(11)), reminder("d", "a", at(13)) };
    auto model = rig.makeModel();
    model->setSelection(RemindersViewSelection::list("a"));
    test::await(model->reload());
    const QList<ReminderID> siblings { { "a", {} }, { "b", {} }, { "c", {} }, { "d", {} } };
    model->moveReminder({ "c", {} }, 0, siblings);
    EXPECT_EQ(model->sortOption(), ReminderSortOption::manual);
    EXPECT_EQ(rig.settings->value<QStringList>("reminders.manualOrder.list.a"), QStringList({ "c", "a", "b", "d" }));
    EXPECT_EQ(rig.settings->value<QString>("reminders.sort.list.a"), QStringLiteral("manual"));
    // The only row of its level cannot move.
    model->moveReminder({ "c", {} }, 3, { { "c", {} } });
    EXPECT_EQ(model->manualOrder(), QStringList({ "c", "a", "b", "d" }));
}

TEST(RemindersFrameModel, GeometryDetailWidthHelpAndPrefill)
{
    Rig rig;
    auto frame = rig.makeFrame();
    frame->setPageWidth(959);
    EXPECT_TRUE(frame->isPageNarrow());
    EXPECT_TRUE(frame->isRailVisible());
    EXPECT_EQ(frame->toggleHelp(), "Widen the window to expand Lists");
    frame->toggleListsColumn();
    EXPECT_TRUE(frame->isListsColumnExpanded());
    frame->setPageWidth(960);
    EXPECT_FALSE(frame->isRailVisible());
    EXPECT_EQ(frame->toggleHelp(), "Collapse Lists (Ctrl+Shift+L)");
    EXPECT_FALSE(frame->hasRoomForDetail());
    frame->setPageWidth(1120);
    EXPECT_TRUE(frame->hasRoomForDetail());
    frame->setListsLayout("row");
    frame->toggleListsColumn();
    EXPECT_FALSE(frame->isRailVisible());

    struct Case {
        std::optional<double> drag;
        double preference, width, expected;
    };
    for (const Case& c : { Case { 700, 0, 1000, 564 }, Case { std::nullopt, 0, 1000, 320 }, Case { 500, 0, 600, 320 },
             Case { std::nullopt, 400, 1000, 400 } })
        EXPECT_EQ(RemindersFrameModel::detailWidth(c.drag, c.preference, 320, c.width, 16), c.expected) << c.width;
    frame->setMainAndDetailWidth(1000);
    frame->dragDetail(-50);
    EXPECT_EQ(frame->detailWidth(), 370);
    frame->dragDetail(-90.5);
    frame->endDetailDrag();
    EXPECT_EQ(frame->detailWidthPref(), 411);
    EXPECT_EQ(rig.defaults->doubleValue("reminders.detailWidth").value, 411);
    frame->dragDetail(-100);
    frame->cancelDetailDrag();
    EXPECT_EQ(frame->detailWidth(), 411);
    EXPECT_EQ(rig.defaults->doubleValue("reminders.detailWidth").value, 411);

    rig.defaults->setString("reminders.defaultListID", "inbox");
    RemindersModel* model = frame->model();
    EXPECT_FALSE(frame->newReminderPrefill().has_value());
    model->setSelection(RemindersViewSelection::list("mine"));
    EXPECT_EQ(frame->newReminderPrefill()->listID, QStringLiteral("mine"));
    model->setSelection(RemindersViewSelection::tag("Work"));
    EXPECT_EQ(frame->newReminderPrefill()->tags, QStringList({ "Work" }));
    EXPECT_EQ(frame->newReminderPrefill()->listID, QStringLiteral("inbox"));
    EXPECT_EQ(rig.navigation.newReminderPrefill()->tags, QStringList({ "Work" }));
    model->setSelection(RemindersViewSelection::smart(ReminderSmartView::flagged));
    EXPECT_TRUE(frame->newReminderPrefill()->isFlagged);
    EXPECT_EQ(frame->activeSmartViewLabel(), "Filters: Flagged");
    frame.reset();
    EXPECT_FALSE(rig.navigation.newReminderPrefill().has_value());
}

TEST(RemindersFrameModel, ListManagement)
{
    Rig rig;
    rig.provider->lists_ = { list("a", "Errands"), list("ro", "Shared", "Home", false), list("e", "Empty") };
    rig.provider->reminders_ = { reminder("1", "a"), reminder("2", "a"), reminder("3", "a", std::nullopt, true), reminder("4", "ro") };
    auto frame = rig.makeFrame();
    test::await(frame->model()->reload());

    rig.outcome = ActionOutcome { std::nullopt, { ItemKind::reminderList, "new" }, "Created list", true, false };
    rig.provider->lists_.append(list("new", "Groceries"));
    frame->setShowsNewList(true);
    test::await(frame->createList("Groceries"));
    EXPECT_FALSE(frame->showsNewList());
    EXPECT_EQ(frame->model()->selectionValue(), "new");
    ASSERT_EQ(rig.performed.size(), 1U);

    frame->startRename("a");
    test::await(frame->renameList("a", "Errands"));
    EXPECT_TRUE(frame->renamingListID().isEmpty());
    EXPECT_EQ(rig.performed.size(), 1U);
    test::await(frame->renameList("a", "errands"));
    EXPECT_EQ(rig.performed.size(), 2U);

    frame->startRename("ro");
    EXPECT_TRUE(frame->renamingListID().isEmpty());
    const QVariantList items = frame->listMenuItems("ro");
    EXPECT_FALSE(items[0].toMap()["enabled"].toBool());
    EXPECT_TRUE(items[1].toMap()["enabled"].toBool());
    EXPECT_EQ(items.size(), 4);

    for (const auto& [id, message] :
        std::vector<std::pair<QString, QString>> { { "e", "The list is empty." }, { "a", "Its 3 reminders will be deleted too." } }) {
        frame->requestListDelete(id);
        EXPECT_EQ(frame->listDeleteMessage(), message);
        frame->cancelListDelete();
    }
    rig.provider->reminders_ = { reminder("1", "a") };
    test::await(frame->model()->reload());
    frame->requestListDelete("a");
    EXPECT_EQ(frame->listDeleteMessage(), "Its 1 reminder will be deleted too.");
    EXPECT_EQ(frame->listDeleteTitle(), QString::fromUtf8("Delete \u201cErrands\u201d?"));
    // An unconfirmed load never calls a list empty.
    frame->cancelListDelete();
    rig.provider->failReminders = true;
    test::await(frame->model()->reload());
    frame->requestListDelete("e");
    EXPECT_EQ(frame->listDeleteMessage(), "Its reminders will be deleted too.");
    frame->cancelListDelete();
    rig.provider->failReminders = false;

    frame->model()->selectList("a");
    frame->requestListDelete("a");
    frame->deletePendingList();
    EXPECT_EQ(frame->model()->selectionValue(), "today");
    QCoreApplication::processEvents();
    EXPECT_EQ(rig.performed.size(), 3U);

    // A page gone during an awaited action touches nothing afterwards.
    rig.provider->holding = true;
    frame->renameListFromView("e", "Later");
    QCoreApplication::processEvents();
    frame.reset();
    rig.provider->holding = false;
    while (!rig.provider->waiting.empty())
        rig.provider->releaseFirst();
    SUCCEED();
}

TEST(RemindersFrameModel, DropLooks)
{
    Rig rig;
    rig.provider->lists_ = { list("a", "A"), list("b", "B"), list("ro", "RO") };
    rig.provider->reminders_ = { reminder("1", "a"), reminder("2", "b"), reminder("3", "a") };
    auto frame = rig.makeFrame();
    test::await(frame->model()->reload());
    ReminderListFlight flight;
    frame->setListFlight(&flight);
    frame->setPageWidth(1200);
    ReminderListFlight::Cargo cargo;
    cargo.ids = { { "1", {} }, { "2", {} }, { "3", {} } };
    cargo.accepting = { "a", "b" };
    flight.tearOff(cargo, {}, {}, 1, false, 0);
    flight.move({ 1, 1 }, {}, QStringLiteral("b"), QRectF(0, 0, 10, 10));
    QVariantMap look = frame->listDropLook("b", false);
    EXPECT_TRUE(look["isTarget"].toBool());
    EXPECT_EQ(look["incoming"].toInt(), 2);
    EXPECT_TRUE(frame->listDropLook("ro", false)["isInert"].toBool());
    EXPECT_FALSE(frame->listDropLook("b", true)["isTarget"].toBool());
    flight.returnHome(std::nullopt);
    EXPECT_FALSE(frame->listDropLook("ro", false)["isInert"].toBool());
}

} // namespace
} // namespace vantle
