/*
 * Drives the focus task board against fakes for reminders, actions, clock and animation time. The
 * rig loads today's tasks into a model, hands the model to the board and shares one focus session
 * with it, so a test can change the session and read the board, or act on the board and read the
 * session. Adding a task passes through the recording actions, which keep each draft and toast for
 * the checks. The drag tests move a card in and out of a drop zone of 400 by 300 and step the fake
 * timeline by hand.
 */
#include "FeatureUI/Focus/Tasks/FocusTaskBoard.h"
#include "CoreModels/ReminderDraft.h"
#include "FeatureUI/Design/KeyedListModel.h"
#include "FeatureUI/Focus/FocusSession.h"
#include "FeatureUI/Focus/Tasks/FocusDragModel.h"
#include "FeatureUI/Focus/Tasks/FocusTaskActions.h"
#include "FeatureUI/Focus/Tasks/FocusTasksModel.h"
#include "FocusFakes.h"
#include "FocusMusicFakes.h"
#include "FocusTasksFakes.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/SettingsStore.h"
#include "Platform/Clock.h"
#include "support/TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

namespace {

class RecordingTaskActions final : public FocusTaskActions
{
public:
    struct Shown {
        QString message;
        std::optional<qint64> undo;
        bool isError;
    };
    // The reply that create gives, set by a test before it submits: success, an undo entry, and
    // the error text for a failure.
    FocusTaskCreation answer { true, 41, {} };
    QString listID;
    QList<ReminderDraft> created;
    QList<Shown> toasts;

    QCoro::Task<FocusTaskCreation> create(ReminderDraft draft) override
    {
        created.append(draft);
        // co_return gets a local copy, so `answer` stays whole for the next submit.
        FocusTaskCreation copy = answer;
        co_return copy;
    }
    void showToast(const QString& message, std::optional<qint64> undoEntry, bool isError) override
    {
        toasts.append({ message, undoEntry, isError });
    }
    [[nodiscard]] QString defaultListID() const override { return listID; }
};

// Members are built from top to bottom and destroyed in reverse: settings needs the database's
// writer, session needs focus and applications, and board, which is given a pointer to session,
// must go before it.
struct BoardRig {
    std::shared_ptr<GatedRemindersProvider> provider = std::make_shared<GatedRemindersProvider>();
    std::shared_ptr<AppDatabase> database = AppDatabase::inMemory();
    std::shared_ptr<SettingsStore> settings = std::make_shared<SettingsStore>(database->writer());
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(berlin(2026, 12, 17, 9));
    std::shared_ptr<FakeFocusTimeline> timeline = std::make_shared<FakeFocusTimeline>();
    std::shared_ptr<RecordingTaskActions> actions = std::make_shared<RecordingTaskActions>();
    TimerRig focus;
    FakeApplications applications;
    FocusSession session { focus.make(), std::make_unique<FocusMusicController>(std::make_unique<FakeMusicBackend>(applications)) };
    std::unique_ptr<FocusTaskBoard> board;

    BoardRig()
    {
        Reminder timed = task("timed", "Call back", at(berlin(2026, 12, 17, 14, 30)));
        timed.listID = QStringLiteral("work");
        provider->open = { task("plain", "Water plants", on(2026, 12, 17)), timed, task("other", "Other", on(2026, 12, 17)) };
        provider->lists_ = { { QStringLiteral("work"), QStringLiteral("Work"), QStringLiteral("3366CC80"), {}, {}, false },
            { QStringLiteral("inbox"), QStringLiteral("Inbox"), QStringLiteral("not hex"), {}, {}, false } };
        auto model = std::make_unique<FocusTasksModel>(provider, settings, berlinCalendar(), clock);
        // The model must hold its tasks before the board takes it over, because the tests look
        // rows up by key straight away.
        await(model->reload());
        board = std::make_unique<FocusTaskBoard>(std::move(model), &session, actions, berlinCalendar(), clock, timeline);
        board->drag()->setDropZoneFrame(QRectF(0, 0, 400, 300));
    }
    void focusIDs(const QStringList& keys)
    {
        QList<ReminderID> ids;
        for (const QString& key : keys)
            ids.append({ key, std::nullopt });
        session.setFocusedTaskIDs(ids);
    }
    [[nodiscard]] QStringList focusedIDs() const
    {
        QStringList keys;
        for (const ReminderID& id : session.focusedTaskIDs())
            keys << id.calendarItemIdentifier;
        return keys;
    }
};

} // namespace

TEST(FocusTaskBoardDraft, TodayWithoutTimeInTheDefaultList)
{
    const QDate today(2026, 12, 17);
    // Text that is blank after trimming gives no draft at all, while an empty list identifier
    // gives a draft without a list.
    EXPECT_FALSE(FocusTaskBoard::draft(QStringLiteral(" \t\n "), today, {}));
    EXPECT_FALSE(FocusTaskBoard::draft(QString(), today, QStringLiteral("work")));
    const std::optional<ReminderDraft> listed = FocusTaskBoard::draft(QStringLiteral("  Buy milk \n"), today, QStringLiteral("work"));
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->title, QStringLiteral("Buy milk"));
    EXPECT_EQ(listed->due, ReminderDue::date(LocalDate { 2026, 12, 17 }));
    EXPECT_EQ(listed->listID, QStringLiteral("work"));
    EXPECT_EQ(listed->priority, ReminderPriority::none);
    EXPECT_FALSE(listed->parentID);
    EXPECT_FALSE(FocusTaskBoard::draft(QStringLiteral("x"), today, {})->listID);
}

