/*
 * Checks how a palette query becomes rows: which rows appear, in what order their groups stand,
 * and which title, subtitle and action a row carries. The tests build a PaletteInputs with
 * inputs(), change its visibility or noteHits where the case needs it, and pass it to the
 * PaletteItems functions. Small helpers then reduce the resulting rows to ids, groups or a single
 * row to compare. Clock, time zone, locale and first weekday are fixed in inputs(), so texts such
 * as "Due today" do not vary with the machine.
 */
#include "FeatureUI/CommandPalette/PaletteItems.h"

#include <gtest/gtest.h>

using namespace vantle;
using G = CommandGroup;

namespace {

QString u8s(const char* text)
{
    return QString::fromUtf8(text);
}

// Visibility and note hits keep their defaults here; a test that needs others sets them on the
// result. Without the second argument there are no reminder lists.
PaletteInputs inputs(const char* query, QList<CalendarSummary> lists = {})
{
    PaletteInputs in;
    in.query = u8s(query);
    in.reminderLists = std::move(lists);
    in.calendar = CalendarHelper(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday);
    // 10:00 in Berlin is UTC+1 in December, so this is 09:00 UTC on the 16th. The zone is the one
    // given to the calendar above, so "today" is the 16th and "tomorrow" the 17th for both.
    in.now = QDateTime(QDate(2026, 12, 16), QTime(10, 0), QTimeZone("Europe/Berlin")).toUTC();
    return in;
}

// Three lists for three cases: one with a colour, one without, and one with an id but no title,
// for which no completion row is expected.
QList<CalendarSummary> lists()
{
    CalendarSummary work;
    work.id = QStringLiteral("list-1");
    work.title = QStringLiteral("Work");
    work.colorHex = QStringLiteral("#FF3B30");
    CalendarSummary errands;
    errands.id = QStringLiteral("list-2");
    errands.title = QStringLiteral("Errands");
    CalendarSummary unnamed;
    unnamed.id = QStringLiteral("list-3");
    return { work, errands, unnamed };
}

QStringList ids(const QList<CommandPaletteItem>& items)
{
    QStringList result;
    for (const CommandPaletteItem& item : items)
        result.append(item.id);
    return result;
}

// Filters and orders from the same inputs, since the group order depends on the query just as the
// rows do. The result holds the groups in the order grouped() returns them.
QList<G> sections(const PaletteInputs& in)
{
    QList<G> result;
    for (const auto& section : PaletteItems::grouped(PaletteItems::filteredItems(in), PaletteItems::groupOrder(in)))
        result.append(section.first);
    return result;
}

// Returns a reference into the given list, so callers keep that list in a named variable for as
// long as they use the row. The id must be in the list.
const CommandPaletteItem& byID(const QList<CommandPaletteItem>& items, const QString& id)
{
    const auto found = std::find_if(items.cbegin(), items.cend(), [&](const CommandPaletteItem& item) { return item.id == id; });
    EXPECT_NE(found, items.cend()) << id.toStdString();
    return *found;
}

} // namespace

TEST(PaletteItems, EmptyQueryListsTheWholeCatalogueInOrder)
{
    const PaletteInputs in = inputs("", lists());
    const QList<CommandPaletteItem> items = PaletteItems::filteredItems(in);
    // The inputs carry reminder lists on purpose: without a # in the query they add no rows.
    EXPECT_EQ(ids(items), ids(PaletteItems::catalogue(in.visibility)));
    EXPECT_EQ(items.size(), 26);
    EXPECT_EQ(items.first().id, QStringLiteral("goto.home"));
    EXPECT_EQ(items.first().subtitle, QStringLiteral("Go to Home"));
    EXPECT_EQ(sections(in), (QList<G> { G::goTo, G::actions, G::appearance }));
    EXPECT_EQ(byID(items, QStringLiteral("appearance.system")).subtitle, QStringLiteral("Match the desktop's appearance"));
    // A catalogue row without a subtitle holds nullopt, unlike a note hit without an excerpt,
    // whose subtitle is an empty string.
    EXPECT_EQ(byID(items, QStringLiteral("appearance.dark")).subtitle, std::nullopt);
    EXPECT_EQ(byID(items, QStringLiteral("accent.rose")).title, QStringLiteral("Accent: Rose"));
    // Settings is offered as an action and not as a place to go, so its row must appear once,
    // under the action id.
    EXPECT_FALSE(ids(items).contains(QStringLiteral("goto.settings")));
    EXPECT_EQ(byID(items, QStringLiteral("action.settings")).action, PaletteAction::Value(PaletteAction::Settings {}));
}

