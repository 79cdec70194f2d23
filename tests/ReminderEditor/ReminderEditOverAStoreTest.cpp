// The reminder editor over a real store that another program writes too.
#include "../Providers/EventStoreFixture.h"
#include "../Providers/LiveCalendarServices.h"
#include "FeatureUI/ReminderEditor/ReminderEditorModel.h"
#include "FeatureUI/Services/NavigationModel.h"

using namespace vantle;
using namespace vantle::test;

namespace {

class ReminderEditOverAStore : public EventStoreFixture
{
protected:
    void SetUp() override
    {
        grantBoth();
        live = std::make_unique<LiveCalendarServices>(*actor, xdg.root(), clock, LiveCalendarServices::Reminders::live);
    }

    void TearDown() override
    {
        editor.reset();
        finishStoreReads();
        live.reset();
    }

    // Rewrites one line of the list's only file, as another program saving it would.
    void writeElsewhere(const QString& from, const QString& to)
    {
        rewriteFile(calendarTitled(QStringLiteral("Reminders"), CalendarEntity::reminder).id, true, from, to);
    }

    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(utc(2026, 12, 16, 10));
    std::unique_ptr<LiveCalendarServices> live;
    NavigationModel navigation { [c = clock] { return c->now(); } };
    std::unique_ptr<ReminderEditorModel> editor;
};

} // namespace

// A refused save shows the stored value beside the user's other change, and
// the next save starts from the reminder as stored.
TEST_F(ReminderEditOverAStore, ARefusedSaveShowsTheStoredValueAndTheNextOneGoesThrough)
{
    ReminderDraft draft;
    draft.title = QStringLiteral("Call the garage");
    draft.notes = QStringLiteral("before noon");
    const Reminder reminder = awaitTask(actor->createReminder(draft));

    const SheetRequest request = SheetRequest::editReminder(reminder.id);
    navigation.setSheet(request);
    ReminderEditorModel::Environment env;
    env.services = live->services.get();
    env.navigation = &navigation;
    env.defaults = live->defaults.get();
    env.now = [c = clock] { return c->now(); };
    env.calendar = [] { return CalendarHelper(berlin(), QLocale(QLocale::English, QLocale::UnitedStates), Weekday::monday); };
    editor = std::make_unique<ReminderEditorModel>(std::move(env), request);
    editor->setMicroAnimations(false);
    awaitTask(editor->load());

    writeElsewhere(QStringLiteral("SUMMARY:Call the garage"), QStringLiteral("SUMMARY:Call the garage today"));
    editor->setTitle(QStringLiteral("Call the dentist"));
    editor->setNotes(QStringLiteral("ask about Friday"));
    awaitTask(editor->save());
    EXPECT_TRUE(navigation.sheet().has_value()) << "the sheet stays open";
    EXPECT_EQ(editor->draft().title, QStringLiteral("Call the garage today"));
    EXPECT_EQ(editor->draft().notes, QStringLiteral("ask about Friday"));
    EXPECT_EQ(awaitTask(actor->reminder(reminder.id))->notes, QStringLiteral("before noon"));

    awaitTask(editor->save());
    EXPECT_FALSE(navigation.sheet().has_value());
    const std::optional<Reminder> saved = awaitTask(actor->reminder(reminder.id));
    EXPECT_EQ(saved->title, QStringLiteral("Call the garage today"));
    EXPECT_EQ(saved->notes, QStringLiteral("ask about Friday"));
}
