// Journeys through the real executor, the live providers, a real vdir store
// and a real activity log: a change, its undo, and the files compared with
// what they held before the change, property by property.
#include "ExecutorStoreFixture.h"

#include "Actions/ActionError.h"
#include "Actions/ActionExecutor.h"
#include "CoreModels/CalendarEntity.h"
#include "CoreModels/ProviderError.h"
#include "Persistence/ActivityLogStore.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/LinkStore.h"
#include "Persistence/SettingsStore.h"
#include "Persistence/TaskEstimateStore.h"
#include "Platform/Paths.h"
#include "Platform/Scripting/ScriptHost.h"
#include "ProviderMocks/MockNotesProvider.h"
#include "Providers/FeatureSwitches.h"
#include "Providers/LiveCalendarProvider.h"
#include "Providers/LiveRemindersProvider.h"
#include "RemindersStore/ReminderExtrasReader.h"
#include "RemindersStore/RemindersScriptBackend.h"
#include "support/IcsCompare.h"
#include "support/VdirClientHome.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <functional>

using namespace vantle;
using namespace vantle::test;

namespace {

// A file another client wrote: properties and an alarm text we never set.
const QString kOtherClientsLunch
    = QStringLiteral("BEGIN:VEVENT\nUID:other-lunch-1\nDTSTAMP:20240501T080000Z\nDTSTART:20240605T100000Z\nDTEND:20240605T110000Z\n"
                     "SUMMARY:Lunch with Sam\nCATEGORIES:Food,Team\nCLASS:PRIVATE\nCOMMENT:Bring cash\nX-OTHER-TOOL-COLOR:teal\n"
                     "BEGIN:VALARM\nACTION:DISPLAY\nDESCRIPTION:Lunch soon\nTRIGGER:-PT15M\nEND:VALARM\nEND:VEVENT\n");

// A reminder due at a time of another zone.
const QString kZonedReminder
    = QStringLiteral("BEGIN:VTIMEZONE\nTZID:America/New_York\nBEGIN:DAYLIGHT\nTZOFFSETFROM:-0500\nTZOFFSETTO:-0400\nTZNAME:EDT\n"
                     "DTSTART:19700308T020000\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU\nEND:DAYLIGHT\nBEGIN:STANDARD\nTZOFFSETFROM:-0400\n"
                     "TZOFFSETTO:-0500\nTZNAME:EST\nDTSTART:19701101T020000\nRRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\nEND:STANDARD\n"
                     "END:VTIMEZONE\nBEGIN:VTODO\nUID:pack-1\nDTSTAMP:20240501T080000Z\nSUMMARY:Pack\n"
                     "DUE;TZID=America/New_York:20240610T180000\nSTATUS:NEEDS-ACTION\nEND:VTODO\n");

// Takes a full hour of 2024 on the Berlin clock, so the expected times don't depend on the zone of
// the machine. In June and July that is two hours ahead of UTC: berlinAt(6, 3, 9) is 07:00 UTC.
QDateTime berlinAt(int month, int day, int hour)
{
    return QDateTime(QDate(2024, month, day), QTime(hour, 0), QTimeZone("Europe/Berlin"));
}

// Turns a list of differences into one string, so that a failed comparison with "" prints the
// differences themselves. An empty list gives "", which the tests read as "alike".
std::string joined(const QStringList& lines)
{
    return lines.join(QLatin1Char('\n')).toStdString();
}

// JourneyCase names the fixture in its function types and the fixture takes JourneyCase as its
// parameter type, so one of them has to be declared ahead.
class UndoJourney;

// One row of kCases. The parameterised test calls change, undoes the entry it returns, compares
// the files, and calls editRestored last because that step writes to the files again.
struct JourneyCase {
    const char* name;
    // Makes the change; returns the entry to undo.
    std::function<qint64(UndoJourney&)> change;
    // A further edit of the item the undo brought back, with its checks.
    std::function<void(UndoJourney&)> editRestored;
    // Whether the files come back byte for byte (a delete), not only alike.
    bool sameBytes = false;
};

// GoogleTest finds this through the namespace of its argument, so it must stay beside JourneyCase.
// Without it a failing case would be shown as raw bytes instead of by its name.
void PrintTo(const JourneyCase& journey, std::ostream* out)
{
    *out << journey.name;
}

// Holds one store with an item for each kind of journey: a weekly series, another client's event,
// a reminder with a subtask, a second list and a single event. GoogleTest builds a new fixture for
// each test, so a row never sees the changes of another.
class UndoJourney : public ExecutorStoreFixture, public ::testing::WithParamInterface<JourneyCase>
{
public:
    // For the journeys of the table.
    using EventStoreFixture::calendars;
    using EventStoreFixture::calendarTitled;
    using ExecutorStoreFixture::log;
    UndoJourney()
        : estimates(*database)
    {
        auto notes = emptyNotes();
        // The providers are default member initialisers, which have all run before the constructor
        // body starts. That is why the executor can be built from them here.
        executor = executorOver(events, events, reminders, reminders, notes, notes);
    }

