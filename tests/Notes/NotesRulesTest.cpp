/*
 * Checks the rules behind the notes list by calling NotesModel's static functions on fixed lists,
 * with no provider and no event loop. Whatever a rule depends on, such as the current time, the
 * calendar, the folders or the search hits, is passed in, so a case is one call and a comparison,
 * mostly of ids taken with idsOf(). The folder tree from tree() is shared by the filter,
 * descendant and fingerprint tests. The sort test also depends on the default locale, which it
 * sets first and turns to the C locale at its end.
 */
#include "FeatureUI/Notes/NotesModel.h"

#include "NotesFakes.h"

#include <QLocale>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace vantle::test {
namespace {

// Keeps the order of the list, so one comparison checks both which notes are there and how they
// are ordered.
QStringList idsOf(const QList<NoteSummary>& notes)
{
    QStringList ids;
    for (const NoteSummary& note : notes)
        ids << note.id.appleScriptID;
    return ids;
}

// The same for folders. A folder visited twice would show up twice, which is how the cycle test
// sees that each comes once.
QStringList idsOf(const QList<NoteFolder>& folders)
{
    QStringList ids;
    for (const NoteFolder& folder : folders)
        ids << folder.id.appleScriptID;
    return ids;
}

// Zone, locale and first weekday are given explicitly, so the day counts do not change with the
// machine's settings.
const CalendarHelper berlin(QTimeZone("Europe/Berlin"), QLocale(QLocale::English, QLocale::UnitedStates), Weekday::monday);

// Two accounts; "work" holds sub-folders two deep and a Recently Deleted folder.
QList<NoteFolder> tree()
{
    return {
        folderOf("work", "Work"),
        folderOf("proj", "Projects", QStringLiteral("work")),
        folderOf("deep", "Deep", QStringLiteral("proj")),
        folderOf("trash", "Recently Deleted", std::nullopt, NoteFolder::Kind::recentlyDeleted),
        folderOf("home", "Home"),
    };
}

TEST(NotesRulesTest, FolderScopeFilterAndSearchEachRestrict)
{
    const QDateTime now = utc(2026, 12, 16, 10);
    QList<NoteSummary> notes = {
        noteOf("a", "Top", QStringLiteral("work")),
        noteOf("b", "Sub", QStringLiteral("proj")),
        noteOf("c", "Deeper", QStringLiteral("deep")),
        noteOf("d", "Deleted", QStringLiteral("trash")),
        noteOf("e", "Loose"),
        noteOf("f", "Home", QStringLiteral("home")),
    };
    // Pinned are a, c and f. In the case that combines all three limits, a is missing from the
    // hits, b is not pinned and f lies outside "work", so each limit removes a different note and
    // only c is left.
    notes[0].isPinned = true;
    notes[2].isPinned = true;
    notes[5].isPinned = true;
    const QList<NoteFolder> folders = tree();
    const QSet<QString> trash { "trash" };
    // Without a folder both the id and the descendant set are empty, which means all folders. For
    // the hits, nullopt means that no search is on, while an empty set is a search that found
    // nothing and therefore keeps nothing.
    const auto run = [&](std::optional<QString> folder, NotesFilter filter, std::optional<QSet<QString>> hits) {
        const std::optional<NotesObjectID> id = folder ? std::optional(nid(*folder)) : std::nullopt;
        return idsOf(NotesModel::filtered(notes, id, NotesModel::descendantFolderIDs(id, folders), trash, filter, hits, now, berlin));
    };
    struct Case {
        const char* name;
        std::optional<QString> folder;
        NotesFilter filter;
        std::optional<QSet<QString>> hits;
        QStringList expected;
    };
    const QList<Case> cases = {
        { "all folders hide Recently Deleted, keep loose notes", std::nullopt, NotesFilter::all, std::nullopt,
            { "a", "b", "c", "e", "f" } },
        { "Recently Deleted itself lists its notes", QStringLiteral("trash"), NotesFilter::all, std::nullopt, { "d" } },
        { "a folder lists every depth below it, never loose notes", QStringLiteral("work"), NotesFilter::all, std::nullopt,
            { "a", "b", "c" } },
        { "pinned, folder and search must all pass", QStringLiteral("work"), NotesFilter::pinned, QSet<QString> { "c", "f", "b" },
            { "c" } },
        { "an empty hit set keeps nothing", std::nullopt, NotesFilter::all, QSet<QString> {}, {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(c.folder, c.filter, c.hits), c.expected) << c.name;
}

TEST(NotesRulesTest, RecentlyEditedCountsSevenCalendarDaysAcrossTheClockChange)
{
    // Berlin leaves summer time on Sun 25 Oct 2026: seven days before
    // Mon 26 Oct 12:00 CET is Mon 19 Oct 12:00 CEST, 169 hours earlier.
    const QDateTime now = QDateTime(QDate(2026, 10, 26), QTime(12, 0), QTimeZone("Europe/Berlin"));
    const QDateTime cutoff = QDateTime(QDate(2026, 10, 19), QTime(12, 0), QTimeZone("Europe/Berlin"));
    // Seven days are normally 168 hours; the extra one comes from the clock change. The assertion
    // stops the test if the zone data lacks that change, since the cases below could then not tell
    // calendar days from fixed hours.
    ASSERT_EQ(cutoff.secsTo(now), 169 * 3600);
    NoteSummary exact = noteOf("exact", "Exact");
    exact.modificationDate = cutoff;
    NoteSummary early = noteOf("early", "Just before");
    // One second before the cutoff is out, the cutoff itself is in. A window of 168 fixed hours
    // would start at 13:00 CEST and wrongly drop the exact note as well.
    early.modificationDate = cutoff.addSecs(-1);
    NoteSummary hours168 = noteOf("168h", "168 hours ago");
    hours168.modificationDate = now.addSecs(-168 * 3600);
    // A note without a modification date never counts as recently edited.
    const NoteSummary undated = noteOf("undated", "No date");
    const QList<NoteSummary> kept = NotesModel::filtered(
        { exact, early, hours168, undated }, std::nullopt, {}, {}, NotesFilter::recentlyEdited, std::nullopt, now, berlin);
    EXPECT_EQ(idsOf(kept), (QStringList { "exact", "168h" }));
}

TEST(NotesRulesTest, DescendantsEndOnACycleAndSkipTheFolderItself)
{
    const QList<NoteFolder> cycle
        = { folderOf("x", "X", QStringLiteral("z")), folderOf("y", "Y", QStringLiteral("x")), folderOf("z", "Z", QStringLiteral("y")) };
    // Here x lies under z, z under y and y under x. The walk down from x meets y, then z, then x
    // again and stops there, so x is in its own result only because the cycle leads back to it; in
    // the plain tree "work" is not in its own set.
    EXPECT_EQ(NotesModel::descendantFolderIDs(nid("x"), cycle), (QSet<QString> { "x", "y", "z" }));
    EXPECT_EQ(NotesModel::descendantFolderIDs(nid("work"), tree()), (QSet<QString> { "proj", "deep" }));
    EXPECT_TRUE(NotesModel::descendantFolderIDs(std::nullopt, tree()).isEmpty());
    // children() of a cycle ends too, each folder once.
    EXPECT_EQ(idsOf(NotesModel::children(nid("x"), cycle)), (QStringList { "y", "z" }));
}

TEST(NotesRulesTest, OrderedFoldersAreRootsByPlainNameWithSubtreesThenRecentlyDeleted)
{
    const QList<NoteFolder> folders = {
        folderOf("trash", "Recently Deleted", std::nullopt, NoteFolder::Kind::recentlyDeleted),
        folderOf("b1", "beta"),
        folderOf("b2", "Beta"),
        folderOf("a", "alpha"),
        folderOf("smart", "Smart", std::nullopt, NoteFolder::Kind::smart),
        folderOf("b2z", "zeta", QStringLiteral("b2")),
        folderOf("b2a", "Alpha kid", QStringLiteral("b2")),
        folderOf("b2aa", "grandchild", QStringLiteral("b2a")),
        folderOf("orphan", "Orphan", QStringLiteral("missing")),
        folderOf("other", "Other account", std::nullopt, NoteFolder::Kind::regular, QStringLiteral("acc2")),
    };
    // Names compare by character code, so "Beta" comes before "alpha" and "alpha" before "beta".
    // Each root is followed by its whole subtree: b2, its child b2a, the grandchild b2aa, then
    // b2z. Recently Deleted goes last although it came first in the input. The smart folder, the
    // folder whose parent is missing and the other account's folder are left out.
    EXPECT_EQ(idsOf(NotesModel::orderedFolders(nid("acc"), folders)), (QStringList { "b2", "b2a", "b2aa", "b2z", "a", "b1", "trash" }));
}

TEST(NotesRulesTest, SortsAreStableWithAbsentDatesAtTheDocumentedEnd)
{
    // The title sort compares by the default locale, so it is fixed before any sorting.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    NoteSummary n10 = noteOf("n10", "Note 10");
    NoteSummary n2 = noteOf("n2", "note 2");
    NoteSummary same1 = noteOf("s1", "Same 1");
    NoteSummary same2 = noteOf("s2", "Same 2");
    // Two equal modification dates: the sort must leave s1 before s2, as in the input, even when
    // the order is reversed.
    same1.modificationDate = same2.modificationDate = utc(2026, 12, 1);
    n10.modificationDate = utc(2026, 12, 5);
    same1.creationDate = utc(2026, 1, 1);
    same2.creationDate = utc(2026, 2, 1);
    const QList<NoteSummary> notes { n10, n2, same1, same2 };
    EXPECT_EQ(
        idsOf(NotesModel::sorted(notes, NotesSortOption::recent, NotesSortOrder::reverse)), (QStringList { "n10", "s1", "s2", "n2" }));
    // Digits compare as numbers and case is ignored, so "note 2" precedes "Note 10". The reverse
    // order passed here does not turn the titles round.
    EXPECT_EQ(idsOf(NotesModel::sorted({ n10, n2 }, NotesSortOption::title, NotesSortOrder::reverse)), (QStringList { "n2", "n10" }));
    EXPECT_EQ(
        idsOf(NotesModel::sorted(notes, NotesSortOption::created, NotesSortOrder::reverse)), (QStringList { "s2", "s1", "n10", "n2" }));
    // Notes without a creation date count as the oldest: first when sorting forward, last in
    // reverse, and in input order among themselves both times.
    EXPECT_EQ(
        idsOf(NotesModel::sorted(notes, NotesSortOption::created, NotesSortOrder::forward)), (QStringList { "n10", "n2", "s1", "s2" }));
    QLocale::setDefault(QLocale::c());
}

TEST(NotesRulesTest, PlacementsLastUntilShownOrEightSeconds)
{
    const QDateTime since = utc(2026, 12, 16, 10);
    const QList<NoteSummary> notes { noteOf("a", "A", QStringLiteral("work")), noteOf("b", "B", QStringLiteral("work")) };
    // Note a is on its way to "home"; b has no target folder, which marks a deletion. Each check
    // needs a fresh map because applyingPending() removes finished entries from the one it is
    // given.
    const auto placements = [&] {
        NotesModel::Placements map;
        map.insert("a", { nid("home"), since });
        map.insert("b", { std::nullopt, since });
        return map;
    };
    NotesModel::Placements young = placements();
    // One millisecond before the limit both placements still hold: a shows in its new folder, b is
    // hidden, and the map keeps both entries.
    const QList<NoteSummary> shown = NotesModel::applyingPending(notes, young, since.addMSecs(7999));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].folderID->appleScriptID, QStringLiteral("home"));
    EXPECT_EQ(young.size(), 2);

    NotesModel::Placements old = placements();
    // At exactly 8000 ms they have expired, so the provider's own list shows again unchanged.
    EXPECT_EQ(NotesModel::applyingPending(notes, old, since.addMSecs(8000)), notes);
    EXPECT_TRUE(old.isEmpty());

    // Shown by the list itself: the move landed, the deletion went through.
    NotesModel::Placements landed = placements();
    const QList<NoteSummary> provider { noteOf("a", "A", QStringLiteral("home")) };
    // Only 10 ms have passed, so it is not age that ends these entries: the provider already has a
    // in "home" and no longer has b.
    EXPECT_EQ(NotesModel::applyingPending(provider, landed, since.addMSecs(10)), provider);
    EXPECT_TRUE(landed.isEmpty());
}

TEST(NotesRulesTest, TheFingerprintSeesEverythingTheListShows)
{
    const NoteSummary base = noteOf("a", "A", QStringLiteral("work"));
    const QList<NoteFolder> folders = tree();
    const NotesModel::Fingerprint print = NotesModel::fingerprint({ base }, folders);
    EXPECT_EQ(print, NotesModel::fingerprint({ base }, folders));
    // Copies the base note and changes a single field, so a different fingerprint can only come
    // from that field.
    const auto changedNote = [&](auto change) {
        NoteSummary note = base;
        change(note);
        return NotesModel::fingerprint({ note }, folders);
    };
    EXPECT_NE(print, changedNote([](NoteSummary& n) { n.isLocked = true; })) << "locking";
    EXPECT_NE(print, changedNote([](NoteSummary& n) { n.hashtags = { "home" }; })) << "hashtags";
    EXPECT_NE(print, changedNote([](NoteSummary& n) { n.thumbnailURL = QUrl("file:///tmp/a.png"); })) << "thumbnail";
    EXPECT_NE(print, changedNote([](NoteSummary& n) { n.snippet = "other"; })) << "snippet";
    EXPECT_EQ(print, changedNote([](NoteSummary& n) { n.creationDate = utc(2020, 1, 1); })) << "the creation date is not listed";
    QList<NoteFolder> renamed = folders;
    renamed[0].name = "Job";
    EXPECT_NE(print, NotesModel::fingerprint({ base }, renamed)) << "renamed folder";
    QList<NoteFolder> moved = folders;
    // Moves "deep" from "proj" up to "work". Ids and names stay the same, so the parent has to be
    // part of the fingerprint.
    moved[2].parentID = nid("work");
    EXPECT_NE(print, NotesModel::fingerprint({ base }, moved)) << "moved folder";
}

} // namespace
} // namespace vantle::test
