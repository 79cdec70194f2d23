/*
 * Checks the rows of the editor: the list and parent menu, tags, dates, priority, repeat and
 * alerts. Tests seed reminders through the fixture, open an editor, call its setters and read back
 * both the draft and the texts the rows show. No editor is saved here; what a save would send is
 * read from draftToSave(). Since load() takes a snapshot of lists and reminders, seeding comes
 * before opening. The date tests share one editor per test, and their steps build on each other.
 */
#include "ReminderEditorFixture.h"

#include "FeatureUI/EventEditor/RecurrenceEditorModel.h"

#include <gtest/gtest.h>

using namespace vantle;
using test::ReminderEditorFixture;

namespace {

QStringList titles(const QList<Reminder>& reminders)
{
    QStringList list;
    for (const Reminder& r : reminders)
        list.append(r.title);
    return list;
}

} // namespace

// A subtask lives in its parent's list, so choosing a parent overwrites the chosen list-1 with
// list-2 and chooseList() is ignored until the parent is gone. The menu title shows the parent's
// title meanwhile.
TEST(ReminderEditorList, AParentMovesTheDraftToItsListAndLocksTheListEntries)
{
    ReminderEditorFixture f;
    const Reminder parent = f.store(QStringLiteral("Trip"), QStringLiteral("list-2"));
    auto editor = f.openNew();
    editor->chooseList(QStringLiteral("list-1"));
    EXPECT_EQ(editor->listMenuTitle(), QStringLiteral("Tasks"));
    editor->chooseParent(parent.id.calendarItemIdentifier);
    EXPECT_EQ(editor->draft().parentID, parent.id);
    EXPECT_EQ(editor->draft().listID, QStringLiteral("list-2"));
    EXPECT_EQ(editor->listMenuTitle(), QStringLiteral("Trip"));
    EXPECT_EQ(editor->displayedList()->id, QStringLiteral("list-2"));
    editor->chooseList(QStringLiteral("list-1"));
    EXPECT_EQ(editor->draft().listID, QStringLiteral("list-2")) << "list entries are disabled under a parent";
    // An empty identifier stands for the None entry. It removes the parent but does not bring back
    // list-1, the list chosen before.
    editor->chooseParent(QString());
    EXPECT_FALSE(editor->draft().parentID);
    EXPECT_EQ(editor->draft().listID, QStringLiteral("list-2")) << "None keeps the parent's list";
    EXPECT_EQ(editor->listMenuTitle(), QStringLiteral("Errands"));
}

// The fallback to the first list is for display. The draft keeps "unknown", and no entry is
// checked, so opening the sheet does not silently move a reminder to another list.
TEST(ReminderEditorList, AListThatIsNotLoadedShowsTheFirstWithoutChangingTheDraft)
{
    ReminderEditorFixture f;
    ReminderDraft prefill;
    prefill.listID = QStringLiteral("unknown");
    auto editor = f.openNew(prefill);
    EXPECT_EQ(editor->listMenuTitle(), editor->loadedLists().first().title);
    EXPECT_EQ(editor->draft().listID, QStringLiteral("unknown"));
    for (const QVariant& entry : editor->listEntries())
        EXPECT_FALSE(entry.toMap().value(QStringLiteral("checked")).toBool());
    // With a parent that was not loaded there is no title to show, so the menu falls back to a
    // general word.
    prefill.parentID = ReminderID { QStringLiteral("not-loaded"), std::nullopt };
    EXPECT_EQ(f.openNew(prefill)->listMenuTitle(), QStringLiteral("Subtask"));
}

