/*
 * Checks how the editor fills its draft on load, what a save sends and records, and how a typed
 * title is turned into fields. Clock, defaults and failures are prepared before the editor opens
 * where load() depends on them; the tests then drive the setters and compare the draft or the
 * stored reminders. draft() is the state being edited, while draftToSave() applies the save rules,
 * such as parsing the link and dropping a start that has no due. startSave() finishes on the event
 * loop, so those tests wait with settle() until the sheet closes or isSaving() turns false.
 */
#include "ReminderEditorFixture.h"

#include "CoreModels/LocalDate.h"

#include <gtest/gtest.h>

using namespace vantle;
using test::ReminderEditorFixture;

namespace {

// Both keys must be spelled as the editor spells them, or the seeded values would go unnoticed and
// the rows would fall through to the provider's list. A save of a new reminder also writes the
// second one.
const QString kDefaultList = QStringLiteral("reminders.defaultListID");
const QString kLastNewList = QStringLiteral("reminders.lastNewList");

LocalDate day(int y, int m, int d)
{
    return LocalDate { y, m, d };
}

} // namespace

// The order of precedence is the draft's own list, the stored default, the last list used, then
// the provider's default. The first two are taken without a check, so "elsewhere" and "unknown"
// come through as they are. The last list has to be a loaded one: "gone" is skipped and list-1 is
// used instead.
TEST(ReminderEditorLoad, ANewReminderTakesItsListFromTheDefaultsThenTheLastListThenTheProvider)
{
    struct Row {
        const char* name;
        // For the three inputs nullopt means that nothing is written at all, which differs from a
        // stored empty value. For expected it means that the draft ends up with no list.
        std::optional<QString> defaultList;
        std::optional<QString> lastList;
        std::optional<QString> prefillList;
        std::optional<QString> expected;
        bool noProviderDefault = false;
    };
    const Row rows[] = {
        { "last list present", std::nullopt, QStringLiteral("list-2"), std::nullopt, QStringLiteral("list-2") },
        { "default set, even unknown", QStringLiteral("elsewhere"), QStringLiteral("list-2"), std::nullopt, QStringLiteral("elsewhere") },
        { "default empty is ignored", QString(), QStringLiteral("list-2"), std::nullopt, QStringLiteral("list-2") },
        { "stale last list", std::nullopt, QStringLiteral("gone"), std::nullopt, QStringLiteral("list-1") },
        { "nothing stored", std::nullopt, std::nullopt, std::nullopt, QStringLiteral("list-1") },
        { "the draft's own list", QStringLiteral("elsewhere"), QStringLiteral("list-2"), QStringLiteral("unknown"),
            QStringLiteral("unknown") },
        { "no provider default (its call fails)", std::nullopt, QStringLiteral("gone"), std::nullopt, std::nullopt, true },
    };
    for (const Row& row : rows) {
        ReminderEditorFixture f;
        f.harness.clock->set(ReminderEditorFixture::at(2026, 12, 16, 10, 30));
        if (row.defaultList)
            f.harness.defaults->setString(kDefaultList, *row.defaultList);
        if (row.lastList)
            f.harness.defaults->setString(kLastNewList, *row.lastList);
        // Has to be armed before openNew(), since the call it breaks is made while loading. With
        // "gone" skipped as well, no source is left and the list stays unset.
        if (row.noProviderDefault)
            f.harness.failures->failAlways(QStringLiteral("defaultListID()"), ProviderError::underlying(QStringLiteral("no default")));
        // Stays nullopt unless the row names a list, so the other rows cover a request without any
        // draft.
        std::optional<ReminderDraft> prefill;
        if (row.prefillList) {
            prefill = ReminderDraft {};
            prefill->listID = row.prefillList;
        }
        auto editor = f.openNew(prefill);
        EXPECT_EQ(editor->draft().listID, row.expected) << row.name;
        // Today's date comes from the clock in Berlin: 10:30 on 16 December gives a date-only due
        // of that day, which dueDate() shows as midnight.
        EXPECT_EQ(editor->draft().due, ReminderDue::date(day(2026, 12, 16))) << row.name;
        EXPECT_TRUE(editor->hasDue() && !editor->dueHasTime() && !editor->hasStart()) << row.name;
        EXPECT_EQ(editor->dueDate(), ReminderEditorFixture::at(2026, 12, 16)) << row.name;
        EXPECT_EQ(editor->saveTitle(), QStringLiteral("Save Reminder"));
        EXPECT_FALSE(editor->canSave()) << "no title yet";
    }
}

