/*
 * Drives EventEditorModel through whole user flows against a mock calendar, a fixed clock and a
 * navigation that holds the open sheet. Most tests open an editor through EditorFixture, which
 * first puts the request on the navigation and then builds the model over the fixture's own
 * services. Loads, saves and deletes are coroutines, run to their end with QCoro::waitFor or left
 * pending on purpose to test overlaps. Results are read in three places: the editor's draft and
 * flags, the events the mock holds, and whether the navigation still shows a sheet. The editor
 * keeps raw pointers into the fixture, so the fixture has to outlive it.
 */
#include "FeatureUI/EventEditor/EventEditorModel.h"

#include "FeatureUI/Design/CategoryGlyph.h"
#include "FeatureUI/Design/KeyedListModel.h"
#include "FeatureUI/EventEditor/EventControls.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "Platform/UserDefaults.h"
#include "ProviderMocks/MockCalendarProvider.h"
#include "support/ServicesHarness.h"

#include <QCoreApplication>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <qcoro/qcorotimer.h>

using namespace vantle;

namespace {

// One editor over the harness's services: a fixed clock, the mock calendar
// "Work" (cal-1) behind a failure switch, and a navigation showing the sheet.
struct EditorFixture {
    test::ServicesHarness harness;
    NavigationModel navigation;

    // Opening a second editor replaces the sheet on the navigation but leaves the first editor
    // usable. Tests that keep several editors have to mind which request is on show when one of
    // them saves.
    std::unique_ptr<EventEditorModel> open(SheetRequest request)
    {
        // The request is copied here and moved into the model at the end, so this has to come
        // first.
        navigation.setSheet(request);
        EventEditorModel::Environment env;
        env.services = harness.services.get();
        env.navigation = &navigation;
        env.defaults = harness.defaults.get();
        // The clock is read on each call, so the editor follows a clock that a test moves later.
        env.now = [clock = harness.clock] { return clock->now(); };
        // Zone, locale and first weekday are pinned because the tests compare formatted text and
        // wall-clock times, which would otherwise depend on the machine.
        env.calendar = CalendarHelper(QTimeZone("Europe/Berlin"), QLocale(QLocale::English, QLocale::UnitedStates), Weekday::monday);
        return std::make_unique<EventEditorModel>(std::move(env), std::move(request));
    }

    // Creates the event through the provider and returns what it stored, so the id can be used to
    // open an editor. It lies one day after the clock and lasts 1800 seconds, half an hour.
    CalendarEvent stored(QString title, bool repeating = false)
    {
        EventDraft draft;
        draft.title = std::move(title);
        draft.calendarID = QStringLiteral("cal-1");
        draft.start = harness.clock->now().addDays(1);
        draft.end = draft.start.addSecs(1800);
        if (repeating) {
            // Weekly, every week, without an end. The last argument is false, which keeps the rule
            // editable; the repeat field's test passes true and gets a read-only one.
            draft.recurrence = RecurrenceRule(RecurrenceRule::Frequency::weekly, 1, {}, RecurrenceRule::End::never(), false);
        }
        return QCoro::waitFor(harness.calendar->createEvent(draft));
    }

    // Looks one year to either side of the clock, so an event outside that window would not be
    // counted.
    qsizetype eventCount()
    {
        const QDateTime now = harness.clock->now();
        return QCoro::waitFor(harness.calendar->events(now.addYears(-1), now.addYears(1), std::nullopt)).size();
    }
};

} // namespace

TEST(EventEditorModelTest, ANewDraftStartsNowAndLastsTheDefault)
{
    struct Row {
        const char* name;
        // Empty means the setting was never written, which is a different case from one written
        // with the wrong type.
        std::optional<nlohmann::json> minutes;
        qint64 seconds;
    };
    const Row rows[] = {
        { "unset", std::nullopt, 3600 },
        { "not an integer", nlohmann::json("abc"), 3600 },
        { "under the floor", nlohmann::json(3), 300 },
        { "ninety", nlohmann::json(90), 5400 },
    };
    // The setting is in minutes and the result in seconds: 90 gives 5400, while 3 is raised to
    // five minutes, 300. Text that is no number falls back to the same hour as an unset value.
    for (const Row& row : rows) {
        // A new fixture for each row, so that a setting written by one row cannot reach the next.
        EditorFixture f;
        if (row.minutes && row.minutes->is_number_integer()) {
            f.harness.defaults->setInteger(QStringLiteral("calendar.defaultEventMinutes"), row.minutes->get<qint64>());
        } else if (row.minutes) {
            f.harness.defaults->setString(
                QStringLiteral("calendar.defaultEventMinutes"), QString::fromStdString(row.minutes->get<std::string>()));
        }
        // 33 seconds is past the half minute, so rounding would give 9:08. The expected 9:07 shows
        // that the seconds are cut off.
        f.harness.clock->set(QDateTime(QDate(2026, 12, 16), QTime(9, 7, 33), Qt::UTC));
        auto editor = f.open(SheetRequest::newEvent());
        // On the minute the sheet opened in: its seconds would spill into the file.
        EXPECT_EQ(editor->start(), QDateTime(QDate(2026, 12, 16), QTime(9, 7), Qt::UTC)) << row.name;
        EXPECT_EQ(editor->start().secsTo(editor->end()), row.seconds) << row.name;
        EXPECT_EQ(editor->saveTitle(), QStringLiteral("Create Event"));
        EXPECT_FALSE(editor->canSave()) << "a blank title";
    }
}