// Subtasks can't be parents, a reminder can't be its own parent, and one that has subtasks can't
// become a subtask, which keeps the tree two levels deep.
TEST(ReminderEditorList, CandidatesExcludeSubtasksAndSelfAndSortLikePeople)
{
    ReminderEditorFixture f;
    const Reminder item10 = f.store(QStringLiteral("Item 10"));
    const Reminder banana = f.store(QStringLiteral("Banana"), QStringLiteral("list-2"));
    f.store(QStringLiteral("Item 2"));
    f.store(QStringLiteral("apple"), QStringLiteral("list-2"));
    const Reminder self = f.store(QStringLiteral("Self"));
    f.store(QStringLiteral("Child of banana"), QStringLiteral("list-2"), {}, banana.id);
    auto editor = f.open(SheetRequest::editReminder(self.id));
    EXPECT_FALSE(editor->hasSubtasks());
    // Sorting ignores case and reads digits as numbers. A plain comparison of characters would
    // give Banana, Item 10, Item 2, apple.
    EXPECT_EQ(titles(editor->parentCandidates()), (QStringList { "apple", "Banana", "Item 2", "Item 10" }));

    auto withChild = f.open(SheetRequest::editReminder(banana.id));
    EXPECT_TRUE(withChild->hasSubtasks());
    EXPECT_TRUE(withChild->parentCandidates().isEmpty());
    // Item 10 would be a valid parent for another reminder, so the refusal comes from Banana's own
    // subtask and not from the id.
    withChild->chooseParent(item10.id.calendarItemIdentifier);
    EXPECT_FALSE(withChild->draft().parentID) << "a reminder with subtasks gets no parent";

    // Only completed subtasks: not loaded, so a parent can be given.
    const Reminder done = f.store(QStringLiteral("Done child"), QStringLiteral("list-1"), {}, item10.id);
    QCoro::waitFor(f.harness.reminders->setCompleted(done.id, true));
    EXPECT_FALSE(f.open(SheetRequest::editReminder(item10.id))->hasSubtasks());
}

// "Same" and "same" compare as equal, so the sort has to be stable, or the menu could order them
// differently from the loaded reminders. Ids are compared because they tell the two apart beyond
// doubt.
TEST(ReminderEditorList, EqualTitlesKeepTheirLoadedOrder)
{
    ReminderEditorFixture f;
    f.store(QStringLiteral("Same"), QStringLiteral("list-1"));
    f.store(QStringLiteral("same"), QStringLiteral("list-2"));
    auto editor = f.openNew();
    QList<ReminderID> loaded;
    for (const Reminder& r : editor->loadedReminders())
        loaded.append(r.id);
    QList<ReminderID> candidates;
    for (const Reminder& r : editor->parentCandidates())
        candidates.append(r.id);
    EXPECT_EQ(candidates, loaded);
}

// A space or comma at the end of the input commits the tag at once; commitTagInput() does so
// without one. A leading "#" is dropped, and separators inside the text stay, so "a,b" and "one
// two" are single tags. With four tags the pill names the first and counts the other three.
TEST(ReminderEditorTags, CommitsTrimmedNormalisedTagsAndRemovesExactMatches)
{
    ReminderEditorFixture f;
    auto editor = f.openNew();
    EXPECT_EQ(editor->tagsPillTitle(), QStringLiteral("+ Add tag"));
    editor->setTagInput(QStringLiteral("home "));
    EXPECT_EQ(editor->tags(), QStringList { "home" });
    EXPECT_EQ(editor->tagInput(), QString());
    EXPECT_EQ(editor->tagsPillTitle(), QStringLiteral("#home"));
    editor->setTagInput(QStringLiteral("#Work"));
    editor->commitTagInput();
    // The comma commits "work", which is dropped because "Work" is already there; the spelling
    // entered first remains.
    editor->setTagInput(QStringLiteral("work,"));
    EXPECT_EQ(editor->tags(), (QStringList { "home", "Work" })) << "already present ignoring case";
    editor->setTagInput(QStringLiteral("a,b"));
    editor->commitTagInput();
    editor->setTagInput(QStringLiteral("one two "));
    EXPECT_EQ(editor->tags(), (QStringList { "home", "Work", "a,b", "one two" }));
    EXPECT_EQ(editor->tagsPillTitle(), QStringLiteral("#home +3"));
    editor->setTagInput(QStringLiteral(","));
    EXPECT_EQ(editor->tags().size(), 4) << "a lone comma adds nothing";

    ReminderDraft prefill;
    // Tags that come with the draft are not merged, so both spellings survive loading. Removal
    // compares exactly, unlike adding, and takes away just the "x".
    prefill.tags = QStringList { "x", "X" };
    auto loaded = f.openNew(prefill);
    loaded->removeTag(QStringLiteral("x"));
    EXPECT_EQ(loaded->tags(), QStringList { "X" });
}

