/*
 * Drives the models behind the reminders page and checks what they publish, store and request. A
 * rig keeps a scripted provider, an in-memory settings database, a preferences file, a fixed clock
 * and the navigation, and builds from them a store model, the frame that owns it and a page that
 * points at the frame. Tests fill the provider, await a reload, act as a view would, and compare
 * rows, stored keys, recorded actions or navigation. Richer rigs add laid-out items with a drag
 * flight on a fake timeline, or recorded bulk groups. The page must go before its frame, and
 * provider data shows after a reload.
 */
#include "Actions/Action.h"
#include "Actions/ActionOutcome.h"
#include "FeatureUI/Design/CategoryGlyph.h"
#include "FeatureUI/Design/MultiSelectTips.h"
#include "FeatureUI/ReminderBulkBar/ReminderBulkEdit.h"
#include "FeatureUI/Reminders/ReminderListFlight.h"
#include "FeatureUI/Reminders/ReminderStoredOrder.h"
#include "FeatureUI/RemindersCalendar/RemindersCalendarHost.h"
#include "FeatureUI/RemindersPage/RemindersFrameModel.h"
#include "FeatureUI/RemindersPage/RemindersKeys.h"
#include "FeatureUI/RemindersPage/RemindersModel.h"
#include "FeatureUI/RemindersPage/RemindersPageModel.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/ItemSelection.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/RemindersCalendar.h"
#include "FeatureUI/Services/SheetRequest.h"
#include "FeatureUI/Services/Toast.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/DatabaseError.h"
#include "Persistence/SettingsStore.h"
#include "Persistence/TaskEstimateStore.h"
#include "Platform/Clock.h"
#include "Platform/Consent/AccessConsent.h"
#include "Platform/UserDefaults.h"
#include "Providers/ChangeBroadcaster.h"
#include "Providers/RemindersProviding.h"
#include "Theming/ThemeEngine.h"
#include "Theming/ThemeLoader.h"
#include "support/FakeFocusTimeline.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QQuickItem>

#include <QAbstractItemModelTester>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <coroutine>
#include <stdexcept>
#include <vector>

namespace vantle {
namespace {

// Days lie in March 2026, so berlin(11, 9) is Wednesday the 11th at 09:00. The named zone keeps
// "today" and "overdue" independent of the machine's own zone.
QDateTime berlin(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute), QTimeZone("Europe/Berlin"));
}

// Zone, locale and first weekday are given explicitly, so week limits and date texts do not depend
// on the system.
CalendarHelper berlinCalendar()
{
    return CalendarHelper(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday);
}

// The account text fills both fields of the source, so lists with the same text belong to one
// account. With `writable` false the list is read-only, which the rename, drop and bulk-edit tests
// rely on.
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

// The title equals the id, so a test can compare titles with the letters it created. Tags, parent,
// priority and flag keep their defaults until a test sets them on the result.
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
    // An awaitable that parks its coroutine while the provider is holding. `holding` is looked at
    // once, when the await begins: switching it off lets later reads pass but wakes none that
    // already wait, so those need releaseFirst().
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
    // Parked reads, oldest first. The handles are not owned: a test that parks a read has to
    // release it, or its coroutine never finishes.
    std::vector<std::coroutine_handle<>> waiting;
    ChangeBroadcaster broadcaster;

    // Needs at least one parked read, since front() of an empty vector is undefined. The handle
    // leaves the vector before it is resumed because the resumed coroutine may run on into another
    // gated read and append to the same vector.
    void releaseFirst()
    {
        std::coroutine_handle<> handle = waiting.front();
        waiting.erase(waiting.begin());
        handle.resume();
    }

    // The answer is copied before the gate, so a held read reports the authorization of the moment
    // it was asked, not of its release. The counter goes up at the start too and therefore counts
    // held reads as well.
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
    // The exception is thrown inside the coroutine, so it reaches the caller where the task is
    // awaited, as a failed fetch would.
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

// The common ground of the tests. Members are built in this order and destroyed in reverse, so the
// folder outlives the preferences file's object and the database precedes the settings made from
// its writer. The lambdas given to frames and pages capture the rig's address, so a rig must not
// be moved and must outlive what it made.
struct Rig {
    QTemporaryDir folder;
    std::shared_ptr<GatedProvider> provider = std::make_shared<GatedProvider>();
    std::shared_ptr<AppDatabase> database = AppDatabase::inMemory();
    std::shared_ptr<SettingsStore> settings = std::make_shared<SettingsStore>(database->writer());
    std::unique_ptr<UserDefaults> defaults = std::make_unique<UserDefaults>(folder.filePath("preferences.json"));
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(berlin(11, 8, 59));
    NavigationModel navigation;
    std::vector<Action> performed;
    // What a performed action answers. It stays empty unless a test sets it, and recording an
    // action changes nothing in the provider.
    std::optional<ActionOutcome> outcome;

    // Each call makes a fresh model over the same settings and preferences, so a second model sees
    // what the first one stored, as after a restart.
    std::unique_ptr<RemindersModel> makeModel()
    {
        return std::make_unique<RemindersModel>(
            provider, settings, *defaults, berlinCalendar(), RemindersModel::Seams { clock, false, nullptr });
    }
    // The frame takes over the new model. Its actions land in `performed`, the same vector the
    // page uses, so a count there covers both.
    std::unique_ptr<RemindersFrameModel> makeFrame()
    {
        return std::make_unique<RemindersFrameModel>(
            makeModel(), navigation, *defaults, [this](Action action) -> QCoro::Task<std::optional<ActionOutcome>> {
                performed.push_back(action);
                std::optional<ActionOutcome> answer = outcome;
                co_return answer;
            });
    }
    std::vector<std::pair<QString, bool>> completions;
    // While set, the completion function refuses and records nothing, like a completion still
    // running for that reminder.
    bool completionInFlight = false;
    // The page gets a plain pointer to the frame, so the caller has to destroy the page first.
    std::unique_ptr<RemindersPageModel> makePage(RemindersFrameModel& frame)
    {
        return std::make_unique<RemindersPageModel>(
            &frame, &navigation,
            [this](Action action) -> QCoro::Task<std::optional<ActionOutcome>> {
                performed.push_back(action);
                std::optional<ActionOutcome> answer = outcome;
                co_return answer;
            },
            [this](const Reminder& reminder, bool completed) {
                if (completionInFlight)
                    return false;
                completions.emplace_back(reminder.id.calendarItemIdentifier, completed);
                return true;
            });
    }
};

TEST(RemindersModel, StoredPreferencesOfEveryKind)
{
    // A value of the wrong type counts as no value: the text "no" is not a boolean, so completed
    // reminders stay shown, just as with an empty object.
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
        // The file is written by hand and a new preferences object is opened on it, so the model
        // meets text as it lies on disk rather than a value set through the API.
        rig.defaults = std::make_unique<UserDefaults>(rig.folder.filePath("preferences.json"));
        EXPECT_EQ(rig.makeModel()->showCompleted(), c.showCompleted) << c.json;
    }
    Rig rig;
    // One element of the wrong type voids the whole array: "a" with the number 1 gives an empty
    // set, not a set holding "a".
    rig.defaults->setValue("reminders.collapsedParentIDs", nlohmann::json::array({ "a", 1 }));
    EXPECT_TRUE(rig.makeModel()->collapsedParentKeys().isEmpty());
    rig.defaults->setValue("reminders.collapsedParentIDs", nlohmann::json::array({ "a", "b" }));
    EXPECT_EQ(rig.makeModel()->collapsedParentKeys(), QSet<QString>({ "a", "b" }));

    // The base calendar starts on Sunday so that a rejected value can be told from an accepted
    // one. The number 2 gives Monday; 0, 8 and the text "2" are refused and leave Sunday.
    const CalendarHelper base = berlinCalendar().withFirstWeekday(Weekday::sunday);
    for (const auto& [stored, expected] : std::vector<std::pair<nlohmann::json, Weekday>> {
             { 2, Weekday::monday }, { 0, Weekday::sunday }, { 8, Weekday::sunday }, { "2", Weekday::sunday } }) {
        rig.defaults->setValue("calendar.weekStart", stored);
        EXPECT_EQ(preferredRemindersCalendar(*rig.defaults, base).firstWeekday(), expected) << stored.dump();
    }

    // Sort options by selection: a raw value, a wrong one, broken JSON.
    auto model = rig.makeModel();
    // Sort options are stored per selection as raw values, and the match is exact: "Priority" with
    // a capital falls back to the due date, as does text that is not valid JSON.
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
    // The spy is made while list C is already selected, so it would count a notification for
    // choosing C again. The option still goes from due date to manual because setSelection reads
    // the stored value anew.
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
    // The tester watches the rows through the later changes and logs broken model signals as
    // warnings instead of stopping the test.
    QAbstractItemModelTester tester(model->listRows(), QAbstractItemModelTester::FailureReportingMode::Warning);
    // The second start() must not begin another load: after the events are processed,
    // authorization has been read once.
    model->start();
    model->start();
    QCoreApplication::processEvents();
    EXPECT_EQ(rig.provider->authorizationReads, 1);
    EXPECT_TRUE(model->hasLoaded());
    EXPECT_EQ(model->listRows()->count(), 1);
    // The spies are made after the first load, so they see the second one alone.
    QSignalSpy lists(model.get(), &RemindersModel::listsChanged);
    QSignalSpy reminders(model.get(), &RemindersModel::remindersChanged);
    QSignalSpy counts(model.get(), &RemindersModel::countsChanged);
    QSignalSpy rows(model->listRows(), &QAbstractItemModel::dataChanged);
    // The broadcast makes the model reload. The read count going from 1 to 2 shows that this
    // reload ran, so the zero below means that equal data was recognised, not that nothing
    // happened.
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
    // Both reloads park at the authorization read, so the test decides which one goes on first.
    // The provider's data is replaced between the two calls to show whose result is published.
    rig.provider->holding = true;
    QCoro::Task<void> first = model->reload();
    rig.provider->reminders_ = { reminder("new", "a") };
    QCoro::Task<void> second = model->reload();
    // Holding ends before the release, so that nothing the resumed reloads ask for can park again.
    rig.provider->holding = false;
    // The older reload runs to its end but finds a newer one begun, so it leaves the model
    // untouched, down to the loaded flag.
    rig.provider->releaseFirst(); // the first read ends first and publishes nothing
    EXPECT_FALSE(model->hasLoaded());
    rig.provider->releaseFirst();
    ASSERT_EQ(model->reminders().size(), 1);
    EXPECT_EQ(model->reminders()[0].id.calendarItemIdentifier, "new");

    // A fetch that throws keeps the last known reminders and marks them unconfirmed, which later
    // keeps the frame from calling a list empty.
    rig.provider->failReminders = true;
    test::await(model->reload());
    EXPECT_EQ(model->reminders().size(), 1);
    EXPECT_TRUE(model->remindersUnconfirmed());

    // Without full access everything empties, loaded.
    rig.provider->failReminders = false;
    // Write-only access cannot read reminders, so it is treated like no access. The loaded flag
    // stays true, which separates "nothing to show" from "still loading".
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
    // The reminder is due at 09:00 and the clock stood at 08:59. At 09:01 the tick alone, without
    // a reload, moves it from Today to Overdue: the counts go from 1 to 0 and from 0 to 1, and the
    // displayed rows lose it.
    rig.clock->set(berlin(11, 9, 1));
    model->tick();
    EXPECT_EQ(model->count(ReminderSmartView::today), 0);
    EXPECT_EQ(model->count(ReminderSmartView::overdue), 1);
    EXPECT_TRUE(model->displayedEntries().isEmpty());
}