TEST(PaletteItems, HiddenSectionsLeaveTheirRowsOut)
{
    PaletteInputs in = inputs("");
    // Names in the text hide their sections, but home stays although it is listed, and the unknown
    // name bogus changes nothing.
    in.visibility = SidebarVisibility(QStringLiteral("calendar,notes,bogus,home,settings,trash"), true);
    const QStringList shown = ids(PaletteItems::catalogue(in.visibility));
    EXPECT_TRUE(shown.contains(QStringLiteral("goto.home")));
    EXPECT_TRUE(shown.contains(QStringLiteral("goto.recentlyEdited")));
    for (const char* gone : { "goto.calendar", "goto.notes", "goto.trash" })
        EXPECT_FALSE(shown.contains(u8s(gone))) << gone;
    in.visibility = SidebarVisibility(QStringLiteral("calendar,reminders,notes,clipboard,contacts"), false);
    // Eight rows fewer than the 26 of the default visibility, from the five names and the second
    // argument false together.
    EXPECT_EQ(PaletteItems::catalogue(in.visibility).size(), 18);
}

// Blank text is treated in two ways: creating needs real text, while matching keeps the spaces as
// typed.
TEST(PaletteItems, SpacesCreateNothingButMatchEveryCatalogueRow)
{
    const PaletteInputs in = inputs("   ");
    EXPECT_TRUE(PaletteItems::createItems(in).isEmpty());
    // The create group holds its second place in the order even though it has no rows to show.
    EXPECT_EQ(PaletteItems::groupOrder(in).at(1), G::create);
    // One space is in every searchable text (title, space, subtitle).
    EXPECT_EQ(PaletteItems::filteredItems(inputs(" ")).size(), 26);
}

TEST(PaletteItems, HashCompletesListNames)
{
    // Without lists: only the quick-create rows, the reminder first.
    const PaletteInputs bare = inputs("#");
    EXPECT_TRUE(PaletteItems::listItems(bare).isEmpty());
    // No catalogue row matches "#", so the create rows are all that is left.
    EXPECT_EQ(sections(bare), (QList<G> { G::create }));
    EXPECT_EQ(PaletteItems::createItems(bare).first().id, QStringLiteral("create.reminder"));

    // With lists: one row per named list, in list order, kept open.
    const PaletteInputs in = inputs("#", lists());
    const QList<CommandPaletteItem> rows = PaletteItems::listItems(in);
    // The row id is "list." and the list's own id. list-3 has no title to complete to and gets no
    // row.
    EXPECT_EQ(ids(rows), (QStringList { QStringLiteral("list.list-1"), QStringLiteral("list.list-2") }));
    EXPECT_EQ(rows[0].title, QStringLiteral("#Work"));
    EXPECT_EQ(rows[0].subtitle, QStringLiteral("Add the reminder to Work"));
    EXPECT_EQ(rows[0].hue, PaletteHue::Red);
    EXPECT_TRUE(rows[0].keepsPaletteOpen);
    // The action carries the title and not the id, because completing puts the name into the query
    // text, as in "milk #Work " below.
    EXPECT_EQ(rows[1].action, PaletteAction::Value(PaletteAction::CompleteList { QStringLiteral("Errands") }));
    // Compares the first two groups and leaves open whether others follow.
    EXPECT_EQ(sections(in).mid(0, 2), (QList<G> { G::lists, G::create }));

    // The completed text names the list: no list rows, the reminder first in it.
    const PaletteInputs completed = inputs("milk #Work ", lists());
    EXPECT_TRUE(PaletteItems::listItems(completed).isEmpty());
    const CommandPaletteItem reminder = PaletteItems::createItems(completed).first();
    EXPECT_EQ(reminder.id, QStringLiteral("create.reminder"));
    // The #Work token is resolved to the list, whose title joins the due text after a middle dot.
    EXPECT_EQ(reminder.subtitle, QStringLiteral("Due today \u00B7 Work"));
    // The full title typed in another case completes nothing.
    EXPECT_TRUE(PaletteItems::listItems(inputs("#work", lists())).isEmpty());
}

// A query that matches a catalogue title more likely asks for that row, so the create group moves
// behind the others. Subtitles do not count for this, although filtering searches them too.
TEST(PaletteItems, CatalogueTitlesMoveCreateLast)
{
    struct Case {
        const char* query;
        bool createLast;
    };
    const Case cases[] = { { "cal", true }, { "NOTE", true }, { "jump", false }, { "buy milk", false } };
    for (const Case& c : cases) {
        const QList<G> order = PaletteItems::groupOrder(inputs(c.query));
        EXPECT_EQ(order.last() == G::create, c.createLast) << c.query;
    }
    // "jump" is only in a subtitle, yet the ranking still lists that row.
    EXPECT_TRUE(ids(PaletteItems::filteredItems(inputs("jump"))).contains(QStringLiteral("action.goToToday")));
}