TEST(EventEditorModelTest, LoadKeepsAChosenCalendar)
{
    EditorFixture f;
    auto editor = f.open(SheetRequest::newEvent());
    QCoro::waitFor(editor->load());
    // An ASSERT, because selectedCalendar() is dereferenced right after it.
    ASSERT_EQ(editor->writableCalendars().size(), 1);
    EXPECT_EQ(editor->selectedCalendar()->id, QStringLiteral("cal-1"));
    EXPECT_EQ(editor->draft().calendarID, QStringLiteral("cal-1")) << "the provider's default";
    EXPECT_EQ(editor->focusedField(), EventEditorModel::FocusField::title);

    EventDraft prefill;
    prefill.calendarID = QStringLiteral("elsewhere");
    prefill.start = f.harness.clock->now();
    prefill.end = prefill.start.addSecs(600);
    auto prefilled = f.open(SheetRequest::newEvent(prefill));
    QCoro::waitFor(prefilled->load());
    // An unknown calendar is kept over the provider's; the menu shows the
    // first writable one.
    EXPECT_EQ(prefilled->draft().calendarID, QStringLiteral("elsewhere"));
    EXPECT_EQ(prefilled->selectedCalendar()->id, QStringLiteral("cal-1"));

    // This editor is not loaded: the stored default is already in the draft once the model is
    // built.
    f.harness.defaults->setString(QStringLiteral("calendar.defaultCalendarID"), QStringLiteral("cal-1"));
    EXPECT_EQ(f.open(SheetRequest::newEvent())->draft().calendarID, QStringLiteral("cal-1"));
}

TEST(EventEditorModelTest, AnEditSavesOnlyALoadedEvent)
{
    EditorFixture f;
    const CalendarEvent single = f.stored(QStringLiteral("Review"));
    const CalendarEvent weekly = f.stored(QStringLiteral("Standup"), true);

    auto loaded = f.open(SheetRequest::editEvent(single.id));
    // An edit opens on a placeholder until the event is read. Saving that would overwrite the real
    // event, so it stays blocked.
    EXPECT_FALSE(loaded->canSave()) << "the placeholder before the load";
    QCoro::waitFor(loaded->load());
    EXPECT_EQ(loaded->title(), QStringLiteral("Review"));
    EXPECT_EQ(loaded->saveTitle(), QStringLiteral("Save Changes"));
    EXPECT_TRUE(loaded->canSave());
    EXPECT_EQ(loaded->focusedField(), EventEditorModel::FocusField::title) << "the typing goes to the title";

    const EventID missing { QStringLiteral("nothing"), std::nullopt, std::nullopt };
    // Two ways for a load to fail: an id that finds no event, and a provider that throws for an
    // event that exists. The order matters. The last pass opens single.id again, so the sheet on
    // show then equals the request of the editor called loaded, whose save further down is
    // expected to close it.
    for (bool throws : { false, true }) {
        if (throws) {
            // Armed before the load, which uses it up, so the later reads of the same event
            // succeed.
            f.harness.failures->failNext(QStringLiteral("event(_:)"), ProviderError::underlying(QStringLiteral("unreadable")));
        }
        auto unloaded = f.open(SheetRequest::editEvent(throws ? single.id : missing));
        // Gives the editor a title, so that a blank one cannot be the reason canSave() is false
        // below.
        unloaded->setTitle(QStringLiteral("Typed over the placeholder"));
        QCoro::waitFor(unloaded->load());
        EXPECT_TRUE(unloaded->loadFailed()) << throws;
        EXPECT_FALSE(unloaded->canSave()) << throws;
        // Called in spite of canSave() being false: save() has to refuse by itself. The stored
        // title checked after the loop shows that nothing was written.
        QCoro::waitFor(unloaded->save());
    }
    EXPECT_EQ(QCoro::waitFor(f.harness.calendar->event(single.id))->title, QStringLiteral("Review"));

    // A single event saves at once; a repeating one asks for the span first.
    loaded->setTitle(QStringLiteral("Review 2"));
    QCoro::waitFor(loaded->save());
    EXPECT_FALSE(loaded->showsSpanChoice());
    EXPECT_EQ(QCoro::waitFor(f.harness.calendar->event(single.id))->title, QStringLiteral("Review 2"));
    EXPECT_FALSE(f.navigation.sheet());

    // A save with nothing changed just closes: no span to ask, nothing written.
    auto untouched = f.open(SheetRequest::editEvent(weekly.id));
    QCoro::waitFor(untouched->load());
    QCoro::waitFor(untouched->save());
    EXPECT_FALSE(untouched->showsSpanChoice());
    EXPECT_FALSE(f.navigation.sheet());

    auto repeating = f.open(SheetRequest::editEvent(weekly.id));
    QCoro::waitFor(repeating->load());
    repeating->setTitle(QStringLiteral("Daily standup"));
    QCoro::waitFor(repeating->save());
    EXPECT_TRUE(repeating->showsSpanChoice());
    // The sheet has to stay while the span is being asked for, since nothing is written yet.
    EXPECT_TRUE(f.navigation.sheet());
    // Dropping the question keeps the typed title in the editor and leaves the stored event as it
    // was, so the user can go on editing.
    repeating->setShowsSpanChoice(false); // Cancel
    EXPECT_EQ(repeating->title(), QStringLiteral("Daily standup"));
    EXPECT_EQ(QCoro::waitFor(f.harness.calendar->event(weekly.id))->title, QStringLiteral("Standup"));
}

TEST(EventEditorModelTest, ACreateThatFailsKeepsTheSheetAndTheDraft)
{
    EditorFixture f;
    auto editor = f.open(SheetRequest::newEvent());
    editor->setTitle(QStringLiteral("Lunch"));
    // Fails one call only, so the second save of the same draft goes through and closes the sheet.
    f.harness.failures->failNext(QStringLiteral("createEvent(_:)"), ProviderError::underlying(QStringLiteral("refused")));
    // There is no load before this save: a new event can be saved without one, unlike an edit.
    QCoro::waitFor(editor->save());
    EXPECT_TRUE(f.navigation.sheet());
    EXPECT_EQ(editor->title(), QStringLiteral("Lunch"));
    EXPECT_TRUE(editor->canSave());
    EXPECT_EQ(f.eventCount(), 0);

    QCoro::waitFor(editor->save());
    EXPECT_EQ(f.eventCount(), 1);
    EXPECT_FALSE(f.navigation.sheet());
}