// The default due of today fills a gap and must not replace a due that came with the request, nor
// strip its 15:45.
TEST(ReminderEditorLoad, ATimedDueOfTheRequestStays)
{
    ReminderEditorFixture f;
    ReminderDraft prefill;
    prefill.due = ReminderDue::dateTime(ReminderEditorFixture::at(2026, 12, 20, 15, 45));
    auto editor = f.openNew(prefill);
    EXPECT_TRUE(editor->dueHasTime());
    EXPECT_EQ(editor->dueDate(), ReminderEditorFixture::at(2026, 12, 20, 15, 45));
}

// A parent in the prefill turns off the default due of today that other new reminders receive, so
// a subtask starts without a date.
TEST(ReminderEditorLoad, ASubtaskGetsOnlyItsListAndParent)
{
    // The inspector's "Add subtask" draft: no due date of its own.
    ReminderEditorFixture f;
    f.harness.clock->set(ReminderEditorFixture::at(2026, 12, 16, 10, 30));
    ReminderDraft prefill;
    prefill.listID = QStringLiteral("list-2");
    prefill.parentID = ReminderID { QStringLiteral("parent"), std::nullopt };
    auto editor = f.openNew(prefill);
    EXPECT_EQ(editor->draft().listID, QStringLiteral("list-2"));
    EXPECT_EQ(editor->draft().due, std::nullopt);
    EXPECT_FALSE(editor->hasDue());
}

// hasStart is what the sheet shows and savedStart what a save would send; the two can differ. In
// the second row the stored start is shown, yet draftToSave() drops it because there is no due. In
// the first row start and due are the same day, so the start counts as none from the moment of
// loading.
TEST(ReminderEditorLoad, AnEditShowsAStartEqualToTheDueAsNoneAndNeverSavesAStartWithoutDue)
{
    struct Row {
        const char* name;
        std::optional<ReminderDue> due;
        std::optional<ReminderDue> start;
        bool hasStart;
        std::optional<ReminderDue> savedStart;
    };
    const QDateTime nine = ReminderEditorFixture::at(2026, 12, 18, 9);
    const QDateTime eight = ReminderEditorFixture::at(2026, 12, 18, 8);
    const Row rows[] = {
        { "same day, date-only", ReminderDue::date(day(2026, 12, 18)), ReminderDue::date(day(2026, 12, 18)), false, std::nullopt },
        { "start without due", std::nullopt, ReminderDue::date(day(2026, 12, 18)), true, std::nullopt },
        { "09:00 and 08:00", ReminderDue::dateTime(nine), ReminderDue::dateTime(eight), true, ReminderDue::dateTime(eight) },
    };
    for (const Row& row : rows) {
        ReminderEditorFixture f;
        ReminderDraft draft;
        draft.title = QStringLiteral("Stored");
        draft.listID = QStringLiteral("list-2");
        draft.due = row.due;
        draft.start = row.start;
        const Reminder stored = f.store(draft);
        auto editor = f.open(SheetRequest::editReminder(stored.id));
        EXPECT_EQ(editor->saveTitle(), QStringLiteral("Save Changes"));
        EXPECT_EQ(editor->hasDue(), row.due.has_value()) << row.name;
        EXPECT_EQ(editor->hasStart(), row.hasStart) << row.name;
        // No setter runs between loading and this call, so a difference from the stored values
        // comes from the load or save rules alone.
        const ReminderDraft sent = editor->draftToSave();
        EXPECT_EQ(sent.due, row.due) << row.name;
        EXPECT_EQ(sent.start, row.savedStart) << row.name;
        EXPECT_EQ(sent.listID, QStringLiteral("list-2"));
    }
}