TEST(FocusTaskBoardAdd, ToastsForEachOutcome)
{
    BoardRig rig;
    rig.actions->listID = QStringLiteral("work");
    EXPECT_FALSE(rig.board->submitTask(QStringLiteral("   ")));
    EXPECT_TRUE(rig.actions->created.isEmpty());

    EXPECT_TRUE(rig.board->submitTask(QStringLiteral(" Stretch ")));
    // The return value only says that the text was accepted; the creation may finish later, so the
    // toast has to be awaited.
    ASSERT_TRUE(spinUntil([&rig] { return rig.actions->toasts.size() == 1; }));
    EXPECT_EQ(rig.actions->created.constLast().title, QStringLiteral("Stretch"));
    EXPECT_EQ(rig.actions->created.constLast().listID, QStringLiteral("work"));
    EXPECT_EQ(rig.actions->created.constLast().due, ReminderDue::date(LocalDate { 2026, 12, 17 })); // the clock's Berlin day
    EXPECT_EQ(rig.actions->toasts[0].message, QStringLiteral("Added task 'Stretch'"));
    EXPECT_EQ(rig.actions->toasts[0].undo, 41);
    EXPECT_FALSE(rig.actions->toasts[0].isError);

    rig.actions->answer = { true, std::nullopt, {} };
    EXPECT_TRUE(rig.board->submitTask(QStringLiteral("No log")));
    ASSERT_TRUE(spinUntil([&rig] { return rig.actions->toasts.size() == 2; }));
    // A success without an undo entry still shows a toast, just with no undo.
    EXPECT_FALSE(rig.actions->toasts[1].undo);

    rig.actions->answer = { false, std::nullopt, QStringLiteral("The list is read-only.") };
    EXPECT_TRUE(rig.board->submitTask(QStringLiteral("Denied")));
    ASSERT_TRUE(spinUntil([&rig] { return rig.actions->toasts.size() == 3; }));
    EXPECT_EQ(rig.actions->toasts[2].message, QStringLiteral("Couldn't add task: The list is read-only."));
    EXPECT_TRUE(rig.actions->toasts[2].isError);
    EXPECT_FALSE(rig.actions->toasts[2].undo);
}

TEST(FocusTaskBoardRows, ColoursTimesAndToggles)
{
    BoardRig rig;
    // The stored text has alpha last, the result has it first as Qt reads it: 33 66 CC 80 becomes
    // 80 33 66 cc.
    EXPECT_EQ(rig.board->listColor(QStringLiteral("work")), QStringLiteral("#803366cc"));
    EXPECT_EQ(rig.board->listColor(QStringLiteral("inbox")), QString()); // not hex: the tertiary tint
    EXPECT_EQ(rig.board->listColor(QStringLiteral("gone")), QString());
    // The board's calendar gives the clock: hours and minutes in its locale, whatever the process's is.
    EXPECT_EQ(rig.board->timeText(QStringLiteral("timed")), QStringLiteral("2:30\u202FPM"));
    EXPECT_TRUE(rig.board->timeText(QStringLiteral("plain")).isEmpty());

    QSignalSpy toggled(rig.board.get(), &FocusTaskBoard::completionToggled);
    rig.board->toggle(QStringLiteral("plain"));
    rig.board->toggle(QStringLiteral("unknown"));
    // The unknown key emits nothing. The second argument is the new state: plain was open, so it
    // is true.
    ASSERT_EQ(toggled.size(), 1);
    EXPECT_EQ(toggled[0][0].toString(), QStringLiteral("plain"));
    EXPECT_TRUE(toggled[0][1].toBool());
}

TEST(FocusTaskBoardFocus, FocusedFollowsTheSessionAndToday)
{
    BoardRig rig;
    rig.focusIDs({ "elsewhere", "timed" });
    EXPECT_EQ(rig.board->focusedCount(), 1); // an id without a task today is not shown
    EXPECT_EQ(rig.board->focusedRows()->rows().constFirst().key, QStringLiteral("timed"));

    rig.board->focusOn(QStringLiteral("plain"));
    rig.board->focusOn(QStringLiteral("timed")); // already in focus
    // focusOn appends at the end and skips an identifier already there. The one without a task
    // today stays in the session although the board hides it.
    EXPECT_EQ(rig.focusedIDs(), (QStringList { "elsewhere", "timed", "plain" }));

    rig.focusIDs({ "plain", "timed", "plain" });
    rig.board->removeFromFocus(QStringLiteral("plain"));
    // Both entries for plain go, not only the first.
    EXPECT_EQ(rig.focusedIDs(), (QStringList { "timed" }));
}