TEST(EventEditorModelTest, OneSaveAtATimeAndAddAnother)
{
    EditorFixture f;
    auto editor = f.open(SheetRequest::newEvent());
    // With the animations on, a save stays pending for its burst after the event is created, which
    // gives the test time to press again.
    editor->setMicroAnimations(true);
    editor->setAddAnother(true);
    editor->setTitle(QStringLiteral("First"));
    // Sets a length other than the default and marks the date as edited by hand. Both have to be
    // gone in the next draft: it lasts 3600 seconds, not 1800, and userEditedDate() is false.
    editor->applyPreset(1800);
    const QDateTime firstEnd = editor->end();

    // Not awaited. A QCoro task starts running at once and goes on to its first suspension, so the
    // editor is already saving when the next lines run.
    auto first = editor->save();
    // A second press while the save and its burst run does nothing.
    EXPECT_FALSE(editor->canSave());
    QCoro::waitFor(editor->save());
    QCoro::waitFor(std::move(first));
    EXPECT_EQ(f.eventCount(), 1);

    EXPECT_TRUE(f.navigation.sheet()) << "add another keeps the sheet";
    EXPECT_TRUE(editor->title().isEmpty());
    // The next event follows on from the one just saved: it starts where that one ended.
    EXPECT_EQ(editor->start(), firstEnd);
    EXPECT_EQ(editor->start().secsTo(editor->end()), 3600);
    EXPECT_FALSE(editor->userEditedDate());
    EXPECT_FALSE(editor->isSaved());
    EXPECT_EQ(editor->focusedField(), EventEditorModel::FocusField::title);

    // "Add another" is for new events only.
    auto edit = f.open(SheetRequest::editEvent(EventID { QStringLiteral("x"), std::nullopt, std::nullopt }));
    edit->setAddAnother(true);
    EXPECT_FALSE(edit->addAnother());
}

TEST(EventEditorModelTest, ASaveFinishingLateNeverClosesANewerSheet)
{
    EditorFixture f;
    auto editor = f.open(SheetRequest::newEvent());
    editor->setMicroAnimations(true);
    editor->setTitle(QStringLiteral("Late"));
    // Left pending, so that the sheet can change under it before the burst ends.
    auto save = editor->save();
    // Escape, then another sheet opens before the burst ends.
    editor->close();
    const SheetRequest other = SheetRequest::newReminder();
    f.navigation.setSheet(other);
    QCoro::waitFor(std::move(save));
    // The late save may close the sheet it was opened for, but here the navigation shows a
    // different request, which has to stay.
    EXPECT_EQ(f.navigation.sheet(), other);

    // A task outliving its editor stops without touching anything.
    auto gone = f.open(SheetRequest::newEvent());
    gone->setMicroAnimations(true);
    gone->setTitle(QStringLiteral("Gone"));
    auto pending = gone->save();
    // Destroys the model while its coroutine is still suspended, so what resumes afterwards must
    // not use the model's members.
    gone.reset();
    // Twice the burst gives the orphaned task time to resume. The sheet is still the one opened
    // for the destroyed editor, so finding it on show proves that the task did not close it.
    QCoro::waitFor(QCoro::sleepFor(EventEditorModel::kBurstDuration * 2));
    EXPECT_TRUE(f.navigation.sheet());
}

TEST(EventEditorModelTest, DeleteClearsOnlyItsOwnSelection)
{
    EditorFixture f;
    const CalendarEvent one = f.stored(QStringLiteral("One"));
    const CalendarEvent two = f.stored(QStringLiteral("Two"));
    for (const auto& selected : { one.id, two.id }) {
        // Created anew in each pass, because the pass deletes it.
        const CalendarEvent victim = f.stored(QStringLiteral("Victim"));
        // The first pass selects the victim itself, so its deletion has to clear the selection.
        // The second selects event two, which has to stay selected although another event goes.
        const EventID chosen = selected == one.id ? victim.id : two.id;
        f.navigation.setSelection(ItemSelection::event(chosen));
        auto editor = f.open(SheetRequest::editEvent(victim.id));
        QCoro::waitFor(editor->load());
        QCoro::waitFor(editor->deleteEvent(EventSpan::thisEvent));
        // The lookup gives an optional, which is empty once the event is deleted.
        EXPECT_FALSE(QCoro::waitFor(f.harness.calendar->event(victim.id)));
        EXPECT_FALSE(f.navigation.sheet());
        if (chosen == victim.id) {
            EXPECT_FALSE(f.navigation.selection());
        } else {
            EXPECT_EQ(f.navigation.selection(), ItemSelection::event(two.id));
        }
    }
}

