/*
 * Runs the calendar store against real folders and checks what it lists, creates, renames and
 * deletes as calendars and reminder lists. A test first gives consent, then changes the disk, the
 * preferences or the store itself, and reads the result back through awaitTask, which also
 * rethrows the store's errors. The store, the consent record, the preferences and the temporary
 * folders belong to the fixture and are shared by the steps of one test, so the order of steps
 * matters. Calling reopen() stands for an app restart: what is still true afterwards must have
 * come from disk, preferences or consent, not from memory.
 */
#include "CalendarFixture.h"

#include "Platform/Calendars/CalendarStoreError.h"
#include "Platform/Paths.h"

#include <QDir>
#include <QSignalSpy>

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <unistd.h>

using namespace std::chrono_literals;
using namespace vantle;
using namespace vantle::test;

using CalendarCollections = CalendarFixture;

// The one test here that starts without giving any consent, as it checks the state before the
// first decision. Adding a grant at the top would make its first half meaningless.
TEST_F(CalendarCollections, WithoutConsentTheStoreIsEmptyAndRefusesWrites)
{
    EXPECT_EQ(store->accessStatus(StoreEntity::events), ConsentStatus::notDetermined);
    EXPECT_TRUE(awaitTask(store->collections(StoreEntity::events)).isEmpty());
    EXPECT_FALSE(QDir(Paths::calendarsRoot()).exists()); // nothing is created before the user agrees
    StoreEventDraft draft;
    draft.title = QStringLiteral("x");
    // Start and end are the same instant, so this is an event of no length. The draft names no
    // calendar either, which leaves the choice of one to the store.
    draft.start = draft.end = utc(2024, 6, 1);
    try {
        awaitTask(store->createEvent(draft));
        // FAIL() returns from the test rather than throwing, so the handler below cannot mistake
        // it for the expected error. An exception of another type is not caught here and fails the
        // test as well.
        FAIL();
    } catch (const CalendarStoreError& error) {
        EXPECT_EQ(error.kind(), CalendarStoreError::Kind::notAuthorized);
    }

    // Asking creates the default root with one calendar and one list.
    EXPECT_TRUE(awaitTask(store->requestAccess(StoreEntity::events)));
    EXPECT_EQ(store->accessStatus(StoreEntity::events), ConsentStatus::granted);
    // Consent is held per entity: a yes for events leaves reminders undecided, although the root
    // on disk already has a list by now.
    EXPECT_EQ(store->accessStatus(StoreEntity::reminders), ConsentStatus::notDetermined);
    const auto calendars = awaitTask(store->collections(StoreEntity::events));
    ASSERT_EQ(calendars.size(), 1);
    EXPECT_EQ(calendars[0].title, QStringLiteral("Calendar"));
    EXPECT_EQ(calendars[0].source.id, QStringLiteral("local"));
    EXPECT_TRUE(awaitTask(store->collections(StoreEntity::reminders)).isEmpty()); // reminders not granted yet
    // The very draft refused above is now accepted, so consent alone made the difference. The
    // window runs from a day before 1 June to a day after it.
    awaitTask(store->createEvent(draft));
    EXPECT_EQ(eventsBetween(utc(2024, 5, 31), utc(2024, 6, 2)).size(), 1);

    // Revoking forgets the decision, and the store is empty again.
    store->revokeAccess(StoreEntity::events);
    // Revoking leads back to the same undecided state as at the start of the test, so the user can
    // be asked again.
    EXPECT_EQ(store->accessStatus(StoreEntity::events), ConsentStatus::notDetermined);
    EXPECT_TRUE(eventsBetween(utc(2024, 5, 31), utc(2024, 6, 2)).isEmpty());
    EXPECT_TRUE(awaitTask(store->collections(StoreEntity::events)).isEmpty());
}

