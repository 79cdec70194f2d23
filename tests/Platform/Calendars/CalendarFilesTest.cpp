/*
 * Runs a CalendarStore against real folders and checks what ends up on disk: permission modes,
 * symbolic links, leftovers of an interrupted run, and the order in which files are read. The
 * tests plant files by hand beside those the store makes, drive the store through awaited tasks,
 * then look at the folder again. The derived fixture fixes the process umask and can rebuild the
 * store over the same data. Access is granted before the first query, and a collection's path
 * tells a test where to plant its files.
 */
#include "CalendarFixture.h"
#include "support/TestFiles.h"

#include "Platform/Calendars/CalendarStoreError.h"
#include "Platform/Paths.h"

#include <QDir>
#include <QUuid>

#include <sys/stat.h>

using namespace vantle;
using vantle::test::modeOf;
using vantle::test::writeFile;
using namespace vantle::test;

namespace {

QString uuidName()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

class CalendarFiles : public CalendarFixture
{
protected:
    // With mask 022, plain creation gives folders 0755 and files 0644, so a 0700 or 0600 seen
    // later must have been asked for explicitly.
    CalendarFiles()
        : m_previousMask(::umask(022)) // the usual mask, so that private modes are our doing
    { }
    // The umask belongs to the whole process, so leaving it changed would affect tests that run
    // afterwards.
    ~CalendarFiles() override { ::umask(m_previousMask); }

    // A new store over the same folders and preferences, as at the next start.
    void restart()
    {
        // Destroys the old store first. Assignment alone would build the new one while the old was
        // still alive on the same folders.
        store.reset();
        CalendarStore::Options options;
        options.localZone = berlin();
        options.clock = clock;
        store = std::make_unique<CalendarStore>(defaults, consent, options);
    }

    QStringList titles(StoreEntity entity)
    {
        // Keeps the store's order and any duplicates, so comparing the whole list also catches an
        // extra collection.
        QStringList result;
        for (const CalendarCollection& c : awaitTask(store->collections(entity)))
            result << c.title;
        return result;
    }

    QString makeReminder(const std::optional<QString>& listId = std::nullopt)
    {
        // Without a list id the store picks the list. The returned identifier is also the base
        // name of the .ics file, which the mode test relies on.
        StoreReminderDraft draft;
        draft.title = QStringLiteral("Task");
        draft.listId = listId;
        return awaitTask(store->createReminder(draft)).identifier;
    }

private:
    mode_t m_previousMask;
};

} // namespace