TEST(EventEditorModelTest, DurationMenuAndQuickAddShareTheHandEditFlags)
{
    EditorFixture f;
    auto editor = f.open(SheetRequest::newEvent());
    editor->setTitle(QStringLiteral("Lunch tomorrow at 1pm"));
    // "tomorrow" is resolved against the fixed clock, and 1pm is read in Berlin time. The
    // character before PM is the narrow no-break space that the US English time format uses, so an
    // ordinary space would not match.
    EXPECT_EQ(editor->quickAddSummary(), QStringLiteral("Lunch · Thu, Dec 17 1:00\u202FPM"));

    // Opens the times popover aimed at the end. If this counted as an edit, the quick add below
    // would leave the date alone and the start would not move to the 17th.
    editor->openCustomDuration();
    EXPECT_TRUE(editor->showTimesPopover());
    EXPECT_EQ(editor->timeEditTarget(), EventEditorModel::TimeEditTarget::end);
    EXPECT_FALSE(editor->userEditedDate()) << "Custom… is no edit";

    // Typed by hand, so quick add has to keep it while it still takes the title and the date from
    // the text.
    editor->setLocation(QStringLiteral("Office"));
    editor->applyQuickAdd();
    EXPECT_EQ(editor->title(), QStringLiteral("Lunch"));
    EXPECT_EQ(editor->start(), QDateTime(QDate(2026, 12, 17), QTime(13, 0), QTimeZone("Europe/Berlin")));
    EXPECT_EQ(editor->location(), QStringLiteral("Office"));
    // The title is now just "Lunch", with no date left to parse, so there is nothing more to
    // offer.
    EXPECT_TRUE(editor->quickAddSummary().isEmpty());

    // A preset does count as a hand edit of the date. From here on quick add still shortens the
    // title but no longer moves the start, as the Dinner lines show.
    editor->applyPreset(2700);
    EXPECT_EQ(editor->durationTitle(), QStringLiteral("45 min"));
    EXPECT_EQ(editor->currentPresetSeconds(), 2700);
    const QDateTime start = editor->start();
    editor->setTitle(QStringLiteral("Dinner friday at 7pm"));
    editor->applyQuickAdd();
    EXPECT_EQ(editor->title(), QStringLiteral("Dinner"));
    EXPECT_EQ(editor->start(), start) << "the date was set by hand";

    editor->toggleAllDay();
    EXPECT_EQ(editor->durationTitle(), QStringLiteral("All day"));
    EXPECT_EQ(editor->currentPresetSeconds(), 0);
    // A length that matches no preset is ignored altogether; a real preset would have to turn the
    // event back into a timed one.
    editor->applyPreset(1234);
    EXPECT_TRUE(editor->isAllDay()) << "no preset of that length";

    // Asking for focus also reveals the link field, since a hidden field could not take it.
    editor->requestFocus(EventEditorModel::FocusField::link);
    EXPECT_TRUE(editor->showsLink());
}

TEST(EventEditorModelTest, TheCalendarPillNamesAWritableCalendarAndTintsWithItsColour)
{
    // The harness's container over a calendar list of our own (the mock
    // lists by title).
    test::ServicesHarness harness;
    const CalendarSourceSummary source { QStringLiteral("src-1"), QStringLiteral("Local") };
    // In title order the read-only calendar comes first. Falling back to the first calendar
    // instead of the first writable one would therefore show "A Holidays", and the rows would
    // fail.
    auto calendars = std::make_shared<MockCalendarProvider>(ProviderAuthorization::fullAccess,
        QList<CalendarSummary> {
            { QStringLiteral("a-ro"), QStringLiteral("A Holidays"), QStringLiteral("#FF0000"), source, CalendarEntity::event, false },
            { QStringLiteral("b-half"), QStringLiteral("B Faded"), QStringLiteral("#FF000080"), source, CalendarEntity::event, true },
            { QStringLiteral("c-bad"), QStringLiteral("C Broken"), QStringLiteral("#12"), source, CalendarEntity::event, true } },
        QList<CalendarEvent> {}, std::nullopt, harness.clock);
    // Only the calendar provider is replaced; the remaining services are the harness's, so the
    // harness has to outlive this container.
    AppServices services(calendars, harness.reminders, harness.notes, harness.contacts, harness.executor, harness.database, harness.log,
        *harness.permissions, *harness.theme);
    NavigationModel navigation;
    const QColor fallback(Qt::black);

    struct Row {
        const char* what;
        std::optional<QString> calendarID;
        const char* shown;
        QColor tint;
    };
    const Row rows[] = {
        { "unknown: the first writable", QStringLiteral("elsewhere"), "B Faded", QColor(255, 0, 0, 0x80) },
        { "read-only: not offered", QStringLiteral("a-ro"), "B Faded", QColor(255, 0, 0, 0x80) },
        { "malformed colour: the text colour", QStringLiteral("c-bad"), "C Broken", fallback },
    };
    for (const Row& row : rows) {
        EventDraft prefill;
        prefill.calendarID = row.calendarID;
        prefill.start = harness.clock->now();
        prefill.end = prefill.start.addSecs(600);
        const SheetRequest request = SheetRequest::newEvent(prefill);
        navigation.setSheet(request);
        EventEditorModel editor({ &services, &navigation, harness.defaults.get(), {}, CalendarHelper::current() }, request);
        // The calendars are not known until the load, so the pill has no name to show yet.
        EXPECT_EQ(editor.calendarTitle(), QStringLiteral("Default")) << "before the load";
        QCoro::waitFor(editor.load());
        EXPECT_EQ(editor.calendarTitle(), QString::fromUtf8(row.shown)) << row.what;
        EXPECT_EQ(editor.draft().calendarID, row.calendarID) << row.what << ": the draft keeps its calendar";
        // The alpha comes last in the stored text: "#FF000080" is red at alpha 0x80. Qt's own
        // parser reads eight digits with the alpha first and would make this an opaque dark blue,
        // hence the conversion through CategoryGlyph. "#12" cannot be read and gives the fallback.
        EXPECT_EQ(CategoryGlyph::calendarColor(editor.calendarColorHex().toString(), fallback), row.tint) << row.what;
        const QVariantList items = editor.calendars();
        // Three calendars less the read-only one. The check also guards the at(0) below.
        ASSERT_EQ(items.size(), 2) << row.what;
        // The first item is "B Faded", so it is ticked in the first two rows and not in the third,
        // where "C Broken" is chosen.
        EXPECT_EQ(items.at(0).toMap().value(QStringLiteral("checked")).toBool(), QString::fromUtf8(row.shown) == u"B Faded");
    }
}