TEST(RemindersModel, GroupsOrdersTagsAndIcons)
{
    Rig rig;
    // Titles and accounts are picked for their order. Within Home the result is Alpha, list 2,
    // List 10: letter case is ignored and numbers compare by value, where plain text order would
    // put "List 10" before "list 2".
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
    // The small-lettered "archive" comes after "Work", so the accounts do not follow an alphabet
    // that ignores case.
    EXPECT_EQ(accounts, QStringList({ "Home", "Work", "archive" }));
    EXPECT_EQ(model->listIDsOfAccount("Home"), QStringList({ "h3", "h2", "h1" }));
    // "Work" and "work" count as one tag, shown in the spelling met first, with 2 reminders. The
    // tag "Home" is missing because its one reminder is completed.
    ASSERT_EQ(model->tagSummaries().size(), 1);
    EXPECT_EQ(model->tagSummaries()[0], (ReminderTagSummary { "Work", 2 }));

    // Target positions are limited to the account's range: -3 puts h1 first, and 99 puts it last
    // among Home's three lists.
    model->moveList("h1", -3);
    EXPECT_EQ(model->listIDsOfAccount("Home"), QStringList({ "h1", "h3", "h2" }));
    model->moveList("h1", 99);
    EXPECT_EQ(model->listIDsOfAccount("Home"), QStringList({ "h3", "h2", "h1" }));
    // The stored order is one flat array over all accounts, so w and x are written too although
    // they did not move. Moving an unknown id leaves it as it is.
    EXPECT_EQ(rig.settings->value<QStringList>("reminders.listOrder"), QStringList({ "h3", "h2", "h1", "w", "x" }));
    model->moveList("gone", 0);
    EXPECT_EQ(model->listOrder(), QStringList({ "h3", "h2", "h1", "w", "x" }));
    // h1 has two open reminders. The one in h2 is completed and does not count, so h2 ties with h3
    // at zero and h3 stays ahead.
    model->sortLists(ReminderListSort::mostReminders);
    EXPECT_EQ(model->listIDsOfAccount("Home"), QStringList({ "h1", "h3", "h2" }));

    // The tag order keeps keys in small letters, so a tag is found again whatever spelling a
    // reminder uses.
    model->moveTag("WORK", 0);
    EXPECT_EQ(model->tagOrder(), QStringList({ "work" }));

    // A list without a chosen icon and without a telling title gets the bullet symbol.
    EXPECT_EQ(model->icon(list("z", "Zzz")).text, "list.bullet");
    model->setIcon(ListIcon::emoji(QString::fromUtf8("🌊")), "h1");
    EXPECT_TRUE(model->icon(*model->list("h1")).isEmoji());
    // A second model over the same settings reads the icon back, which shows it was stored and not
    // merely held in memory. Setting no icon removes the entry again.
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
    // The provider's order c, a, b, d differs from the order by due hour a, b, c, d, so the
    // siblings passed to the move are the rows as sorted on screen.
    rig.provider->reminders_
        = { reminder("c", "a", at(12)), reminder("a", "a", at(10)), reminder("b", "a", at(11)), reminder("d", "a", at(13)) };
    auto model = rig.makeModel();
    // The selection is set first because the sort and order keys are formed from it, here with the
    // ending "list.a".
    model->setSelection(RemindersViewSelection::list("a"));
    test::await(model->reload());
    const QList<ReminderID> siblings { { "a", {} }, { "b", {} }, { "c", {} }, { "d", {} } };
    // Moving c to position 0 gives c, a, b, d. The complete row order is stored, not just the
    // moved id, since the sort that placed the other rows no longer applies once the view is
    // manual.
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
    // 959 is the last narrow width and shows the rail. Toggling there leaves the column marked as
    // expanded, and at 960 the rail gives way to it.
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
    // Details need a wider page than the lists column does: 960 is too little for them and 1120 is
    // enough.
    frame->setPageWidth(1120);
    EXPECT_TRUE(frame->hasRoomForDetail());
    // In the row layout the toggle brings up no rail, even on a page wide enough for it.
    frame->setListsLayout("row");
    frame->toggleListsColumn();
    EXPECT_FALSE(frame->isRailVisible());

    // A drag wins over the stored preference, and a preference of 0 means none is stored. In a
    // width of 1000 a drag to 700 is cut to 564, which with the gap of 16 leaves 420 for the main
    // part. In 600 that rule would leave 164, so the lower limit of 320 wins.
    struct Case {
        std::optional<double> drag;
        double preference, width, expected;
    };
    for (const Case& c : { Case { 700, 0, 1000, 564 }, Case { std::nullopt, 0, 1000, 320 }, Case { 500, 0, 600, 320 },
             Case { std::nullopt, 400, 1000, 400 } })
        EXPECT_EQ(RemindersFrameModel::detailWidth(c.drag, c.preference, 320, c.width, 16), c.expected) << c.width;
    frame->setMainAndDetailWidth(1000);
    // Dragging left widens the detail: 320 becomes 370. Offsets count from the start of the drag
    // and do not add up, so -90.5 gives 410.5, which is stored as 411.
    frame->dragDetail(-50);
    EXPECT_EQ(frame->detailWidth(), 370);
    frame->dragDetail(-90.5);
    frame->endDetailDrag();
    EXPECT_EQ(frame->detailWidthPref(), 411);
    EXPECT_EQ(rig.defaults->doubleValue("reminders.detailWidth").value, 411);
    frame->dragDetail(-100);
    // Cancelling drops the drag's width and leaves both the shown and the stored 411 untouched.
    frame->cancelDetailDrag();
    EXPECT_EQ(frame->detailWidth(), 411);
    EXPECT_EQ(rig.defaults->doubleValue("reminders.detailWidth").value, 411);

    // The default list fills in only where the selection says something about the new reminder but
    // names no list: Today gives no prefill, a chosen list gives itself, and a tag gives "inbox"
    // with the tag.
    rig.defaults->setString("reminders.defaultListID", "inbox");
    RemindersModel* model = frame->model();
    EXPECT_FALSE(frame->newReminderPrefill().has_value());
    model->setSelection(RemindersViewSelection::list("mine"));
    EXPECT_EQ(frame->newReminderPrefill()->listID, QStringLiteral("mine"));
    model->setSelection(RemindersViewSelection::tag("Work"));
    EXPECT_EQ(frame->newReminderPrefill()->tags, QStringList({ "Work" }));
    EXPECT_EQ(frame->newReminderPrefill()->listID, QStringLiteral("inbox"));
    // Other parts of the app ask the navigation for the prefill, and it gets the answer from the
    // frame.
    EXPECT_EQ(rig.navigation.newReminderPrefill()->tags, QStringList({ "Work" }));
    model->setSelection(RemindersViewSelection::smart(ReminderSmartView::flagged));
    EXPECT_TRUE(frame->newReminderPrefill()->isFlagged);
    EXPECT_EQ(frame->activeSmartViewLabel(), "Filters: Flagged");
    // After the frame is gone the navigation must have nothing left to ask; a function still bound
    // to the destroyed frame would be called here.
    frame.reset();
    EXPECT_FALSE(rig.navigation.newReminderPrefill().has_value());
}

TEST(RemindersFrameModel, HeaderTitlesDateLineAndAccessButtons)
{
    Rig rig;
    rig.provider->lists_ = { list("a", "Errands") };
    auto frame = rig.makeFrame();
    RemindersModel* model = frame->model();
    test::await(model->reload());

    // One row per selection; `dated` says whether the header has a date line. The struct serves
    // the list mode and the calendar mode tables alike.
    struct Case {
        RemindersViewSelection selection;
        const char* title;
        bool dated;
    };
    // A list id that is not loaded gets the general title "Reminders" instead of an empty header,
    // and a tag is shown with a number sign before its full text.
    for (const Case& c : { Case { RemindersViewSelection::smart(ReminderSmartView::today), "Today", true },
             Case { RemindersViewSelection::smart(ReminderSmartView::thisWeek), "This Week", false },
             Case { RemindersViewSelection::list("a"), "Errands", false },
             Case { RemindersViewSelection::list("deleted"), "Reminders", false },
             Case { RemindersViewSelection::tag("Work Stuff"), "#Work Stuff", false } }) {
        model->setSelection(c.selection);
        EXPECT_EQ(frame->selectionTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(frame->dateLine().isEmpty(), !c.dated) << c.title;
        EXPECT_EQ(frame->isCompletedView(), false);
    }
    model->setSelection(RemindersViewSelection::smart(ReminderSmartView::completed));
    EXPECT_TRUE(frame->isCompletedView());

    // In calendar mode Today and This Week show every reminder: the header says so.
    frame->setViewMode(QStringLiteral("calendar"));
    for (const Case& c : { Case { RemindersViewSelection::smart(ReminderSmartView::today), "All", false },
             Case { RemindersViewSelection::smart(ReminderSmartView::thisWeek), "All", false },
             Case { RemindersViewSelection::smart(ReminderSmartView::overdue), "Overdue", false },
             Case { RemindersViewSelection::list("a"), "Errands", false } }) {
        model->setSelection(c.selection);
        EXPECT_EQ(frame->selectionTitle(), QString::fromUtf8(c.title)) << "calendar mode";
        EXPECT_EQ(frame->dateLine().isEmpty(), !c.dated) << "calendar mode: " << c.title;
    }
    // The mode changes while the selection stays, so the header learns of its new title only
    // through this signal. More than one emission is allowed.
    QSignalSpy retitled(frame.get(), &RemindersFrameModel::filtersChanged);
    frame->setViewMode(QStringLiteral("list"));
    EXPECT_GE(retitled.count(), 1);
    EXPECT_EQ(frame->selectionTitle(), QStringLiteral("Errands"));
    model->setSelection(RemindersViewSelection::smart(ReminderSmartView::thisWeek));
    EXPECT_EQ(frame->selectionTitle(), QStringLiteral("This Week"));

    // The date line follows the minute ticks past midnight.
    model->setSelection(RemindersViewSelection::smart(ReminderSmartView::today));
    EXPECT_EQ(frame->dateLine(), "Wed, Mar 11, 2026");
    QSignalSpy dated(frame.get(), &RemindersFrameModel::dateLineChanged);
    // Midnight starts the 12th. The date line changes on the tick, with no new selection and no
    // reload.
    rig.clock->set(berlin(12, 0, 0));
    model->tick();
    EXPECT_GE(dated.count(), 1);
    EXPECT_EQ(frame->dateLine(), "Thu, Mar 12, 2026");

    // The settings section is left as pending in the navigation, for the settings page to open at.
    frame->openPermissionSettings();
    EXPECT_EQ(rig.navigation.section(), SidebarSection::settings);
    EXPECT_EQ(rig.navigation.pendingSettingsSection(), QStringLiteral("permissions"));
    int relaunches = 0;
    // The relaunch is handed in as a function, so the test can count it instead of ending its own
    // process.
    frame->setRelaunch([&] { ++relaunches; });
    frame->restart();
    EXPECT_EQ(relaunches, 1);
}

TEST(RemindersFrameModel, ViewModeAndShowCompletedFollowTheirSettings)
{
    // Nothing, a wrong letter case, or another version's text open the list on Today.
    for (const char* stored : { "", "Calendar", "grid" }) {
        // A new rig for each text keeps one stored mode from influencing the next case.
        Rig rig;
        if (*stored)
            rig.defaults->setString("reminders.viewMode", QString::fromLatin1(stored));
        auto frame = rig.makeFrame();
        EXPECT_EQ(frame->viewMode(), "list") << stored;
        EXPECT_EQ(frame->model()->selection(), RemindersViewSelection::smart(ReminderSmartView::today)) << stored;
    }
    Rig rig;
    rig.defaults->setString("reminders.viewMode", "calendar");
    rig.defaults->setBool("reminders.showCompleted", false);
    auto frame = rig.makeFrame();
    EXPECT_EQ(frame->viewMode(), "calendar");
    // The mode also decides the opening selection: This Week for the calendar, Today for the list.
    EXPECT_EQ(frame->model()->selection(), RemindersViewSelection::smart(ReminderSmartView::thisWeek));
    EXPECT_FALSE(frame->model()->showCompleted());

    // The spy starts after the frame has read its stored mode, so it counts later changes alone.
    QSignalSpy modes(frame.get(), &RemindersFrameModel::viewModeChanged);
    frame->setViewMode("list");
    EXPECT_EQ(rig.defaults->stringValue("reminders.viewMode").value, QStringLiteral("list"));
    EXPECT_EQ(modes.count(), 1);
    frame->setViewMode("list");
    EXPECT_EQ(modes.count(), 1) << "an unchanged mode is not announced";
    // A change made elsewhere (the settings page, another window) reaches the page.
    rig.defaults->setString("reminders.viewMode", "calendar");
    EXPECT_EQ(frame->viewMode(), "calendar");
    rig.defaults->setBool("reminders.showCompleted", true);
    EXPECT_TRUE(frame->model()->showCompleted());
    // The setter has to reach two places: the model, which filters the rows, and the preferences,
    // which keep the choice.
    frame->setShowCompleted(false);
    EXPECT_FALSE(frame->model()->showCompleted());
    EXPECT_EQ(rig.defaults->boolValue("reminders.showCompleted").value, false);
    // The views read these maps by key, so the key names belong to the contract as much as the
    // texts.
    EXPECT_EQ(RemindersFrameModel::viewModeOptions().at(0).toMap(),
        QVariantMap(
            { { "value", "list" }, { "symbol", "list.bullet.rectangle.portrait" }, { "title", "List" }, { "label", "List view" } }));
}

TEST(RemindersFrameModel, ListOptionsSortRows)
{
    Rig rig;
    auto frame = rig.makeFrame();
    frame->model()->setSelection(RemindersViewSelection::list("a"));
    // Checks the four titles on each call and returns the raw values of the checked options joined
    // by commas, so two checked at once would show as "dueDate,priority" and fail the comparison.
    auto checked = [&] {
        QStringList titles;
        QStringList marked;
        for (const QVariant& item : frame->sortItems()) {
            titles << item.toMap().value("title").toString();
            if (item.toMap().value("checked").toBool())
                marked << item.toMap().value("raw").toString();
        }
        EXPECT_EQ(titles, QStringList({ "Due Date", "Priority", "List", "Manual" }));
        return marked.join(',');
    };
    EXPECT_EQ(checked(), "dueDate");
    QSignalSpy items(frame.get(), &RemindersFrameModel::sortItemsChanged);
    frame->chooseSort("priority");
    EXPECT_EQ(checked(), "priority");
    EXPECT_EQ(rig.settings->value<QString>("reminders.sort.list.a"), QStringLiteral("priority"));
    // The checked option again stores it again and changes nothing on screen.
    rig.settings->set(QStringLiteral("dueDate"), "reminders.sort.list.a");
    // The stored value was changed behind the model's back, which still holds priority. Choosing
    // priority again must therefore write it even though the model sees no change, while the menu
    // is not announced anew.
    const int before = items.count();
    frame->chooseSort("priority");
    EXPECT_EQ(items.count(), before);
    EXPECT_EQ(rig.settings->value<QString>("reminders.sort.list.a"), QStringLiteral("priority"));
    // Each selection keeps its own option.
    frame->model()->setSelection(RemindersViewSelection::smart(ReminderSmartView::flagged));
    EXPECT_EQ(checked(), "dueDate");
}

TEST(RemindersFrameModel, ListManagement)
{
    Rig rig;
    rig.provider->lists_ = { list("a", "Errands"), list("ro", "Shared", "Home", false), list("e", "Empty") };
    // List "a" has two open reminders and one completed, "ro" has one, and "e" has none; the
    // delete messages below depend on these counts.
    rig.provider->reminders_ = { reminder("1", "a"), reminder("2", "a"), reminder("3", "a", std::nullopt, true), reminder("4", "ro") };
    auto frame = rig.makeFrame();
    test::await(frame->model()->reload());

    // The recorded action creates nothing, so the test adds the list to the provider itself. The
    // id "new" in the outcome is what the frame selects once the list exists.
    rig.outcome = ActionOutcome { std::nullopt, { ItemKind::reminderList, "new" }, "Created list", true, false };
    rig.provider->lists_.append(list("new", "Groceries"));
    frame->setShowsNewList(true);
    test::await(frame->createList("Groceries"));
    EXPECT_FALSE(frame->showsNewList());
    EXPECT_EQ(frame->model()->selectionValue(), "new");
    ASSERT_EQ(rig.performed.size(), 1U);

    frame->startRename("a");
    // An unchanged name closes the editor without an action. A change of letter case alone is a
    // real rename, so the count goes to 2 with "errands".
    test::await(frame->renameList("a", "Errands"));
    EXPECT_TRUE(frame->renamingListID().isEmpty());
    EXPECT_EQ(rig.performed.size(), 1U);
    test::await(frame->renameList("a", "errands"));
    EXPECT_EQ(rig.performed.size(), 2U);

    // A read-only list never enters renaming, and its first menu item is disabled while the second
    // stays usable.
    frame->startRename("ro");
    EXPECT_TRUE(frame->renamingListID().isEmpty());
    const QVariantList items = frame->listMenuItems("ro");
    EXPECT_FALSE(items[0].toMap()["enabled"].toBool());
    EXPECT_TRUE(items[1].toMap()["enabled"].toBool());
    EXPECT_EQ(items.size(), 4);

    // The message counts completed reminders as well, because they go with the list: two open and
    // one completed make 3.
    for (const auto& [id, message] :
        std::vector<std::pair<QString, QString>> { { "e", "The list is empty." }, { "a", "Its 3 reminders will be deleted too." } }) {
        frame->requestListDelete(id);
        EXPECT_EQ(frame->listDeleteMessage(), message);
        frame->cancelListDelete();
    }
    // One reminder takes the singular, in the noun and after the number alike.
    rig.provider->reminders_ = { reminder("1", "a") };
    test::await(frame->model()->reload());
    frame->requestListDelete("a");
    EXPECT_EQ(frame->listDeleteMessage(), "Its 1 reminder will be deleted too.");
    EXPECT_EQ(frame->listDeleteTitle(), QString::fromUtf8("Delete \u201cErrands\u201d?"));
    // An unconfirmed load never calls a list empty.
    frame->cancelListDelete();
    // The failing fetch keeps the earlier reminders but marks them unconfirmed. List "e" still has
    // none known, yet the message names no number.
    rig.provider->failReminders = true;
    test::await(frame->model()->reload());
    frame->requestListDelete("e");
    EXPECT_EQ(frame->listDeleteMessage(), "Its reminders will be deleted too.");
    frame->cancelListDelete();
    rig.provider->failReminders = false;

    frame->model()->selectList("a");
    frame->requestListDelete("a");
    // The selection leaves the deleted list at once, and the action follows on the event loop.
    // Three actions are then recorded in total: create, rename and delete.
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
    // Every parked read is resumed, so no coroutine is left hanging. Holding is off by now, so the
    // loop cannot refill the vector.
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
    // Reminders 1 and 3 lie in "a" and 2 lies in "b". Over "b" two of the three are incoming,
    // since one is there already.
    cargo.ids = { { "1", {} }, { "2", {} }, { "3", {} } };
    cargo.accepting = { "a", "b" };
    flight.tearOff(cargo, {}, {}, 1, false, 0);
    flight.move({ 1, 1 }, {}, QStringLiteral("b"), QRectF(0, 0, 10, 10));
    QVariantMap look = frame->listDropLook("b", false);
    EXPECT_TRUE(look["isTarget"].toBool());
    EXPECT_EQ(look["incoming"].toInt(), 2);
    // A list that the cargo does not name as accepting looks inert, but only while something is
    // carried: once the flight returns home it looks normal again.
    EXPECT_TRUE(frame->listDropLook("ro", false)["isInert"].toBool());
    EXPECT_FALSE(frame->listDropLook("b", true)["isTarget"].toBool());
    flight.returnHome(std::nullopt);
    EXPECT_FALSE(frame->listDropLook("ro", false)["isInert"].toBool());
}

} // namespace