    void SetUp() override
    {
        grantBoth();
        // Flags and subtasks are written through the reminders application, whose stand-in edits the store.
        RemindersScriptBackend::registerWith(ScriptHost::shared(), calendars.store());
        calendarID = calendarTitled(QStringLiteral("Calendar"), CalendarEntity::event).id;
        inboxID = calendarTitled(QStringLiteral("Reminders"), CalendarEntity::reminder).id;

        EventDraft weekly;
        weekly.title = QStringLiteral("Team sync");
        weekly.calendarID = calendarID;
        weekly.start = berlinAt(6, 3, 9);
        weekly.end = weekly.start.addSecs(3600);
        weekly.location = QStringLiteral("Room 1");
        weekly.notes = QStringLiteral("Agenda");
        // Five Mondays at 09:00 Berlin time: 3, 10, 17 and 24 June and 1 July. The journeys below
        // rely on these dates, so moving the start or the count means changing them too.
        weekly.recurrence = RecurrenceRule(RecurrenceRule::Frequency::weekly, 1, {}, RecurrenceRule::End::count(5), false);
        // The series is made on the actor and not through perform, so no entry ID is kept for it.
        // Its identifier is what occurrence() later matches against.
        seriesID = awaitTask(actor->createEvent(weekly)).id.calendarItemIdentifier;
        // A change of its own in the fourth week, which a split carries away.
        EventDraft fourth = EventDraft::from(occurrence(6, 24));
        fourth.location = QStringLiteral("Room 9");
        // With thisEvent only 24 June moves to Room 9, and the other weeks keep Room 1. The Split
        // journey looks for this room to see whether the week's own change survives.
        awaitTask(actor->updateEvent(occurrence(6, 24).id, fourth, EventSpan::thisEvent));

        calendars.writeIcs(calendarID, false, QStringLiteral("other-lunch.ics"), kOtherClientsLunch);
        calendars.writeIcs(inboxID, true, QStringLiteral("pack.ics"), kZonedReminder);
        // The two files above were written past the store, so it is told of them before the first
        // read. The lookup of "Pack" in the next line depends on that.
        calendars.notice();
        // A snapshot taken before the flag is set below, so its isFlagged stays as read. The
        // journeys use it for its ID and read the reminder anew for its current fields.
        pack = reminderTitled(QStringLiteral("Pack"));
        ReminderDraft passport;
        passport.title = QStringLiteral("Passport");
        passport.listID = inboxID;
        // Makes Passport a subtask of Pack, which is why Pack has to be read first. Deleting Pack
        // and undoing that must bring back both, with this link intact.
        passport.parentID = pack.id;
        perform(Action::createReminder(passport));
        // The estimate is kept through a store over the app database, so comparing the calendar
        // files can't show its loss. The delete journey asks for these 45 minutes itself.
        estimates.setMinutes(45, pack.id);
        // An older entry of the reminder that must still reach it after a restore.
        ReminderDraft flagged = ReminderDraft::from(pack);
        flagged.isFlagged = true;
        // The entry ID is kept because the delete journey undoes this change after Pack has been
        // deleted and restored, which works only if the restored reminder is still the item the
        // entry names.
        packFlagged = perform(Action::updateReminder(pack.id, flagged));

        errandsID
            = awaitTask(actor->createCalendar(QStringLiteral("Errands"), CalendarEntity::reminder, QStringLiteral("#34C759"), std::nullopt))
                  .id;
        for (const char* title : { "Milk", "Stamps" }) {
            ReminderDraft errand;
            errand.title = QString::fromLatin1(title);
            errand.listID = errandsID;
            perform(Action::createReminder(errand));
        }

        EventDraft dentist;
        dentist.title = QStringLiteral("Dentist");
        dentist.calendarID = calendarID;
        dentist.start = berlinAt(6, 6, 15);
        dentist.end = dentist.start.addSecs(1800);
        // Goes through the executor, unlike the series, because TrashRestore later undoes the
        // creation and needs its log entry.
        dentistCreated = perform(Action::createEvent(dentist));
        // perform() returns just the entry ID, so the event's identity is read back from the
        // logged item, where it is held as a storage key.
        dentistID = *EventID::fromStorageKey(awaitTask(log->entry(dentistCreated))->item.id);
    }