TEST(EventEditorModelTest, NotesLinkAndShowAsWriteTheDraft)
{
    EditorFixture f;
    auto editor = f.open(SheetRequest::newEvent());
    editor->setNotes(QStringLiteral("  "));
    EXPECT_EQ(editor->draft().notes, QStringLiteral("  ")) << "spaces are kept";
    // An empty string clears the optional, so the draft tells no notes from notes made of spaces.
    editor->setNotes(QString());
    EXPECT_FALSE(editor->draft().notes);

    // The typed text stays as typed; the draft holds the parse or nothing.
    editor->setUrlText(QStringLiteral("https://example.org/a b"));
    EXPECT_EQ(editor->urlText(), QStringLiteral("https://example.org/a b"));
    EXPECT_FALSE(editor->draft().url) << "a space is not allowed";
    editor->setUrlText(QStringLiteral("https://example.org/agenda "));
    EXPECT_EQ(editor->urlText(), QStringLiteral("https://example.org/agenda "));
    editor->setUrlText(QStringLiteral("https://example.org/agenda"));
    EXPECT_EQ(editor->draft().url, QUrl(QStringLiteral("https://example.org/agenda")));
    editor->setUrlText(QString());
    EXPECT_FALSE(editor->draft().url);

    EXPECT_EQ(editor->availability(), QStringLiteral("busy"));
    editor->setAvailability(QStringLiteral("tentative"));
    EXPECT_EQ(editor->draft().availability, EventAvailability::tentative);
    // Neither value is taken: notSupported is refused as a choice and the other word names no
    // availability. The earlier tentative stays.
    editor->setAvailability(QStringLiteral("notSupported"));
    editor->setAvailability(QStringLiteral("nonsense"));
    EXPECT_EQ(editor->draft().availability, EventAvailability::tentative);

    editor->setLocation(QStringLiteral("Office"));
    // Clearing the field empties the draft's location but still counts as a hand edit: the flag
    // records who last set it, not whether it holds text.
    editor->setLocation(QString());
    EXPECT_FALSE(editor->draft().location);
    EXPECT_TRUE(editor->userEditedLocation());
}

TEST(EventEditorModelTest, TimeEditsMarkTheDateAndARefusedEndStepDoesNot)
{
    EditorFixture f;
    auto editor = f.open(SheetRequest::newEvent());
    const QDateTime start = editor->start();
    // Steps the end back past the start. The step is dropped whole, so the length stays 3600
    // seconds and no flag is set.
    editor->stepEnd(-1);
    EXPECT_FALSE(editor->userEditedDate()) << "the end would precede the start";
    EXPECT_EQ(editor->start().secsTo(editor->end()), 3600);

    // Opens the popover on the start time; looking at the times is no edit.
    editor->tapBlock();
    EXPECT_TRUE(editor->showTimesPopover());
    EXPECT_FALSE(editor->editsEnd());
    EXPECT_FALSE(editor->userEditedDate());

    // Unlike the step, a typed end ten minutes before the start is accepted and reported through
    // endMessage(), so the user can see it and correct it.
    editor->setEndTime(start.addSecs(-600));
    EXPECT_TRUE(editor->userEditedDate());
    EXPECT_EQ(editor->endMessage(), QStringLiteral("End must be after start."));
    editor->shiftEvent(1);
    EXPECT_EQ(editor->start(), start.addDays(1));

    EventDraft allDay;
    allDay.start = f.harness.clock->now();
    allDay.end = allDay.start.addDays(1);
    allDay.isAllDay = true;
    auto prefilled = f.open(SheetRequest::newEvent(allDay));
    // Turns the all-day prefill into a timed event with the same start. As the date is not marked
    // as edited, quick add may still set it.
    prefilled->addTimes();
    EXPECT_FALSE(prefilled->isAllDay());
    EXPECT_FALSE(prefilled->userEditedDate()) << "the notice's button is no hand edit";
    EXPECT_EQ(prefilled->start(), allDay.start);
}

TEST(EventEditorModelTest, DeletingAsksAndARepeatingEventAsksTwice)
{
    EditorFixture f;
    const CalendarEvent weekly = f.stored(QStringLiteral("Standup"), true);
    auto editor = f.open(SheetRequest::editEvent(weekly.id));
    EXPECT_EQ(editor->headerTitle(), QStringLiteral("Edit Event"));
    QCoro::waitFor(editor->load());
    EXPECT_TRUE(editor->hasOriginalEvent());
    // Deleting goes through questions: this shows the confirmation, and confirming a repeating
    // event shows the span choice instead of deleting. The sheet stays open until that is
    // answered.
    editor->requestDelete();
    EXPECT_TRUE(editor->showDeleteConfirmation());
    EXPECT_TRUE(QCoro::waitFor(f.harness.calendar->event(weekly.id))) << "nothing before the answer";
    editor->confirmDelete();
    EXPECT_FALSE(editor->showDeleteConfirmation());
    EXPECT_TRUE(editor->showDeleteSpanChoice());
    EXPECT_TRUE(f.navigation.sheet());

    // An id that finds no event: the failure shows in the header, and there is no original to
    // delete or open.
    auto unloaded = f.open(SheetRequest::editEvent(EventID { QStringLiteral("gone"), std::nullopt, std::nullopt }));
    QCoro::waitFor(unloaded->load());
    EXPECT_EQ(unloaded->headerSubtitle(), QStringLiteral("This event couldn't be loaded."));
    EXPECT_FALSE(unloaded->hasOriginalEvent());
    EXPECT_FALSE(unloaded->canOpenInCalendar()) << "the harness has no calendar app";
}