namespace vantle {
namespace {

// A page over the frame with every reminder shown (the All view).
struct PageRig : Rig {
    // The page points at the frame, so it is declared after it and destroyed before it. Both go
    // before the rig's stores, which are members of the base.
    std::unique_ptr<RemindersFrameModel> frame;
    std::unique_ptr<RemindersPageModel> page;

    // The provider is filled and the All view chosen before the awaited load, so the page is built
    // over rows that are already complete. Callers may use the rows straight away.
    explicit PageRig(QList<Reminder> reminders, QList<CalendarSummary> lists = { list("a", "Errands") })
    {
        provider->lists_ = std::move(lists);
        provider->reminders_ = std::move(reminders);
        frame = makeFrame();
        frame->model()->setSelection(RemindersViewSelection::smart(ReminderSmartView::all));
        test::await(frame->model()->reload());
        page = makePage(*frame);
    }
    // Gives the shown ids in order, with "^" after a nested row: a parent with one subtask reads
    // "P,s1^".
    QString shown() const
    {
        QStringList ids;
        for (const ReminderEntry& entry : page->filteredEntries())
            ids << entry.reminder.id.calendarItemIdentifier + (entry.depth > 0 ? QStringLiteral("^") : QString());
        return ids.join(QLatin1Char(','));
    }
    // A row that is not shown gives an invalid QVariant, which converts to false, so a check for
    // false does not prove that the row is there.
    QVariant value(const QString& id, const char* role) const
    {
        const int at = page->rows()->indexOf(id);
        return at < 0 ? QVariant() : page->rows()->rows().at(at).values.value(QString::fromLatin1(role));
    }
    // Joins the rows' marks with the navigation's single selection, so one comparison covers both.
    // "B,C,D single:" means three marked rows and no single selection; "B single:B" is a plain
    // click on B.
    QString selected() const
    {
        QStringList ids;
        for (const KeyedListModel::Row& row : page->rows()->rows()) {
            if (row.values.value(QStringLiteral("isSelected")).toBool())
                ids << row.key;
        }
        const std::optional<ItemSelection>& single = navigation.selection();
        const ReminderID* id = single ? single->asReminder() : nullptr;
        return ids.join(QLatin1Char(',')) + QStringLiteral(" single:") + (id ? id->calendarItemIdentifier : QString());
    }
};

// Five reminders in one list with no due date or priority, so they are displayed in the order they
// were made.
QList<Reminder> lettered()
{
    QList<Reminder> made;
    for (const char* id : { "A", "B", "C", "D", "E" })
        made << reminder(QString::fromLatin1(id), "a");
    return made;
}

// The parent is both the visual and the owning parent, so the item is deleted with it. The
// geometry is in the parent's coordinates.
QQuickItem* child(QQuickItem* parent, QRectF geometry)
{
    auto* item = new QQuickItem(parent);
    item->setPosition(geometry.topLeft());
    item->setSize(geometry.size());
    return item;
}

using Cue = DragPianoSound::Cue;

// The page laid out without a window: the lists area at x 0–200 with the
// column rows of "a" (y 40–70), "b" (y 70–100) and the read-only "r"
// (y 100–130), and the rail's "a" at y 0–30; the rows' content item at
// (240, 60), each row 30 high with 4 between. Carried reminders fly on a
// fake timeline; cues and list moves are recorded.
struct TearRig : PageRig {
    // The base class has already loaded the data and made the page, so this constructor adds the
    // flight, the measured items and the recorders. Neither the rail's row nor the column rows
    // overlap, so a point's y decides which list it hits.
    explicit TearRig(QList<Reminder> reminders)
        : PageRig(std::move(reminders), { list("a", "Errands"), list("b", "Work"), list("r", "Shared", "Club", false) })
    {
        frame->setListFlight(&flight);
        flight.setCuePlayer([this](Cue cue, double) { cues.push_back(cue); });
        ReminderListDropTargets& targets = frame->dropTargets();
        // The root sets the coordinate system in which the registered items are measured and
        // pointer positions are compared.
        targets.setRoot(&columns);
        targets.setItem(ReminderListDropTargets::kSidebarKey, child(&columns, { 0, 0, 200, 400 }));
        for (const auto& [id, y] : std::vector<std::pair<QString, double>> { { "a", 40 }, { "b", 70 }, { "r", 100 } })
            targets.setItem(ReminderListDropTargets::columnKey(id), child(&columns, { 0, y, 200, 30 }));
        targets.setItem(ReminderListDropTargets::railKey("a"), child(&columns, { 0, 0, 60, 30 }));
        rowsItem = child(&columns, { 240, 60, 400, 600 });
        targets.setItem(ReminderListDropTargets::kRowsOriginKey, rowsItem);
        page->rowFrames()->setRoot(rowsItem);
        layOut();
        page->reorder()->setCuePlayer([this](Cue cue, double) { cues.push_back(cue); });
        page->reorder()->setSpacing(4);
        page->tearOff()->setCuePlayer([this](Cue cue, double) { cues.push_back(cue); });
        // Records a drop as the list and its ids in the order handed over, for example "a:A,X".
        // `moveAnswer` set to false stands for a move that changed nothing.
        page->setMoveToList([this](const QString& listID, const QList<Reminder>& reminders) {
            QStringList ids;
            for (const Reminder& reminder : reminders)
                ids << reminder.id.calendarItemIdentifier;
            moves << listID + QStringLiteral(":") + ids.join(QLatin1Char(','));
            return moveAnswer;
        });
    }
    // One item per displayed row, as the list's delegates register themselves.
    void layOut()
    {
        // The old items go first, so no frame of an earlier layout survives. Rows start 34 apart,
        // 30 high plus the spacing of 4 given to the reorder. This has to be called again whenever
        // the displayed rows change, or drags would work with stale frames.
        qDeleteAll(rowsItem->childItems());
        int at = 0;
        for (const ReminderEntry& entry : page->filteredEntries())
            page->rowFrames()->setItem(entry.reminder.id.calendarItemIdentifier, child(rowsItem, { 0, at++ * 34.0, 400, 30 }));
    }
    // A gesture on a row, in the columns item: from the row's middle by `by`.
    void drag(const QString& key, QPointF by)
    {
        // The row's frame is relative to the rows' item, so its position (240, 60) is added. Row B
        // is then at y 94 and its middle at (440, 109); a drag by (-57, 3) puts the pointer at
        // (383, 112).
        const QRectF row = page->rowFrames()->frame(key).translated(rowsItem->position());
        page->reorder()->change(key, { 30, 15 }, by, {}, row.center() + by);
    }
    // Expects a loaded reminder: the lookup's result is dereferenced without a check.
    Reminder held(const QString& id) const { return *frame->model()->reminder({ id, std::nullopt }); }