// Covers both ways a read can go wrong: the first pass asks for an id that does not exist, the
// second has the provider throw for one that does. The second matters most, because a save of the
// blank draft would then overwrite a real reminder.
TEST(ReminderEditorLoad, AReminderThatCannotBeReadIsUnavailableAndNeverSaved)
{
    ReminderEditorFixture f;
    const Reminder stored = f.store(QStringLiteral("Keep me"));
    for (bool throws : { false, true }) {
        // failNext() is armed inside the loop, just before open(), so that the read made by load()
        // is the call that fails.
        if (throws)
            f.harness.failures->failNext(QStringLiteral("reminder(_:)"), ProviderError::underlying(QStringLiteral("unreadable")));
        auto editor = f.open(SheetRequest::editReminder(throws ? stored.id : ReminderID { QStringLiteral("missing"), std::nullopt }));
        EXPECT_TRUE(editor->unavailable()) << throws;
        EXPECT_EQ(editor->headerSubtitle(), QStringLiteral("This reminder can't be found."));
        editor->setTitle(QStringLiteral("Typed"));
        EXPECT_EQ(editor->title(), QString()) << "input refused";
        EXPECT_FALSE(editor->canSave());
        // Calls save() directly although canSave() is false, which shows that save() itself
        // refuses and does not rely on a disabled button.
        QCoro::waitFor(editor->save());
    }
    EXPECT_EQ(f.stored(stored.id)->title, QStringLiteral("Keep me")) << "no empty update replaced it";
}

// Before load() the draft holds none of the stored values. Input accepted then would be lost or
// mixed with them, and a save would send a nearly empty update, so setters and save() do nothing
// until the editor is editable.
TEST(ReminderEditorLoad, InputWaitsForTheLoadedValues)
{
    ReminderEditorFixture f;
    const Reminder stored = f.store(QStringLiteral("Loaded"));
    auto editor = f.open(SheetRequest::editReminder(stored.id), false);
    EXPECT_FALSE(editor->editable());
    editor->setTitle(QStringLiteral("Early"));
    editor->toggleFlag();
    QCoro::waitFor(editor->save());
    EXPECT_EQ(f.stored(stored.id)->title, QStringLiteral("Loaded")) << "an early save sends nothing";
    QCoro::waitFor(editor->load());
    EXPECT_TRUE(editor->editable());
    EXPECT_EQ(editor->title(), QStringLiteral("Loaded"));
    // The early toggleFlag() was dropped, not queued: had it been replayed after loading, the flag
    // would be set here.
    EXPECT_FALSE(editor->isFlagged());
    QCoro::waitFor(editor->load()); // once per sheet
}

// Two calls to startSave() in a row must lead to one reminder, which the count of before + 1
// proves. Title and notes are stored with their blanks, so nothing trims them on the way.
TEST(ReminderEditorSave, ANewReminderIsCreatedOnceRecordsItsListAndCloses)
{
    ReminderEditorFixture f;
    auto editor = f.openNew();
    editor->chooseList(QStringLiteral("list-2"));
    editor->setTitle(QStringLiteral("  Call mom  "));
    editor->setNotes(QStringLiteral("   "));
    const qsizetype before = f.all().size();
    editor->startSave();
    editor->startSave(); // one save at a time
    EXPECT_FALSE(editor->canSave()) << "while saving";
    // The save runs as a task, so the result is there only after the event loop has turned; the
    // cleared sheet is the sign that it went through.
    ASSERT_TRUE(f.settle([&] { return !f.navigation.sheet().has_value(); }));
    const QList<Reminder> after = f.all();
    ASSERT_EQ(after.size(), before + 1);
    const auto created
        = std::find_if(after.begin(), after.end(), [](const Reminder& r) { return r.title == QStringLiteral("  Call mom  "); });
    ASSERT_NE(created, after.end()) << "the title as typed";
    EXPECT_EQ(created->notes, QStringLiteral("   "));
    EXPECT_EQ(created->listID, QStringLiteral("list-2"));
    EXPECT_EQ(f.harness.defaults->stringValue(kLastNewList).value, QStringLiteral("list-2"));
    EXPECT_FALSE(editor->isSaved()) << "no burst with micro-animations off";
}