TEST_F(CalendarFiles, FoldersAndFilesTheStoreMakesArePrivate)
{
    grant();
    const CalendarCollection list = collectionTitled(QStringLiteral("Reminders"), StoreEntity::reminders);
    // QDir treats an empty path as the current directory, so going on would inspect the wrong
    // folder.
    ASSERT_FALSE(list.path.isEmpty());
    const QString created = makeReminder();

    const QString added = xdg.path(QStringLiteral("synced"));
    ASSERT_TRUE(QDir().mkpath(added)); // the user's own folder, 0755
    // The root is added while the store is running, so sources() has to pick it up without a
    // restart.
    defaults.setValue(QStringLiteral("calendars.roots"), nlohmann::json::array({ added.toStdString() }));
    std::optional<QString> addedSource;
    for (const CalendarSource& s : awaitTask(store->sources())) {
        if (s.path == added)
            addedSource = s.id;
    }
    ASSERT_TRUE(addedSource);
    const CalendarCollection other
        = awaitTask(store->createCollection(QStringLiteral("Shared"), StoreEntity::reminders, QStringLiteral("#112233"), addedSource));
    ASSERT_EQ(QFileInfo(other.path).absolutePath(), added);
    const QString inAdded = makeReminder(other.id);

    for (const QString& folder : { list.path, other.path }) {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_EQ(modeOf(folder), 0700);
        // Hidden is needed because the store's metadata includes dot files, which entryList
        // otherwise leaves out.
        for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
            EXPECT_EQ(modeOf(QDir(folder).filePath(name)), 0600) << name.toStdString();
    }
    // The loop above would pass on an empty folder, so the two reminder files are also checked by
    // name.
    EXPECT_EQ(modeOf(QDir(list.path).filePath(created + QStringLiteral(".ics"))), 0600);
    EXPECT_EQ(modeOf(QDir(other.path).filePath(inAdded + QStringLiteral(".ics"))), 0600);
    EXPECT_EQ(modeOf(Paths::calendarsRoot()), 0700);
    EXPECT_EQ(modeOf(added), 0755); // a root the user made stays as it was

    // A file another tool made keeps its own mode through an edit.
    writeIcs(list.path, QStringLiteral("theirs.ics"), wrap(QStringLiteral("BEGIN:VTODO\nUID:theirs\nSUMMARY:Theirs\nEND:VTODO\n")));
    const QString theirs = QDir(list.path).filePath(QStringLiteral("theirs.ics"));
    // Sets 0644 outright: read and write for the owner, read for group and others. A save that
    // swapped in a fresh 0600 file would lose it.
    ASSERT_TRUE(
        QFile::setPermissions(theirs, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    awaitTask(store->setFlagged(QStringLiteral("theirs"), true));
    EXPECT_EQ(modeOf(theirs), 0644);
}

TEST_F(CalendarFiles, ASaveNeverWritesThroughALink)
{
    grant();
    const CalendarCollection list = collectionTitled(QStringLiteral("Reminders"), StoreEntity::reminders);
    ASSERT_FALSE(list.path.isEmpty());
    const QString target = xdg.path(QStringLiteral("elsewhere/target.ics"));
    const QByteArray original
        = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VTODO\r\nUID:linked\r\nSUMMARY:Linked\r\nEND:VTODO\r\nEND:VCALENDAR\r\n";
    writeFile(target, original);
    const QString link = QDir(list.path).filePath(QStringLiteral("linked.ics"));
    ASSERT_TRUE(QFile::link(target, link));
    // Also proves the item can be found, so the failures below come from saving and not from a
    // missing reminder.
    ASSERT_TRUE(awaitTask(store->reminder(QStringLiteral("linked")))); // reading through it is fine

    StoreReminderDraft draft;
    draft.title = QStringLiteral("Renamed");
    // Each task is awaited inside its lambda, so the error surfaces within the try block below.
    const std::function<void()> writes[] = {
        [&] { awaitTask(store->updateReminder(QStringLiteral("linked"), draft)); },
        [&] { awaitTask(store->setTags(QStringLiteral("linked"), { QStringLiteral("x") })); },
        [&] { awaitTask(store->setCompleted(QStringLiteral("linked"), true)); },
    };
    for (const auto& write : writes) {
        try {
            write();
            ADD_FAILURE() << "the save went through the link";
        } catch (const CalendarStoreError& error) {
            // The text is checked as well as the type, so a store error with an unrelated cause
            // does not count as a refusal.
            EXPECT_TRUE(error.errorDescription().contains(QStringLiteral("link"))) << error.what();
        }
    }
    QFile check(target);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), original);
    // Replacing the link with a regular file would leave the target intact too, so the link itself
    // must survive.
    EXPECT_TRUE(QFileInfo(link).isSymLink());

    // Nor through a linked metadata file.
    const QString name = xdg.path(QStringLiteral("elsewhere/name"));
    writeFile(name, "Theirs");
    const QString displayName = QDir(list.path).filePath(QStringLiteral("displayname"));
    // QFile::link does not overwrite, so the store's own displayname has to go first.
    ASSERT_TRUE(QFile::remove(displayName));
    ASSERT_TRUE(QFile::link(name, displayName));
    EXPECT_THROW(awaitTask(store->renameCollection(list.id, QStringLiteral("Mine"))), CalendarStoreError);
    EXPECT_EQ(readAll(name), QByteArray("Theirs"));
}

TEST_F(CalendarFiles, WhatAKillLeftBehindIsFinishedOrSweptOnTheNextStart)
{
    const QString root = Paths::calendarsRoot();
    const QByteArray events = R"({"entities":["events"]})";
    const QByteArray reminders = R"({"entities":["reminders"]})";
    struct Case {
        const char* name;
        // Runs only after the root has been wiped, and writes the state a killed process would
        // leave.
        std::function<void()> leave;
        QStringList calendars;
        QStringList lists;
    };
    const Case cases[] = {
        { "killed while making the second default",
            [&] {
                const QString made = QDir(root).filePath(uuidName());
                writeFile(made + QStringLiteral("/displayname"), "Calendar");
                writeFile(made + QStringLiteral("/.vantle-collection"), events);
                // The staged folder is complete but still has its temporary name. Finishing it or
                // replacing it both pass, provided one Reminders list results.
                const QString staged = QDir(root).filePath(QStringLiteral(".vantle-new-") + uuidName());
                writeFile(staged + QStringLiteral("/displayname"), "Reminders");
                writeFile(staged + QStringLiteral("/.vantle-collection"), reminders);
            },
            { QStringLiteral("Calendar") }, { QStringLiteral("Reminders") } },
        { "killed while making the first default",
            [&] {
                writeFile(QDir(root).filePath(QStringLiteral(".vantle-new-") + uuidName() + QStringLiteral("/displayname")), "Calendar");
                QDir().mkpath(QDir(root).filePath(uuidName())); // as an older version left it
            },
            { QStringLiteral("Calendar") }, { QStringLiteral("Reminders") } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir(root).removeRecursively());
        c.leave();
        restart();
        grant();
        EXPECT_EQ(titles(StoreEntity::events), c.calendars);
        EXPECT_EQ(titles(StoreEntity::reminders), c.lists);
        // Counted after both queries, so work done on first access is included. Hidden makes a
        // leftover .vantle-new- folder count: two defaults plus one leftover would give 3.
        EXPECT_EQ(QDir(root).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2);
    }

    // A save cut short leaves our temporary file; only ours are swept.
    const CalendarCollection list = collectionTitled(QStringLiteral("Reminders"), StoreEntity::reminders);
    ASSERT_FALSE(list.path.isEmpty());
    const QString ours = QDir(list.path).filePath(QStringLiteral(".vantle-save-") + uuidName());
    // The first name shares the store's prefix but does not end in a UUID, so matching on the
    // prefix alone would wrongly delete it.
    const QStringList foreign { QDir(list.path).filePath(QStringLiteral(".vantle-save-notes")),
        QDir(list.path).filePath(QStringLiteral("task.ics.backup")) };
    writeFile(ours, "BEGIN:VCALENDAR");
    for (const QString& path : foreign)
        writeFile(path, "kept");
    restart();
    EXPECT_EQ(titles(StoreEntity::reminders), QStringList { QStringLiteral("Reminders") });
    EXPECT_FALSE(QFile::exists(ours));
    for (const QString& path : foreign)
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
}