    QQuickItem columns;
    QQuickItem* rowsItem = nullptr;
    // Declared before the flight, which is constructed with it. Advancing it finishes flights
    // without waiting in real time.
    std::shared_ptr<test::FakeFocusTimeline> timeline = std::make_shared<test::FakeFocusTimeline>();
    ReminderListFlight flight { timeline };
    std::vector<Cue> cues;
    QStringList moves;
    bool moveAnswer = true;
};

} // namespace

TEST(RemindersPageModel, ClicksSelectAndEscapeClearsInTurn)
{
    PageRig rig(lettered());
    ASSERT_EQ(rig.shown(), "A,B,C,D,E");
    QAbstractItemModelTester tester(rig.page->rows(), QAbstractItemModelTester::FailureReportingMode::Warning);
    QSignalSpy changed(rig.page->rows(), &QAbstractItemModel::dataChanged);

    // The worked example: click B, Shift D, Ctrl C, Ctrl+Shift E.
    rig.page->handleRowClick("B", Qt::NoModifier);
    EXPECT_EQ(rig.selected(), "B single:B");
    EXPECT_EQ(changed.count(), 1) << "only the row whose mark flipped is told";
    // Shift takes the range from the anchor B to D and ends the single selection.
    rig.page->handleRowClick("D", Qt::ShiftModifier);
    EXPECT_EQ(rig.selected(), "B,C,D single:");
    // Ctrl takes C out of the three and makes it the new anchor. Ctrl+Shift on E therefore adds
    // the range from C to E to what is left, and the ids stay in the order they joined: B, D, C,
    // E.
    rig.page->handleRowClick("C", Qt::ControlModifier);
    EXPECT_EQ(rig.page->multiSelectionIDs(), QStringList({ "B", "D" }));
    rig.page->handleRowClick("E", Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(rig.page->multiSelectionIDs(), QStringList({ "B", "D", "C", "E" }));

    // A plain click (Alt and Meta do not count) starts over; a second one deselects.
    rig.page->handleRowClick("A", Qt::AltModifier | Qt::MetaModifier);
    EXPECT_EQ(rig.selected(), "A single:A");
    rig.page->handleRowClick("A", Qt::NoModifier);
    EXPECT_EQ(rig.selected(), " single:");
    // Ctrl-click seeded by the single selection; on the selected row itself nothing is left.
    rig.page->handleRowClick("B", Qt::NoModifier);
    rig.page->handleRowClick("D", Qt::ControlModifier);
    EXPECT_EQ(rig.page->multiSelectionIDs(), QStringList({ "B", "D" }));
    rig.page->handleEscape();
    rig.page->handleRowClick("B", Qt::NoModifier);
    rig.page->handleRowClick("B", Qt::ControlModifier);
    EXPECT_EQ(rig.selected(), " single:");

    // Escape: the multiple selection, then the single one, then it passes on.
    rig.page->handleRowClick("E", Qt::NoModifier);
    // The range runs upwards here, from E to A, and takes in all five rows.
    rig.page->handleRowClick("A", Qt::ShiftModifier);
    // The single selection is set through the navigation so that it exists beside the multiple
    // one; a click would have ended one of them.
    rig.navigation.setSelection(ItemSelection::reminder({ QStringLiteral("C"), std::nullopt }));
    EXPECT_EQ(rig.page->multiSelectionCount(), 5);
    EXPECT_TRUE(rig.page->hasSomethingToClear());
    EXPECT_TRUE(rig.page->handleEscape());
    EXPECT_EQ(rig.selected(), "C single:C");
    EXPECT_TRUE(rig.page->handleEscape());
    EXPECT_FALSE(rig.page->hasSomethingToClear());
    // A false result tells the caller that the key was not used and may go to someone else.
    EXPECT_FALSE(rig.page->handleEscape());

    // Without room for details every plain click opens the editor and keeps the selection.
    rig.frame->setPageWidth(1000);
    rig.page->handleRowClick("B", Qt::NoModifier);
    EXPECT_EQ(rig.selected(), " single:");
    ASSERT_TRUE(rig.navigation.sheet());
    EXPECT_EQ(*rig.navigation.sheet(), SheetRequest::editReminder({ QStringLiteral("B"), std::nullopt }));

    // Another selection empties the multiple selection; rows that leave the list leave it too.
    rig.frame->setPageWidth(1200);
    rig.page->handleRowClick("A", Qt::NoModifier);
    rig.page->handleRowClick("C", Qt::ShiftModifier);
    // Index 1 is B, so the range A to C shrinks to A and C when the reload drops it.
    rig.provider->reminders_.removeAt(1);
    test::await(rig.frame->model()->reload());
    EXPECT_EQ(rig.page->multiSelectionIDs(), QStringList({ "A", "C" }));
    // List "a" shows the same rows as the All view, yet the multiple selection ends: the change of
    // selection counts, not the change of rows.
    rig.frame->model()->setSelection(RemindersViewSelection::list("a"));
    EXPECT_EQ(rig.page->multiSelectionCount(), 0);
}

TEST(RemindersPageModel, ViewModeClearsSelectionsAndModifiedClicksEndTheTip)
{
    PageRig rig(lettered());
    rig.page->handleRowClick("B", Qt::NoModifier);
    rig.page->handleRowClick("C", Qt::ControlModifier);
    // Set after the Ctrl-click, so a multiple and a single selection exist together when the mode
    // changes. Going to the calendar clears both.
    rig.navigation.setSelection(ItemSelection::reminder({ QStringLiteral("D"), std::nullopt }));
    ASSERT_EQ(rig.page->multiSelectionCount(), 2);
    rig.frame->setViewMode("calendar");
    EXPECT_EQ(rig.selected(), " single:");
    EXPECT_FALSE(rig.navigation.selection().has_value());
    // Back to the list only the multiple selection starts over.
    rig.page->handleRowClick("A", Qt::ControlModifier);
    rig.navigation.setSelection(ItemSelection::reminder({ QStringLiteral("D"), std::nullopt }));
    rig.frame->setViewMode("list");
    EXPECT_EQ(rig.page->multiSelectionCount(), 0);
    EXPECT_EQ(rig.selected(), "D single:D");

    TipStore store(*rig.defaults);
    Tip tip("remindersMultiSelect", "remindersListOpened", "Select several", "Ctrl-click", "checklist");
    tip.setStore(&store);
    // The two recorded openings of the page bring the tip up, as the assertion confirms, before
    // any click could end it.
    tip.donatePageOpened();
    tip.donatePageOpened();
    ASSERT_TRUE(tip.shows());
    rig.page->setMultiSelectTip(&tip);
    rig.page->handleRowClick("A", Qt::NoModifier);
    EXPECT_TRUE(tip.shows()) << "a plain click teaches nothing";
    rig.page->handleRowClick("C", Qt::ShiftModifier);
    EXPECT_FALSE(tip.shows());
    // The end of the tip is written to the store, so it holds beyond this tip object.
    EXPECT_TRUE(store.isInvalidated("remindersMultiSelect"));
}

TEST(RemindersPageModel, ASwitchOfListsKeepsOnlyASelectionTheNewRowsHold)
{
    // Reminder A lies in "a" and B in "b", so a switch between the two lists keeps one of them and
    // drops the other.
    PageRig rig({ reminder("A", "a"), reminder("B", "b") }, { list("a", "Errands"), list("b", "Work") });
    RemindersModel& model = *rig.frame->model();
    const ItemSelection a = ItemSelection::reminder({ QStringLiteral("A"), std::nullopt });
    const ItemSelection b = ItemSelection::reminder({ QStringLiteral("B"), std::nullopt });
    rig.navigation.setSelection(a);
    model.selectList("a");
    EXPECT_EQ(rig.navigation.selection(), a) << "the new rows hold it";
    model.selectList("b");
    EXPECT_EQ(rig.navigation.selection(), std::nullopt) << "A is not in Work: the inspector closes";
    rig.navigation.setSelection(b);
    // The All view holds B as well, so going from one list to all of them keeps the selection.
    model.setSelection(RemindersViewSelection::smart(ReminderSmartView::all));
    EXPECT_EQ(rig.navigation.selection(), b);
    // A selection made while the rows stay is never checked again.
    rig.navigation.setSelection(a);
    test::await(model.reload());
    EXPECT_EQ(rig.navigation.selection(), a);
}

// The last run's list is not restored, only its selection: a page that
// opens on rows without it drops it, while a reminder revealed from another
// page stays selected whatever the list shows.
TEST(RemindersPageModel, APageDropsARestoredSelectionItsRowsDoNotHold)
{
    PageRig rig({ reminder("A", "a"), reminder("B", "b") }, { list("a", "Errands"), list("b", "Work") });
    rig.frame->model()->selectList("a");
    const ItemSelection a = ItemSelection::reminder({ QStringLiteral("A"), std::nullopt });
    const ItemSelection b = ItemSelection::reminder({ QStringLiteral("B"), std::nullopt });
    // The old page is destroyed before the new one is made. Assigning the new page directly would
    // let both watch the navigation for a moment.
    const auto reopen = [&rig] {
        rig.page.reset();
        rig.page = rig.makePage(*rig.frame);
    };
    rig.navigation.setSelection(b);
    reopen();
    EXPECT_EQ(rig.navigation.selection(), b) << "revealed from elsewhere";
    // restoreSelection() marks the selection as left over from the last run, unlike setSelection()
    // above. That difference alone decides whether the page checks it against its rows.
    rig.navigation.restoreSelection(b);
    reopen();
    EXPECT_EQ(rig.navigation.selection(), std::nullopt) << "left by the last run in a list not shown";
    rig.navigation.restoreSelection(a);
    reopen();
    EXPECT_EQ(rig.navigation.selection(), a) << "left by the last run in the list shown";
    // The window restores its selection when it shows, after the page is made.
    rig.navigation.restoreSelection(b);
    EXPECT_EQ(rig.navigation.selection(), std::nullopt) << "restored under a page already made";
}

TEST(RemindersPageModel, PriorityFilterChildCountsAndCollapse)
{
    // By index: 0 is P with the subtasks 1 to 3, and 4 is Q with the subtask 5. P is medium, s2
    // high and Q low; the others have no priority.
    QList<Reminder> tree { reminder("P", "a"), reminder("s1", "a"), reminder("s2", "a"), reminder("s3", "a"), reminder("Q", "a"),
        reminder("q1", "a") };
    tree[0].priority = ReminderPriority::medium;
    for (int i : { 1, 2, 3 })
        tree[i].parentID = tree[0].id;
    tree[2].priority = ReminderPriority::high;
    tree[4].priority = ReminderPriority::low;
    tree[5].parentID = tree[4].id;
    PageRig rig(tree);
    EXPECT_EQ(rig.shown(), "P,s1^,s2^,s3^,Q,q1^");
    EXPECT_EQ(rig.page->childCount("P"), 3);
    EXPECT_EQ(rig.value("P", "subtaskProgress"), QVariantMap({ { "completed", 0 }, { "total", 3 } }));

    // The filter runs after nesting: the matching subtask stands alone at depth 1.
    rig.frame->setPriorityFilter("high");
    EXPECT_EQ(rig.shown(), "s2^");
    // The count follows the filter: of P's three subtasks only s2 is high, so it falls from 3 to 1
    // even though P itself is hidden.
    EXPECT_EQ(rig.page->childCount("P"), 1);
    // A parent whose subtasks all fail the filter has no disclosure, but its menu still collapses.
    rig.frame->setPriorityFilter("low");
    // Q passes as low while q1 has no priority and is left out, so Q stands alone.
    EXPECT_EQ(rig.shown(), "Q");
    EXPECT_FALSE(rig.value("Q", "hasDisclosure").toBool());
    EXPECT_EQ(rig.page->rowMenuItems("Q").at(3).toMap().value("text"), "Collapse Subtasks");

    rig.frame->setPriorityFilter("all");
    // Collapsing hides the three rows under P but keeps its disclosure, since something is left to
    // open. The collapsed count is 3 for P and 0 for Q, which is still open.
    rig.page->toggleCollapsed("P");
    EXPECT_EQ(rig.shown(), "P,Q,q1^");
    EXPECT_TRUE(rig.value("P", "isCollapsed").toBool());
    EXPECT_TRUE(rig.value("P", "hasDisclosure").toBool());
    EXPECT_EQ(rig.value("P", "collapsedCount"), 3);
    EXPECT_EQ(rig.value("Q", "collapsedCount"), 0);
    EXPECT_EQ(rig.page->rowMenuItems("P").at(3).toMap().value("text"), "Expand Subtasks");
    EXPECT_EQ(rig.page->rowMenuItems("q1").size(), 4) << "a subtask row has no collapse item";
}

TEST(RemindersPageModel, RowValues)
{
    // r2 belongs to a list that is not loaded, and r3 and r4 to lists with special colours. r1 is
    // due on the clock's own day, with no time.
    QList<Reminder> reminders { reminder("r1", "a", ReminderDue::date({ 2026, 3, 11 })), reminder("r2", "gone"), reminder("r3", "black"),
        reminder("r4", "bad") };
    reminders[0].title = QStringLiteral("Plain");
    reminders[1].title = QStringLiteral("Buy milk");
    reminders[0].priority = ReminderPriority::high;
    reminders[2].priority = ReminderPriority::low;
    QList<CalendarSummary> lists { list("a", "Groceries"), list("black", "Black"), list("bad", "Bad") };
    // Black is a valid colour and must not be taken for a missing one; "blue" is not in the hex
    // form and counts as unreadable.
    lists[1].colorHex = QStringLiteral("#000000");
    lists[2].colorHex = QStringLiteral("blue");
    PageRig rig(reminders, lists);
    // The list's title before the due text in a smart view; the due text alone in a list.
    EXPECT_EQ(rig.value("r1", "subtitle"), QString::fromUtf8("Groceries \u2022 Today"));
    EXPECT_EQ(rig.value("r2", "subtitle"), "") << "a missing list names nothing";
    EXPECT_EQ(rig.value("r2", "tint"), "");
    EXPECT_EQ(rig.value("r3", "tint"), "#000000");
    EXPECT_EQ(rig.value("r4", "tint"), "") << "an unreadable colour takes the tertiary tint";
    EXPECT_EQ(rig.value("r1", "priorityMark"), "!!!");
    EXPECT_EQ(rig.value("r3", "priorityMark"), "!");
    EXPECT_EQ(rig.value("r4", "priorityMark"), "");
    // The reminder's own keyword wins over its list's.
    EXPECT_EQ(rig.value("r2", "glyphSymbol"), CategoryGlyph::glyph("Buy milk", CategoryGlyph::listGlyph("x")).symbol);
    EXPECT_EQ(rig.value("r1", "glyphSymbol"), CategoryGlyph::listGlyph("Groceries").symbol);
    rig.frame->model()->setSelection(RemindersViewSelection::list("a"));
    EXPECT_EQ(rig.value("r1", "subtitle"), "Today");

    // "Today" follows the clock past midnight.
    rig.clock->set(berlin(12, 0, 1));
    rig.frame->model()->tick();
    EXPECT_NE(rig.value("r1", "subtitle"), "Today");
    EXPECT_TRUE(rig.value("r1", "isOverdue").toBool());
}

TEST(RemindersPageModel, SingleReminderActions)
{
    QList<Reminder> reminders { reminder("r1", "a"), reminder("r2", "a") };
    reminders[0].title = QStringLiteral("Buy milk");
    reminders[0].notes = QStringLiteral("two litres");
    reminders[0].tags = { QStringLiteral("home") };
    reminders[1].priority = ReminderPriority::low;
    PageRig rig(reminders);

    // Space passes on without a shown single selection; held, it completes once.
    EXPECT_FALSE(rig.page->handleSpace(false));
    EXPECT_FALSE(rig.page->handleReturn());
    rig.page->handleRowClick("r1", Qt::NoModifier);
    EXPECT_TRUE(rig.page->handleSpace(false));
    // True stands for a repeat of a held key. The key is still taken, but no further completion is
    // sent, so three calls leave one entry.
    EXPECT_TRUE(rig.page->handleSpace(true));
    EXPECT_TRUE(rig.page->handleSpace(true));
    ASSERT_EQ(rig.completions.size(), 1u);
    EXPECT_EQ(rig.completions[0], std::make_pair(QStringLiteral("r1"), true));
    EXPECT_TRUE(rig.page->handleReturn());
    EXPECT_EQ(*rig.navigation.sheet(), SheetRequest::editReminder({ QStringLiteral("r1"), std::nullopt }));
    // Hidden by the filter: no selected reminder, Space passes on. The same
    // calendar item id with another external id selects the same reminder.
    rig.frame->setPriorityFilter("low");
    EXPECT_FALSE(rig.page->selectedReminder());
    EXPECT_FALSE(rig.page->handleSpace(false));
    rig.frame->setPriorityFilter("all");
    // Rows are matched by calendar item id, so the differing external id does not lose the
    // selection.
    rig.navigation.setSelection(ItemSelection::reminder({ QStringLiteral("r1"), QStringLiteral("x-other") }));
    ASSERT_TRUE(rig.page->selectedReminder());
    EXPECT_EQ(rig.page->selectedReminderID(), "r1");

    // Flag: the reminder's own draft with the flag inverted, over the
    // reminder as shown, so only the flag is written.
    rig.page->toggleFlagged("r1");
    ASSERT_EQ(rig.performed.size(), 1u);
    // The action carries the changed draft and the draft it was made from. With the second one the
    // change can be told apart from values that were merely shown.
    ReminderDraft expected = ReminderDraft::from(reminders[0]);
    expected.isFlagged = true;
    EXPECT_EQ(rig.performed[0], Action::updateReminder(reminders[0].id, expected, ReminderDraft::from(reminders[0])));

    // Delete: the dialog's title, cleared at once on Delete, Cancel performs nothing.
    EXPECT_EQ(rig.page->deleteTitle(), "Delete reminder?");
    rig.page->requestDelete("r1");
    EXPECT_EQ(rig.page->deleteTitle(), "Delete Buy milk?");
    rig.page->cancelDelete();
    EXPECT_FALSE(rig.page->hasPendingDelete());
    EXPECT_EQ(rig.performed.size(), 1u);
    rig.page->requestDelete("r1");
    rig.outcome = std::nullopt;
    // The pending delete is cleared before the action's answer matters: the outcome here is empty
    // and the dialog is gone all the same.
    rig.page->confirmDelete();
    EXPECT_FALSE(rig.page->hasPendingDelete());
    ASSERT_EQ(rig.performed.size(), 2u);
    EXPECT_EQ(rig.performed[1], Action::deleteReminder(reminders[0].id));

    // A completion of a reminder already in flight is dropped by the shared function.
    rig.completionInFlight = true;
    rig.page->toggleCompleted("r2");
    EXPECT_EQ(rig.completions.size(), 1u);
}

} // namespace vantle

namespace vantle {

TEST(RemindersPageModel, ReorderStoresTheManualOrderOnlyWhenTheSlotChanges)
{
    TearRig rig(lettered());
    RemindersModel& model = *rig.frame->model();
    model.setSelection(RemindersViewSelection::list("a"));
    // The selection may change the rows, so the items are laid out again before any drag measures
    // them.
    rig.layOut();
    ASSERT_EQ(rig.shown(), "A,B,C,D,E");
    // The view must start unsorted by hand, or the later turn to manual would prove nothing.
    ASSERT_NE(model.sortOption(), ReminderSortOption::manual);
    const QString orderKey = QStringLiteral("reminders.manualOrder.list.a");

    // Released on its own slot: nothing is written.
    rig.drag("B", { 0, 6 });
    // A move of 6 lifts the row but does not leave its slot. Releasing it then stores neither an
    // order nor a sort option.
    ASSERT_TRUE(rig.page->reorder()->dragging());
    rig.page->reorder()->end("B", {});
    EXPECT_FALSE(rig.settings->jsonText(orderKey));
    EXPECT_NE(model.sortOption(), ReminderSortOption::manual);

    // The drawn gap wins unless the pointer went back more than 6 points.
    struct Case {
        double back;
        const char* order;
    };
    for (const Case& c : { Case { 3, "A,C,B,D,E" }, Case { 10, "A,B,C,D,E" } }) {
        // Finds where the slot after C begins, then goes past it and back.
        rig.drag("B", { 0, 4 });
        // The drag is copied so that slot() can be asked about other offsets without moving the
        // real one. Slot 2 is the place after C, and the loop finds its edge to within half a
        // point, so the test does not repeat the geometry as fixed numbers.
        const ReminderReorderDrag begun = *rig.page->reorder()->drag();
        double edge = 0;
        while (begun.slot(edge) < 2)
            edge += 0.5;
        rig.drag("B", { 0, edge + 1 });
        rig.drag("B", { 0, edge + 1 - c.back });
        rig.page->reorder()->end("B", {});
        rig.layOut();
        const bool moved = QString::fromLatin1(c.order) != QStringLiteral("A,B,C,D,E");
        EXPECT_EQ(rig.shown(), c.order) << c.back;
        if (moved) {
            // A view sorted by due date turns manual and keeps the order.
            EXPECT_EQ(model.sortOption(), ReminderSortOption::manual);
            EXPECT_TRUE(rig.settings->jsonText(orderKey));
            // Moves B back to position 1, so the next case starts from A, B, C, D, E again, this
            // time with the view already manual.
            model.moveReminder({ "B", std::nullopt }, 1,
                { { "A", std::nullopt }, { "C", std::nullopt }, { "B", std::nullopt }, { "D", std::nullopt }, { "E", std::nullopt } });
            rig.layOut();
        }
    }
    EXPECT_TRUE(rig.performed.empty()) << "an order is no action";

    // While reminders are carried no reorder begins, and the carried rows are ghosts.
    rig.drag("D", { -60, 0 });
    // A pull of 60 to the left is past the tear-off distance, so D leaves the list and becomes
    // cargo. The attempt to lift A while it flies must then have no effect.
    ASSERT_TRUE(rig.flight.isCarrying());
    EXPECT_FALSE(rig.page->reorder()->dragging());
    EXPECT_TRUE(rig.value("D", "ghost").toBool());
    EXPECT_FALSE(rig.value("A", "ghost").toBool());
    rig.drag("A", { 0, 40 });
    EXPECT_FALSE(rig.page->reorder()->dragging());
}

TEST(ReminderTearOff, WhenARowComesOffAndWhatItCarries)
{
    QList<Reminder> reminders = lettered();
    // X lies in another list and Y in one that is not loaded. Y's title has no keyword, so that
    // its glyph has to come from the last fallback.
    reminders << reminder("X", "b") << reminder("Y", "gone");
    reminders.last().title = QStringLiteral("zzqx");
    TearRig rig(reminders);
    ReminderTearOff& tear = *rig.page->tearOff();

    // Leftwards: 56 points is not enough, 57 is.
    rig.drag("B", { -56, 0 });
    EXPECT_FALSE(rig.flight.isCarrying());
    EXPECT_TRUE(rig.page->reorder()->dragging()) << "the row is lifted for reordering meanwhile";
    rig.drag("B", { -57, 3 });
    ASSERT_TRUE(rig.flight.isCarrying());
    // Out of a reorder: from where the row was drawn, at 1.02, without a pick-up cue.
    EXPECT_FALSE(rig.page->reorder()->dragging());
    EXPECT_EQ(rig.flight.scale(), ReminderTearOff::kHandOverScale);
    EXPECT_EQ(std::count(rig.cues.begin(), rig.cues.end(), Cue::pickUp), 1) << "only the reorder's own pick-up";
    const ReminderListFlight::Cargo cargo = *rig.flight.cargo();
    EXPECT_EQ(cargo.ids, QList<ReminderID>({ { "B", std::nullopt } }));
    // B is the second row: 60 for the rows' item plus 34 gives y 94. The card flies back to this
    // frame.
    EXPECT_EQ(cargo.homeFrame, QRectF(240, 94, 400, 30));
    EXPECT_EQ(cargo.listColorHex, std::optional<QString>("#3B82F6"));
    EXPECT_EQ(cargo.accepting, QSet<QString>({ "b" })) << "not its own list, not a read-only one";
    // The gesture ends through the reorder even though the row has left it, so the reorder has to
    // pass the release on to the tear-off.
    rig.page->reorder()->end("B", {});
    EXPECT_TRUE(rig.flight.returning()) << "released over nothing, the card flies home";
    EXPECT_TRUE(rig.moves.isEmpty());
    // Lets the flight home finish, so the next gesture does not meet a card still in the air. The
    // same is done after the gestures below.
    rig.timeline->advance(2000);

    // Down or right, a row comes off only once the pointer is in the lists area.
    rig.drag("C", { 30, 40 });
    EXPECT_FALSE(rig.flight.isCarrying());
    rig.page->reorder()->cancel("C");
    rig.cues.clear();
    // This movement also goes down and to the right, but its point (150, 50) lies in the lists
    // area, which is enough.
    tear.carryToList(rig.held("C"), { 150, 50 }, { 20, 40 }, {});
    ASSERT_TRUE(rig.flight.isCarrying());
    EXPECT_EQ(rig.cues, std::vector<Cue> { Cue::pickUp }) << "a fresh tear-off picks up with a cue";
    EXPECT_EQ(rig.flight.scale(), 1);
    tear.cancel();
    rig.timeline->advance(2000);

    // Three selected rows travel in display order; an unselected row alone.
    for (const char* id : { "E", "A", "C" })
        rig.page->handleRowClick(QString::fromLatin1(id), Qt::ControlModifier);
    tear.carryToList(rig.held("C"), { 100, 300 }, { -80, 0 }, {});
    EXPECT_EQ(rig.flight.cargo()->ids, QList<ReminderID>({ { "A", std::nullopt }, { "C", std::nullopt }, { "E", std::nullopt } }));
    tear.cancel();
    rig.timeline->advance(2000);
    // D is not part of the selection, so dragging it leaves A, C and E behind.
    tear.carryToList(rig.held("D"), { 100, 300 }, { -80, 0 }, {});
    EXPECT_EQ(rig.flight.cargo()->ids, QList<ReminderID>({ { "D", std::nullopt } }));
    tear.cancel();
    rig.timeline->advance(2000);

    // A row without a frame, of a list that is not loaded: the 280 fallback,
    // no list colour, the title's glyph falling back to the list bullet.
    rig.page->rowFrames()->remove("Y");
    tear.carryToList(rig.held("Y"), { 300, 200 }, { -60, 0 }, {});
    const ReminderListFlight::Cargo lost = *rig.flight.cargo();
    EXPECT_EQ(lost.homeFrame, QRectF(360 - 20, 200 - 14, 280, 28));
    EXPECT_FALSE(lost.listColorHex);
    EXPECT_EQ(lost.glyph, (CategoryGlyph::Glyph { QStringLiteral("list.bullet"), PaletteHue::Indigo }));
    // The reminder's own list is neither of these, so no writable list is ruled out.
    EXPECT_EQ(lost.accepting, QSet<QString>({ "a", "b" }));
    tear.cancel();
    rig.timeline->advance(2000);

    // Reduced motion: no lag, scale 1, even out of a reorder.
    tear.setReduceMotion(true);
    // The first drag lifts the row for reordering and the second pulls it off, the path that
    // otherwise starts at the enlarged hand-over scale.
    rig.drag("A", { 0, 8 });
    rig.drag("A", { -70, 8 });
    EXPECT_EQ(rig.flight.lag(), QSizeF(0, 0));
    EXPECT_EQ(rig.flight.scale(), 1);
}

TEST(ReminderTearOff, OnlyAReleaseOverAnAcceptingListMovesAndLands)
{
    QList<Reminder> reminders = lettered();
    reminders << reminder("X", "b");
    TearRig rig(reminders);
    ReminderTearOff& tear = *rig.page->tearOff();
    rig.page->handleRowClick("A", Qt::ControlModifier);
    rig.page->handleRowClick("X", Qt::ControlModifier);

    // Lists a and b both accept a mixed cargo; the drop hands both to the move.
    tear.carryToList(rig.held("X"), { 100, 300 }, { -80, 0 }, {});
    // A list accepts the cargo when at least one carried reminder lies elsewhere: A keeps "b" open
    // and X keeps "a" open.
    EXPECT_EQ(rig.flight.cargo()->accepting, QSet<QString>({ "a", "b" }));
    // The point (100, 55) is in the row of "a", y 40 to 70. Next, y 115 is in the read-only row,
    // 100 to 130, which clears the target rather than keeping the last one.
    tear.carryToList(rig.held("X"), { 100, 55 }, { -180, -200 }, {});
    EXPECT_EQ(rig.flight.targetListID(), "a");
    tear.carryToList(rig.held("X"), { 100, 115 }, { -180, -200 }, {});
    EXPECT_FALSE(rig.flight.hasTarget()) << "a read-only list never becomes the target";
    tear.carryToList(rig.held("X"), { 100, 55 }, { -180, -200 }, {});
    tear.releaseOverLists();
    // A is handed over too although it is already in "a"; sorting that out is left to the move.
    EXPECT_EQ(rig.moves, QStringList({ "a:A,X" }));
    ASSERT_EQ(rig.flight.landingListID(), "a");
    // In the full column the card lands past the icon's inset, at mid height.
    const double rowHeight = rig.page->tearOff()->rowHeight();
    // Pointer plus lag is where the card is drawn. Its x is the inset of 4 plus half of the icon's
    // size, which is the row height less 8; its y of 55 is the middle of the row from 40 to 70.
    EXPECT_EQ(rig.flight.pointer() + rig.flight.lagPoint(), QPointF(0 + 4 + (rowHeight - 8) / 2, 55));
    // The All view keeps the rows: the ghosts go at the landing.
    rig.timeline->advance(300);
    EXPECT_TRUE(rig.flight.ghostIDs().isEmpty());

    // In a list the moved rows leave: the ghosts stay until the list reloads.
    rig.frame->model()->setSelection(RemindersViewSelection::list("a"));
    rig.layOut();
    tear.carryToList(rig.held("B"), { 100, 300 }, { -80, 0 }, {});
    // y 85 lies in the row of "b", 70 to 100, so B leaves the list that is being shown.
    tear.carryToList(rig.held("B"), { 100, 85 }, { -80, 0 }, {});
    tear.releaseOverLists();
    rig.timeline->advance(300);
    EXPECT_FALSE(rig.flight.ghostIDs().isEmpty());
    // Gives the remaining ghosts time to go before the next grab.
    rig.timeline->advance(3000);

    // In the rail it lands in the middle of the list's row.
    rig.frame->toggleListsColumn();
    ASSERT_TRUE(rig.frame->isRailVisible());
    tear.carryToList(rig.held("X"), { 100, 300 }, { -80, 0 }, {});
    tear.carryToList(rig.held("X"), { 20, 10 }, { -80, 0 }, {});
    tear.releaseOverLists();
    // The rail's row covers (0, 0) to (60, 30), so its middle is (30, 15). The release at (20, 10)
    // shows that the landing does not depend on where the pointer was.
    EXPECT_EQ(rig.flight.pointer() + rig.flight.lagPoint(), QPointF(30, 15));
    rig.timeline->advance(3000);
    rig.frame->toggleListsColumn();

    // The move changed nothing after all: the card flies home.
    rig.moveAnswer = false;
    // The release is over a valid target, so the refused move alone sends the card back.
    tear.carryToList(rig.held("C"), { 100, 300 }, { -80, 0 }, {});
    tear.carryToList(rig.held("C"), { 100, 85 }, { -80, 0 }, {});
    tear.releaseOverLists();
    EXPECT_TRUE(rig.flight.returning());
    rig.timeline->advance(3000);

    // A cancelled grab over a target sends the card home and moves nothing.
    rig.moves.clear();
    rig.moveAnswer = true;
    rig.drag("C", { -80, 0 });
    tear.carryToList(rig.held("C"), { 100, 85 }, { -80, 0 }, {});
    ASSERT_EQ(rig.flight.targetListID(), "b");
    rig.page->reorder()->cancel("C");
    EXPECT_TRUE(rig.flight.returning());
    // The end that follows a cancelled grab must find nothing to release; the target under the
    // card would otherwise still receive a move.
    rig.page->reorder()->end("C", {});
    EXPECT_TRUE(rig.moves.isEmpty());
    rig.timeline->advance(3000);

    // Where two list rows overlap, the first in the lists' order wins.
    rig.frame->model()->setSelection(RemindersViewSelection::smart(ReminderSmartView::all));
    rig.layOut();
    rig.page->handleRowClick("A", Qt::ControlModifier);
    rig.page->handleRowClick("X", Qt::ControlModifier);
    // Registers a new item under the same key, now y 40 to 100, so it covers the row of "a". The
    // point at y 50 hits both.
    rig.frame->dropTargets().setItem(ReminderListDropTargets::columnKey("b"), child(&rig.columns, { 0, 40, 200, 60 }));
    // The accepting lists are a QSet, whose order is not defined, so the winner has to come from
    // the order of the lists. The rounds check that the answer stays the same.
    for (int round = 0; round < 3; ++round) {
        tear.carryToList(rig.held("X"), { 100, 300 }, { -80, 0 }, {});
        tear.carryToList(rig.held("X"), { 100, 50 }, { -80, 0 }, {});
        EXPECT_EQ(rig.flight.cargo()->accepting, QSet<QString>({ "a", "b" }));
        EXPECT_EQ(rig.flight.targetListID(), "a");
        tear.cancel();
        rig.timeline->advance(3000);
    }
}

TEST(RemindersPageModel, EstimatesWithTheirMessagesAndUndo)
{
    QList<Reminder> reminders = lettered();
    reminders[0].title = QStringLiteral("Buy milk");
    PageRig rig(reminders);
    QHash<QString, int> stored { { "B", 15 } };
    std::optional<Toast> toast;
    int reads = 0;
    bool failRead = false;
    QSet<QString> failWrites;
    // The seams are given by position: reading estimates, writing one, showing a toast, running a
    // group, one not set in these tests, and the completion sound.
    rig.page->setSeams({
        [&](const QList<ReminderID>&) {
            ++reads;
            if (failRead)
                throw DatabaseError(1, QStringLiteral("disk I/O error"));
            return stored;
        },
        [&](int minutes, const ReminderID& id) {
            if (failWrites.contains(id.calendarItemIdentifier))
                throw DatabaseError(1, QStringLiteral("database is locked"));
            stored.insert(id.calendarItemIdentifier, minutes);
        },
        [&](Toast shown, std::chrono::milliseconds duration) {
            EXPECT_EQ(duration, std::chrono::milliseconds(5000));
            toast = std::move(shown);
        },
        nullptr,
        nullptr,
        nullptr,
    });
    // Needs a toast with an Undo of the local kind: an empty optional must not be dereferenced,
    // and std::get throws for another kind.
    const auto undo = [&] { std::get<ToastUndo::Local>(toast->undo->value).undo(); };

    struct Case {
        int minutes;
        QStringList ids;
        const char* message;
    };
    // One reminder is named and several are counted. The duration leaves out empty parts: 90 gives
    // hours and minutes, 45 minutes alone and 120 hours alone.
    for (const Case& c : { Case { 90, { "A" }, "Set 'Buy milk' to 1 hr 30 min" },
             Case { 45, { "A", "B", "C" }, "Set 3 reminders to 45 min" }, Case { 120, { "A", "B", "C" }, "Set 3 reminders to 2 hr" } }) {
        rig.page->setEstimate(c.minutes, c.ids);
        ASSERT_TRUE(toast);
        EXPECT_EQ(toast->message, c.message);
        EXPECT_FALSE(toast->isError);
        // A reminder without an entry reads as 0, which is what C has after the first case.
        EXPECT_EQ(stored.value("C"), c.ids.contains("C") ? c.minutes : 0);
    }
    EXPECT_EQ(reads, 3) << "one read for all the reminders";
    // Undo restores what was read; a reminder without an estimate gets the default.
    undo();
    // The last case set 120 over 45, so undoing it brings back 45 for the three, not the values
    // from before the whole series.
    EXPECT_EQ(stored, (QHash<QString, int> { { "A", 45 }, { "B", 45 }, { "C", 45 } }));
    stored = { { "B", 15 } };
    rig.page->setEstimate(60, QStringList { "A", "B" });
    undo();
    // A had no estimate before, and since the Undo writes through the same function it gets the
    // default rather than losing its entry. B returns to 15.
    EXPECT_EQ(stored, (QHash<QString, int> { { "A", TaskEstimateStore::kDefaultMinutes }, { "B", 15 } }));

    // A failed read leaves the Undo nothing to write over the real estimates.
    failRead = true;
    // The new estimates are still written when the read of the old ones fails. B is then changed
    // to 50 by hand, and the Undo must leave that alone.
    rig.page->setEstimate(10, QStringList { "A", "B" });
    EXPECT_EQ(toast->message, "Set 2 reminders to 10 min");
    stored.insert("B", 50);
    undo();
    EXPECT_EQ(stored.value("B"), 50);
    failRead = false;

    // One write failing is skipped; all failing is an error without Undo.
    failWrites = { "A" };
    rig.page->setEstimate(20, QStringList { "A", "B" });
    // The message still counts both reminders although the write for A failed; B's new value shows
    // that the loop went on after the failure.
    EXPECT_EQ(toast->message, "Set 2 reminders to 20 min");
    EXPECT_EQ(stored.value("B"), 20);
    failWrites = { "A", "B" };
    rig.page->setEstimate(30, QStringList { "A", "B" });
    EXPECT_TRUE(toast->isError);
    EXPECT_EQ(toast->message, "Couldn't save: database is locked");
    // Nothing was written, so there is nothing an Undo could take back.
    EXPECT_FALSE(toast->undo);

    EXPECT_EQ(rig.page->listTitle("a"), "Errands");
    EXPECT_EQ(rig.page->listTitle("missing"), "");
}

namespace {

// A page whose groups, toasts and sounds are recorded; each group reports
// `succeeded` of its actions (all of them when negative).
struct BulkRig : PageRig {
    explicit BulkRig(QList<Reminder> reminders, QList<CalendarSummary> lists = { list("a", "Errands"), list("b", "Work") })
        : PageRig(std::move(reminders), std::move(lists))
    {
        // Replaces the seams of the page that the base class has just made. Reading and writing
        // estimates stay empty, since bulk edits are judged here by their groups, toasts and
        // sound.
        page->setSeams({
            nullptr,
            nullptr,
            [this](Toast shown, std::chrono::milliseconds) { toasts << shown.message; },
            [this](QList<Action> actions, QString summary) -> QCoro::Task<int> {
                groups.push_back({ actions, summary });
                // Answers how many actions went through: with 0 the group counts as failed even
                // though it was recorded.
                co_return succeeded < 0 ? int(actions.size()) : succeeded;
            },
            nullptr,
            [this] { ++sounds; },
        });
    }
    bool apply(const ReminderBulkEdit& edit)
    {
        const bool started = page->applyBulkEdit(edit, page->selectedReminders());
        // The condition never holds, so this simply runs the event loop for 50 ms. The group
        // starts on a later turn, and without this wait the checks would come before it.
        test::spinUntil([] { return false; }, 50);
        return started;
    }
    // These are Ctrl-clicks, so they add to the current selection, and an id that is already
    // selected is taken out again.
    void select(std::initializer_list<const char*> ids)
    {
        for (const char* id : ids)
            page->handleRowClick(QString::fromLatin1(id), Qt::ControlModifier);
    }
    struct Group {
        QList<Action> actions;
        QString summary;
    };
    std::vector<Group> groups;
    QStringList toasts;
    int sounds = 0;
    int succeeded = -1;
};

// Keeps the given order, so comparisons also check the sorting.
QStringList titles(const QList<Reminder>& reminders)
{
    QStringList made;
    for (const Reminder& reminder : reminders)
        made << reminder.title;
    return made;
}

} // namespace

TEST(RemindersPageModel, BulkEditsGoOutAsOneGroupOverTheShownSelection)
{
    QList<Reminder> reminders = lettered();
    // B and D are flagged already, so flagging the five leaves A, C and E to change; the summary
    // counts these 3, not the 5 selected.
    reminders[1].isFlagged = true;
    reminders[3].isFlagged = true;
    reminders[0].title = QStringLiteral("Buy milk");
    BulkRig rig(reminders);
    rig.select({ "A", "B", "C", "D", "E" });
    ASSERT_TRUE(rig.page->hasBulkSelection());
    EXPECT_EQ(rig.page->bulkMenus()->count(), 5);

    // Five with two flagged: three updates in one group.
    EXPECT_TRUE(rig.apply(ReminderBulkEdit::flagged(true)));
    ASSERT_EQ(rig.groups.size(), 1u);
    EXPECT_EQ(rig.groups[0].actions.size(), 3);
    EXPECT_EQ(rig.groups[0].summary, "Flagged 3 reminders");
    EXPECT_EQ(rig.page->multiSelectionCount(), 5) << "the selection stays";

    // All flagged already: nothing performed, no sound.
    for (Reminder& reminder : rig.provider->reminders_)
        reminder.isFlagged = true;
    test::await(rig.frame->model()->reload());
    // False tells the caller that no group was started; the toast is then the only answer.
    EXPECT_FALSE(rig.apply(ReminderBulkEdit::flagged(true)));
    EXPECT_EQ(rig.groups.size(), 1u);
    EXPECT_EQ(rig.toasts.value(0), "Nothing to change");

    // One reminder changed, however many are selected: named in apostrophes.
    rig.provider->reminders_[0].isFlagged = false;
    test::await(rig.frame->model()->reload());
    EXPECT_TRUE(rig.apply(ReminderBulkEdit::flagged(true)));
    ASSERT_EQ(rig.groups.size(), 2u);
    EXPECT_EQ(rig.groups[1].summary, "Flagged 'Buy milk'");

    // Completing plays the sound once after the group when some went
    // through; reopening never does, nor a group of which none went through.
    EXPECT_TRUE(rig.apply(ReminderBulkEdit::completed(true)));
    // The group reports its actions as done, so the sound plays once for five completions, not
    // five times.
    EXPECT_EQ(rig.sounds, 1);
    for (Reminder& reminder : rig.provider->reminders_)
        reminder.isCompleted = true;
    test::await(rig.frame->model()->reload());
    EXPECT_TRUE(rig.apply(ReminderBulkEdit::completed(false)));
    EXPECT_EQ(rig.sounds, 1);
    for (Reminder& reminder : rig.provider->reminders_)
        reminder.isCompleted = false;
    test::await(rig.frame->model()->reload());
    // With no action going through, the group still runs and the call still returns true, but the
    // sound stays off.
    rig.succeeded = 0;
    EXPECT_TRUE(rig.apply(ReminderBulkEdit::completed(true)));
    EXPECT_EQ(rig.sounds, 1);
    rig.succeeded = -1;

    // A list holding every given reminder changes nothing.
    const size_t before = rig.groups.size();
    EXPECT_FALSE(rig.apply(ReminderBulkEdit::list("a")));
    EXPECT_EQ(rig.groups.size(), before);
    EXPECT_TRUE(rig.apply(ReminderBulkEdit::list("b")));
    EXPECT_EQ(rig.groups.back().summary, "Moved 5 reminders to Work");

    // Hidden by the filter: only the shown ones count; none shown, no bar.
    rig.provider->reminders_[2].priority = ReminderPriority::high;
    test::await(rig.frame->model()->reload());
    rig.frame->setPriorityFilter("high");
    EXPECT_EQ(titles(rig.page->selectedReminders()), QStringList({ "C" }));
    EXPECT_EQ(rig.page->bulkMenus()->count(), 1);
    rig.frame->setPriorityFilter("medium");
    EXPECT_FALSE(rig.page->hasBulkSelection());
    rig.frame->setPriorityFilter("all");

    // The bar's clear ends the selection and its anchor.
    rig.select({ "A", "B" });
    ASSERT_TRUE(rig.page->hasBulkSelection());
    rig.page->bulkMenus()->clearSelection();
    EXPECT_EQ(rig.page->multiSelectionCount(), 0);
    // A leftover anchor would make the next Shift-click extend from a row the user has already let
    // go.
    EXPECT_FALSE(rig.page->multiSelection().anchor);
}

TEST(RemindersPageModel, BulkEditReturnsBeforeItsGroupAndTellsAListMoveOverTheWholeSelection)
{
    // The click returns first; the group runs on the event loop's next turn.
    BulkRig rig(lettered());
    rig.select({ "A", "B" });
    EXPECT_TRUE(rig.page->applyBulkEdit(ReminderBulkEdit::flagged(true), rig.page->selectedReminders()));
    // Directly after the call nothing has run yet, although the call has reported a start.
    EXPECT_TRUE(rig.groups.empty());
    ASSERT_TRUE(test::spinUntil([&rig] { return !rig.groups.empty(); }, 2000));
    EXPECT_EQ(rig.groups[0].summary, "Flagged 2 reminders");

    // A page closed before that turn runs nothing.
    EXPECT_TRUE(rig.page->applyBulkEdit(ReminderBulkEdit::priority(ReminderPriority::high), rig.page->selectedReminders()));
    // The group is pending when the page goes. The 50 ms that follow give its turn a chance to
    // come, and the count must stay at 1.
    rig.page.reset();
    test::spinUntil([] { return false; }, 50);
    EXPECT_EQ(rig.groups.size(), 1u);

    // A subtask goes where its selected parent goes: with the parent already
    // in the list there is nothing to move, though the subtask is elsewhere.
    QList<Reminder> nested { reminder("P", "b"), reminder("S", "a") };
    nested[1].parentID = nested[0].id;
    BulkRig family(nested);
    family.select({ "P", "S" });
    ASSERT_EQ(family.page->selectedReminders().size(), 2);
    EXPECT_FALSE(family.apply(ReminderBulkEdit::list("b")));
    EXPECT_EQ(family.toasts.value(0), "Nothing to change");
    EXPECT_TRUE(family.apply(ReminderBulkEdit::list("a")));
    ASSERT_EQ(family.groups.size(), 1u);
    // One action for P is enough, since S goes along with its parent and needs none of its own.
    EXPECT_EQ(family.groups[0].actions.size(), 1);
}

TEST(RemindersPageModel, BulkBarOffersWritableListsAndFreeParents)
{
    QList<Reminder> reminders { reminder("Pa", "a"), reminder("Qu", "a"), reminder("sub", "a"), reminder("Done", "a", std::nullopt, true),
        reminder("Re", "a") };
    reminders[2].parentID = reminders[0].id;
    // "ro" is read-only beside a writable list, so only the list is left out; "c" is the single
    // list of its account, so the account goes as well.
    BulkRig rig(reminders,
        { list("a", "Errands"), list("ro", "Shared", "Home", false), list("b", "Work", "Office"), list("c", "Club", "Club", false) });
    // Qu is the reminder being edited and so cannot become its own parent.
    rig.select({ "Qu" });

    QStringList groups;
    for (const ReminderListGroup& group : rig.page->writableListGroups()) {
        QStringList ids;
        for (const CalendarSummary& list : group.lists)
            ids << list.id;
        groups << group.accountTitle + ":" + ids.join(',');
    }
    EXPECT_EQ(groups, QStringList({ "Home:a", "Office:b" })) << "no read-only list, no account of read-only lists";
    // No selected reminder, no completed one and no subtask is offered as the parent.
    EXPECT_EQ(titles(rig.page->bulkParentCandidates()), QStringList({ "Pa", "Re" }));
    EXPECT_EQ(titles(rig.page->bulkMenus()->parentCandidates()), QStringList({ "Pa", "Re" }));
    // The candidates follow the store: a renamed, a completed and a new one.
    rig.provider->reminders_[0].title = QStringLiteral("Zed");
    rig.provider->reminders_[4].isCompleted = true;
    rig.provider->reminders_.append(reminder("Ab", "a"));
    test::await(rig.frame->model()->reload());
    EXPECT_EQ(titles(rig.page->bulkParentCandidates()), QStringList({ "Ab", "Zed" }));
    // Index 4 is Re, opened again before the move, which concerns Qu alone.
    rig.provider->reminders_[4].isCompleted = false;
    test::await(rig.frame->model()->reload());
    // The tear-off moves through the same edit.
    EXPECT_TRUE(rig.page->applyBulkEdit(ReminderBulkEdit::list("b"), rig.page->selectedReminders()));
    test::spinUntil([] { return false; }, 50);
    EXPECT_EQ(rig.groups.back().summary, "Moved 'Qu' to Work");
}

TEST(RemindersPageModel, CalendarModeHandsTheCalendarItsRemindersAndActions)
{
    QList<Reminder> reminders { reminder("P", "a", ReminderDue::date({ 2026, 3, 20 })), reminder("s", "a"), reminder("plain", "a"),
        reminder("done", "a", std::nullopt, true) };
    reminders[0].priority = ReminderPriority::low;
    reminders[1].parentID = reminders[0].id;
    reminders[1].priority = ReminderPriority::high;
    reminders[3].isFlagged = true;
    reminders[3].completionDate = berlin(10, 9);
    PageRig rig(reminders);
    // The ids are sorted here because the calendar promises no order for its reminders; the test
    // compares which ones are handed over.
    const auto ids = [&] {
        QStringList made;
        for (const Reminder& reminder : rig.page->calendarReminders())
            made << reminder.id.calendarItemIdentifier;
        made.sort();
        return made.join(',');
    };

    rig.page->setDefaults(rig.defaults.get());
    EXPECT_EQ(&rig.page->calendarHost()->defaults(), rig.defaults.get());

    // Each reminder passes the priority filter by its own priority.
    rig.frame->setPriorityFilter("high");
    // s is high although its parent P is low. No nesting is involved, so the parent neither hides
    // it nor comes along.
    EXPECT_EQ(ids(), "s");
    rig.frame->setPriorityFilter("all");
    // Today hands over every loaded reminder, not only today's; Completed its own.
    rig.frame->model()->setSelection(RemindersViewSelection::smart(ReminderSmartView::today));
    EXPECT_EQ(ids(), "P,done,plain,s");
    rig.frame->model()->setSelection(RemindersViewSelection::smart(ReminderSmartView::completed));
    EXPECT_EQ(ids(), "done");
    rig.frame->model()->setSelection(RemindersViewSelection::smart(ReminderSmartView::all));

    // Durations: one read for the calendar's reminders, 30 when none is stored or the read fails.
    int reads = 0;
    bool fails = false;
    // The read asks for all the calendar's reminders together, and the size check would fail if it
    // asked for just the one being looked up.
    rig.page->setSeams({ [&](const QList<ReminderID>& asked) {
                            ++reads;
                            EXPECT_EQ(asked.size(), rig.page->calendarReminders().size());
                            if (fails)
                                throw DatabaseError(1, QStringLiteral("disk I/O error"));
                            return QHash<QString, int> { { "P", 45 } };
                        },
        nullptr, nullptr, nullptr, nullptr, nullptr });
    RemindersCalendarHost& host = *rig.page->calendarHost();
    EXPECT_EQ(host.durationMinutes(reminders[0].id), 45);
    EXPECT_EQ(host.durationMinutes(reminders[2].id), 30);
    // The second lookup is answered from the first read, even for a reminder that read had no
    // entry for.
    EXPECT_EQ(reads, 1);
    fails = true;
    // A changed title makes the reload a real change, which drops the kept durations. The next
    // lookup reads again, fails, and gives 30 even for P, where 45 was known before.
    rig.provider->reminders_[2].title = QStringLiteral("plain, renamed");
    test::await(rig.frame->model()->reload());
    EXPECT_EQ(host.durationMinutes(reminders[0].id), 30);
    EXPECT_EQ(reads, 2);

    // The chip's menu acts on its reminder alone.
    QStringList texts;
    for (const QVariant& item : rig.page->chipMenuItems("done"))
        texts << item.toMap().value("text").toString();
    // "done" is flagged, so its menu offers to take the flag away; "plain" gets the opposite text
    // at the same place.
    EXPECT_EQ(texts, QStringList({ "Edit", "Unflag", "Delete" }));
    EXPECT_EQ(rig.page->chipMenuItems("plain").at(1).toMap().value("text"), "Flag");
    rig.page->runChipMenuItem("plain", "flag");
    ASSERT_EQ(rig.performed.size(), 1u);
    // The expected draft is taken from the provider's reminder, since the local copy still has the
    // title from before the rename.
    ReminderDraft flagged = ReminderDraft::from(rig.provider->reminders_[2]);
    flagged.isFlagged = true;
    EXPECT_EQ(rig.performed[0], Action::updateReminder(reminders[2].id, flagged, ReminderDraft::from(rig.provider->reminders_[2])));
    rig.page->runChipMenuItem("plain", "delete");
    EXPECT_EQ(rig.page->deleteTitle(), "Delete plain, renamed?");
    EXPECT_EQ(rig.performed.size(), 1u) << "only the dialog's Delete deletes";
    rig.page->cancelDelete();
    rig.page->runChipMenuItem("plain", "edit");
    EXPECT_EQ(*rig.navigation.sheet(), SheetRequest::editReminder(reminders[2].id));

    // Space and Return act on the selected reminder among the calendar's, else pass on.
    EXPECT_FALSE(rig.page->handleCalendarSpace());
    EXPECT_FALSE(rig.page->handleCalendarReturn());
    rig.navigation.setSelection(ItemSelection::reminder(reminders[3].id));
    EXPECT_TRUE(rig.page->handleCalendarSpace());
    ASSERT_EQ(rig.completions.size(), 1u);
    // The reminder was completed, so the toggle asks for false. The keys work on the calendar's
    // reminders here, not on the list's rows.
    EXPECT_EQ(rig.completions[0], std::make_pair(QStringLiteral("done"), false)) << "reopened, so no sound";
    EXPECT_TRUE(rig.page->handleCalendarReturn());
    EXPECT_EQ(*rig.navigation.sheet(), SheetRequest::editReminder(reminders[3].id));
    // "done" has no priority, so the high filter takes it out of the calendar while the navigation
    // still has it selected.
    rig.frame->setPriorityFilter("high");
    EXPECT_FALSE(rig.page->handleCalendarSpace()) << "a selected reminder the filter hides passes the key on";

    // The calendar's own changes come back as actions and sheets.
    host.reschedule(reminders[2].id, flagged);
    // A reschedule sends the draft without the one it was made from, unlike the flag above.
    EXPECT_EQ(rig.performed.back(), Action::updateReminder(reminders[2].id, flagged));
    host.setAnchor(berlin(1, 12));
    EXPECT_EQ(host.anchor(), berlin(1, 12));
    // The host has no selection of its own: it reports the reminder that the navigation holds.
    EXPECT_EQ(host.selectedID(), std::optional<ReminderID>(reminders[3].id));
}

} // namespace vantle

// The texts come from the selection and the filter alone, through a static function, so no rig or
// load is needed.
TEST(RemindersPageModel, EmptyStateForEverySelectionAndFilter)
{
    using S = RemindersViewSelection;
    // `button` says whether the state offers to add a reminder; without it the button's title is
    // empty.
    struct Case {
        S selection;
        QString filter;
        QString title, message, badge, hue;
        bool button;
    };
    const QString breakTime = "No reminders here. Time for a little break.";
    const QString another = "Try another priority, or pick All to see everything here.";
    // A priority filter replaces title and message and takes the button away, but badge and colour
    // stay those of the selection. Overdue and Completed have no button even unfiltered. The tag's
    // leading space is kept, so its title reads "# Home Office".
    const std::vector<Case> cases {
        { S::smart(ReminderSmartView::all), "all", "All clear!", breakTime, "checkmark", "green", true },
        { S::smart(ReminderSmartView::today), "all", "Nothing due today", "Your day is wide open. Enjoy it, or plan something fun.",
            "sun.max.fill", "red", true },
        { S::smart(ReminderSmartView::thisWeek), "all", "A breezy week", "Nothing is due this week yet.", "calendar", "blue", true },
        { S::smart(ReminderSmartView::overdue), "all", "All caught up", "Nothing is past its due date.", "checkmark", "pink", false },
        { S::smart(ReminderSmartView::flagged), "all", "No flags flying",
            "Flag the reminders that matter most and they'll wait for you here.", "flag.fill", "orange", true },
        { S::smart(ReminderSmartView::completed), "all", "Nothing completed yet", "Tick something off and it will show up here.",
            "checkmark", "purple", false },
        { S::smart(ReminderSmartView::noDate), "all", "All clear!", breakTime, "checkmark", "green", true },
        { S::list("a"), "all", "This list is empty", "Add a reminder to get it started.", "list.bullet", "teal", true },
        { S::list("a"), "high", "No high priority reminders", another, "list.bullet", "teal", false },
        { S::tag(" Home Office"), "all", "Nothing tagged # Home Office", "Reminders with this tag will gather here.", "number", "pink",
            true },
        { S::smart(ReminderSmartView::flagged), "medium", "No medium priority reminders", another, "flag.fill", "orange", false },
        { S::smart(ReminderSmartView::overdue), "low", "No low priority reminders", another, "checkmark", "pink", false },
    };
    for (const Case& c : cases) {
        const RemindersPageModel::EmptyState state = RemindersPageModel::emptyStateFor(c.selection, c.filter);
        EXPECT_EQ(state.title, c.title);
        EXPECT_EQ(state.message, c.message) << c.title.toStdString();
        EXPECT_EQ(state.badgeSymbol, c.badge) << c.title.toStdString();
        EXPECT_EQ(state.hue, c.hue) << c.title.toStdString();
        EXPECT_EQ(state.addTitle, c.button ? "New Reminder" : "") << c.title.toStdString();
    }
}

TEST(RemindersPageModel, EmptyStateShowsAfterTheFirstLoadAndItsButtonOpensTheEditor)
{
    Rig rig;
    rig.provider->lists_ = { list("a", "Errands") };
    rig.provider->reminders_ = { reminder("r1", "a") };
    // Holding freezes the first load at its authorization read, so the time before any data can be
    // looked at.
    rig.provider->holding = true;
    auto frame = rig.makeFrame();
    frame->model()->setSelection(RemindersViewSelection::list("a"));
    auto page = rig.makePage(*frame);
    // Connected before the load starts, so changes caused by loading would be counted too.
    QSignalSpy changes(page.get(), &RemindersPageModel::emptyStateChanged);
    auto loading = frame->model()->reload();
    // Nothing to list yet, but no empty state while loading.
    EXPECT_TRUE(page->filteredEntries().isEmpty());
    EXPECT_FALSE(page->showsEmptyState());
    // Ends the holding before the release, so the reload that goes on cannot be parked a second
    // time.
    rig.provider->holding = false;
    rig.provider->releaseFirst();
    test::await(std::move(loading));
    EXPECT_FALSE(page->showsEmptyState());

    // A filter that hides everything, then back to All: the texts follow.
    frame->setPriorityFilter("high");
    EXPECT_TRUE(page->showsEmptyState());
    EXPECT_EQ(page->emptyStateValue().value("title"), "No high priority reminders");
    EXPECT_EQ(page->emptyStateValue().value("addTitle"), "");
    // With no button offered the call must do nothing, so that a stray activation opens no sheet.
    page->addFromEmptyState();
    EXPECT_FALSE(rig.navigation.sheet());
    frame->setPriorityFilter("all");
    EXPECT_FALSE(page->showsEmptyState());

    // A tag names no list, so the new reminder needs the default list; the sheet then carries the
    // tag's prefill into "a".
    rig.defaults->setString("reminders.defaultListID", "a");
    frame->model()->setSelection(RemindersViewSelection::tag("Work"));
    EXPECT_TRUE(page->showsEmptyState());
    EXPECT_EQ(page->emptyState().title, "Nothing tagged #Work");
    page->addFromEmptyState();
    ASSERT_TRUE(rig.navigation.sheet());
    EXPECT_EQ(*rig.navigation.sheet(), SheetRequest::newReminder(frame->newReminderPrefill()));
    EXPECT_EQ(frame->newReminderPrefill()->listID, "a");
    // At least the state's appearance, its end and its return for the tag must have been
    // announced; further emissions are allowed.
    EXPECT_GE(changes.count(), 3);
}

} // namespace vantle