// Suggestions ignore case twice. "Work" and "work" are merged into the form met first, and "home"
// is left out because the draft has "HOME". The remaining two are sorted, so Gym comes before
// Work.
TEST(ReminderEditorTags, SuggestionsAreTheFirstFormOfEveryTagTheDraftLacks)
{
    ReminderEditorFixture f;
    f.store(QStringLiteral("a"), QStringLiteral("list-1"), { "Work", "home" });
    f.store(QStringLiteral("b"), QStringLiteral("list-1"), { "work", "Gym" });
    ReminderDraft prefill;
    prefill.tags = QStringList { "HOME" };
    auto editor = f.openNew(prefill);
    EXPECT_EQ(editor->tagSuggestions(), (QStringList { "Gym", "Work" }));
    // Half-typed text has to survive a click on a suggestion, so addSuggestion() leaves the input
    // alone.
    editor->setTagInput(QStringLiteral("wo"));
    editor->addSuggestion(QStringLiteral("Gym"));
    EXPECT_EQ(editor->tags(), (QStringList { "HOME", "Gym" }));
    EXPECT_EQ(editor->tagInput(), QStringLiteral("wo"));
}

// The dates: Wednesday 16 December 2026, 10:00 in Berlin.
class ReminderEditorDates : public testing::Test
{
protected:
    // The clock is set before the editor opens because loading turns it into the default due, 16
    // December without a time. The tests below start from that due.
    void SetUp() override
    {
        f.harness.clock->set(ReminderEditorFixture::at(2026, 12, 16, 10));
        editor = f.openNew();
    }
    // Must be declared before the editor: members are destroyed in reverse order, and the editor
    // holds pointers into the fixture.
    ReminderEditorFixture f;
    std::unique_ptr<ReminderEditorModel> editor;
};

TEST_F(ReminderEditorDates, TheStripTogglesTheDueAndTheStartFollows)
{
    EXPECT_EQ(editor->stripSelection(), ReminderEditorFixture::at(2026, 12, 16));
    EXPECT_EQ(editor->customTileTitle(), QStringLiteral("Custom"));
    EXPECT_EQ(editor->customTileSubtitle(), QStringLiteral("Date & time"));
    EXPECT_FALSE(editor->customTileHighlighted());

    editor->setDueHasTime(true);
    EXPECT_EQ(editor->dueDate(), ReminderEditorFixture::at(2026, 12, 16, 9)) << "Add time gives 09:00";
    // Turning on the start's time without a start creates one, an hour before the due: 09:00 gives
    // 08:00.
    editor->setStartHasTime(true);
    EXPECT_EQ(editor->startDate(), ReminderEditorFixture::at(2026, 12, 16, 8));
    EXPECT_EQ(editor->startPillTitle(), QStringLiteral("8:00\u202FAM \u00B7 1h")) << "the same day: the span to the due";
    // An invalid date is how the strip reports a click on the tile already selected.
    editor->selectStripDay(QDateTime()); // the selected tile
    EXPECT_FALSE(editor->hasDue()) << "the selected tile turns the due off";
    EXPECT_TRUE(editor->dueHasTime() && editor->hasStart()) << "its time flag and the start stay";
    EXPECT_EQ(editor->startPillTitle(), QStringLiteral("Add start"));
    // The due comes back with the 09:00 it had before it was turned off. It has moved 48 hours,
    // from 16 to 18 December, and the start gets the same 48 hours, so the hour between them is
    // kept.
    editor->selectStripDay(ReminderEditorFixture::at(2026, 12, 18));
    EXPECT_EQ(editor->dueDate(), ReminderEditorFixture::at(2026, 12, 18, 9));
    EXPECT_EQ(editor->startDate(), ReminderEditorFixture::at(2026, 12, 18, 8)) << "moved by the same interval";
    // Unlike a click on the selected tile, this also clears both time flags and the start.
    editor->removeDue();
    EXPECT_FALSE(editor->hasDue() || editor->dueHasTime() || editor->hasStart() || editor->startHasTime());
}