    void TearDown() override
    {
        finishStoreReads();
        ScriptHost::shared().unregisterBackend(QStringLiteral("Reminders"));
    }

    // Runs an action as if it came from the user interface, waits for it and returns the ID of its
    // log entry, which is what undo takes. It may be called only for actions that are logged, as
    // the ID is read without a check.
    qint64 perform(Action action)
    {
        const ActionOutcome outcome = awaitTask(executor->perform(std::move(action), ActivityEntry::Origin::ui, std::nullopt));
        return *outcome.logID;
    }

    // Every file of every calendar and list, by its path under the root.
    QMap<QString, QByteArray> files() const
    {
        QMap<QString, QByteArray> result;
        const QString root = Paths::calendarsRoot();
        // Hidden files are listed too, so a dot file beside the items counts in the comparison.
        // The paths are made relative to the root and sorted by the map, which makes two snapshots
        // directly comparable.
        QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                result.insert(QDir(root).relativeFilePath(path), file.readAll());
        }
        return result;
    }

    // Finds the week of the series that starts on a given day, reading the store anew on each
    // call. If there is none, the test is marked as failed and an empty event comes back, so the
    // caller still runs on.
    CalendarEvent occurrence(int month, int day)
    {
        for (const CalendarEvent& e : awaitTask(actor->events(berlinAt(month, day, 0), berlinAt(month, day, 23), std::nullopt))) {
            // The title is tried as well, for weeks that no longer carry seriesID. The match is
            // case-sensitive: "New sync" fits by title, while "Sync (guests)" is found by its
            // identifier alone.
            if (e.id.calendarItemIdentifier == seriesID || e.title.contains(QStringLiteral("sync")))
                return e;
        }
        ADD_FAILURE() << "no occurrence on " << month << "/" << day;
        return {};
    }

    // Searches 1 June to 10 July and returns the first exact match. Unlike occurrence(), it
    // doesn't fail when nothing is found, because some journeys expect an event to be gone.
    std::optional<CalendarEvent> eventTitled(const QString& title)
    {
        for (const CalendarEvent& e : awaitTask(actor->events(berlinAt(6, 1, 0), berlinAt(7, 10, 0), std::nullopt))) {
            if (e.title == title)
                return e;
        }
        return std::nullopt;
    }

    // Looks through all lists for an exact title, so "Pack" does not find "Pack bags". A missing
    // reminder marks the test as failed and yields an empty one.
    Reminder reminderTitled(const QString& title)
    {
        for (const Reminder& r : awaitTask(reminders->reminders(ReminderQuery::all(std::nullopt)))) {
            if (r.title == title)
                return r;
        }
        ADD_FAILURE() << "no reminder " << title.toStdString();
        return {};
    }

    // Renames every occurrence of the weekly series from its first on.
    void renameSeries(const QString& title)
    {
        // Starting at the first week with futureEvents makes the change cover the series as a
        // whole. The journeys call this after an undo to show that the restored weeks still follow
        // the series.
        EventDraft draft = EventDraft::from(occurrence(6, 3));
        draft.title = title;
        perform(Action::updateEvent(occurrence(6, 3).id, draft, EventSpan::futureEvents));
    }

    TaskEstimateStore estimates;
    // Members are initialised in the order they are declared, so switches has to stay above
    // reminders, whose initialiser uses it.
    FeatureSwitches switches { {} };
    std::shared_ptr<LiveCalendarProvider> events = std::make_shared<LiveCalendarProvider>(*actor);
    std::shared_ptr<LiveRemindersProvider> reminders
        = std::make_shared<LiveRemindersProvider>(*actor, ReminderExtrasReader(xdg.path(QStringLiteral("no-stores"))), switches);
    std::unique_ptr<ActionExecutor> executor;

    QString calendarID;
    QString inboxID;
    QString errandsID;
    QString seriesID;
    Reminder pack;
    qint64 packFlagged = 0;
    qint64 dentistCreated = 0;
    EventID dentistID;
};

// Starts from a draft of the event as it is, so that the title is the sole difference and the
// other fields are saved with the values they had.
EventDraft retitled(const CalendarEvent& event, const QString& title)
{
    EventDraft draft = EventDraft::from(event);
    draft.title = title;
    return draft;
}