namespace vantle {

// Over the live store on a temporary XDG tree (each case is its own process):
// a list made from the app is coloured from its vdir `color` file, and the
// page shows it in that colour.
TEST(RemindersModel, ANewListShowsTheColourItsStoreFolderHolds)
{
    // Comes first, so that the services and preferences created below resolve their folders inside
    // the temporary tree instead of the user's own.
    test::TemporaryXdg xdg;
    UserDefaults themeDefaults(xdg.path(QStringLiteral("theme.json")));
    ThemeEngine theme(ThemeLoader(test::ServicesHarness::themeFolder()), themeDefaults, nullptr);
    // Consent is requested before the services are made and before they ask for access, which the
    // test then requires to be granted.
    AccessConsent::shared().request(ConsentEntity::reminders);
    std::unique_ptr<AppServices> services = AppServices::live(theme, nullptr);
    ASSERT_TRUE(services);
    ASSERT_TRUE(test::await(services->reminders()->requestAccess()));
    const std::optional<ActionOutcome> made = test::await(services->perform(Action::createReminderList(QStringLiteral("Errands"))));
    ASSERT_TRUE(made);

    QString fileColour;
    // The folder name the store chose is not known, so the list is found by its content: the
    // `displayname` file that reads "Errands" leads to the `color` file beside it. Both texts are
    // trimmed, as a file may end with a line break.
    QDirIterator folders(
        qEnvironmentVariable("XDG_DATA_HOME"), { QStringLiteral("displayname") }, QDir::Files, QDirIterator::Subdirectories);
    while (folders.hasNext()) {
        const QFileInfo name(folders.next());
        QFile title(name.filePath());
        QFile colour(name.dir().filePath(QStringLiteral("color")));
        if (title.open(QIODevice::ReadOnly) && title.readAll().trimmed() == "Errands" && colour.open(QIODevice::ReadOnly))
            fileColour = QString::fromUtf8(colour.readAll()).trimmed();
    }
    // Without this check a missing file could compare equal to a missing colour in the model.
    ASSERT_FALSE(fileColour.isEmpty());

    auto model
        = std::make_unique<RemindersModel>(services->reminders(), services->settings(), UserDefaults::standard(), CalendarHelper::current(),
            RemindersModel::Seams { std::make_shared<FixedClock>(QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC)), false, nullptr });
    model->start();
    // The live store loads on the event loop, so the test waits up to 5 s, both for the load and
    // for the new list to be part of it.
    ASSERT_TRUE(test::spinUntil([&] { return model->hasLoaded() && !model->listInfo(made->item.id).isEmpty(); }, 5000));
    // Both sides are put in capitals because hex digits mean the same in either case.
    EXPECT_EQ(model->listInfo(made->item.id).value(QStringLiteral("colorHex")).toString().toUpper(), fileColour.toUpper());
    // The model holds the services' provider and settings, so it goes before they are shut down.
    model.reset();
    test::await(services->shutdown());
}

} // namespace vantle

