/*
 * Follows typed text through the panel model along two paths: to the search index, and to a new
 * event, reminder or note. Index queries go to a searcher that records them, and the fixture
 * records creations in created or makes them fail through creationFails. A search waits out a
 * delay before it queries, so tests spin the event loop until isSearching turns false, or for a
 * fixed time to show that nothing more comes. Previews, suggestions, list completion and hit
 * subtitles are checked as plain results, and the last test compares a preview with a reminder
 * really saved in the store.
 */
#include "ShellFixture.h"

#include "CoreModels/Reminder.h"
#include "FeatureUI/Services/QuickAddComposer.h"
#include "support/TestSupport.h"

#include <QSignalSpy>

#include <stdexcept>

using namespace vantle;
using vantle::test::await;
using vantle::test::ShellFixture;
using vantle::test::spinFor;
using vantle::test::spinUntil;

namespace {

// The search and quick-add operations, over a recorded index query.
class ShellSearch : public ShellFixture
{
public:
    ShellSearch()
    {
        // The coroutine reaches this through the lambda object and not through a copy in its own
        // frame, so the stored searcher has to live as long as a query runs. It records before it
        // may throw, so failed queries are listed too.
        model->setSearcher([this](AppServices&, QString query, int limit) -> QCoro::Task<QList<SearchHit>> {
            queries << query;
            limits << limit;
            if (failing)
                throw std::runtime_error("database is locked");
            // The hit carries the query as its title, which lets a test tell whose results are
            // showing.
            co_return QList<SearchHit> { hit(query) };
        });
    }

    static SearchHit hit(const QString& title)
    {
        SearchHit h;
        h.item = ItemRef { ItemKind::note, QStringLiteral("n1") };
        h.title = title;
        h.snippet = title;
        return h;
    }

    // search takes no text and reads the model's field, so the field has to be set first.
    void type(const QString& text)
    {
        model->setFieldText(text);
        model->search(*h.services);
    }

    QStringList queries;
    QList<int> limits;
    bool failing = false;
};

} // namespace

TEST_F(ShellSearch, BlankTextStartsNoSearch)
{
    type(QStringLiteral("   "));
    EXPECT_FALSE(model->isSearching());
    EXPECT_TRUE(model->searchResults().isEmpty());
    // Gives a search started by mistake the time to reach the recorder; without the wait an empty
    // list would prove nothing.
    spinFor(250);
    EXPECT_TRUE(queries.isEmpty());
    EXPECT_FALSE(model->quickAddSuggestion(h.clock->now()));
}

TEST_F(ShellSearch, TheTextGoesToTheIndexAsTyped)
{
    type(QStringLiteral(" milk"));
    EXPECT_TRUE(model->isSearching());
    ASSERT_TRUE(spinUntil([&] { return !model->isSearching(); }));
    // The leading space is kept: the model trims only to decide whether there is anything to
    // search for.
    EXPECT_EQ(queries, QStringList { QStringLiteral(" milk") });
    // The limit is the model's own choice, since the caller passes none.
    EXPECT_EQ(limits, QList<int> { 50 });
    ASSERT_EQ(model->searchResults().size(), 1);
    EXPECT_EQ(model->searchResults().first().title, QStringLiteral(" milk"));
}

TEST_F(ShellSearch, OnlyTheLastOfQuickChangesIsQueried)
{
    type(QStringLiteral("mi"));
    // Shorter than the search delay, so "mi" has not been queried when "milk" replaces it.
    spinFor(40);
    type(QStringLiteral("milk"));
    ASSERT_TRUE(spinUntil([&] { return !model->isSearching(); }));
    // isSearching can be false while the replaced search still sleeps; this lets it wake, so a
    // late query for "mi" would show in the list.
    spinFor(200);
    EXPECT_EQ(queries, QStringList { QStringLiteral("milk") });
    EXPECT_EQ(model->searchResults().first().title, QStringLiteral("milk"));
}

TEST_F(ShellSearch, AnIndexErrorGivesNoHits)
{
    // A first search that succeeds leaves a hit behind, so the empty list at the end shows that
    // the error replaced old results.
    type(QStringLiteral("old"));
    ASSERT_TRUE(spinUntil([&] { return !model->isSearching(); }));
    failing = true;
    type(QStringLiteral("new"));
    ASSERT_TRUE(spinUntil([&] { return !model->isSearching(); }));
    EXPECT_TRUE(model->searchResults().isEmpty());
}

TEST_F(ShellSearch, AReleasedModelEndsItsSearchQuietly)
{
    type(QStringLiteral("milk"));
    // The model goes while its search still sleeps. The coroutine has to notice this when it
    // wakes, before it touches the model or runs the query.
    model.reset();
    spinFor(250);
    EXPECT_TRUE(queries.isEmpty());
}