const JourneyCase kCases[] = {
    { "SeriesEditThisEvent",
        [](UndoJourney& j) {
            // Gives 17 June a title of its own and leaves the other four weeks as they are.
            return j.perform(Action::updateEvent(
                j.occurrence(6, 17).id, retitled(j.occurrence(6, 17), QStringLiteral("Sync (guests)")), EventSpan::thisEvent));
        },
        [](UndoJourney& j) {
            j.renameSeries(QStringLiteral("Weekly sync"));
            // The week takes the new series title, so nothing of its own title "Sync (guests)" was
            // left behind by the undo.
            EXPECT_EQ(j.occurrence(6, 17).title, QStringLiteral("Weekly sync"));
        } },
    { "SeriesEditThisAndFuture",
        [](UndoJourney& j) {
            EventDraft draft = retitled(j.occurrence(6, 3), QStringLiteral("Weekly sync"));
            draft.location = QStringLiteral("Room 2");
            draft.notes = QStringLiteral("New agenda");
            // Applied from the first week on, so no earlier part of the series remains. Title,
            // place and notes change together, and the undo has to return all three.
            return j.perform(Action::updateEvent(j.occurrence(6, 3).id, draft, EventSpan::futureEvents));
        },
        [](UndoJourney& j) {
            for (int day : { 3, 10, 17, 24 })
                EXPECT_EQ(j.occurrence(6, day).title, QStringLiteral("Team sync")) << day;
            EXPECT_EQ(j.occurrence(6, 10).location, QStringLiteral("Room 1"));
            // One week is changed on its own after the undo, to show that the restored series can
            // still be edited week by week.
            j.perform(Action::updateEvent(
                j.occurrence(6, 10).id, retitled(j.occurrence(6, 10), QStringLiteral("Short sync")), EventSpan::thisEvent));
            EXPECT_EQ(j.occurrence(6, 10).title, QStringLiteral("Short sync"));
        } },
    { "SeriesEditAll",
        [](UndoJourney& j) {
            EventDraft draft = retitled(j.occurrence(6, 3), QStringLiteral("Weekly sync"));
            draft.start = draft.start.addSecs(3600);
            draft.end = draft.end.addSecs(3600);
            // The ID has no occurrence part, so it names the series itself and not one of its
            // weeks. The draft moves the start from 09:00 to 10:00 and the end from 10:00 to
            // 11:00.
            return j.perform(Action::updateEvent(EventID { j.seriesID, std::nullopt, std::nullopt }, draft, EventSpan::futureEvents));
        },
        [](UndoJourney& j) {
            // Checks the last of the five weeks, so the undo must have taken the shift of one hour
            // back through to the end of the series.
            EXPECT_EQ(j.occurrence(7, 1).start, berlinAt(7, 1, 9));
            j.renameSeries(QStringLiteral("Weekly sync"));
            EXPECT_EQ(j.occurrence(7, 1).title, QStringLiteral("Weekly sync"));
        } },
    { "Split",
        [](UndoJourney& j) {
            // Changing from the third week on leaves 3 and 10 June under the old title and gives
            // the new one to the rest. The week of 24 June lies in the later part, so its own
            // change is affected as well.
            return j.perform(Action::updateEvent(
                j.occurrence(6, 17).id, retitled(j.occurrence(6, 17), QStringLiteral("New sync")), EventSpan::futureEvents));
        },
        [](UndoJourney& j) {
            EXPECT_FALSE(j.eventTitled(QStringLiteral("New sync")));
            // The undo must bring back the week's own room, not just rejoin the two parts. With
            // that change lost, this would read Room 1.
            EXPECT_EQ(j.occurrence(6, 24).location, QStringLiteral("Room 9"));
            j.renameSeries(QStringLiteral("Weekly sync"));
            // 24 June is left out of the title checks because it has a change of its own. The
            // others, with 1 July below, are the weeks that simply follow the series.
            for (int day : { 3, 10, 17 })
                EXPECT_EQ(j.occurrence(6, day).title, QStringLiteral("Weekly sync")) << day;
            EXPECT_EQ(j.occurrence(7, 1).title, QStringLiteral("Weekly sync"));
        } },
    { "OneOccurrenceMove",
        [](UndoJourney& j) {
            EventDraft draft = EventDraft::from(j.occurrence(6, 10));
            // Moves 10 June from 09:00 to 11:00. It stays on the same day, so occurrence(6, 10)
            // would find it whether moved or not, and the check after the undo has to look at
            // isDetached.
            draft.start = draft.start.addSecs(7200);
            draft.end = draft.end.addSecs(7200);
            return j.perform(Action::updateEvent(j.occurrence(6, 10).id, draft, EventSpan::thisEvent));
        },
        [](UndoJourney& j) {
            EXPECT_FALSE(j.occurrence(6, 10).isDetached);
            j.renameSeries(QStringLiteral("Weekly sync"));
            EXPECT_EQ(j.occurrence(6, 10).title, QStringLiteral("Weekly sync"));
        } },
    { "OccurrenceDelete", [](UndoJourney& j) { return j.perform(Action::deleteEvent(j.occurrence(6, 10).id, EventSpan::thisEvent)); },
        [](UndoJourney& j) {
            j.renameSeries(QStringLiteral("Weekly sync"));
            // occurrence() itself fails the test if 10 June is still missing, so this checks both
            // that the week is back and that it follows the series.
            EXPECT_EQ(j.occurrence(6, 10).title, QStringLiteral("Weekly sync"));
        } },
    { "DeleteEvent",
        [](UndoJourney& j) {
            // The event comes from a file written by another client, so the undo has to bring back
            // properties that no draft here ever set.
            return j.perform(Action::deleteEvent(j.eventTitled(QStringLiteral("Lunch with Sam"))->id, EventSpan::thisEvent));
        },
        [](UndoJourney& j) {
            const std::optional<CalendarEvent> lunch = j.eventTitled(QStringLiteral("Lunch with Sam"));
            ASSERT_TRUE(lunch);
            EXPECT_EQ(lunch->id.calendarItemIdentifier, QStringLiteral("other-lunch-1"));
            j.perform(Action::updateEvent(lunch->id, retitled(*lunch, QStringLiteral("Lunch with Sam and Kai")), EventSpan::thisEvent));
            // files() is keyed by paths relative to the root, so the key is built from the
            // folder's own name and the file name. It also requires the event to be back under its
            // old file name.
            const QByteArray file = j.files().value(
                QDir(QFileInfo(j.calendars.folderOf(j.calendarID, false)).fileName()).filePath(QStringLiteral("other-lunch.ics")));
            // Apart from the new summary, these are the other client's properties and alarm text.
            // They must survive an ordinary edit after the restore, not just the restore itself.
            for (const char* kept : { "CATEGORIES:Food,Team", "CLASS:PRIVATE", "COMMENT:Bring cash", "X-OTHER-TOOL-COLOR:teal",
                     "DESCRIPTION:Lunch soon", "SUMMARY:Lunch with Sam and Kai" })
                EXPECT_TRUE(file.contains(kept)) << kept << "\n" << file.constData();
        },
        true },
    { "DeleteReminderWithSubtaskZonedDueAndEstimate", [](UndoJourney& j) { return j.perform(Action::deleteReminder(j.pack.id)); },
        [](UndoJourney& j) {
            const Reminder pack = j.reminderTitled(QStringLiteral("Pack"));
            EXPECT_EQ(pack.id, j.pack.id);
            // The subtask points to its parent by ID, so the link holds only if Pack came back
            // under the same ID and Passport was restored with it.
            EXPECT_EQ(j.reminderTitled(QStringLiteral("Passport")).parentID, std::optional(j.pack.id));
            EXPECT_EQ(j.estimates.minutes(pack.id), 45);
            // Its older entry reaches it again.
            awaitTask(j.executor->undo(j.packFlagged, false));
            // Taking back the older entry removes the flag set in SetUp, which shows that the
            // entry found the restored reminder.
            EXPECT_FALSE(j.reminderTitled(QStringLiteral("Pack")).isFlagged);
            ReminderDraft renamed = ReminderDraft::from(j.reminderTitled(QStringLiteral("Pack")));
            renamed.title = QStringLiteral("Pack bags");
            j.perform(Action::updateReminder(pack.id, renamed));
            EXPECT_EQ(j.reminderTitled(QStringLiteral("Pack bags")).id, j.pack.id);
        },
        true },
    { "DeleteListWithTwoReminders", [](UndoJourney& j) { return j.perform(Action::deleteReminderList(j.errandsID)); },
        [](UndoJourney& j) {
            EXPECT_EQ(j.calendarTitled(QStringLiteral("Errands"), CalendarEntity::reminder).id, j.errandsID);
            // Milk and Stamps have to return with the list. The query is limited to the list's old
            // ID, so reminders restored elsewhere would not count.
            EXPECT_EQ(awaitTask(j.reminders->reminders(ReminderQuery::all(QSet<QString> { j.errandsID }))).size(), 2);
            j.perform(Action::renameReminderList(j.errandsID, QStringLiteral("Shopping")));
            EXPECT_EQ(j.calendarTitled(QStringLiteral("Shopping"), CalendarEntity::reminder).id, j.errandsID);
        },
        true },
    { "TrashRestore",
        [](UndoJourney& j) {
            j.perform(Action::deleteEvent(j.dentistID, EventSpan::thisEvent));
            // Takes the entry from the list of deletions and not from perform(), the way a trash
            // view would reach it. SetUp deletes nothing, so exactly one entry is expected.
            const QList<ActivityEntry> trash = awaitTask(j.log->deletions(std::nullopt, 200));
            EXPECT_EQ(trash.size(), 1);
            // An ASSERT can't be used in a function that returns a value. The fallback keeps an
            // empty list from being read and lets the test go on to fail.
            return trash.isEmpty() ? qint64(0) : *trash.first().id;
        },
        [](UndoJourney& j) {
            // Once undone, the deletion must no longer be offered for restoring.
            EXPECT_TRUE(awaitTask(j.log->deletions(std::nullopt, 200)).isEmpty());
            const std::optional<CalendarEvent> dentist = j.eventTitled(QStringLiteral("Dentist"));
            ASSERT_TRUE(dentist);
            EXPECT_EQ(dentist->id, j.dentistID);
            // Undoing its creation, an older entry, deletes the restored event.
            awaitTask(j.executor->undo(j.dentistCreated, false));
            EXPECT_FALSE(j.eventTitled(QStringLiteral("Dentist")));
        },
        true },
};

} // namespace