// The failure applies to one createReminder call, so the second startSave() succeeds with the same
// untouched draft. This shows that a failed attempt leaves the editor able to retry.
TEST(ReminderEditorSave, AFailedSaveKeepsTheSheetAndItsDraft)
{
    ReminderEditorFixture f;
    f.harness.failures->failNext(QStringLiteral("createReminder(_:)"), ProviderError::underlying(QStringLiteral("read-only")));
    auto editor = f.openNew();
    editor->setMicroAnimations(true);
    editor->setTitle(QStringLiteral("Typed"));
    editor->startSave();
    // Waits for isSaving() and not for the sheet, because after a failure the sheet stays open and
    // that wait would run into its timeout.
    ASSERT_TRUE(f.settle([&] { return !editor->isSaving(); }));
    EXPECT_TRUE(f.navigation.sheet().has_value()) << "still open";
    EXPECT_FALSE(editor->isSaved()) << "no burst for a failure";
    EXPECT_EQ(editor->title(), QStringLiteral("Typed"));
    EXPECT_TRUE(editor->canSave()) << "Save enabled again";
    // No list was chosen, so list-1 comes from the provider's default. It is written even though
    // no reminder was created.
    EXPECT_EQ(f.harness.defaults->stringValue(kLastNewList).value, QStringLiteral("list-1")) << "recorded whatever the outcome";
    editor->startSave();
    ASSERT_TRUE(f.settle([&] { return !f.navigation.sheet().has_value(); }));
    EXPECT_TRUE(editor->isSaved()) << "the burst played before closing";
}

// The field holds raw text and becomes a URL in draftToSave(). Text that is no link gives no URL
// and raises no error, and blanks around a valid link are removed.
TEST(ReminderEditorSave, AnEditIsAnUpdateAndTheLinkIsParsedOnlyAtSave)
{
    ReminderEditorFixture f;
    const Reminder stored = f.store(QStringLiteral("Read"));
    auto editor = f.open(SheetRequest::editReminder(stored.id));
    editor->setUrlText(QStringLiteral("not a link"));
    EXPECT_EQ(editor->urlText(), QStringLiteral("not a link")) << "the field keeps what was typed";
    EXPECT_FALSE(editor->draftToSave().url.has_value());
    editor->setUrlText(QStringLiteral("  https://example.org/a  "));
    EXPECT_EQ(editor->draftToSave().url, QUrl(QStringLiteral("https://example.org/a")));
    editor->setUrlText(QString());
    EXPECT_FALSE(editor->draftToSave().url.has_value());
    editor->setUrlText(QStringLiteral("https://example.org/b"));
    editor->setTitle(QStringLiteral("Read more"));
    editor->startSave();
    ASSERT_TRUE(f.settle([&] { return !f.navigation.sheet().has_value(); }));
    const auto updated = f.stored(stored.id);
    EXPECT_EQ(updated->title, QStringLiteral("Read more"));
    EXPECT_EQ(updated->url, QUrl(QStringLiteral("https://example.org/b")));
    EXPECT_TRUE(f.harness.defaults->stringValue(kLastNewList).absent()) << "an edit records no list";
}

// Clearing the field takes the optional back to nullopt, so a reminder whose notes were removed is
// stored like one that never had any. Notes made of blanks are different and stay as typed.
TEST(ReminderEditorSave, NotesEmptiedAreNone)
{
    ReminderEditorFixture f;
    auto editor = f.openNew();
    editor->setNotes(QStringLiteral("x"));
    editor->setNotes(QString());
    EXPECT_FALSE(editor->draft().notes.has_value());
}