TEST_F(ShellSearch, SubmitPicksTheKindAndTheSelectedDay)
{
    model->setReminderLists({ list(QStringLiteral("Tasks")) });
    // The 17th is not the fixture's today, so the day is handed on with the new item.
    model->selectDay(at(17), utc());
    model->setFieldText(QStringLiteral("  Lunch with Sam 1pm "));
    await(model->submit(*h.services));
    // This line has a day too, but with #Tasks naming a known list it is created as a reminder,
    // while the lunch at 1pm became an event.
    model->setFieldText(QStringLiteral("Pay rent friday #Tasks"));
    await(model->submit(*h.services));
    // White space alone creates nothing, which is why only two creations are counted after three
    // submits.
    model->setFieldText(QStringLiteral(" \n"));
    await(model->submit(*h.services));

    ASSERT_EQ(created.size(), 2U);
    EXPECT_EQ(created[0].kind, QuickAddKind::event);
    EXPECT_EQ(created[0].text, QStringLiteral("Lunch with Sam 1pm"));
    EXPECT_EQ(created[0].day, at(17));
    // The field is already empty when the creation is called, so text typed while a slow save runs
    // does not mix with the submitted line.
    EXPECT_EQ(created[0].fieldTextAtCall, QString());
    EXPECT_EQ(created[1].kind, QuickAddKind::reminder);
    EXPECT_FALSE(model->isSearching());

    // Today takes the composer's own defaults.
    model->selectDay(at(16), utc());
    model->setFieldText(QStringLiteral("Call mom"));
    await(model->submit(*h.services));
    EXPECT_EQ(created.back().day, std::nullopt);
}

TEST_F(ShellSearch, SubmitQuickAddUsesTheTabsKind)
{
    // The clipboard tab has no quick-add kind, so submitting does nothing and must not eat the
    // text.
    model->selectTab(NotchTab::Clipboard);
    model->setQuickAddText(QStringLiteral("keep me"));
    await(model->submitQuickAdd(*h.services));
    EXPECT_TRUE(created.empty());
    EXPECT_EQ(model->quickAddText(), QStringLiteral("keep me"));

    model->selectTab(NotchTab::Notes);
    model->setQuickAddText(QStringLiteral(" idea \n"));
    await(model->submitQuickAdd(*h.services));
    ASSERT_EQ(created.size(), 1U);
    EXPECT_EQ(created[0].kind, QuickAddKind::note);
    EXPECT_EQ(created[0].text, QStringLiteral("idea"));
    // As with the search field, the text is taken out before the creation is called.
    EXPECT_EQ(created[0].quickAddTextAtCall, QString());
}

// A save that fails (its toast says why) leaves what was typed in its field
// to try again; one that works empties it.
TEST_F(ShellSearch, AFailedSaveKeepsTheTypedText)
{
    struct Case {
        bool quickAdd;
        bool fails;
        // What the field holds after the save. A failed one puts back the line with its outer
        // spaces, although the text handed on for creation is trimmed.
        const char* kept;
    };
    const Case cases[] = {
        { true, true, " Buy milk " },
        { true, false, "" },
        { false, true, " Buy milk " },
        { false, false, "" },
    };
    // submitQuickAdd takes its kind from the tab, so a tab that has one must be selected.
    model->selectTab(NotchTab::Reminders);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "quick add " << c.quickAdd << ", fails " << c.fails);
        creationFails = c.fails;
        if (c.quickAdd) {
            model->setQuickAddText(QStringLiteral(" Buy milk "));
            await(model->submitQuickAdd(*h.services));
            EXPECT_EQ(model->quickAddText(), QString::fromUtf8(c.kept));
        } else {
            model->setFieldText(QStringLiteral(" Buy milk "));
            await(model->submit(*h.services));
            EXPECT_EQ(model->fieldText(), QString::fromUtf8(c.kept));
        }
        // Empties what a failing case has kept, so that each case starts from blank fields.
        model->setQuickAddText(QString());
        model->setFieldText(QString());
    }
    // Failed creations are recorded as well, so all four cases must have reached the creator.
    EXPECT_EQ(created.size(), std::size(cases));
}