TEST_P(UndoJourney, UndoRestoresTheFilesAsTheyWere)
{
    const JourneyCase& journey = GetParam();
    const QMap<QString, QByteArray> before = files();
    const qint64 entry = journey.change(*this);
    // Without this check, a change that did nothing would pass the comparison below, since the
    // files would match in any case.
    ASSERT_NE(files(), before) << "the change wrote nothing";

    awaitTask(executor->undo(entry, false));
    EXPECT_FALSE(executor->restoredAsNewItem(entry));
    const QMap<QString, QByteArray> after = files();
    // The names are compared first because the loop below walks the old files alone. A file left
    // over from the change, such as the second half of a split, would show up only here.
    EXPECT_EQ(QStringList(after.keyBegin(), after.keyEnd()), QStringList(before.keyBegin(), before.keyEnd()));
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const QByteArray now = after.value(it.key());
        if (journey.sameBytes)
            EXPECT_EQ(now, it.value());
        else if (it.key().endsWith(QLatin1String(".ics")))
            EXPECT_EQ(joined(icsDifferences(it.value(), now)), "") << now.constData();
        else
            EXPECT_EQ(now, it.value());
    }

    // A second undo of the entry is refused and writes nothing.
    try {
        awaitTask(executor->undo(entry, false));
        ADD_FAILURE() << "undone twice";
    } catch (const ActionError& error) {
        // Any other ActionError fails the comparison, and an exception of another type escapes and
        // fails the test.
        EXPECT_EQ(error, ActionError::alreadyUndone());
    }
    EXPECT_EQ(files(), after);

    journey.editRestored(*this);
}