TEST(EventEditorModelTest, TheRepeatFieldFollowsTheDraftUnlessTheLoadedRuleIsFlagged)
{
    EditorFixture f;
    auto fresh = f.open(SheetRequest::newEvent());
    EXPECT_FALSE(fresh->repeatReadOnly());
    EXPECT_EQ(fresh->repeatSummary(), "Never");
    // -1 stands for no rule in both directions: it is reported here, and passing it to
    // setFrequency() removes the rule.
    EXPECT_EQ(fresh->repeatFrequency(), -1);
    fresh->setFrequency(int(RecurrenceRule::Frequency::weekly));
    EXPECT_EQ(fresh->repeatSummary(), "Weekly");
    EXPECT_EQ(fresh->draft().recurrence, RecurrenceRule(RecurrenceRule::Frequency::weekly, 1, {}, RecurrenceRule::End::never(), false));
    // The number comes in as a plain int, so one outside the enum has to be refused; the weekly
    // rule set before stays.
    fresh->setFrequency(9);
    EXPECT_EQ(fresh->repeatFrequency(), int(RecurrenceRule::Frequency::weekly)) << "no such frequency";
    fresh->setFrequency(-1);
    EXPECT_FALSE(fresh->draft().recurrence);

    EventDraft draft;
    draft.title = QStringLiteral("Weekdays");
    draft.calendarID = QStringLiteral("cal-1");
    draft.start = f.harness.clock->now().addDays(1);
    draft.end = draft.start.addSecs(1800);
    // Frequency and interval describe a plain daily rule. The last argument, true, is what makes
    // the field read-only and its summary "Custom".
    draft.recurrence = RecurrenceRule(RecurrenceRule::Frequency::daily, 1, {}, RecurrenceRule::End::never(), true);
    const CalendarEvent stored = QCoro::waitFor(f.harness.calendar->createEvent(draft));
    auto loaded = f.open(SheetRequest::editEvent(stored.id));
    EXPECT_FALSE(loaded->repeatReadOnly()) << "still loading: the menu";
    QCoro::waitFor(loaded->load());
    ASSERT_TRUE(loaded->draft().recurrence);
    EXPECT_TRUE(loaded->repeatReadOnly());
    EXPECT_EQ(loaded->repeatSummary(), "Custom");
    // A read-only rule ignores the menu. Without that, -1 would remove a rule the editor cannot
    // show in full.
    loaded->setFrequency(-1);
    EXPECT_EQ(loaded->draft().recurrence, draft.recurrence) << "kept as loaded";
}

TEST(EventEditorModelTest, AlertsThroughBothPickers)
{
    EditorFixture f;
    auto editor = f.open(SheetRequest::newEvent());
    // An invalid variant means no alert. A new draft starts with a default one, which has to go
    // before the lists below can be compared exactly.
    editor->pickPrimaryAlarm(QVariant()); // the default alert goes
    EXPECT_EQ(editor->alertTitle(), "None");
    // Alarm offsets are seconds from the start, negative for before it: -3600 is one hour before.
    const QVariant hour = EventControls::toVariant(Alarm::relative(-3600));
    const QVariant ten = EventControls::toVariant(Alarm::relative(-600));
    editor->setShowAddAlertPopover(true);
    editor->pickAddedAlarm(ten);
    EXPECT_FALSE(editor->showAddAlertPopover());
    editor->pickAddedAlarm(hour);
    editor->pickAddedAlarm(ten); // already listed: unchanged
    EXPECT_EQ(editor->draft().alarms, (QList<Alarm> { Alarm::relative(-600), Alarm::relative(-3600) }));
    // The first alert by name and the number of the others: with -600 and -3600 listed this reads
    // "10 min before +1".
    EXPECT_EQ(editor->alertTitle(), "10 min before +1");
    EXPECT_TRUE(editor->hasAlarm(hour));
    EXPECT_FALSE(editor->isPrimaryAlarm(hour));

    editor->setShowAlertPopover(true);
    // The hour is already second in the list. It moves to the front and the ten minutes stay
    // behind it; simply overwriting the first entry would list -3600 twice and lose -600.
    editor->pickPrimaryAlarm(hour);
    EXPECT_FALSE(editor->showAlertPopover());
    EXPECT_EQ(editor->draft().alarms, (QList<Alarm> { Alarm::relative(-3600), Alarm::relative(-600) }));
    EXPECT_EQ(editor->alarms().first().toMap().value("label").toString(), "1 hour before");
    editor->removeAlarm(ten);
    EXPECT_EQ(editor->draft().alarms, QList<Alarm> { Alarm::relative(-3600) });
    editor->pickAddedAlarm(ten);
    editor->pickPrimaryAlarm(QVariant()); // none: every alert goes
    EXPECT_TRUE(editor->draft().alarms.isEmpty());
    EXPECT_EQ(editor->alarmPresets().size(), 7);
}