// A date in the text puts the event first; without one the reminder leads. The note comes last in
// both cases.
TEST(PaletteItems, QuickCreateRowsFollowTheParser)
{
    const QList<CommandPaletteItem> dated = PaletteItems::createItems(inputs("Lunch tomorrow at 12pm"));
    ASSERT_EQ(dated.size(), 3);
    EXPECT_EQ(
        ids(dated), (QStringList { QStringLiteral("create.event"), QStringLiteral("create.reminder"), QStringLiteral("create.note") }));
    // Compares just the start, so the locale's way of writing the time stays free.
    EXPECT_TRUE(dated[0].subtitle->startsWith(QStringLiteral("Tomorrow at "))) << dated[0].subtitle->toStdString();
    EXPECT_TRUE(dated[1].subtitle->startsWith(QStringLiteral("Due tomorrow"))) << dated[1].subtitle->toStdString();
    // The parsed date words leave the title: "Lunch tomorrow at 12pm" becomes "Lunch".
    EXPECT_EQ(dated[0].title, QStringLiteral("New Event: Lunch"));

    const QList<CommandPaletteItem> plain = PaletteItems::createItems(inputs("buy milk"));
    EXPECT_EQ(plain[0].id, QStringLiteral("create.reminder"));
    EXPECT_EQ(plain[0].title, QStringLiteral("New Reminder: buy milk"));
    EXPECT_EQ(plain[0].subtitle, QStringLiteral("Due today"));
    EXPECT_EQ(plain[2].subtitle, QStringLiteral("New note"));

    const QList<CommandPaletteItem> lines = PaletteItems::createItems(inputs("\n Shopping\r\n\u2028eggs \n"));
    EXPECT_EQ(lines[2].title, QStringLiteral("New Note: Shopping"));
    EXPECT_EQ(lines[2].action, PaletteAction::Value(PaletteAction::QuickCreate { QuickAddKind::note, u8s("Shopping\r\n\u2028eggs") }));
}

TEST(PaletteItems, NoteHitsShowTheExcerptWithoutTheTitle)
{
    struct Case {
        const char* title;
        const char* snippet;
        const char* subtitle;
    };
    // The title is cut from the snippet when it stands at the start and a line break, an ellipsis
    // or the end follows. "Recipe" before "Recipes for winter" is part of a longer word, so that
    // snippet stays whole.
    const Case cases[] = {
        { "Recipes", "Recipes\nFlour, sugar and two eggs\u2026", "Flour, sugar and two eggs\u2026" },
        { "Recipes", "Recipes", "" },
        { "Recipes", "Recipes\u2026", "" },
        { "Recipes", "\u2026the winter Recipes from Gran\u2026", "\u2026the winter Recipes from Gran\u2026" },
        { "Recipe", "Recipes for winter", "Recipes for winter" },
        { "Groceries", "", "" },
    };
    for (const Case& c : cases) {
        // "Groceries" does not match "rec", as no c follows its r and e, yet its row is expected:
        // hits come from the search and are not filtered again.
        PaletteInputs in = inputs("rec");
        in.noteHits = { SearchHit {
            { ItemKind::note, QStringLiteral("n1") }, u8s(c.title), u8s(c.snippet), std::nullopt, std::nullopt, std::nullopt } };
        const QList<CommandPaletteItem> items = PaletteItems::filteredItems(in);
        const CommandPaletteItem& row = byID(items, QStringLiteral("search.note.n1"));
        EXPECT_EQ(row.title, u8s(c.title));
        EXPECT_EQ(row.subtitle, u8s(c.subtitle)) << c.snippet;
    }
}

TEST(PaletteItems, NoteHitsFollowGoToUnranked)
{
    PaletteInputs in = inputs("cal");
    SearchHit hit { { ItemKind::note, QStringLiteral("x-note-7") }, QStringLiteral("Groceries"), QString(), std::nullopt, std::nullopt,
        std::nullopt };
    in.noteHits = { hit };
    const QList<CommandPaletteItem> items = PaletteItems::filteredItems(in);
    const CommandPaletteItem& row = byID(items, QStringLiteral("search.note.x-note-7"));
    EXPECT_EQ(row.subtitle, QString());
    // The row id gets the prefix "search.note.", while the action holds the bare note id.
    EXPECT_EQ(row.action, PaletteAction::Value(PaletteAction::RevealNote { QStringLiteral("x-note-7") }));
    const QList<G> order = sections(in);
    // Tests for the place directly after Go To, not merely somewhere behind it.
    EXPECT_EQ(order.indexOf(G::search), order.indexOf(G::goTo) + 1);
}

// Typing an action's name, or the start of it, asks for the action: it comes
// before the notes found that are titled the same.
TEST(PaletteItems, AnActionsNameRanksItAboveNotesTitledTheSame)
{
    struct Case {
        const char* query;
        bool actionsFirst;
    };
    // Leading spaces and case do not matter, so "  NEW no" still starts the action's name. "note"
    // is inside the name but not at its start, so the hits keep their place ahead.
    const Case cases[] = { { "new note", true }, { "  NEW no", true }, { "New Note", true }, { "note", false }, { "cal", false } };
    for (const Case& c : cases) {
        PaletteInputs in = inputs(c.query);
        // The hit has the same title for all queries, so a change in order comes from the query
        // alone.
        in.noteHits = { SearchHit { { ItemKind::note, QStringLiteral("x-note-1") }, QStringLiteral("New Note"), QString(), std::nullopt,
            std::nullopt, std::nullopt } };
        const QList<G> order = sections(in);
        ASSERT_TRUE(order.contains(G::search)) << c.query;
        // Without action rows there is nothing to compare: indexOf would give -1, which would pass
        // for "before the search group".
        if (!order.contains(G::actions))
            continue;
        EXPECT_EQ(order.indexOf(G::actions) < order.indexOf(G::search), c.actionsFirst) << c.query;
    }
}