// A preview appears when the parser finds something besides the title. Applying it strips the
// recognised words from the title, so the shortened title has nothing left to recognise and the
// preview goes away.
TEST(ReminderEditorQuickAdd, PreviewsOnlyWhatItRecognisesAndAppliesWhatWasNotChosenByHand)
{
    ReminderEditorFixture f;
    f.harness.clock->set(ReminderEditorFixture::at(2026, 12, 16, 10));
    auto editor = f.openNew();
    editor->setTitle(QStringLiteral("   \n "));
    EXPECT_FALSE(editor->quickAddPreview()) << "blank";
    editor->setTitle(QStringLiteral("Water the plants"));
    EXPECT_FALSE(editor->quickAddPreview()) << "nothing found";
    editor->setTitle(QStringLiteral("Buy milk !!"));
    // The summary holds the title alone here, yet the preview exists: "!!" is recognised as medium
    // priority but has no text in the summary.
    EXPECT_EQ(editor->quickAddSummary(), QStringLiteral("Buy milk")) << "a priority is not described";
    editor->applyQuickAdd();
    EXPECT_EQ(editor->priority(), static_cast<int>(ReminderPriority::medium));
    EXPECT_EQ(editor->title(), QStringLiteral("Buy milk"));
    EXPECT_FALSE(editor->quickAddPreview());

    editor->setTitle(QStringLiteral("Pay rent tomorrow 9am #errands"));
    // Tomorrow is counted from the clock, 16 December, which gives 17 December. The time has a
    // narrow no-break space (U+202F) before AM, so an ordinary space in the expected text would
    // fail the comparison.
    EXPECT_EQ(editor->quickAddSummary(), QStringLiteral("Pay rent \u00B7 Dec 17, 2026, 9:00\u202FAM \u00B7 Errands"));
    editor->applyQuickAdd();
    EXPECT_EQ(editor->draft().listID, QStringLiteral("list-2")) << "matched without regard to case";
    EXPECT_TRUE(editor->dueHasTime());
    EXPECT_EQ(editor->dueDate(), ReminderEditorFixture::at(2026, 12, 17, 9));
    EXPECT_FALSE(editor->hasStart()) << "the start is untouched";
}

// A setter called by the user marks its field as chosen, and applyQuickAdd() then leaves that
// field alone while still cleaning the title. Here "tomorrow" would mean 17 December, but the
// chosen 20 December stays.
TEST(ReminderEditorQuickAdd, EachUserEditedFlagKeepsItsField)
{
    ReminderEditorFixture f;
    f.harness.clock->set(ReminderEditorFixture::at(2026, 12, 16, 10));
    auto editor = f.openNew();
    editor->selectStripDay(ReminderEditorFixture::at(2026, 12, 20));
    editor->choosePriority(1);
    // Picks the list that is already selected; the choice still counts as made by hand, otherwise
    // "#Errands" would move the draft to list-2.
    editor->chooseList(QStringLiteral("list-1"));
    editor->setStartHasTime(true);
    const QDateTime start = editor->startDate();
    editor->setTitle(QStringLiteral("Pay rent tomorrow !!! #Errands"));
    editor->applyQuickAdd();
    EXPECT_EQ(editor->title(), QStringLiteral("Pay rent"));
    EXPECT_EQ(editor->dueDate(), ReminderEditorFixture::at(2026, 12, 20));
    EXPECT_EQ(editor->priority(), 1);
    EXPECT_EQ(editor->draft().listID, QStringLiteral("list-1"));
    EXPECT_EQ(editor->startDate(), start);
}

// Both "Errands" and the new "errands" match the tag when case is ignored. The earlier list wins
// even though the later one is spelled exactly as typed.
TEST(ReminderEditorQuickAdd, TheFirstOfTwoListsDifferingInCaseIsTaken)
{
    ReminderEditorFixture f;
    QCoro::waitFor(f.harness.reminders->createList(QStringLiteral("errands"), std::nullopt, std::nullopt));
    auto editor = f.openNew();
    // Without the third list loaded the check below would pass for the wrong reason, so the test
    // stops here if it is not there.
    ASSERT_EQ(editor->loadedLists().size(), 3);
    editor->setTitle(QStringLiteral("Stamps #errands"));
    editor->applyQuickAdd();
    EXPECT_EQ(editor->draft().listID, QStringLiteral("list-2"));
}