// A change of the due shifts the start by the same amount, and a start after a timed due is then
// pulled back to it. The order matters: 03:00 plus 9 hours is 12:00, which the clamp turns into
// 09:00.
TEST_F(ReminderEditorDates, AddingATimeMovesTheStartThenClampsIt)
{
    editor->setStartDay(ReminderEditorFixture::at(2026, 12, 16, 0));
    editor->setStartTime(ReminderEditorFixture::at(2026, 12, 16, 3));
    ASSERT_TRUE(editor->hasStart());
    editor->setDueHasTime(true); // 00:00 → 09:00: the start moves 9 hours
    EXPECT_EQ(editor->startDate(), ReminderEditorFixture::at(2026, 12, 16, 9)) << "12:00, clamped back to the due";
    editor->setStartTime(ReminderEditorFixture::at(2026, 12, 16, 7));
    editor->setStartTime(ReminderEditorFixture::at(2026, 12, 16, 9));
    EXPECT_EQ(editor->startDate(), editor->dueDate()) << "equal stays";
    // Turning the time off changes the flag and not the moment, so dueDate() still says 09:00
    // while the draft to save carries the date alone.
    editor->setDueHasTime(false);
    EXPECT_EQ(editor->dueDate(), ReminderEditorFixture::at(2026, 12, 16, 9)) << "time off keeps the moment";
    EXPECT_EQ(editor->draftToSave().due, ReminderDue::date(LocalDate { 2026, 12, 16 }));
    // Without a time the new day starts at midnight. From 16 December 09:00 that is 15 hours, and
    // the start, also at 09:00, lands on the same midnight.
    editor->selectStripDay(ReminderEditorFixture::at(2026, 12, 17));
    EXPECT_EQ(editor->dueDate(), ReminderEditorFixture::at(2026, 12, 17));
    EXPECT_EQ(editor->startDate(), ReminderEditorFixture::at(2026, 12, 17)) << "moved by the exact 15 h";
}

// The default start is an hour before a timed due but not before the due's own day: 00:30 would
// give 23:30 the evening before, so midnight is used. A date-only due gives the start of its day.
TEST_F(ReminderEditorDates, DefaultStarts)
{
    struct Row {
        const char* name;
        QDateTime due;
        bool timed;
        QDateTime start;
    };
    const Row rows[] = {
        { "10:00", ReminderEditorFixture::at(2026, 12, 18, 10), true, ReminderEditorFixture::at(2026, 12, 18, 9) },
        { "00:30", ReminderEditorFixture::at(2026, 12, 18, 0, 30), true, ReminderEditorFixture::at(2026, 12, 18) },
        { "date-only", ReminderEditorFixture::at(2026, 12, 18, 15), false, ReminderEditorFixture::at(2026, 12, 18) },
    };
    for (const Row& row : rows) {
        ReminderEditorFixture g;
        g.harness.clock->set(ReminderEditorFixture::at(2026, 12, 16, 10));
        ReminderDraft prefill;
        prefill.due = row.timed ? ReminderDue::dateTime(row.due) : ReminderDue::date(LocalDate { 2026, 12, 18 });
        auto e = g.openNew(prefill);
        e->setStartHasTime(true);
        EXPECT_EQ(e->startDate(), row.start) << row.name;
    }
}

// The strip covers 60 days with today as day 0. From 16 December, 31 December is day 15, 31
// January day 46 and 13 February day 59, the last one shown. A due outside that range has no tile,
// so the custom tile is highlighted in its place.
TEST_F(ReminderEditorDates, TheCustomTileShowsDuesOutsideTheStrip)
{
    struct Row {
        const char* name;
        QDateTime due;
        bool inStrip;
    };
    const Row rows[] = {
        { "day 59", ReminderEditorFixture::at(2027, 2, 13), true },
        { "day 60", ReminderEditorFixture::at(2027, 2, 14), false },
        { "yesterday", ReminderEditorFixture::at(2026, 12, 15), false },
    };
    // The rows run on the same editor and the last one leaves the due at 15 December; the titles
    // checked after the loop depend on that order.
    for (const Row& row : rows) {
        editor->setDueDay(row.due);
        EXPECT_EQ(editor->stripSelection().isValid(), row.inStrip) << row.name;
        EXPECT_EQ(editor->customTileHighlighted(), !row.inStrip) << row.name;
    }
    EXPECT_EQ(editor->customTileTitle(), QStringLiteral("Dec 15"));
    EXPECT_EQ(editor->customTileSubtitle(), QStringLiteral("2026 Tue"));
    // Once the due has a time, the subtitle shows it in place of the year and weekday.
    editor->setDueTime(ReminderEditorFixture::at(2026, 12, 15, 14, 5));
    EXPECT_EQ(editor->customTileSubtitle(), QStringLiteral("2:05\u202FPM"));
}

// The pill shows the span to the due when both are on the same day, and the full date otherwise. A
// start on 17 December stays although the due is the 16th, because a due without a time does not
// clamp it.
TEST_F(ReminderEditorDates, StartPillTitles)
{
    EXPECT_EQ(editor->startPillTitle(), QStringLiteral("Add start"));
    editor->setStartDay(ReminderEditorFixture::at(2026, 12, 17));
    EXPECT_EQ(editor->startPillTitle(), QStringLiteral("Dec 17, 2026")) << "date-only";
    editor->setStartTime(ReminderEditorFixture::at(2026, 12, 17, 8, 15));
    EXPECT_EQ(editor->startPillTitle(), QStringLiteral("Dec 17, 2026, 8:15\u202FAM")) << "another day than the due";
    editor->removeStart();
    EXPECT_FALSE(editor->hasStart() || editor->startHasTime());
    EXPECT_TRUE(editor->hasDue()) << "removing the start keeps the due";
}