TEST(EventEditorModelTest, TheTimeZonePopoverListsLocalTimeFirstAndFilters)
{
    EditorFixture f;
    auto editor = f.open(SheetRequest::newEvent());
    EXPECT_EQ(editor->timeZoneTitle(), "Local time (Europe/Berlin)");
    editor->setTimeZoneQuery(QStringLiteral("stale"));
    editor->openTimeZonePopover();
    EXPECT_TRUE(editor->showTimeZonePopover());
    EXPECT_EQ(editor->timeZoneQuery(), QString()) << "each opening starts with an empty search";
    // The cast gives null if the property holds another type of model. The same pointer is read
    // after the query and the choice change below, so the model has to update its rows in place.
    auto* options = qobject_cast<KeyedListModel*>(editor->timeZoneOptions());
    ASSERT_TRUE(options);
    // The number of zones depends on the time zone database at hand, so this is a lower bound and
    // not an exact count.
    EXPECT_GT(options->count(), 300);
    EXPECT_EQ(options->rows().first().values.value("title").toString(), "Local time (follows this computer)");
    EXPECT_TRUE(options->rows().first().values.value("selected").toBool());

    editor->setTimeZoneQuery(QStringLiteral("tokyo"));
    // Local time stays listed whatever the query is, so one match makes two rows.
    ASSERT_EQ(options->count(), 2);
    EXPECT_EQ(options->rows().at(1).key, "Asia/Tokyo");
    EXPECT_EQ(options->rows().at(1).values.value("detail").toString(), "GMT+9");
    // Kept to measure the shift. In December Berlin is at GMT+1 and Tokyo at GMT+9, so the same
    // reading on the clock falls 8 hours earlier.
    const QDateTime start = editor->start();
    editor->chooseTimeZone(QStringLiteral("Asia/Tokyo"));
    EXPECT_FALSE(editor->showTimeZonePopover());
    EXPECT_EQ(editor->draft().timeZoneIdentifier, QStringLiteral("Asia/Tokyo"));
    EXPECT_EQ(editor->timeZoneTitle(), "Asia/Tokyo (GMT+9)");
    // The times read the same on the new clock: 8 hours earlier in Tokyo's.
    EXPECT_EQ(editor->start(), start.addSecs(-8 * 3600));
    EXPECT_EQ(editor->shownTimeZone(), QStringLiteral("Asia/Tokyo"));
    // The mark moves to the chosen row without the popover being opened again.
    EXPECT_TRUE(options->rows().at(1).values.value("selected").toBool());
    EXPECT_FALSE(options->rows().first().values.value("selected").toBool());

    editor->toggleAllDay();
    editor->openTimeZonePopover();
    EXPECT_FALSE(editor->showTimeZonePopover()) << "all-day events offer no zone";
    EXPECT_EQ(editor->draft().timeZoneIdentifier, QStringLiteral("Asia/Tokyo")) << "kept for a return to timed";
    editor->toggleAllDay();
    editor->openTimeZonePopover();
    // An empty identifier chooses local time. It undoes the shift of 8 hours, and as the start has
    // to equal the first one, switching to all-day and back must keep the time as well.
    editor->chooseTimeZone(QString());
    EXPECT_FALSE(editor->draft().timeZoneIdentifier);
    EXPECT_EQ(editor->start(), start);
    EXPECT_EQ(editor->shownTimeZone(), QString());
}

TEST(EventEditorModelTest, AChosenZoneShowsAndTakesTheTimes)
{
    // The user in Berlin picks New York and types 9:00: the event is 9:00
    // New York (15:00 in Berlin), the date column and the pickers read New
    // York's clock, and every creation path stays on the whole minute.
    EditorFixture f;
    // At this instant it is 18:30 on the 16th in New York. Taking the date from the new zone's own
    // today would be a day off, which the check for the 17th would catch.
    f.harness.clock->set(QDateTime(QDate(2026, 12, 16), QTime(23, 30, 32), Qt::UTC)); // 00:30:32 on the 17th in Berlin
    auto editor = f.open(SheetRequest::newEvent());
    editor->setTitle(QStringLiteral("Standup"));
    editor->chooseTimeZone(QStringLiteral("America/New_York"));
    EXPECT_EQ(editor->shownCalendar().timeZone(), QTimeZone("America/New_York"));
    // 00:30 on the 17th stays 00:30 on the 17th, now in New York.
    const QTimeZone newYork("America/New_York");
    EXPECT_EQ(editor->start(), QDateTime(QDate(2026, 12, 17), QTime(0, 30), newYork));
    // QDateTime compares instants, whatever the zone, so the comparison above cannot show which
    // clock the editor displays. The weekday text does.
    EXPECT_EQ(editor->dateText(editor->start(), QStringLiteral("EEE")), QStringLiteral("Thu"));
    // The 41 seconds have to be dropped; the 59 in the end time further down likewise, giving
    // 10:15 and not 10:16.
    editor->setStartTime(QDateTime(QDate(2026, 12, 17), QTime(9, 0, 41), newYork));
    EXPECT_EQ(editor->start(), QDateTime(QDate(2026, 12, 17), QTime(9, 0), newYork));
    EXPECT_EQ(editor->start(), QDateTime(QDate(2026, 12, 17), QTime(15, 0), QTimeZone("Europe/Berlin")));
    // The day steps and the date pick keep 9:00 on New York's clock.
    editor->shiftEvent(1);
    EXPECT_EQ(editor->start(), QDateTime(QDate(2026, 12, 18), QTime(9, 0), newYork));
    // Only the day is taken from this value: its midnight does not replace the 9:00 already set.
    editor->setStartDate(QDateTime(QDate(2026, 12, 21), QTime(0, 0), newYork));
    EXPECT_EQ(editor->start(), QDateTime(QDate(2026, 12, 21), QTime(9, 0), newYork));
    editor->setEndTime(QDateTime(QDate(2026, 12, 21), QTime(10, 15, 59), newYork));
    EXPECT_EQ(editor->end(), QDateTime(QDate(2026, 12, 21), QTime(10, 15), newYork));

    QCoro::waitFor(editor->save());
    // Thirty days from the clock on the 16th reach past the 21st, where the event was moved.
    const QList<CalendarEvent> saved
        = QCoro::waitFor(f.harness.calendar->events(f.harness.clock->now(), f.harness.clock->now().addDays(30), std::nullopt));
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.first().timeZoneIdentifier, QStringLiteral("America/New_York"));
    EXPECT_EQ(saved.first().start, QDateTime(QDate(2026, 12, 21), QTime(9, 0), newYork));
    EXPECT_EQ(saved.first().start.time().second(), 0);

    // Quick add from the title counts "in 2 hours" from now, to the minute.
    auto quick = f.open(SheetRequest::newEvent());
    quick->setTitle(QStringLiteral("Call in 2 hours"));
    quick->applyQuickAdd();
    // 23:30:32 plus two hours is 01:30:32 on the 17th, cut to 01:30. A clock on a whole minute
    // would not show the cut.
    EXPECT_EQ(quick->start(), QDateTime(QDate(2026, 12, 17), QTime(1, 30), Qt::UTC));
    EXPECT_EQ(quick->start().secsTo(quick->end()) % 60, 0);
}

