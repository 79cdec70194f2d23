/*
 * Checks the clipboard filter and the page model built on it. The filter tests pass hand-made
 * clips straight to ClipboardFilter::clips and compare the resulting ids, so both membership and
 * order count. The page model tests go through PageRig instead: a clip is written to the store,
 * the history is reloaded from it, and the page then reads the history. Actions that finish later,
 * such as copying together and deleting, are awaited with spinUntil before their results are read.
 * Preferences and tips share the rig's defaults, so a value written by one step is still there for
 * the next step of the same test.
 */
#include "Clipboard/ClipboardTestSupport.h"

#include "FeatureUI/ClipboardPage/ClipboardPageModel.h"
#include "FeatureUI/Design/MultiSelectTips.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "Platform/DefaultsKey.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;
using ClipboardFilter::Kind;

namespace {

// Builds a clip by hand, without store or history. The copy time is a fixed base plus id seconds,
// so a larger id is also a later copy: clip 4 is two seconds newer than clip 2. The app name and
// bundle id stay unset unless given.
ClipboardItem clip(qint64 id, ClipboardKind kind, const QString& text, std::optional<QString> app = {}, std::optional<QString> bundle = {})
{
    ClipboardItem item;
    item.id = id;
    item.kind = kind;
    item.text = text;
    item.sourceAppName = std::move(app);
    item.sourceBundleID = std::move(bundle);
    item.copiedAt = utc(2026, 3, 1, 9).addSecs(id);
    return item;
}

// Reduces clips to their ids in the given order, so one comparison catches a missing clip, an
// extra one and a wrong order.
QList<qint64> ids(const QList<ClipboardItem>& items)
{
    QList<qint64> result;
    for (const ClipboardItem& item : items)
        result << item.id;
    return result;
}

// A page over a real history on an in-memory store.
struct PageRig {
    // Declared before the page because the page is given the history and the defaults that live in
    // here; members are destroyed in reverse, so the page goes first.
    ClipboardRig clipboard;
    QStringList toasts;
    std::unique_ptr<ClipboardPageModel> page;

    // The page is made after the history has loaded, so a test starts from a loaded, empty list.
    // The toast callback captures this rig, which must therefore stay where it was built; it keeps
    // the messages and drops the number that comes with them.
    PageRig()
    {
        clipboard.history->start();
        spinUntil([&] { return clipboard.history->hasLoaded(); }, 3000);
        page = std::make_unique<ClipboardPageModel>(
            clipboard.history.get(), clipboard.defaults, [this](const QString& message, int) { toasts << message; });
    }
    // Writes a clip to the store, pins it if asked, reloads the history and returns the new id.
    // The hash comes from the text with a fixed first argument, so recording the same text twice
    // gives the same hash whatever the kind. The source app is "Editor" for every clip made here.
    qint64 record(ClipboardKind kind, const QString& text, bool pinned = false)
    {
        ClipboardCapture capture;
        capture.kind = kind;
        capture.text = text;
        capture.contentHash = ClipboardHistory::hash(QStringLiteral("x"), text.toUtf8());
        capture.sourceAppName = QStringLiteral("Editor");
        // Moved on before the time is read, so this clip is newer than the ones recorded earlier
        // and "newest first" has one possible answer.
        clipboard.clock->advance(60000);
        const qint64 id = awaitTask(clipboard.store->record(capture, clipboard.clock->now()));
        if (pinned)
            awaitTask(clipboard.store->setPinned(true, id));
        // The store was written behind the history's back; without a reload the page would go on
        // showing the old list. Pinning comes before it, so the clip first appears already pinned.
        awaitTask(clipboard.history->reload());
        return id;
    }
    // The ids as the page displays them, after its filter, search and any held order.
    QList<qint64> shown() const { return ids(page->displayedItems()); }
};

} // namespace