// What tells one hit's row from another: the snippet when it says more than
// the title, and for an event its occurrence's day and time.
TEST(ShellSearchRows, HitSubtitles)
{
    // Berlin is one hour ahead of UTC in December, and the en_US locale gives the 12-hour times
    // and the English names of days and months.
    const CalendarHelper berlin(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday);
    const QDateTime now = test::utc(2026, 12, 16, 9); // Wed 10:00 in Berlin
    // Each hit has the same title, so a snippet of "Daily stand-up" adds nothing and is left out.
    // The comparison minds case: "daily stand-up" is shown.
    auto hit = [](ItemKind kind, const char* snippet, std::optional<QDateTime> start = {}, std::optional<QDateTime> end = {}) {
        SearchHit h;
        h.item = ItemRef { kind, QStringLiteral("x") };
        h.title = QStringLiteral("Daily stand-up");
        h.snippet = QString::fromUtf8(snippet);
        h.dateStart = std::move(start);
        h.dateEnd = std::move(end);
        return h;
    };
    const QDateTime nine = test::utc(2026, 12, 17, 8); // Thu 9:00 in Berlin
    struct Case {
        SearchHit hit;
        const char* subtitle;
    };
    // The year appears only when it differs from that of now, as for January 2027. The whole-day
    // row runs from 23:00 to 23:00 UTC, midnight to midnight in Berlin, so it shows Dec 18 and no
    // time. A reminder's date is not shown.
    const Case cases[] = {
        { hit(ItemKind::event, "Daily stand-up", nine, nine.addSecs(900)), "Thu, Dec 17, 9:00\u202FAM" },
        { hit(ItemKind::event, "Room 4", nine, nine.addSecs(900)), "Thu, Dec 17, 9:00\u202FAM \u00B7 Room 4" },
        { hit(ItemKind::event, "", test::utc(2027, 1, 4, 8), test::utc(2027, 1, 4, 9)), "Mon, Jan 4, 2027, 9:00\u202FAM" },
        // A whole day, midnight to midnight in the calendar's zone.
        { hit(ItemKind::event, "", test::utc(2026, 12, 17, 23), test::utc(2026, 12, 18, 23)), "Fri, Dec 18" },
        { hit(ItemKind::event, "Room 4"), "Room 4" },
        { hit(ItemKind::reminder, "Daily stand-up", nine), "" },
        { hit(ItemKind::note, "daily stand-up"), "daily stand-up" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(NotchPanelModel::hitSubtitle(c.hit, now, berlin), QString::fromUtf8(c.subtitle)) << c.subtitle;
}

TEST_F(ShellSearch, Previews)
{
    struct Row {
        const char* name;
        NotchTab tab;
        QString text;
        // Selects the 17th instead of the 16th, against a now of 9:00 on the 16th.
        bool tomorrow;
        std::optional<QuickAddPreview> preview;
    };
    const Row rows[] = {
        { "focus has none", NotchTab::Focus, QStringLiteral("Lunch"), false, std::nullopt },
        { "white space has none", NotchTab::Calendar, QStringLiteral(" \n\t"), false, std::nullopt },
        { "an undated reminder is due on the day", NotchTab::Reminders, QStringLiteral("Buy milk"), true,
            QuickAddPreview { QStringLiteral("Buy milk"), QStringLiteral("Due tomorrow") } },
        { "a named list follows a middle dot", NotchTab::Reminders, QStringLiteral("Pay rent #Home"), true,
            QuickAddPreview { QStringLiteral("Pay rent"), QString::fromUtf8("Due tomorrow \u00B7 Home") } },
        { "a note's title is its first line", NotchTab::Notes, QStringLiteral("\n\nThird line\nmore"), false,
            QuickAddPreview { QStringLiteral("Third line"), QStringLiteral("New note") } },
    };
    // "#Home" is cut from the title and named in the detail because this list is known.
    model->setReminderLists({ list(QStringLiteral("Home")) });
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        model->selectTab(row.tab);
        model->selectDay(row.tomorrow ? at(17) : at(16), utc());
        // The text goes in last, after the tab and the day it is read with, since a change of tab
        // can drop it.
        model->setQuickAddText(row.text);
        EXPECT_EQ(model->quickAddPreview(at(16, 9), utc()), row.preview);
    }
}

TEST_F(ShellSearch, SuggestionKeepsTheLineAsTyped)
{
    model->setFieldText(QStringLiteral("  buy milk "));
    const std::optional<QuickAddSuggestion> reminder = model->quickAddSuggestion(at(16, 9));
    ASSERT_TRUE(reminder);
    EXPECT_EQ(reminder->kind, QuickAddKind::reminder);
    // Three spaces: one ends the prefix and two were typed. The id puts the kind's name before
    // this title, so it changes with each edit of the line.
    EXPECT_EQ(reminder->title, QStringLiteral("Add reminder:   buy milk "));
    EXPECT_EQ(reminder->id(), QStringLiteral("reminderAdd reminder:   buy milk "));

    // List names play no part: a dated line with a known list reads as an event.
    model->setReminderLists({ list(QStringLiteral("Tasks")) });
    model->setFieldText(QStringLiteral("Lunch tomorrow 1pm #Tasks"));
    const std::optional<QuickAddSuggestion> event = model->quickAddSuggestion(at(16, 9));
    ASSERT_TRUE(event);
    EXPECT_EQ(event->kind, QuickAddKind::event);
    EXPECT_TRUE(event->title.startsWith(QStringLiteral("Add event: Lunch")));
}

TEST_F(ShellSearch, ListCompletionOnlyOnTheRemindersTab)
{
    model->setReminderLists({ list(QStringLiteral("Home")), list(QStringLiteral("Homework")) });
    // Still on the calendar tab, where a "#" starts no list name: nothing is offered, and
    // completeList leaves the text alone.
    model->setQuickAddText(QStringLiteral("Pay rent #Ho"));
    EXPECT_FALSE(model->listCompletion());
    model->completeList(QStringLiteral("Home"));
    EXPECT_EQ(model->quickAddText(), QStringLiteral("Pay rent #Ho"));

    model->selectTab(NotchTab::Reminders);
    model->setQuickAddText(QStringLiteral("Pay rent #Ho"));
    // The extra parentheses keep the comma between the two names from splitting the macro's
    // arguments.
    EXPECT_EQ(model->listCompletionMatches(), (QStringList { QStringLiteral("Home"), QStringLiteral("Homework") }));
    model->completeList(QStringLiteral("Homework"));
    // The unfinished "#Ho" is replaced, and the space added after the name ends it, so no matches
    // are offered any more.
    EXPECT_EQ(model->quickAddText(), QStringLiteral("Pay rent #Homework "));
    EXPECT_TRUE(model->listCompletionMatches().isEmpty());
}

TEST_F(ShellSearch, ListChipHues)
{
    model->setReminderLists({ list(QStringLiteral("Home"), QStringLiteral("#FF3B30")),
        list(QStringLiteral("Home"), QStringLiteral("#34C759")), list(QStringLiteral("Odd"), QStringLiteral("not a colour")) });
    // Two lists share this name and the first one's colour wins. A colour that cannot be read
    // gives indigo, and a name that differs only in case matches no list and gives an empty hue.
    EXPECT_EQ(model->listHue(QStringLiteral("Home")), QStringLiteral("red"));
    EXPECT_EQ(model->listHue(QStringLiteral("Odd")), QStringLiteral("indigo"));
    EXPECT_EQ(model->listHue(QStringLiteral("home")), QString());
}

namespace {

// The reminders quick add reads the store's lists itself, as the save does:
// its preview drops the "#list" the saved reminder goes to, and a list made
// while the panel is open counts from the store's change on.
TEST_F(ShellSearch, TheReminderPreviewReadsTheListsTheSaveReads)
{
    // The model reads the store's lists asynchronously, so the preview is asked again and again
    // until its title fits or the wait runs out.
    const auto previewTitled = [&](const QString& title) {
        return spinUntil([&] {
            const std::optional<QuickAddPreview> preview = model->quickAddPreview(at(16, 9), utc());
            return preview && preview->title == title;
        });
    };
    const QString line = QStringLiteral("Call mum #tasks friday");
    model->selectTab(NotchTab::Reminders);
    // No setReminderLists call here: the lists must come from the store. "#tasks" finds "Tasks" in
    // spite of its case, and the day is cut from the title as well.
    model->setQuickAddText(line);
    ASSERT_TRUE(previewTitled(QStringLiteral("Call mum")));
    EXPECT_TRUE(model->quickAddPreview(at(16, 9), utc())->detail.endsWith(QString::fromUtf8(" \u00B7 Tasks")));

    // Saves the same line through the composer itself, with the same now and zone as the preview,
    // so any difference lies in how the two read it.
    const auto made
        = await(QuickAddComposer::create(QuickAddKind::reminder, line, std::nullopt, *h.services, at(16, 9), utc(), *h.defaults));
    ASSERT_TRUE(made);
    const Reminder saved = *await(h.reminders->reminder(ReminderID { made->item.id, std::nullopt }));
    EXPECT_EQ(saved.title, QStringLiteral("Call mum"));
    const QList<CalendarSummary>& lists = model->reminderLists();
    // Comparing ids and not names shows that the preview's list and the saved reminder's list are
    // the same one.
    const auto tasks = std::find_if(lists.cbegin(), lists.cend(), [](const CalendarSummary& l) { return l.title == u"Tasks"; });
    ASSERT_NE(tasks, lists.cend());
    EXPECT_EQ(saved.listID, tasks->id);

    (void)await(h.reminders->createList(QStringLiteral("Errands"), std::nullopt, std::nullopt));
    // Nothing tells the model about the new list directly; the title loses "#errands" only once
    // the store's change has reached it.
    model->setQuickAddText(QStringLiteral("Stamps #errands"));
    EXPECT_TRUE(previewTitled(QStringLiteral("Stamps")));
}

} // namespace