// In Berlin clocks jump from 02:00 to 03:00 on 29 March 2026, so 02:30 does not exist and the due
// becomes 03:00, which is 01:00 UTC. On 25 October 02:30 occurs twice, and the first, still in
// summer time, is 00:30 UTC. The expected values are given in UTC because a Berlin time would be
// ambiguous here.
TEST_F(ReminderEditorDates, AKeptTimeOnAClockChangeDay)
{
    editor->setDueTime(ReminderEditorFixture::at(2026, 12, 16, 2, 30));
    editor->setDueDay(ReminderEditorFixture::at(2026, 3, 29));
    EXPECT_EQ(editor->dueDate(), QDateTime(QDate(2026, 3, 29), QTime(1, 0), QTimeZone::utc())) << "02:30 skipped: 03:00";
    // The step to March left the due at 03:00, so 02:30 is set again on an ordinary day before the
    // move to October.
    editor->setDueTime(ReminderEditorFixture::at(2026, 12, 16, 2, 30));
    editor->setDueDay(ReminderEditorFixture::at(2026, 10, 25));
    EXPECT_EQ(editor->dueDate(), QDateTime(QDate(2026, 10, 25), QTime(0, 30), QTimeZone::utc())) << "02:30 twice: the first";
}

TEST(ReminderEditorRows, PriorityRepeatAndAlerts)
{
    ReminderEditorFixture f;
    auto editor = f.openNew();
    EXPECT_EQ(editor->priority(), 0);
    EXPECT_EQ(editor->repeatSummary(), QStringLiteral("Never"));
    // Zero is already the priority, yet choosing it marks the field as edited, which stops quick
    // add from changing it later.
    editor->choosePriority(0);
    EXPECT_TRUE(editor->userEditedPriority()) << "the selected pill still counts";

    struct Rule {
        RecurrenceRule::Frequency frequency;
        qint64 interval;
        const char* summary;
    };
    // The summary is made of the frequency and interval. The Monday in each rule does not appear
    // in it, and an interval of 1 is written out as a number.
    for (const Rule& rule :
        { Rule { RecurrenceRule::Frequency::weekly, 2, "Every 2 weeks" }, Rule { RecurrenceRule::Frequency::monthly, 1, "Every 1 month" },
            Rule { RecurrenceRule::Frequency::daily, 1, "Every 1 day" } }) {
        editor->setRecurrence(RecurrenceEditorModel::toVariant(
            RecurrenceRule(rule.frequency, rule.interval, { Weekday::monday }, RecurrenceRule::End::never(), false)));
        EXPECT_EQ(editor->repeatSummary(), QString::fromUtf8(rule.summary));
    }
    // The repeat is counted from the due while there is one; the last check of this test shows the
    // clock's time taking over after removeDue().
    EXPECT_EQ(editor->repeatStart(), editor->dueDate());

    ReminderDraft prefill;
    // The duplicate is deliberate input: toggling an alert off removes each equal copy, so three
    // alarms become one. Toggling on appends at the end and does not sort.
    prefill.alarms = { Alarm::relative(-300), Alarm::relative(-7200), Alarm::relative(-300) };
    auto alarmed = f.openNew(prefill);
    EXPECT_TRUE(alarmed->alertEntries().at(1).toMap().value(QStringLiteral("selected")).toBool());
    alarmed->toggleAlert(-300);
    EXPECT_EQ(alarmed->draft().alarms, QList<Alarm> { Alarm::relative(-7200) }) << "both copies go, the other stays";
    alarmed->toggleAlert(0);
    EXPECT_EQ(alarmed->draft().alarms, (QList<Alarm> { Alarm::relative(-7200), Alarm::relative(0) }));
    alarmed->removeDue();
    // Would add a third alarm if it were accepted; the size of 2 shows that the toggle is ignored
    // without a due, while the existing alarms are kept.
    alarmed->toggleAlert(-86400);
    EXPECT_EQ(alarmed->draft().alarms.size(), 2) << "disabled without a due; alarms stay";
    EXPECT_EQ(alarmed->repeatStart(), f.harness.clock->now());
}