// The row names become part of the test names, so they may hold only letters, digits and
// underscores and must differ from one another.
INSTANTIATE_TEST_SUITE_P(Journeys, UndoJourney, ::testing::ValuesIn(kCases), [](const auto& info) { return std::string(info.param.name); });

// When another item has taken the deleted one's UID by then, the undo makes
// it anew under a new identity and says so.
TEST_F(UndoJourney, ARestoreWhoseIdentityIsTakenMakesANewItemAndSaysSo)
{
    const qint64 entry = perform(Action::deleteEvent(eventTitled(QStringLiteral("Lunch with Sam"))->id, EventSpan::thisEvent));
    QString other = kOtherClientsLunch;
    // The copy keeps the UID other-lunch-1 and changes just the summary. It is written after the
    // delete and before the undo, so the old identity is taken by the time the restore needs it.
    calendars.writeIcs(
        calendarID, false, QStringLiteral("someone-else.ics"), other.replace(QStringLiteral("Lunch with Sam"), QStringLiteral("Squash")));
    calendars.notice();

    awaitTask(executor->undo(entry, false));
    EXPECT_TRUE(executor->restoredAsNewItem(entry));
    const std::optional<CalendarEvent> lunch = eventTitled(QStringLiteral("Lunch with Sam"));
    ASSERT_TRUE(lunch);
    EXPECT_NE(lunch->id.calendarItemIdentifier, QStringLiteral("other-lunch-1"));
    // The item that took the UID must keep it. The restore may not overwrite it or rename it to
    // make room.
    EXPECT_EQ(eventTitled(QStringLiteral("Squash"))->id.calendarItemIdentifier, QStringLiteral("other-lunch-1"));
}