// However access is given (recorded in the consent store by the tour or the
// permissions page, or already granted when the app starts), an empty root
// gets one calendar and one list, announced to readers, and only once.
TEST_F(CalendarCollections, AnyGrantMakesTheDefaultsOnce)
{
    // The two orders reach the store differently: it either finds the consent when it starts or is
    // told of it while running. Both have to end with the same defaults.
    enum class Grant { beforeStart, afterStart };
    for (const Grant grant : { Grant::beforeStart, Grant::afterStart }) {
        SCOPED_TRACE(grant == Grant::beforeStart ? "granted before start" : "granted after start");
        // The consent record outlives the store within this test, so the second round would start
        // with the first round's grants if they were not taken back here.
        consent.revoke(ConsentEntity::events);
        consent.revoke(ConsentEntity::reminders);
        // The store is destroyed before its root is deleted, so that no running instance reacts to
        // the removal or writes into the folder meanwhile. In the first round there may be no root
        // yet; removeRecursively() returns true for a missing folder, so the assertion still
        // holds.
        store.reset();
        ASSERT_TRUE(QDir(Paths::calendarsRoot()).removeRecursively());
        if (grant == Grant::beforeStart)
            consent.request(ConsentEntity::reminders);
        reopen();
        // The spy is tied to one store object, so it has to be made after reopen() has replaced
        // the store. In the beforeStart round the consent is already there by then, which means
        // the store must announce the defaults later, from the event loop, for the spy to see it.
        QSignalSpy changes(store.get(), &CalendarStore::changed);
        if (grant == Grant::afterStart)
            consent.request(ConsentEntity::reminders);
        ASSERT_TRUE(test::spinUntil([&] { return changes.count() > 0; }));
        // Events are granted only after the signal has been seen, so the signal is owed to the
        // reminders grant alone. Asking earlier would hide a store that reacts to just one of the
        // two.
        consent.request(ConsentEntity::events);
        const auto calendars = awaitTask(store->collections(StoreEntity::events));
        const auto lists = awaitTask(store->collections(StoreEntity::reminders));
        ASSERT_EQ(calendars.size(), 1);
        ASSERT_EQ(lists.size(), 1);
        EXPECT_EQ(calendars[0].title, QStringLiteral("Calendar"));
        EXPECT_EQ(lists[0].title, QStringLiteral("Reminders"));
        EXPECT_EQ(awaitTask(store->defaultCollectionId(StoreEntity::events)), calendars[0].id);
        EXPECT_EQ(awaitTask(store->defaultCollectionId(StoreEntity::reminders)), lists[0].id);
        // Another start with both grants in place finds a root that is no longer empty. A second
        // set of defaults would show up here as a size of 2.
        reopen();
        EXPECT_EQ(awaitTask(store->collections(StoreEntity::events)).size(), 1);
        EXPECT_EQ(awaitTask(store->collections(StoreEntity::reminders)).size(), 1);
    }
}

// With nothing but read-only calendars and lists, a new item's failure says
// so rather than that there is none.
TEST_F(CalendarCollections, OnlyReadOnlyCollectionsSayWhyNothingIsSaved)
{
    grant();
    for (const StoreEntity entity : { StoreEntity::events, StoreEntity::reminders }) {
        for (const CalendarCollection& c : awaitTask(store->collections(entity))) {
            // An empty file of this name inside a collection's folder is enough to mark it
            // read-only; nothing is written into it. The QFile closes itself at the end of the
            // loop's body.
            QFile mark(QDir(c.path).filePath(QStringLiteral(".read-only")));
            ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
        }
    }
    // A new store reads the folders from scratch, so the markers are seen without waiting for a
    // change on disk to be noticed.
    reopen();
    StoreEventDraft event;
    event.title = QStringLiteral("x");
    event.start = event.end = utc(2024, 6, 1);
    StoreReminderDraft reminder;
    reminder.title = QStringLiteral("x");
    // Generic because creating an event and creating a reminder give tasks of different types. The
    // task is moved into awaitTask, and a save that succeeds yields an empty string, which then
    // fails the comparison with the expected message.
    const auto failure = [](auto task) {
        try {
            awaitTask(std::move(task));
        } catch (const CalendarStoreError& error) {
            return error.errorDescription();
        }
        return QString();
    };
    EXPECT_EQ(failure(store->createEvent(event)), QStringLiteral("Every calendar is read-only"));
    EXPECT_EQ(failure(store->createReminder(reminder)), QStringLiteral("Every reminder list is read-only"));
}