// None of these clips is pinned, so a result keeps the order of the input list.
TEST(ClipboardFilterTest, Rows)
{
    // Each clip is there for a case below: 1 and 6 differ by an accent, 2 holds a line break and
    // has a bundle id, 4 is a link whose text is no address, 6 has no app, and 7 has "BROWSER" in
    // its app name but not in its text.
    const QList<ClipboardItem> items {
        clip(1, ClipboardKind::text, QStringLiteral("Café au lait"), QStringLiteral("Notes")),
        clip(2, ClipboardKind::text, QStringLiteral("line one\nline two"), QStringLiteral("Mail"), QStringLiteral("org.mail")),
        clip(3, ClipboardKind::link, QStringLiteral("https://example.org/x"), QStringLiteral("Browser")),
        clip(4, ClipboardKind::link, QStringLiteral("not a url"), QStringLiteral("Browser")),
        clip(5, ClipboardKind::image, QStringLiteral(""), QStringLiteral("Paint")),
        clip(6, ClipboardKind::text, QStringLiteral("cafe"), {}),
        clip(7, ClipboardKind::file, QStringLiteral("/tmp/a"), QStringLiteral("BROWSER tools")),
    };
    // An unset app or website means no narrowing by it. The name is printed when a case fails.
    struct Case {
        const char* name;
        Kind kind;
        std::optional<QString> app;
        std::optional<QString> website;
        QString query;
        QList<qint64> expected;
    };
    // The query is matched against text and app name without regard to case: "BROWSER" finds 3 and
    // 4 through "Browser" and 7 through "BROWSER tools". The app filter is stricter: "app:browser"
    // finds nothing because the name is spelt "Browser", "app:org.mail" finds clip 2 by its bundle
    // id, and a bare "app:" selects clip 6, which has no app. A website narrows links, leaving 3
    // and dropping 4, but is ignored under images.
    const QList<Case> cases {
        { "all", Kind::all, {}, {}, {}, { 1, 2, 3, 4, 5, 6, 7 } },
        { "spaces and tabs are no query", Kind::all, {}, {}, QStringLiteral(" \t\u00a0 "), { 1, 2, 3, 4, 5, 6, 7 } },
        { "a line break is kept", Kind::all, {}, {}, QStringLiteral("\n"), { 2 } },
        { "capitals find lower case and app names", Kind::all, {}, {}, QStringLiteral("BROWSER"), { 3, 4, 7 } },
        { "accents are significant", Kind::all, {}, {}, QStringLiteral("cafe"), { 6 } },
        { "accented query", Kind::all, {}, {}, QStringLiteral("CAFÉ"), { 1 } },
        { "website ignored under images", Kind::images, {}, QStringLiteral("example.org"), {}, { 5 } },
        { "website narrows links", Kind::links, {}, QStringLiteral("example.org"), {}, { 3 } },
        { "unknown app", Kind::all, QStringLiteral("app:"), {}, {}, { 6 } },
        { "app by bundle id", Kind::text, QStringLiteral("app:org.mail"), {}, {}, { 2 } },
        { "app by name is exact", Kind::all, QStringLiteral("app:browser"), {}, {}, {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ids(ClipboardFilter::clips(items, c.kind, c.app, c.website, c.query)), c.expected) << c.name;
}

// Clips with a pin order come first, by that order; pinned clips without one follow, newest first;
// unpinned ones are left out.
TEST(ClipboardFilterTest, PinnedInPinOrderThenNewestUnordered)
{
    QList<ClipboardItem> items;
    for (qint64 id = 1; id <= 4; ++id) {
        items << clip(id, ClipboardKind::text, QString::number(id));
        items.last().isPinned = true;
    }
    // Clip 1 gets order 1 and clip 3 order 0, so 3 leads 1. Clips 2 and 4 have none and follow as
    // 4, 2, since 4 was copied later. Clip 5 is not pinned and drops out.
    items[0].pinOrder = 1;
    items[2].pinOrder = 0;
    items << clip(5, ClipboardKind::text, QStringLiteral("unpinned"));
    EXPECT_EQ(ids(ClipboardFilter::clips(items, Kind::pinned, {}, {}, {})), (QList<qint64> { 3, 1, 4, 2 }));
}

// Every list shows its pinned clips first, in their pinned order, then the
// others newest first.
TEST(ClipboardFilterTest, PinnedClipsLeadEveryList)
{
    // The list itself is taken as newest first. The copy times set by clip() rise with the id, yet
    // the unpinned clips are expected as 1, 2, 4: the filter keeps the order it is given for them
    // and does not sort by time.
    QList<ClipboardItem> items {
        clip(1, ClipboardKind::text, QStringLiteral("newest")),
        clip(2, ClipboardKind::link, QStringLiteral("https://example.org")),
        clip(3, ClipboardKind::text, QStringLiteral("pinned first")),
        clip(4, ClipboardKind::text, QStringLiteral("older")),
        clip(5, ClipboardKind::text, QStringLiteral("pinned second")),
    };
    items[2].isPinned = true;
    items[2].pinOrder = 0;
    items[4].isPinned = true;
    items[4].pinOrder = 1;
    struct Case {
        Kind kind;
        QString query;
        QList<qint64> expected;
    };
    // Under "all" the pins 3 and 5 move ahead of 1, 2 and 4. Links hold no pinned clip, so 2
    // stands alone, and a search drops pinned clips that do not match just as it drops others.
    const Case cases[] = {
        { Kind::all, {}, { 3, 5, 1, 2, 4 } },
        { Kind::text, {}, { 3, 5, 1, 4 } },
        { Kind::links, {}, { 2 } },
        { Kind::all, QStringLiteral("second"), { 5 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ids(ClipboardFilter::clips(items, c.kind, {}, {}, c.query)), c.expected) << int(c.kind) << c.query.toStdString();
}

// Stored preferences are read with a fallback: a missing, unknown or wrongly typed value gives the
// default.
TEST(ClipboardFilterTest, LayoutAndSidebarDefaults)
{
    ClipboardRig rig;
    struct Case {
        std::optional<nlohmann::json> stored;
        const char* layout;
    };
    // The case with nothing stored has to run first, because the defaults are shared by the whole
    // loop and a later case leaves its value behind. The match is exact, so "List" falls back to
    // the gallery just as the number 3 does.
    for (const auto& [stored, layout] :
        { Case { {}, "gallery" }, Case { "list", "list" }, Case { "List", "gallery" }, Case { 3, "gallery" } }) {
        if (stored)
            rig.defaults.setValue(QStringLiteral("clipboard.layout"), *stored);
        // A new page for each case, made after the value is stored, so no page carries a layout
        // over from the case before.
        ClipboardPageModel page(rig.history.get(), rig.defaults, {});
        EXPECT_EQ(page.layout(), QLatin1String(layout));
    }
    // The text "no" is not a boolean, so it does not collapse the sidebar; the default, expanded,
    // holds.
    rig.defaults.setValue(QStringLiteral("clipboard.appSidebarExpanded"), "no");
    ClipboardPageModel page(rig.history.get(), rig.defaults, {});
    EXPECT_TRUE(page.appSidebarExpanded());
    // The setters write through to the defaults, which is where the next two checks read the
    // values back.
    page.setAppSidebarExpanded(false);
    page.setLayout(QStringLiteral("list"));
    EXPECT_FALSE(readDefault(rig.defaults, PreferenceKey::clipboardAppSidebarExpanded));
    EXPECT_EQ(readDefault(rig.defaults, PreferenceKey::clipboardLayout), QStringLiteral("list"));
}

TEST(ClipboardPageModelTest, Texts)
{
    // The grouping comma in "1,250" comes from the default locale, so it is fixed here instead of
    // being taken from the machine. The setting is process-wide and stays in force for tests that
    // run later.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    EXPECT_EQ(ClipboardPageModel::placeholderFor(0), QStringLiteral("Search among 0 clips"));
    EXPECT_EQ(ClipboardPageModel::placeholderFor(1), QStringLiteral("Search among 1 clip"));
    EXPECT_EQ(ClipboardPageModel::placeholderFor(1250), QStringLiteral("Search among 1,250 clips"));
    EXPECT_EQ(ClipboardPageModel::copiedTogetherToast(1), QStringLiteral("Copied 1 clip together"));
    EXPECT_EQ(ClipboardPageModel::copiedTogetherToast(3), QStringLiteral("Copied 3 clips together"));

    PageRig rig;
    rig.record(ClipboardKind::link, QStringLiteral("https://example.org/a"));
    const qint64 pinned = rig.record(ClipboardKind::text, QStringLiteral("pinned text"), true);
    const qint64 plain = rig.record(ClipboardKind::text, QStringLiteral("plain"));
    ClipboardPageModel& page = *rig.page;

    // The message quotes the query without its trailing space. While a search is active, dragging
    // is off and the hint says how to get it back.
    page.setFilter(QStringLiteral("pinned"));
    page.setQuery(QStringLiteral("abc "));
    EXPECT_EQ(page.emptyMessage(), QStringLiteral("No pinned clips match “abc”"));
    EXPECT_EQ(page.pinnedHint(), QStringLiteral("Clear the search and filters to drag pins into a new order."));
    // Spaces and tabs count as no search, so the pins can be dragged again.
    page.setQuery(QStringLiteral(" \t"));
    EXPECT_EQ(page.pinnedHint(), QStringLiteral("Drag to arrange. The notch shows pins in this order."));
    // With several filters set, the message names them in a fixed order: kind, app, website, then
    // the search.
    page.setFilter(QStringLiteral("links"));
    page.setWebsiteFilter(QStringLiteral("example.org"));
    page.setAppFilter(QStringLiteral("app:Editor"));
    page.setQuery(QStringLiteral("zzz"));
    EXPECT_EQ(page.emptyMessage(), QStringLiteral("No links from Editor on example.org match “zzz”"));
    EXPECT_TRUE(page.pinnedHint().isEmpty());
    page.setQuery({});
    // Moving to images drops the website filter, which has no meaning there, but keeps the app
    // filter, so "from Editor" stays in the message.
    page.setFilter(QStringLiteral("images"));
    EXPECT_EQ(page.websiteFilter(), QString());
    EXPECT_EQ(page.emptyMessage(), QStringLiteral("No images from Editor."));

    // The app filter is still on "Editor", but the three clips come from there, so they are all
    // displayed and can be selected.
    page.setFilter(QStringLiteral("all"));
    // Ids are passed as double, the number type of JavaScript, which holds whole numbers exactly
    // up to 2^53.
    page.toggleSelection(double(plain));
    EXPECT_EQ(page.bulkDeleteTitle(), QStringLiteral("Delete 1 clip?"));
    // With a pinned clip in the selection the title gains its second sentence.
    page.toggleSelection(double(pinned));
    EXPECT_EQ(page.bulkDeleteTitle(), QStringLiteral("Delete 2 clips? Pinned clips are included."));
    EXPECT_EQ(page.selectedText(), QStringLiteral("2 selected"));
    EXPECT_EQ(page.searchPlaceholder(), QStringLiteral("Search among 3 clips"));
    EXPECT_EQ(page.counts().value(QStringLiteral("pinned")).toInt(), 1);
    EXPECT_EQ(page.counts().value(QStringLiteral("links")).toInt(), 1);

    // Asking to delete just marks the clip as pending. Cancelling sets the pending id back to 0,
    // which stands for none, and the history still holds its three clips.
    page.requestDelete(double(pinned));
    EXPECT_EQ(
        page.pendingDeleteMessage(), QStringLiteral("This pinned clip will be removed from your clipboard history. This can't be undone."));
    page.cancelDelete();
    EXPECT_EQ(page.pendingDeleteID(), 0);
    EXPECT_EQ(rig.clipboard.history->items().size(), 3);
}

// A clip that leaves the display also leaves the selection, so a bulk action cannot reach a clip
// the user no longer sees.
TEST(ClipboardPageModelTest, SelectionFollowsTheDisplayedClips)
{
    PageRig rig;
    const qint64 a = rig.record(ClipboardKind::text, QStringLiteral("apple"));
    const qint64 b = rig.record(ClipboardKind::text, QStringLiteral("banana"));
    const qint64 c = rig.record(ClipboardKind::text, QStringLiteral("cherry"));
    ClipboardPageModel& page = *rig.page;
    for (qint64 id : { a, b, c })
        page.toggleSelection(double(id));
    EXPECT_EQ(page.selectedCount(), 3);
    // "an" occurs in "banana" but not in "apple" or "cherry", so just b stays selected.
    page.setQuery(QStringLiteral("an"));
    EXPECT_EQ(page.selection(), QSet<qint64> { b });
    // Clearing the search brings the clips back, not their selection.
    page.setQuery({});
    EXPECT_EQ(page.selection(), QSet<qint64> { b });
    // The row model is keyed by the id as a string, and the selection is also published as a value
    // of the row.
    const int row = page.displayedClips()->indexOf(QString::number(b));
    EXPECT_TRUE(page.displayedClips()->rows()[row].values.value(QStringLiteral("isSelected")).toBool());
    // There are no images, so the display empties and takes the last selected clip with it.
    page.setFilter(QStringLiteral("images"));
    EXPECT_EQ(page.selectedCount(), 0);
}

// The tip ends when the user selects a clip by hand, and its end is recorded under its own id.
TEST(ClipboardPageModelTest, TogglingASelectionEndsTheMultiSelectTip)
{
    PageRig rig;
    const qint64 a = rig.record(ClipboardKind::text, QStringLiteral("apple"));
    rig.record(ClipboardKind::text, QStringLiteral("banana"));
    TipStore store(rig.clipboard.defaults);
    Tip tip(QStringLiteral("clipboardMultiSelect"), QStringLiteral("clipboardPageOpened"), QStringLiteral("Select several clips"),
        QStringLiteral("Ctrl-click"), QStringLiteral("checkmark.circle"));
    Tip other(QStringLiteral("remindersMultiSelect"), QStringLiteral("remindersListOpened"), QStringLiteral("Select several reminders"),
        QStringLiteral("Ctrl-click"), QStringLiteral("checklist"));
    // Two page openings are enough to make a tip show, so both tips are visible before the page
    // does anything.
    for (Tip* each : { &tip, &other }) {
        each->setStore(&store);
        each->donatePageOpened();
        each->donatePageOpened();
        ASSERT_TRUE(each->shows());
    }
    ClipboardPageModel& page = *rig.page;
    // The page is given the clipboard tip alone; the other one shares the store and shows that
    // ending a tip does not spill over.
    page.setMultiSelectTip(&tip);
    page.selectAll();
    EXPECT_TRUE(tip.shows()) << "Select All teaches nothing";
    page.clearSelection();
    page.toggleSelection(double(a));
    EXPECT_FALSE(tip.shows());
    EXPECT_TRUE(store.isInvalidated(QStringLiteral("clipboardMultiSelect")));
    EXPECT_TRUE(other.shows()) << "the reminders tip is its own";
    // Later openings count again but bring the tip back no more.
    tip.donatePageOpened();
    EXPECT_FALSE(tip.shows());
}

// While an order is held, the Pinned page shows exactly those clips in that order, even when
// another clip is pinned meanwhile.
TEST(ClipboardPageModelTest, SettledOrderHoldsThePinnedPage)
{
    PageRig rig;
    const qint64 first = rig.record(ClipboardKind::text, QStringLiteral("one"), true);
    const qint64 second = rig.record(ClipboardKind::text, QStringLiteral("two"), true);
    ClipboardPageModel& page = *rig.page;
    page.setFilter(QStringLiteral("pinned"));
    EXPECT_TRUE(page.canReorderPinned());
    // The reverse of what the page shows by itself, where the later pin comes first, so the check
    // below can tell the two orders apart.
    page.setSettledOrder(QList<qint64> { first, second });
    const qint64 later = rig.record(ClipboardKind::text, QStringLiteral("three"), true);
    EXPECT_EQ(rig.shown(), (QList<qint64> { first, second }));
    // A search turns the held order off.
    page.setQuery(QStringLiteral("thr"));
    // The search looks through the real pins, so it finds the third clip although the held order
    // does not contain it.
    EXPECT_EQ(rig.shown(), QList<qint64> { later });
    page.setQuery({});
    // With the held order gone the page falls back to the history's own order, now with the third
    // pin in front.
    page.setSettledOrder(std::nullopt);
    EXPECT_EQ(rig.shown(), (QList<qint64> { later, second, first }));
}

// An app filter that matches no clip stays in force: the page shows nothing instead of quietly
// showing everything, until the source filters are cleared.
TEST(ClipboardPageModelTest, StaleAppFilterShowsNothing)
{
    PageRig rig;
    rig.record(ClipboardKind::text, QStringLiteral("one"));
    rig.page->setAppFilter(QStringLiteral("app:Gone"));
    EXPECT_FALSE(rig.page->selectedApp().isValid());
    EXPECT_TRUE(rig.page->displayedItems().isEmpty());
    rig.page->clearSourceFilters();
    EXPECT_EQ(rig.page->displayedItems().size(), 1);
}

// Copying together and deleting both finish later, so each is followed by a wait for its visible
// result.
TEST(ClipboardPageModelTest, BulkActionsOverTheHistory)
{
    PageRig rig;
    const qint64 a = rig.record(ClipboardKind::text, QStringLiteral("alpha"));
    const qint64 b = rig.record(ClipboardKind::link, QStringLiteral("https://example.org"));
    const qint64 c = rig.record(ClipboardKind::text, QStringLiteral("gamma"));
    ClipboardPageModel& page = *rig.page;

    // The text clip is selected first, but the joined text below starts with the link: the parts
    // follow the displayed order, newest first, not the order of selection. The result is stored
    // as a new clip at the front.
    page.toggleSelection(double(a));
    page.toggleSelection(double(b));
    EXPECT_TRUE(page.canCopyTogether());
    page.copyTogether();
    ASSERT_TRUE(spinUntil([&] { return page.selectedCount() == 0; }, 3000));
    EXPECT_EQ(rig.toasts, QStringList { QStringLiteral("Copied 2 clips together") });
    EXPECT_EQ(rig.clipboard.history->items().first().text, QStringLiteral("https://example.org\nalpha"));

    // An empty selection still toasts and changes no clip.
    page.copyTogether();
    ASSERT_TRUE(spinUntil([&] { return rig.toasts.size() == 2; }, 3000));
    EXPECT_EQ(rig.toasts.last(), QStringLiteral("Copied 0 clips together"));
    EXPECT_EQ(rig.clipboard.history->items().size(), 4);

    // Of the four clips, three recorded and one joined, c and a go, which leaves b and the joined
    // one.
    page.toggleSelection(double(c));
    page.toggleSelection(double(a));
    page.deleteSelection();
    ASSERT_TRUE(spinUntil([&] { return rig.clipboard.history->items().size() == 2; }, 3000));
    EXPECT_EQ(page.selectedCount(), 0);
    EXPECT_FALSE(rig.clipboard.history->item(a));
    EXPECT_FALSE(rig.clipboard.history->item(c));
    EXPECT_TRUE(rig.clipboard.history->item(b));
}

TEST(ClipboardPageModelTest, SidebarMatchesAndRailTitle)
{
    // The count in a rail title is not grouped: 1234 stays "1234", where the search placeholder
    // would write "1,234".
    EXPECT_EQ(ClipboardPageModel::railTitle({ QStringLiteral("app:Mail"), QStringLiteral("Mail"), std::nullopt, 1234 }),
        QStringLiteral("Mail (1234)"));
    PageRig rig;
    rig.record(ClipboardKind::text, QStringLiteral("one"));
    rig.record(ClipboardKind::link, QStringLiteral("https://example.org"));
    ClipboardPageModel& page = *rig.page;
    EXPECT_FALSE(page.sidebarSearching());
    // A blank sidebar search counts as none. The two clips come from the same app, so they form
    // one entry.
    page.setAppSidebarSearch(QStringLiteral(" \t"));
    EXPECT_FALSE(page.sidebarSearching());
    EXPECT_EQ(page.sidebarMatches().size(), 1);
    // The name is matched in part and without regard to case: "EDI" finds "Editor", whose count
    // covers both clips.
    page.setAppSidebarSearch(QStringLiteral("EDI"));
    EXPECT_TRUE(page.sidebarSearching());
    ASSERT_EQ(page.sidebarMatches().size(), 1);
    EXPECT_EQ(page.sidebarMatches().first().toMap().value(QStringLiteral("count")).toInt(), 2);
    page.setAppSidebarSearch(QStringLiteral("org.")); // never the id or bundle id
    EXPECT_TRUE(page.sidebarMatches().isEmpty());
    // Counted under the current kind; the choice stays when its app has none.
    page.setAppFilter(QStringLiteral("app:Editor"));
    page.setFilter(QStringLiteral("images"));
    EXPECT_TRUE(page.sidebarSources().isEmpty());
    EXPECT_EQ(page.appFilter(), QStringLiteral("app:Editor"));
    // One of the two clips is a link, so the same app now counts 1.
    page.setFilter(QStringLiteral("links"));
    EXPECT_EQ(page.sidebarSources().first().toMap().value(QStringLiteral("railTitle")).toString(), QStringLiteral("Editor (1)"));
}