TEST(FocusTaskBoardDrag, HandOffFollowsTheRowsOwnFlight)
{
    BoardRig rig;
    FocusDragModel& drag = *rig.board->drag();
    rig.board->dragEnded(QStringLiteral("plain"), false); // no flight: nothing
    EXPECT_FALSE(drag.flying());

    // x = 600 lies outside the zone, so the card is up without hovering over it.
    rig.board->dragMoved(QStringLiteral("timed"), QPointF(600, 50), false);
    ASSERT_TRUE(drag.isFlying(ReminderID { QStringLiteral("timed"), std::nullopt }));
    EXPECT_EQ(drag.size(), QSizeF(320, 44)); // no row frame reported
    EXPECT_EQ(drag.listColorHex(), QStringLiteral("3366CC80")); // the map's text unchanged
    EXPECT_EQ(drag.subtitle(), rig.board->timeText(QStringLiteral("timed")));
    EXPECT_DOUBLE_EQ(drag.scale(), 1.04); // lifted and moved in one callback

    // Another row's drag while this card is up does nothing, at its end neither.
    rig.board->dragMoved(QStringLiteral("plain"), QPointF(100, 100), false);
    rig.board->dragEnded(QStringLiteral("plain"), false);
    EXPECT_EQ(drag.position(), QPointF(600, 50));
    EXPECT_FALSE(drag.released());

    rig.timeline->advance(16);
    rig.board->dragMoved(QStringLiteral("timed"), QPointF(200, 150), false);
    EXPECT_TRUE(rig.board->hovering());
    // The card is now at (200, 150), inside the zone, so ending the drag puts the task in focus
    // and clears the hover.
    rig.board->dragEnded(QStringLiteral("timed"), false);
    EXPECT_EQ(rig.focusedIDs(), (QStringList { "timed" }));
    EXPECT_FALSE(rig.board->hovering());
}

TEST(FocusTaskBoardDrag, ALostGrabFliesBackFromOverTheZone)
{
    BoardRig rig;
    FocusDragModel& drag = *rig.board->drag();
    drag.setRowFrame(ReminderID { QStringLiteral("plain"), std::nullopt }, QRectF(500, 40, 300, 40));
    rig.board->dragMoved(QStringLiteral("plain"), QPointF(100, 100), false);
    EXPECT_EQ(drag.size(), QSizeF(300, 40));
    EXPECT_TRUE(drag.isOverDropZone());
    // A cancel isn't a drop: though the card is over the zone, the session gets no task.
    rig.board->dragCancelled(QStringLiteral("plain"), false);
    EXPECT_TRUE(rig.session.focusedTaskIDs().isEmpty());
    // 500 + 300 / 2 and 40 + 40 / 2. position() reads this as soon as the drag is cancelled,
    // before the timeline takes a step.
    EXPECT_EQ(drag.position(), QPointF(650, 60)); // the row's centre
    rig.timeline->advance(220);
    EXPECT_FALSE(drag.flying());
}

TEST(FocusTaskBoardZone, ListHeightAndFloatingSize)
{
    const double gap = 8;
    struct HeightRow {
        int focused;
        bool hovering;
        int maxRows;
        double height;
    };
    // Rows are 44 high with a gap between neighbours; hovering adds room for one more row, and the
    // count is held between 1 and maxRows. Two focused rows with hovering give 3 × 44 + 2 × 8 =
    // 148, and so do five, cut to 3. A maxRows of 0 or -2 counts as 1.
    for (const HeightRow& row : std::vector<HeightRow> {
             { 2, false, 3, 2 * 44 + gap },
             { 2, true, 3, 3 * 44 + 2 * gap },
             { 5, false, 3, 3 * 44 + 2 * gap },
             { 5, true, 3, 3 * 44 + 2 * gap },
             { 1, false, 0, 44 },
             { 1, true, -2, 44 },
         })
        EXPECT_DOUBLE_EQ(FocusTaskBoard::listHeight(row.focused, row.hovering, row.maxRows, gap), row.height)
            << row.focused << " " << row.hovering << " " << row.maxRows;

    struct SizeRow {
        QSizeF row;
        bool over;
        QRectF slot;
        QSizeF shown;
    };
    // Off the zone the card keeps its row's size. Over it the height is 44 and the width is the
    // row's, cut to the slot's width less 12 on each side but not below 160: min(380, 400 - 24) is
    // 376, and 150 - 24 = 126 is raised to 160. An empty slot makes no cut, so 300 stays 300 and
    // 120 becomes 160.
    for (const SizeRow& row : std::vector<SizeRow> {
             { { 380, 52 }, false, { 0, 0, 400, 120 }, { 380, 52 } },
             { { 380, 52 }, true, { 0, 0, 400, 120 }, { 376, 44 } },
             { { 300, 52 }, true, { 0, 0, 400, 120 }, { 300, 44 } },
             { { 300, 52 }, true, { 0, 0, 150, 120 }, { 160, 44 } },
             { { 120, 52 }, true, {}, { 160, 44 } },
             { { 300, 52 }, true, {}, { 300, 44 } },
         })
        EXPECT_EQ(FocusTaskBoard::displaySize(row.row, row.over, row.slot, 12), row.shown);
}