// What other tools read from the restored folders: each item once, under
// its old UID, in its old list.
TEST_F(UndoJourney, KhalAndTodomanFindEveryRestoredItemOnceUnderItsOldUid)
{
    if (QStandardPaths::findExecutable(QStringLiteral("khal")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("todoman")).isEmpty())
        GTEST_SKIP() << "khal or todoman is not installed";
    // A braced list is evaluated from left to right, so the IDs stand in the order the deletions
    // were made.
    const QList<qint64> deletions { perform(Action::deleteEvent(eventTitled(QStringLiteral("Lunch with Sam"))->id, EventSpan::thisEvent)),
        perform(Action::deleteEvent(dentistID, EventSpan::thisEvent)), perform(Action::deleteReminder(pack.id)),
        perform(Action::deleteReminderList(errandsID)) };
    // Undone from the newest to the oldest, as a user stepping back would do.
    for (auto it = deletions.crbegin(); it != deletions.crend(); ++it)
        awaitTask(executor->undo(*it, false));

    VdirClientHome home;
    const QString calendarFolder = calendars.folderOf(calendarID, false);
    // Only %1 is a placeholder for arg(). The % codes for hours, minutes and dates are not
    // followed by digits, so they reach khal as written.
    home.writeConfig(QStringLiteral("khal/config"),
        QStringLiteral("[calendars]\n[[home]]\npath = %1\ntype = calendar\n[locale]\ntimeformat = %H:%M\n"
                       "dateformat = %Y-%m-%d\nlongdateformat = %Y-%m-%d\ndatetimeformat = %Y-%m-%d %H:%M\n"
                       "longdatetimeformat = %Y-%m-%d %H:%M\nlocal_timezone = Europe/Berlin\ndefault_timezone = Europe/Berlin\n")
            .arg(calendarFolder));
    const QString agenda = home.run(QStringLiteral("khal"),
        { QStringLiteral("list"), QStringLiteral("--format"), QStringLiteral("{title}|{uid}"), QStringLiteral("--day-format"), QString(),
            QStringLiteral("2024-06-05"), QStringLiteral("2024-06-07") });
    EXPECT_EQ(agenda.count(QStringLiteral("Lunch with Sam|other-lunch-1")), 1) << agenda.toStdString();
    EXPECT_EQ(agenda.count(QStringLiteral("Dentist|") + dentistID.calendarItemIdentifier), 1) << agenda.toStdString();
    // Each printed event has one bar, so two bars mean two events. Lunch is on 5 June and Dentist
    // on 6 June, while the series falls on 3 and 10 June, outside the range asked for.
    EXPECT_EQ(agenda.count(QLatin1Char('|')), 2) << agenda.toStdString();

    // Every list folder of the root, the restored one among them.
    home.writeConfig(QStringLiteral("todoman/config.py"),
        QStringLiteral("path = \"%1/*\"\ndate_format = \"%Y-%m-%d\"\ntime_format = \"%H:%M\"\ndefault_due = 0\n")
            .arg(QFileInfo(calendarFolder).absolutePath()));
    const QString output = home.run(QStringLiteral("todoman"),
        { QStringLiteral("--porcelain"), QStringLiteral("list"), QStringLiteral("--status"), QStringLiteral("ANY") });
    QMap<QString, QStringList> listsByTitle;
    // Gathers the lists by title, so a list of exactly one name proves two things: the task exists
    // once, and it is in the right list. Output that isn't JSON gives an empty map and fails the
    // checks, which then print it.
    for (const QJsonValue& task : QJsonDocument::fromJson(output.toUtf8()).array())
        listsByTitle[task[QStringLiteral("summary")].toString()] << task[QStringLiteral("list")].toString();
    EXPECT_EQ(listsByTitle.value(QStringLiteral("Pack")), QStringList { QStringLiteral("Reminders") }) << output.toStdString();
    EXPECT_EQ(listsByTitle.value(QStringLiteral("Passport")), QStringList { QStringLiteral("Reminders") }) << output.toStdString();
    EXPECT_EQ(listsByTitle.value(QStringLiteral("Milk")), QStringList { QStringLiteral("Errands") }) << output.toStdString();
    EXPECT_EQ(listsByTitle.value(QStringLiteral("Stamps")), QStringList { QStringLiteral("Errands") }) << output.toStdString();
    // todoman prints no UIDs: the files it read hold each one once.
    QMap<QString, int> uids;
    QDirIterator files(Paths::calendarsRoot(), { QStringLiteral("*.ics") }, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QString& line : icsLines(file.readAll())) {
            // Only lines that begin with the property name count, so a UID mentioned in another
            // property is not taken for an item. The four characters of "UID:" are cut off before
            // counting.
            if (line.startsWith(QLatin1String("UID:")))
                ++uids[line.mid(4)];
        }
    }
    for (const QString& uid : { QStringLiteral("other-lunch-1"), QStringLiteral("pack-1"), dentistID.calendarItemIdentifier })
        EXPECT_EQ(uids.value(uid), 1) << uid.toStdString();
    EXPECT_EQ(reminderTitled(QStringLiteral("Pack")).id, pack.id);
}