// Covers what a collection takes from its folder: title, colour, read-only mark and the kind of
// items it may hold. The folders lie in a root of their own, added by preference next to the
// default one.
TEST_F(CalendarCollections, FoldersMetadataAndAddedRoots)
{
    grant();
    const QString synced = xdg.path(QStringLiteral("sync/work"));
    // Three folders for three cases: one gets an event, one gets a to-do, and one stays without
    // any file.
    ASSERT_TRUE(QDir().mkpath(synced + QStringLiteral("/team")));
    ASSERT_TRUE(QDir().mkpath(synced + QStringLiteral("/chores")));
    ASSERT_TRUE(QDir().mkpath(synced + QStringLiteral("/empty")));
    // ASSERT_TRUE returns from the lambda only, not from the test. If a file cannot be opened the
    // failure is recorded and the test goes on without it.
    auto write = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // The line break at the end is not part of the title, as the lookup below for "Team | Shared"
    // requires. The pipe is there to check that it stays in the title but out of the identifier.
    write(synced + QStringLiteral("/team/displayname"), "Team | Shared\n");
    // Eight digits, so with an alpha part. The store drops the last two and uses capitals:
    // "#1a2b3cff" is read as "#1A2B3C".
    write(synced + QStringLiteral("/team/color"), "#1a2b3cff\n");
    write(synced + QStringLiteral("/team/.read-only"), "");
    writeIcs(synced + QStringLiteral("/team"), QStringLiteral("e.ics"),
        wrap(QStringLiteral("BEGIN:VEVENT\nUID:e\nDTSTART:20240601T100000Z\nEND:VEVENT\n")));
    writeIcs(synced + QStringLiteral("/chores"), QStringLiteral("t.ics"),
        wrap(QStringLiteral("BEGIN:VTODO\nUID:t\nSUMMARY:Sweep\nEND:VTODO\n")));
    // A colour name is not the hex form the store reads, so the list is expected to have no colour
    // at all instead of a wrong one.
    write(synced + QStringLiteral("/chores/color"), "red");
    // An entry given as an object can carry a title and a synced flag besides its path; the flag
    // is what makes the source count as calDAV below. There is no reopen() after this, so the
    // running store has to notice the new preference by itself.
    defaults.setValue(QStringLiteral("calendars.roots"),
        nlohmann::json::array({ { { "path", synced.toStdString() }, { "title", "Work server" }, { "synced", true } } }));

    const auto calendars = awaitTask(store->collections(StoreEntity::events));
    const auto lists = awaitTask(store->collections(StoreEntity::reminders));
    // Returns a copy in an optional, so the result does not depend on the searched list staying
    // alive, and a missing title gives an empty optional for ASSERT_TRUE to catch. The first match
    // wins if titles repeat.
    const auto find = [](const QList<CalendarCollection>& all, const QString& title) {
        const auto it = std::find_if(all.cbegin(), all.cend(), [&](const CalendarCollection& c) { return c.title == title; });
        return it == all.cend() ? std::optional<CalendarCollection>() : *it;
    };
    const auto team = find(calendars, QStringLiteral("Team | Shared"));
    ASSERT_TRUE(team);
    EXPECT_FALSE(team->id.contains(QLatin1Char('|')));
    EXPECT_EQ(team->colorHex, QStringLiteral("#1A2B3C"));
    EXPECT_TRUE(team->readOnly);
    // The files inside decide the kind: with a VEVENT in it, team is a calendar and no reminder
    // list. For chores, with its VTODO, it is the other way round.
    EXPECT_FALSE(team->holdsReminders);
    EXPECT_EQ(team->source.kind, CalendarSourceKind::calDAV);
    EXPECT_EQ(team->source.title, QStringLiteral("Work server"));
    // This folder has no displayname file, so the folder's own name serves as the title.
    const auto chores = find(lists, QStringLiteral("chores"));
    ASSERT_TRUE(chores);
    EXPECT_FALSE(chores->holdsEvents);
    EXPECT_FALSE(chores->colorHex);
    EXPECT_TRUE(find(calendars, QStringLiteral("empty")) && find(lists, QStringLiteral("empty"))); // may hold either

    // The marker file blocks changes to the collection itself as well as to the items in it, here
    // the event with UID "e".
    EXPECT_THROW(awaitTask(store->renameCollection(team->id, QStringLiteral("x"))), CalendarStoreError);
    EXPECT_THROW(awaitTask(store->deleteEvent({ QStringLiteral("e"), std::nullopt }, StoreSpan::thisEvent)), CalendarStoreError);
    // The lookup takes the entity into account: an identifier that exists, asked for as the wrong
    // kind, gives an empty result and no error.
    EXPECT_FALSE(awaitTask(store->collection(team->id, StoreEntity::reminders)));
}