namespace vantle {

// Keys belong to the page while the focus is nowhere, on the window's content itself, or in the
// page's column at any depth. A field beside the column keeps its keys, so typing a space there
// completes no reminder.
TEST(RemindersKeys, ThePageTakesTheKeysOnlyWhenNothingElseHoldsThem)
{
    // Stands for a window's content item, so the rule can be checked without opening a window. The
    // other items are its children and are deleted with it.
    QQuickItem content;
    auto* column = new QQuickItem(&content);
    column->setParentItem(&content);
    auto* row = new QQuickItem(column);
    row->setParentItem(column);
    auto* sidebarField = new QQuickItem(&content);
    sidebarField->setParentItem(&content);
    const struct {
        const char* what;
        const QQuickItem* focused;
        bool here;
    } cases[] = {
        { "no item", nullptr, true },
        { "the window's content", &content, true },
        { "the column", column, true },
        { "a row in it", row, true },
        { "a field beside it", sidebarField, false },
    };
    // This form is given the focused item and the content directly, so each row of the table is a
    // pure question of who is whose ancestor.
    for (const auto& c : cases)
        EXPECT_EQ(RemindersKeys::areHere(c.focused, &content, column), c.here) << c.what;
    // The short form takes the focus from the column's own window, and this column is in none.
    EXPECT_TRUE(RemindersKeys::areHere(column)) << "no window: nothing holds the keys";
}

} // namespace vantle