// The folder is read without QDir: the same names must come, in the same
// order (events that start together keep the files' order), whatever their
// case, script or kind of entry.
TEST_F(CalendarFiles, FilesAreListedAndOrderedAsQDirListsThem)
{
    grant();
    const QString folder = collectionTitled(QStringLiteral("Calendar"), StoreEntity::events).path;
    // All events share one start and end, so only file order can separate them. The UID doubles as
    // the title, which identifies the file in the results.
    const auto event = [](const QString& uid) {
        return wrap(QStringLiteral("BEGIN:VEVENT\nUID:%1\nDTSTAMP:20240101T000000Z\nSUMMARY:%1\nDTSTART:20240603T100000Z\n"
                                   "DTEND:20240603T110000Z\nEND:VEVENT\n")
                        .arg(uid));
    };
    const QStringList names { QStringLiteral("B.ics"), QStringLiteral("a.ics"), QStringLiteral("Zeta.ICS"),
        QStringLiteral("\u00e4vent.ics"), QStringLiteral("\u00c4vent.ics"), QStringLiteral("10.ics"), QStringLiteral("9.ics"),
        QStringLiteral("_x.ics"), QStringLiteral("notes.ics.txt"), QStringLiteral(".hidden.ics") };
    QHash<QString, QString> uidOf;
    // Titles follow the position in names, not the sort order: B.ics becomes listed-0 and 10.ics
    // becomes listed-5.
    for (qsizetype i = 0; i < names.size(); ++i) {
        uidOf.insert(names[i], QStringLiteral("listed-%1").arg(i));
        writeIcs(folder, names[i], event(uidOf.value(names[i])));
    }
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("folder.ics")));
    writeIcs(xdg.path(QString()), QStringLiteral("outside.ics"), event(QStringLiteral("listed-link")));
    ASSERT_TRUE(QFile::link(xdg.path(QStringLiteral("outside.ics")), QDir(folder).filePath(QStringLiteral("link.ics"))));
    uidOf.insert(QStringLiteral("link.ics"), QStringLiteral("listed-link"));
    // A dangling link is not listed under QDir::Files, unlike link.ics, whose target exists.
    ASSERT_TRUE(QFile::link(QDir(folder).filePath(QStringLiteral("missing")), QDir(folder).filePath(QStringLiteral("broken.ics"))));
    // Opening a pipe for reading blocks until a writer appears, so a store that tried to read this
    // entry could hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(QDir(folder).filePath(QStringLiteral("pipe.ics"))).constData(), 0600), 0);

    // QDir matches the pattern without regard to case but sorts by character code, so Zeta.ICS is
    // included and the order starts 10, 9, B, Zeta, _x, a.
    const QStringList listed = QDir(folder).entryList({ QStringLiteral("*.ics") }, QDir::Files, QDir::Name);
    ASSERT_TRUE(listed.contains(QStringLiteral("link.ics")));
    ASSERT_FALSE(listed.contains(QStringLiteral("pipe.ics")));
    QStringList expected;
    for (const QString& name : listed)
        expected << uidOf.value(name);
    QStringList found;
    for (const StoreEvent& e : eventsBetween(utc(2024, 6, 3), utc(2024, 6, 4)))
        found << e.title;
    EXPECT_EQ(found, expected);
}