TEST(EventEditorModelTest, TheAdvancedRepeatSectionWritesTheRule)
{
    EditorFixture f;
    auto editor = f.open(SheetRequest::newEvent());
    // Without a rule there is nothing to write to. The choice is not remembered either, since the
    // end still reads "never".
    editor->chooseRepeatEnd(QStringLiteral("count"));
    editor->setRepeatInterval(3);
    EXPECT_FALSE(editor->draft().recurrence) << "nothing without a rule";
    EXPECT_EQ(editor->repeatEndKind(), "never");

    editor->setFrequency(int(RecurrenceRule::Frequency::weekly));
    // Qt numbers Monday 1 to Sunday 7, the day chips Sunday 1 to Saturday 7. Wednesday, 3, becomes
    // 4, and Sunday, 7, becomes 1.
    const int startDay = int(f.harness.clock->now().date().dayOfWeek() % 7 + 1);
    QVariantList days = editor->repeatDays();
    ASSERT_EQ(days.size(), 7);
    EXPECT_EQ(days.first().toMap().value("text").toString(), "Su");
    // Choosing weekly names no days in the rule, so the chips mark the weekday of the start as the
    // one it repeats on.
    for (const QVariant& day : days)
        EXPECT_EQ(day.toMap().value("selected").toBool(), day.toMap().value("day").toInt() == startDay);
    // An interval below one is raised to 1, and the count below is held to the same floor.
    editor->setRepeatInterval(0);
    EXPECT_EQ(editor->draft().recurrence->interval, 1);
    editor->setRepeatInterval(2);
    EXPECT_EQ(editor->repeatUnit(), "weeks");

    editor->chooseRepeatEnd(QStringLiteral("count"));
    EXPECT_EQ(editor->draft().recurrence->end, RecurrenceRule::End::count(1));
    editor->setRepeatCount(0);
    EXPECT_EQ(editor->draft().recurrence->end, RecurrenceRule::End::count(1));
    editor->chooseRepeatEnd(QStringLiteral("until"));
    // An end by date starts out one month after the event's start, which is valid and so gives no
    // message.
    EXPECT_EQ(editor->draft().recurrence->end, RecurrenceRule::End::until(editor->start().addMonths(1)));
    EXPECT_TRUE(editor->recurrenceEndMessage().isEmpty());
    // The earlier date is written to the rule and reported, not refused.
    editor->setRepeatEndDate(editor->start().addDays(-2));
    EXPECT_EQ(editor->recurrenceEndMessage(), "Recurrence end date is before the start date.");
    EXPECT_FALSE(editor->canSave());
}

TEST(EventEditorModelTest, AttendeesShowTheOrganizerFirstAndAgainAsAnAttendee)
{
    EditorFixture f;
    CalendarEvent event = f.stored(QStringLiteral("Review"));
    auto person = [](std::optional<QString> name, std::optional<QString> email, Participant::Status status) {
        Participant p;
        p.name = std::move(name);
        p.email = std::move(email);
        p.status = status;
        return p;
    };
    const Participant organizer = person(QStringLiteral("Ada"), QStringLiteral("ada@example.org"), Participant::Status::accepted);
    event.organizer = organizer;
    // The organizer is listed as an attendee too. The others lack a name, or both name and email,
    // to bring out the fallbacks.
    event.attendees = { organizer, person(std::nullopt, QStringLiteral("bo@example.org"), Participant::Status::declined),
        person(std::nullopt, std::nullopt, Participant::Status::delegated) };
    // Puts the changed copy into the mock under the id the editor is opened with, so the load
    // finds the participants.
    f.harness.calendar->storeEvent(event);

    auto fresh = f.open(SheetRequest::newEvent());
    EXPECT_TRUE(fresh->attendees().isEmpty());
    auto editor = f.open(SheetRequest::editEvent(event.id));
    QCoro::waitFor(editor->load());
    const QVariantList chips = editor->attendees();
    // One chip for the organizer and three for the attendees. It has to be an ASSERT: the loop
    // below indexes the four expected entries by the number of chips.
    ASSERT_EQ(chips.size(), 4);
    // The name falls back to the email and then to "Unknown". The organizer's label goes to the
    // first chip alone, and the delegated status gets the plain circle.
    const struct {
        const char* name;
        const char* label;
        const char* symbol;
        const char* colorRole;
    } expected[] = {
        { "Ada", "Organizer", "checkmark.circle.fill", "success" },
        { "Ada", "", "checkmark.circle.fill", "success" },
        { "bo@example.org", "", "xmark.circle.fill", "danger" },
        { "Unknown", "", "circle", "textTertiary" },
    };
    for (qsizetype i = 0; i < chips.size(); ++i) {
        const QVariantMap chip = chips.at(i).toMap();
        EXPECT_EQ(chip.value("name").toString(), QString::fromLatin1(expected[i].name)) << i;
        EXPECT_EQ(chip.value("label").toString(), QString::fromLatin1(expected[i].label)) << i;
        EXPECT_EQ(chip.value("symbol").toString(), QString::fromLatin1(expected[i].symbol)) << i;
        EXPECT_EQ(chip.value("colorRole").toString(), QString::fromLatin1(expected[i].colorRole)) << i;
    }
}