// Ticking a repeating reminder through the executor moves it on (or, on its
// last occurrence, completes it); undoing the tick puts the file back.
TEST_F(UndoJourney, TickingARepeatingReminderMovesItOnAndUndoPutsItBack)
{
    struct Rule {
        const char* name;
        const char* schedule;
        std::optional<QDate> next; // none: completed for good
    };
    // Each row has a due date, a rule and the day expected after one tick. On the 31st of each
    // month, 31 January moves to 31 March, as February has no such day. With COUNT=2 there is
    // still 2 June to come, with COUNT=1 there is nothing left.
    const Rule rules[] = {
        { "daily, zoned", "DUE;TZID=Europe/Berlin:20240601T090000\nRRULE:FREQ=DAILY\n", QDate(2024, 6, 2) },
        { "weekly on days", "DUE:20240603T080000\nRRULE:FREQ=WEEKLY;BYDAY=MO,TH\n", QDate(2024, 6, 6) },
        { "monthly on the 31st", "DUE:20240131T100000\nRRULE:FREQ=MONTHLY;BYMONTHDAY=31\n", QDate(2024, 3, 31) },
        { "count", "DUE:20240601T100000\nRRULE:FREQ=DAILY;COUNT=2\n", QDate(2024, 6, 2) },
        { "count reached", "DUE:20240601T100000\nRRULE:FREQ=DAILY;COUNT=1\n", std::nullopt },
        { "until reached", "DUE:20240601T100000\nRRULE:FREQ=DAILY;UNTIL=20240601T235959Z\n", std::nullopt },
        { "floating", "DUE:20240601T233000\nRRULE:FREQ=DAILY\n", QDate(2024, 6, 2) },
        { "date only", "DUE;VALUE=DATE:20240601\nRRULE:FREQ=WEEKLY\n", QDate(2024, 6, 8) },
    };
    int n = 0;
    for (const Rule& rule : rules) {
        SCOPED_TRACE(rule.name);
        // The number gives each rule its own title, UID and file, since the reminders of earlier
        // rounds stay in the list and would otherwise be found instead.
        const QString title = QStringLiteral("Repeat %1").arg(++n);
        calendars.writeIcs(inboxID, true, QStringLiteral("repeat-%1.ics").arg(n),
            QStringLiteral("BEGIN:VTODO\nUID:repeat-%1\nDTSTAMP:20240501T080000Z\nSUMMARY:%2\nSTATUS:NEEDS-ACTION\n").arg(n).arg(title)
                + QString::fromLatin1(rule.schedule) + QStringLiteral("END:VTODO\n"));
        calendars.notice();
        const Reminder before = reminderTitled(title);
        const QMap<QString, QByteArray> filesBefore = files();
        const qint64 entry = perform(Action::setReminderCompleted(before.id, true));
        const Reminder ticked = reminderTitled(title);
        // With a next day the same reminder stays open and moves on. Without one it has to be
        // completed.
        EXPECT_EQ(ticked.isCompleted, !rule.next);
        if (rule.next && ticked.due) {
            // A due date without a time is compared as it stands, because converting it between
            // zones could shift the day. One with a time is first brought to Berlin time and then
            // cut to its day.
            const LocalDate* day = ticked.due->asDate();
            const QDate due = day ? QDate(int(day->year), int(day->month), int(day->day))
                                  : ticked.due->asDateTime()->toTimeZone(QTimeZone("Europe/Berlin")).date();
            EXPECT_EQ(due, *rule.next);
        }

        awaitTask(executor->undo(entry, false));
        const Reminder undone = reminderTitled(title);
        EXPECT_FALSE(undone.isCompleted);
        EXPECT_EQ(undone.due, before.due);
        const QMap<QString, QByteArray> filesAfter = files();
        for (auto it = filesBefore.cbegin(); it != filesBefore.cend(); ++it) {
            // Only the file of the current rule is compared, property by property, so a different
            // order or layout of the same content is no failure.
            if (it.key().endsWith(QStringLiteral("repeat-%1.ics").arg(n))) {
                EXPECT_EQ(joined(icsDifferences(it.value(), filesAfter.value(it.key()))), "") << filesAfter.value(it.key()).constData();
            }
        }
    }
}