TEST_F(CalendarCollections, CreateRenameRecolorAndTrash)
{
    grant();
    // A title that would climb out of the root if it were used as a path. It must come back
    // unchanged as the title while the folder gets a name made without it.
    const QString title = QStringLiteral("../../Evil/Name");
    // The colour is given without its hash sign and in small letters, and the store completes it:
    // "ff8000" becomes "#FF8000".
    const CalendarCollection created
        = awaitTask(store->createCollection(title, StoreEntity::reminders, QStringLiteral("ff8000"), std::nullopt));
    EXPECT_EQ(created.title, title);
    EXPECT_EQ(created.colorHex, QStringLiteral("#FF8000"));
    EXPECT_TRUE(created.holdsReminders);
    EXPECT_FALSE(created.holdsEvents);
    EXPECT_TRUE(Paths::isInside(Paths::calendarsRoot(), created.path));
    EXPECT_FALSE(created.path.contains(QStringLiteral("Evil")));

    EXPECT_EQ(awaitTask(store->renameCollection(created.id, QStringLiteral("Groceries"))).title, QStringLiteral("Groceries"));
    // The new title goes into the folder's displayname file with no line break after it. The path
    // taken before the rename is still used here, so renaming must not move the folder.
    EXPECT_EQ(readAll(QDir(created.path).filePath(QStringLiteral("displayname"))), QByteArray("Groceries"));
    // An unusable colour changes nothing and raises no error: the list keeps the orange it was
    // made with.
    EXPECT_EQ(awaitTask(store->recolorCollection(created.id, QStringLiteral("not a colour"))).colorHex, QStringLiteral("#FF8000"));
    EXPECT_EQ(awaitTask(store->recolorCollection(created.id, QStringLiteral("#00ff00"))).colorHex, QStringLiteral("#00FF00"));

    awaitTask(store->deleteCollection(created.id));
    EXPECT_FALSE(QDir(created.path).exists());
    // The folder is moved to the trash as a whole, which is why directories are looked for here. A
    // delete that erased the files would leave this list empty.
    EXPECT_FALSE(QDir(xdg.path(QStringLiteral("data/Trash/files"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_FALSE(awaitTask(store->collection(created.id, StoreEntity::reminders)));
    // Deleting is not repeatable: the identifier is unknown after the first time, and the store
    // reports that rather than passing over it.
    EXPECT_THROW(awaitTask(store->deleteCollection(created.id)), CalendarStoreError);
}

// One good event sits among four files that cannot be used, each for another reason. None of them
// may hide the good one or make the query throw.
TEST_F(CalendarCollections, CorruptAndOversizedFilesAreSkipped)
{
    grant();
    const CalendarCollection calendar = collectionTitled(QStringLiteral("Calendar"), StoreEntity::events);
    writeIcs(
        calendar.path, QStringLiteral("good.ics"), wrap(QStringLiteral("BEGIN:VEVENT\nUID:good\nDTSTART:20240601T100000Z\nEND:VEVENT\n")));
    writeIcs(calendar.path, QStringLiteral("garbage.ics"), QStringLiteral("this is not a calendar\n\x01\x02"));
    // Well-formed, but without a DTSTART there is no time at which to show it.
    writeIcs(calendar.path, QStringLiteral("nostart.ics"), wrap(QStringLiteral("BEGIN:VEVENT\nUID:nostart\nSUMMARY:x\nEND:VEVENT\n")));
    // Breaks off in the middle of a date and lacks the END lines, like a file whose writing was
    // interrupted.
    writeIcs(calendar.path, QStringLiteral("truncated.ics"), QStringLiteral("BEGIN:VCALENDAR\nBEGIN:VEVENT\nUID:cut\nDTSTART:2024"));
    QFile big(QDir(calendar.path).filePath(QStringLiteral("huge.ics")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // 5 MiB is 5,242,880 bytes, above the store's limit of 4 MiB (4,194,304), so the size alone
    // rules the file out.
    big.write(QByteArray(5 * 1024 * 1024, 'A'));
    // QFile buffers what it writes. Closing it first makes sure the file has its full size before
    // the store looks at it.
    big.close();
    const auto events = eventsBetween(utc(2024, 5, 1), utc(2024, 7, 1));
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].identifier, QStringLiteral("good"));
    EXPECT_EQ(eventsBetween(utc(2024, 5, 1), utc(2024, 7, 1)).size(), 1); // and again, from the cache
}

TEST_F(CalendarCollections, AnOutsideWriteYieldsOneChangeSignal)
{
    grant();
    const CalendarCollection calendar = collectionTitled(QStringLiteral("Calendar"), StoreEntity::events);
    test::spinFor(400); // let the burst of setting up the root pass
    // Made only after the pause, so that signals from setting up the root are not counted with
    // those of the writes below.
    QSignalSpy spy(store.get(), &CalendarStore::changed);
    // Two writes to the same file with no turn of the event loop between them, as many programs
    // save. The store has to fold them into one announcement.
    writeIcs(calendar.path, QStringLiteral("a.ics"), wrap(QStringLiteral("BEGIN:VEVENT\nUID:a\nDTSTART:20240601T100000Z\nEND:VEVENT\n")));
    writeIcs(calendar.path, QStringLiteral("a.ics"), wrap(QStringLiteral("BEGIN:VEVENT\nUID:a\nDTSTART:20240601T110000Z\nEND:VEVENT\n")));
    ASSERT_TRUE(test::spinUntil([&] { return spy.count() > 0; }));
    // Waiting on after the first signal gives a second one time to arrive. Without this the count
    // could be 1 just because it was read too early.
    test::spinFor(600);
    EXPECT_EQ(spy.count(), 1);
}

// The default for new items is chosen once and kept: lists added later,
// whose names sort first, never take its place, across a restart too.
TEST_F(CalendarCollections, TheDefaultStaysWhenListsAreAdded)
{
    grant();
    const QString reminders = collectionTitled(QStringLiteral("Reminders"), StoreEntity::reminders).id;
    const QString calendar = collectionTitled(QStringLiteral("Calendar"), StoreEntity::events).id;
    // This call does more than check: asking for the default in this way is also what records it,
    // before the rivals below exist.
    ASSERT_EQ(awaitTask(store->defaultCollectionId(StoreEntity::reminders)), reminders);
    // These titles sort before both "Calendar" and "Reminders", so a default worked out anew as
    // the first by name would change to "Aa".
    for (const char* title : { "Aa", "Ab", "Ac" }) {
        awaitTask(store->createCollection(QString::fromLatin1(title), StoreEntity::reminders, std::nullopt, std::nullopt));
        awaitTask(store->createCollection(QString::fromLatin1(title), StoreEntity::events, std::nullopt, std::nullopt));
    }
    reopen();
    EXPECT_EQ(awaitTask(store->defaultCollectionId(StoreEntity::reminders)), reminders);
    EXPECT_EQ(awaitTask(store->defaultCollectionId(StoreEntity::events)), calendar);
    StoreReminderDraft draft;
    draft.title = QStringLiteral("Buy milk");
    // The draft names no list. That it lands in the old one shows that saving uses the same
    // default that the query reports.
    EXPECT_EQ(awaitTask(store->createReminder(draft)).listId, reminders);

    // Gone, it is replaced once, and the replacement is kept in turn.
    awaitTask(store->deleteCollection(reminders));
    const std::optional<QString> next = awaitTask(store->defaultCollectionId(StoreEntity::reminders));
    ASSERT_TRUE(next);
    // A digit sorts before letters, so this list would come ahead of "Aa", "Ab" and "Ac" and take
    // over if the replacement were not kept.
    awaitTask(store->createCollection(QStringLiteral("0 first"), StoreEntity::reminders, std::nullopt, std::nullopt));
    EXPECT_EQ(awaitTask(store->defaultCollectionId(StoreEntity::reminders)), next);
}

// Naming the default, as a settings page does, keeps nothing: the
// preferences stay as they were until an item is filed into it.
TEST_F(CalendarCollections, NamingTheDefaultWritesNoPreference)
{
    grant();
    const QString reminders = collectionTitled(QStringLiteral("Reminders"), StoreEntity::reminders).id;
    const QString kept = QStringLiteral("calendars.defaultReminderListID");
    // Neither the grant nor the listing above may have stored a default; otherwise the checks that
    // follow would prove nothing.
    ASSERT_FALSE(defaults.stringValue(kept).value);
    EXPECT_EQ(awaitTask(store->defaultCollectionId(StoreEntity::reminders, DefaultCollectionUse::show)), reminders);
    EXPECT_FALSE(defaults.stringValue(kept).value) << "named, not chosen";
    // Without the second argument the call counts as choosing the default for an item, and that is
    // the use which stores it.
    EXPECT_EQ(awaitTask(store->defaultCollectionId(StoreEntity::reminders)), reminders);
    EXPECT_EQ(defaults.stringValue(kept).value, reminders) << "filed into, it is kept";
}

// A collection made without a colour gets the palette's next one as its
// folder's colour file, so it never draws black.
TEST_F(CalendarCollections, NewCollectionsTakeThePalettesColours)
{
    grant();
    QSet<QString> seen;
    // The two default collections count as well: they have colours of their own, which the new
    // ones below must avoid.
    for (const auto& c : awaitTask(store->collections(StoreEntity::events)) + awaitTask(store->collections(StoreEntity::reminders))) {
        ASSERT_TRUE(c.colorHex) << c.title.toStdString();
        seen.insert(*c.colorHex);
    }
    const CalendarCollection list
        = awaitTask(store->createCollection(QStringLiteral("Errands"), StoreEntity::reminders, std::nullopt, std::nullopt));
    // A colour that cannot be read is treated on creation like none given, so this calendar also
    // gets one from the palette. On an existing collection the same text leaves the old colour.
    const CalendarCollection calendar
        = awaitTask(store->createCollection(QStringLiteral("Team"), StoreEntity::events, QStringLiteral("not a colour"), std::nullopt));
    for (const CalendarCollection& made : { list, calendar }) {
        const QString file = QString::fromUtf8(readAll(QDir(made.path).filePath(QStringLiteral("color")))).trimmed();
        // The file must hold the exact form the store reports, capitals included, since the two
        // are compared as plain text.
        EXPECT_EQ(made.colorHex, file);
        EXPECT_FALSE(seen.contains(file)) << file.toStdString();
        seen.insert(file);
    }
    // Two defaults and two new collections. A set drops duplicates, so 4 also proves that the
    // defaults differ from each other, which the loop above does not check.
    EXPECT_EQ(seen.size(), 4);
}

// A dotfile manager or a synced folder can leave links to folders in the
// calendars root: one back to the root itself, one to a calendar elsewhere.
// Neither is a calendar, and no save goes through either.
TEST_F(CalendarCollections, FolderLinksInTheRootAreNeitherListedNorWrittenThrough)
{
    grant();
    const QString root = Paths::calendarsRoot();
    const QString elsewhere = xdg.path(QStringLiteral("elsewhere/cal"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    writeIcs(
        elsewhere, QStringLiteral("theirs.ics"), wrap(QStringLiteral("BEGIN:VEVENT\nUID:theirs\nDTSTART:20240601T100000Z\nEND:VEVENT\n")));
    // Kept to compare byte for byte at the end, so that even a rewrite with the same meaning would
    // be noticed.
    const QByteArray theirs = readAll(elsewhere + QStringLiteral("/theirs.ics"));
    // Their names sort before "Calendar", as the first calendar is the one preselected.
    ASSERT_TRUE(QFile::link(QStringLiteral("."), root + QStringLiteral("/AAA-loop-to-root")));
    ASSERT_TRUE(QFile::link(elsewhere, root + QStringLiteral("/AAB-elsewhere")));

    // Asked again after the links were made. The size is asserted, not just expected, because
    // calendars[0] is used from here on.
    const auto calendars = awaitTask(store->collections(StoreEntity::events));
    ASSERT_EQ(calendars.size(), 1);
    EXPECT_EQ(calendars[0].title, QStringLiteral("Calendar"));
    EXPECT_TRUE(eventsBetween(utc(2024, 5, 31), utc(2024, 6, 2)).isEmpty()) << "an event read through a link";

    StoreEventDraft draft;
    draft.title = QStringLiteral("Ours");
    draft.start = utc(2024, 6, 1, 9);
    draft.end = utc(2024, 6, 1, 10);
    // With no calendar named, the store picks one itself. Create, update and delete are then run
    // in turn, as each of them writes to disk and could follow a link.
    const StoreEvent made = awaitTask(store->createEvent(draft));
    EXPECT_EQ(made.calendarId, calendars[0].id);
    draft.title = QStringLiteral("Ours, moved");
    awaitTask(store->updateEvent({ made.identifier, std::nullopt }, draft, StoreSpan::thisEvent));
    awaitTask(store->deleteEvent({ made.identifier, std::nullopt }, StoreSpan::thisEvent));
    // The link's name is no calendar's identifier either.
    draft.calendarId = QStringLiteral("local:AAB-elsewhere");
    // The identifier has the form of a local calendar's, with the link's name in it. Accepting it
    // would let a caller reach the linked folder by name although it is not listed.
    EXPECT_ANY_THROW(awaitTask(store->createEvent(draft)));

    // Hidden entries are included, so a temporary or lock file left behind in the linked folder
    // would fail the test too.
    EXPECT_EQ(
        QDir(elsewhere).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList { QStringLiteral("theirs.ics") });
    EXPECT_EQ(readAll(elsewhere + QStringLiteral("/theirs.ics")), theirs);
    // A save through the link to "." would end up directly in the root, outside any calendar's
    // folder, so that is where stray files are looked for.
    EXPECT_TRUE(QDir(root).entryList({ QStringLiteral("*.ics") }, QDir::Files | QDir::Hidden).isEmpty()) << "written into the root";
}

// A root added in the settings may itself be a link; one that is, holds or
// lies inside the calendars root would list that root as a calendar.
TEST_F(CalendarCollections, AnAddedRootAroundTheCalendarsRootIsSkipped)
{
    grant();
    const QString around = xdg.path(QStringLiteral("around"));
    // absolutePath() gives the folder that contains the calendars root. Taken as a root, it would
    // have the calendars root among its subfolders and show it as one more calendar.
    ASSERT_TRUE(QFile::link(QFileInfo(Paths::calendarsRoot()).absolutePath(), around));
    const QString linked = xdg.path(QStringLiteral("linked-root"));
    const QString target = xdg.path(QStringLiteral("sync/cals"));
    ASSERT_TRUE(QDir().mkpath(target + QStringLiteral("/team")));
    // The contrast to the link above: this one leads to a separate folder, so being a link is not
    // by itself a reason to skip a root.
    ASSERT_TRUE(QFile::link(target, linked));
    // Entries may also be plain path strings, without the title and flag that the object form
    // carries.
    defaults.setValue(QStringLiteral("calendars.roots"), nlohmann::json::array({ around.toStdString(), linked.toStdString() }));

    QStringList titles;
    for (const CalendarCollection& c : awaitTask(store->collections(StoreEntity::events)))
        titles << c.title;
    EXPECT_EQ(titles, (QStringList { QStringLiteral("Calendar"), QStringLiteral("team") }));
}

// A file skipped whole (too large) or in part (an exported calendar of many
// UIDs) is named on its calendar, with why.
TEST_F(CalendarCollections, ACalendarNamesItsFilesThatCouldNotBeRead)
{
    grant();
    const CalendarCollection calendar = collectionTitled(QStringLiteral("Calendar"), StoreEntity::events);
    // Three events with UIDs a, b and c in one file. The first is shown and the other two are
    // counted, which gives the "2 more items" in the message below.
    writeIcs(calendar.path, QStringLiteral("export.ics"),
        wrap(QStringLiteral("BEGIN:VEVENT\nUID:a\nDTSTART:20240601T100000Z\nEND:VEVENT\n"
                            "BEGIN:VEVENT\nUID:b\nDTSTART:20240602T100000Z\nEND:VEVENT\n"
                            "BEGIN:VEVENT\nUID:c\nDTSTART:20240603T100000Z\nEND:VEVENT\n")));
    writeIcs(
        calendar.path, QStringLiteral("fine.ics"), wrap(QStringLiteral("BEGIN:VEVENT\nUID:f\nDTSTART:20240601T100000Z\nEND:VEVENT\n")));
    {
        QFile huge(QDir(calendar.path).filePath(QStringLiteral("huge.ics")));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.resize(5 * 1024 * 1024)); // sparse: costs no disk
    }
    // Fetched anew because the earlier value is a copy from before the files were written. The
    // same folder has "fine.ics" in it, which must not be named.
    const CalendarCollection listed = collectionTitled(QStringLiteral("Calendar"), StoreEntity::events);
    EXPECT_EQ(listed.unreadable,
        (QStringList { QStringLiteral("export.ics: the file holds 2 more items with other UIDs; only the first is shown"),
            QStringLiteral("huge.ics: the file is larger than 4 MiB") }));

    // The notes describe the present state of the folder: once the files are gone, the next
    // listing has none.
    QFile::remove(QDir(calendar.path).filePath(QStringLiteral("huge.ics")));
    QFile::remove(QDir(calendar.path).filePath(QStringLiteral("export.ics")));
    EXPECT_TRUE(collectionTitled(QStringLiteral("Calendar"), StoreEntity::events).unreadable.isEmpty());
}

// A file whose name is no UTF-8 (copied from an old system, say) cannot be
// reached from its shown name: it is named on its calendar, not left unseen.
TEST_F(CalendarCollections, AFileWhoseNameIsNotUtf8IsNamedOnItsCalendar)
{
    grant();
    const CalendarCollection calendar = collectionTitled(QStringLiteral("Calendar"), StoreEntity::events);
    // The path is built from bytes because a QString could not carry this name. 0xE9 is an e with
    // an acute accent in Latin-1, but in UTF-8 it opens a longer sequence, and the hyphen after it
    // cannot continue one.
    const QByteArray raw = QFile::encodeName(calendar.path) + "/caf\xE9-latin1.ics";
    // Uses the system call directly so that the bytes reach the file system unchanged. O_EXCL
    // makes it fail if the file is there already.
    const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    const QByteArray ics = wrap(QStringLiteral("BEGIN:VEVENT\nUID:latin\nDTSTART:20240601T100000Z\nEND:VEVENT\n")).toUtf8();
    ASSERT_EQ(::write(fd, ics.constData(), size_t(ics.size())), ics.size());
    ::close(fd);

    const CalendarCollection listed = collectionTitled(QStringLiteral("Calendar"), StoreEntity::events);
    // The byte that cannot be decoded is shown as U+FFFD, the replacement character, so the user
    // can still recognise the file by the rest of its name.
    EXPECT_EQ(listed.unreadable,
        QStringList { QStringLiteral("caf\uFFFD-latin1.ics: the file's name is not valid UTF-8; rename the file to have it read") });
    ::unlink(raw.constData());
    EXPECT_TRUE(collectionTitled(QStringLiteral("Calendar"), StoreEntity::events).unreadable.isEmpty());
}
