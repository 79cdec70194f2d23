// Round trips through the command-line vdir clients other people use on the
// same folders. Each tool runs with its own temporary home and configuration,
// so the user's own are never read or touched; without the tools the tests skip.

#include "EventStoreFixture.h"
#include "ProducerEdits.h"

#include "CoreModels/CalendarEntity.h"
#include "CoreModels/EventDraft.h"
#include "CoreModels/EventSpan.h"
#include "CoreModels/ReminderDraft.h"
#include "Providers/FeatureSwitches.h"
#include "Providers/LiveCalendarProvider.h"
#include "Providers/LiveRemindersProvider.h"
#include "RemindersStore/ReminderExtrasReader.h"
#include "support/IcsLines.h"
#include "support/VdirClientHome.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace vantle;
using namespace vantle::test;

namespace {

using ClientHome = VdirClientHome;

// A file that can't be opened reads as empty instead of failing here, so the failure shows up in
// the comparison that follows.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The one item file of a collection a test has put one item in.
QString onlyItem(const QString& folder)
{
    const QStringList names = QDir(folder).entryList({ QStringLiteral("*.ics") }, QDir::Files);
    if (names.size() != 1) {
        ADD_FAILURE() << "expected one item in " << folder.toStdString() << ", found " << names.size();
        return {};
    }
    return QDir(folder).filePath(names.first());
}

// Berlin wall time. In June that is UTC+2, so berlinTime(2024, 6, 6, 17) is 15:00 UTC.
QDateTime berlinTime(int y, int mo, int d, int h, int mi = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), QTimeZone("Europe/Berlin"));
}

// Texts gtest can print.
std::string sorted(const QSet<QString>& names)
{
    // A QSet has no fixed order, so the names are sorted to give equal sets equal text.
    QStringList list(names.cbegin(), names.cend());
    list.sort();
    return list.join(QLatin1Char(' ')).toStdString();
}

std::string lines(const QStringList& list)
{
    return list.join(QLatin1Char('\n')).toStdString();
}

// The properties a save may restamp whatever was edited. Tests either take them out of the
// observed changes or add them to the expected ones.
const QSet<QString> kStamps { QStringLiteral("DTSTAMP"), QStringLiteral("LAST-MODIFIED") };

// Puts the providers and the command-line tools on the same two folders. A test writes on one side
// and reads on the other, and compares raw file text where the untouched lines matter.
class VdirClientsInterop : public EventStoreFixture
{
protected:
    void SetUp() override
    {
        grantBoth();
        // Both folders are looked up once here, because the tool configurations and the raw file
        // checks need real paths.
        remindersFolder = calendars.folderOf(calendarTitled(QStringLiteral("Reminders"), CalendarEntity::reminder).id, true);
        calendarFolder = calendars.folderOf(calendarTitled(QStringLiteral("Calendar"), CalendarEntity::event).id, false);
    }

    // Configures the tool; false when it is not installed.
    bool useTodoman()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("todoman")).isEmpty())
            return false;
        // Only %1 is filled in by arg(); the %Y, %m, %d, %H and %M of the date formats have no
        // digit after the percent sign and pass through as they are.
        home.writeConfig(QStringLiteral("todoman/config.py"),
            QStringLiteral("path = \"%1\"\ndate_format = \"%Y-%m-%d\"\ntime_format = \"%H:%M\"\n"
                           "default_list = \"Reminders\"\ndefault_due = 0\n")
                .arg(remindersFolder));
        return true;
    }

    bool useKhal() { return home.useKhal(calendarFolder); }

    // Every task todoman reads, by summary.
    QHash<QString, QJsonObject> todomanTasks(const QStringList& filter = {})
    {
        const QString output = home.run(QStringLiteral("todoman"),
            QStringList { QStringLiteral("--porcelain"), QStringLiteral("list"), QStringLiteral("--status"), QStringLiteral("ANY") }
                + filter);
        QHash<QString, QJsonObject> result;
        // Output that isn't a JSON array gives an empty hash. Tasks sharing a summary collapse
        // into the last one, so tests use distinct titles and check the size where a count
        // matters.
        for (const QJsonValue& task : QJsonDocument::fromJson(output.toUtf8()).array())
            result.insert(task[QStringLiteral("summary")].toString(), task.toObject());
        return result;
    }

    // khal's agenda for June and early July 2024, one "title|start|end|…" line per occurrence.
    std::string khalAgenda(const QString& format = QStringLiteral("{title}|{start}|{end}|{location}|{description}|{alarm-symbol}"))
    {
        // The empty day format suppresses the day headings, so that only occurrence lines are
        // compared; blank lines are dropped below.
        const QString output = home.run(QStringLiteral("khal"),
            { QStringLiteral("list"), QStringLiteral("--format"), format, QStringLiteral("--day-format"), QString(),
                QStringLiteral("2024-06-01"), QStringLiteral("2024-07-08") });
        QStringList result;
        for (const QString& line : output.split(QLatin1Char('\n'))) {
            // The line is kept untrimmed, since the expected texts include the space khal puts
            // before the alarm symbol.
            if (!line.trimmed().isEmpty())
                result << line;
        }
        return lines(result);
    }

    // Reads the list anew on each call, so it sees the latest edit. When nothing matches it
    // records a failure and returns an empty reminder, and the test goes on.
    Reminder reminderTitled(const QString& title)
    {
        for (const Reminder& r : awaitTask(reminders.reminders(ReminderQuery::all(std::nullopt)))) {
            if (r.title == title)
                return r;
        }
        ADD_FAILURE() << "no reminder " << title.toStdString();
        return {};
    }

    // Occurrences of a series share a title, so the start has to match too. The query reaches one
    // day to each side, which keeps a weekly series down to one candidate, and the start is
    // compared as an instant, whatever zone the provider returns it in.
    CalendarEvent occurrenceAt(const QString& title, const QDateTime& start)
    {
        for (const CalendarEvent& e : awaitTask(events.events(start.addDays(-1), start.addDays(1), std::nullopt))) {
            if (e.title == title && e.start == start)
                return e;
        }
        ADD_FAILURE() << "no event " << title.toStdString() << " at " << start.toString(Qt::ISODate).toStdString();
        return {};
    }

    ClientHome home;
    QString remindersFolder;
    QString calendarFolder;
    // Must stay above the reminders provider, which takes it on construction.
    FeatureSwitches switches { {} };
    LiveRemindersProvider reminders { *actor, ReminderExtrasReader(xdg.path(QStringLiteral("no-stores"))), switches };
    LiveCalendarProvider events { *actor };
};

} // namespace

TEST_F(VdirClientsInterop, TodomanTasksKeepEverythingElseThroughEditsInVantle)
{
    if (!useTodoman())
        GTEST_SKIP() << "todoman is not installed";
    home.run(QStringLiteral("todoman"),
        { QStringLiteral("new"), QStringLiteral("--due"), QStringLiteral("2024-06-05 17:00"), QStringLiteral("--priority"),
            QStringLiteral("medium"), QStringLiteral("--location"), QStringLiteral("Garden"), QStringLiteral("Water plants") });
    const QString path = onlyItem(remindersFolder);
    const QJsonObject made = todomanTasks().value(QStringLiteral("Water plants"));
    ASSERT_FALSE(made.isEmpty());

    struct Step {
        const char* name;
        std::function<void(ReminderDraft&)> change;
        QSet<QString> changed; // besides the stamps
    };
    // The steps build on each other: the tags are set on the task that already has the new title
    // and due time. Only the due change is expected to raise SEQUENCE; title and tags leave it
    // alone.
    const Step steps[] = {
        { "title", [](ReminderDraft& d) { d.title = QStringLiteral("Water the plants"); }, { QStringLiteral("SUMMARY") } },
        { "due", [](ReminderDraft& d) { d.due = ReminderDue::dateTime(berlinTime(2024, 6, 6, 17)); },
            { QStringLiteral("DUE"), QStringLiteral("SEQUENCE") } },
        { "tags",
            [](ReminderDraft& d) {
                // The comma inside "a, b" is also what separates values in CATEGORIES, so it has
                // to be escaped in the file to stay one tag.
                d.tags = { QStringLiteral("garden"), QStringLiteral("a, b") };
            },
            { QStringLiteral("CATEGORIES") } },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Taken again for each step, so that the difference shows this edit alone and not the
        // earlier ones.
        const QByteArray before = readAll(path);
        const QList<Reminder> all = awaitTask(reminders.reminders(ReminderQuery::all(std::nullopt)));
        ASSERT_EQ(all.size(), 1);
        const Reminder current = all.first();
        // The draft starts from the reminder as just reloaded; one made before the loop would
        // carry the old title and due time back in.
        ReminderDraft draft = ReminderDraft::from(current);
        step.change(draft);
        awaitTask(reminders.updateReminder(current.id, draft));
        // The pinned clock may stamp the same time twice, so the stamps may or may not differ.
        EXPECT_EQ(sorted(icsChangedNames(before, readAll(path)) - kStamps), sorted(step.changed)) << readAll(path).constData();
    }

    // Looked up by the new title, since the hash is keyed by summary.
    const QJsonObject task = todomanTasks().value(QStringLiteral("Water the plants"));
    ASSERT_FALSE(task.isEmpty()) << "todoman no longer reads the task:\n" << readAll(path).constData();
    EXPECT_EQ(task[QStringLiteral("due")].toInteger(), berlinTime(2024, 6, 6, 17).toSecsSinceEpoch());
    for (const char* same : { "priority", "location", "description", "completed", "list" })
        EXPECT_EQ(task[QString::fromLatin1(same)], made[QString::fromLatin1(same)]) << same;
    EXPECT_TRUE(todomanTasks({ QStringLiteral("--category"), QStringLiteral("garden") }).contains(QStringLiteral("Water the plants")));
    EXPECT_TRUE(todomanTasks({ QStringLiteral("--category"), QStringLiteral("a, b") }).contains(QStringLiteral("Water the plants")));
    EXPECT_EQ(reminderTitled(QStringLiteral("Water the plants")).tags, (QStringList { QStringLiteral("garden"), QStringLiteral("a, b") }));
}

TEST_F(VdirClientsInterop, TodomanListsTasksMadeInVantle)
{
    if (!useTodoman())
        GTEST_SKIP() << "todoman is not installed";
    ReminderDraft timed;
    timed.title = QStringLiteral("Timed");
    timed.due = ReminderDue::dateTime(berlinTime(2024, 6, 5, 17));
    timed.priority = ReminderPriority::high;
    timed.alarms = { Alarm::relative(-3600) };
    timed.tags = { QStringLiteral("garden"), QStringLiteral("a, b") };
    awaitTask(reminders.createReminder(timed));
    ReminderDraft dated;
    dated.title = QStringLiteral("Dated");
    dated.due = ReminderDue::date(LocalDate { 2024, 6, 6 });
    dated.priority = ReminderPriority::low;
    // The created reminder is kept because the subtask below links to the id it was given.
    const Reminder parent = awaitTask(reminders.createReminder(dated));
    ReminderDraft child;
    child.title = QStringLiteral("Subtask");
    child.parentID = parent.id;
    awaitTask(reminders.createReminder(child));
    ReminderDraft done;
    done.title = QStringLiteral("Done");
    // Created open and then completed through the returned id, so the file goes through two saves.
    awaitTask(reminders.setCompleted(awaitTask(reminders.createReminder(done)).id, true));

    const auto tasks = todomanTasks();
    // Four counts the subtask and the completed task as well. Checked first because the lookups
    // below would quietly give empty values for a missing title.
    ASSERT_EQ(tasks.size(), 4) << QStringList(tasks.keys()).join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(tasks[QStringLiteral("Timed")][QStringLiteral("due")].toInteger(), berlinTime(2024, 6, 5, 17).toSecsSinceEpoch());
    // iCalendar priorities run from 1, the highest, to 9, the lowest, so high is read as 1 and
    // low, further down, as 9.
    EXPECT_EQ(tasks[QStringLiteral("Timed")][QStringLiteral("priority")].toInt(), 1);
    // A due date without a time is reported as the start of that day in Berlin: 6 June 00:00,
    // which is 22:00 UTC on 5 June.
    EXPECT_EQ(tasks[QStringLiteral("Dated")][QStringLiteral("due")].toInteger(), berlinTime(2024, 6, 6, 0).toSecsSinceEpoch());
    EXPECT_EQ(tasks[QStringLiteral("Dated")][QStringLiteral("priority")].toInt(), 9);
    EXPECT_FALSE(tasks[QStringLiteral("Subtask")][QStringLiteral("completed")].toBool());
    EXPECT_TRUE(tasks[QStringLiteral("Done")][QStringLiteral("completed")].toBool());
    // Just one of the four tasks has the tag, so this also shows that the filter leaves the others
    // out.
    EXPECT_EQ(QStringList(todomanTasks({ QStringLiteral("--category"), QStringLiteral("a, b") }).keys()),
        QStringList { QStringLiteral("Timed") });
}

// Covers a plain event and a weekly series, both written by khal: first a title edit, then one
// occurrence moved. The files are compared before khal reads them back.
TEST_F(VdirClientsInterop, KhalEventsKeepEverythingElseThroughEditsInVantle)
{
    if (!useKhal())
        GTEST_SKIP() << "khal is not installed";
    home.run(QStringLiteral("khal"),
        { QStringLiteral("new"), QStringLiteral("-a"), QStringLiteral("vantle"), QStringLiteral("-l"), QStringLiteral("Room 4"),
            QStringLiteral("2024-06-10"), QStringLiteral("09:00"), QStringLiteral("10:00"), QStringLiteral("Review"), QStringLiteral("::"),
            QStringLiteral("Bring the numbers") });
    const QString reviewPath = onlyItem(calendarFolder);
    const QByteArray reviewBefore = readAll(reviewPath);
    CalendarEvent review = occurrenceAt(QStringLiteral("Review"), berlinTime(2024, 6, 10, 9));
    EventDraft draft = EventDraft::from(review);
    draft.title = QStringLiteral("Review (edited)");
    awaitTask(events.updateEvent(review.id, draft, EventSpan::thisEvent));
    // The stamps are expected here, not ignored: khal wrote the file under its own clock, so the
    // first save by the store must change both. SEQUENCE isn't in the set, so a title edit must
    // leave it as it was.
    EXPECT_EQ(sorted(icsChangedNames(reviewBefore, readAll(reviewPath))), sorted(QSet<QString> { QStringLiteral("SUMMARY") } + kStamps))
        << readAll(reviewPath).constData();

    // Weekly from Tuesday 11 June until 26 June gives three occurrences, on 11, 18 and 25 June;
    // the next would be 2 July.
    home.run(QStringLiteral("khal"),
        { QStringLiteral("new"), QStringLiteral("-a"), QStringLiteral("vantle"), QStringLiteral("-r"), QStringLiteral("weekly"),
            QStringLiteral("-u"), QStringLiteral("2024-06-26"), QStringLiteral("2024-06-11"), QStringLiteral("09:00"),
            QStringLiteral("10:00"), QStringLiteral("Standup") });
    QStringList items = QDir(calendarFolder).entryList({ QStringLiteral("*.ics") }, QDir::Files);
    // The review's file is still in the folder, so the new one is found by leaving that name out.
    items.removeAll(QFileInfo(reviewPath).fileName());
    ASSERT_EQ(items.size(), 1);
    const QString standupPath = QDir(calendarFolder).filePath(items.first());
    const QByteArray standupBefore = readAll(standupPath);
    // The middle occurrence is the one moved, so the agenda can show that those before and after
    // it stay at 09:00.
    const CalendarEvent second = occurrenceAt(QStringLiteral("Standup"), berlinTime(2024, 6, 18, 9));
    EventDraft moved = EventDraft::from(second);
    moved.start = berlinTime(2024, 6, 18, 10);
    moved.end = berlinTime(2024, 6, 18, 11);
    awaitTask(events.updateEvent(second.id, moved, EventSpan::thisEvent));
    // Moving one occurrence adds its override and leaves the series' lines alone.
    EXPECT_TRUE(icsLinesGone(standupBefore, readAll(standupPath)).isEmpty()) << readAll(standupPath).constData();

    // The moved occurrence must appear once, at 10:00 on 18 June. A further line at 09:00 that day
    // would mean khal doesn't tie the override to its series.
    EXPECT_EQ(khalAgenda(),
        lines({ QStringLiteral("Review (edited)|2024-06-10 09:00|2024-06-10 10:00|Room 4|Bring the numbers|"),
            QStringLiteral("Standup|2024-06-11 09:00|2024-06-11 10:00|||"), QStringLiteral("Standup|2024-06-18 10:00|2024-06-18 11:00|||"),
            QStringLiteral("Standup|2024-06-25 09:00|2024-06-25 10:00|||") }));
}

// Events created through the provider, among them a series with one occurrence deleted and one
// moved, have to come out right in khal's agenda.
TEST_F(VdirClientsInterop, KhalListsEventsMadeInVantle)
{
    if (!useKhal())
        GTEST_SKIP() << "khal is not installed";
    EventDraft timed;
    timed.title = QStringLiteral("Review");
    timed.start = berlinTime(2024, 6, 10, 9);
    timed.end = berlinTime(2024, 6, 10, 10);
    timed.timeZoneIdentifier = QStringLiteral("Europe/Berlin");
    timed.location = QStringLiteral("Room 4");
    // The comma is deliberate input: it has to be escaped in iCalendar text and must come back
    // from khal as a plain comma.
    timed.notes = QStringLiteral("Bring the numbers, all of them");
    timed.alarms = { Alarm::relative(-900) };
    awaitTask(events.createEvent(timed));

    EventDraft allDay;
    allDay.title = QStringLiteral("Holiday");
    allDay.isAllDay = true;
    allDay.start = berlinTime(2024, 6, 12, 0);
    // The draft ends at the last second of the same day, and khal must show 12 June as both first
    // and last day, with no spill into the 13th.
    allDay.end = QDateTime(QDate(2024, 6, 12), QTime(23, 59, 59), QTimeZone("Europe/Berlin"));
    awaitTask(events.createEvent(allDay));

    EventDraft weekly;
    weekly.title = QStringLiteral("Standup");
    weekly.start = berlinTime(2024, 6, 11, 9);
    weekly.end = berlinTime(2024, 6, 11, 9, 30);
    weekly.timeZoneIdentifier = QStringLiteral("Europe/Berlin");
    // Four weekly occurrences: 11, 18 and 25 June and 2 July. The last still falls inside the
    // agenda's range.
    weekly.recurrence = RecurrenceRule(RecurrenceRule::Frequency::weekly, 1, {}, RecurrenceRule::End::count(4), false);
    awaitTask(events.createEvent(weekly));
    awaitTask(events.deleteEvent(occurrenceAt(QStringLiteral("Standup"), berlinTime(2024, 6, 18, 9)).id, EventSpan::thisEvent));
    // Fetched after the deletion, so the edit starts from the series as it now stands.
    const CalendarEvent third = occurrenceAt(QStringLiteral("Standup"), berlinTime(2024, 6, 25, 9));
    EventDraft moved = EventDraft::from(third);
    moved.start = berlinTime(2024, 6, 25, 11);
    moved.end = berlinTime(2024, 6, 25, 11, 30);
    awaitTask(events.updateEvent(third.id, moved, EventSpan::thisEvent));

    // The lines follow khal's order by day, so the holiday stands between two occurrences of the
    // series. Nothing is listed for 18 June, 25 June shows the new time, and only the review,
    // which has an alarm, ends in the symbol.
    EXPECT_EQ(khalAgenda(),
        lines({ QStringLiteral("Review|2024-06-10 09:00|2024-06-10 10:00|Room 4|Bring the numbers, all of them| ⏰"),
            QStringLiteral("Standup|2024-06-11 09:00|2024-06-11 09:30|||"), QStringLiteral("Holiday|2024-06-12|2024-06-12|||"),
            QStringLiteral("Standup|2024-06-25 11:00|2024-06-25 11:30|||"),
            QStringLiteral("Standup|2024-07-02 09:00|2024-07-02 09:30|||") }));
}

// Files other programs wrote read in khal after a title edit in Vantle as
// they did before it, every other field the same.
TEST_F(VdirClientsInterop, KhalReadsProducerFilesAsBeforeAfterATitleEdit)
{
    if (!useKhal())
        GTEST_SKIP() << "khal is not installed";
    // Wider than the default format, so that a change to the categories, link, organizer, status
    // or repeat mark would show too.
    const QString format = QStringLiteral("{title}|{start}|{end}|{location}|{description}|{categories}|{url}|{organizer}|{status}|"
                                          "{repeat-symbol}|{alarm-symbol}");
    writeProducerFiles(calendarFolder, remindersFolder);
    // Has to be read before the edit, as the same files are then changed in place.
    const std::string before = khalAgenda(format);
    editProducerTitles(events, reminders, calendarFolder, remindersFolder);
    const std::string after = khalAgenda(format);
    // Proves that an edited title reached khal. Without it, edits that did nothing would pass the
    // comparison below.
    EXPECT_NE(after.find(" (edited)|"), std::string::npos) << after;
    // With the added words taken out again, the two agendas must match character for character,
    // including the order of the lines.
    EXPECT_EQ(QString::fromStdString(after).remove(QStringLiteral(" (edited)")).toStdString(), before);
}

// A repeating task ticked in Vantle reads in todoman as one open task due at
// its next occurrence; reopening it puts it back where it was.
TEST_F(VdirClientsInterop, TodomanReadsATickedRepeatingTaskAsDueNext)
{
    ReminderDraft draft;
    draft.title = QStringLiteral("Send the report");
    draft.due = ReminderDue::dateTime(berlinTime(2024, 6, 5, 17));
    // Every second month, five times, starting on 5 June; the next occurrence is therefore 5
    // August.
    draft.recurrence = RecurrenceRule(RecurrenceRule::Frequency::monthly, 2, {}, RecurrenceRule::End::count(5), false);
    draft.alarms = { Alarm::relative(-3600) };
    draft.tags = { QStringLiteral("work") };
    const Reminder made = awaitTask(reminders.createReminder(draft));
    ReminderDraft child;
    child.title = QStringLiteral("Collect the figures");
    child.parentID = made.id;
    awaitTask(reminders.createReminder(child));

    // Ticking moves the task on instead of closing it: it stays open, the due time goes from 5
    // June to 5 August at 17:00, and the remaining count drops from 5 to 4.
    const Reminder ticked = awaitTask(reminders.setCompleted(made.id, true));
    EXPECT_FALSE(ticked.isCompleted);
    EXPECT_EQ(ticked.due, ReminderDue::dateTime(berlinTime(2024, 8, 5, 17)));
    EXPECT_EQ(ticked.recurrence->end, RecurrenceRule::End::count(4));
    EXPECT_EQ(ticked.alarms, draft.alarms);
    EXPECT_EQ(ticked.tags, draft.tags);
    // The subtask still points at the same id, so the tick must not give the repeating task a new
    // one.
    EXPECT_EQ(reminderTitled(QStringLiteral("Collect the figures")).parentID, made.id);

    if (useTodoman()) {
        const auto tasks = todomanTasks();
        // Completed tasks are listed too, so exactly two means that no finished copy of the June
        // occurrence was left beside the parent and its subtask.
        ASSERT_EQ(tasks.size(), 2) << QStringList(tasks.keys()).join(QLatin1Char(',')).toStdString();
        const QJsonObject task = tasks.value(QStringLiteral("Send the report"));
        EXPECT_FALSE(task[QStringLiteral("completed")].toBool());
        EXPECT_EQ(task[QStringLiteral("due")].toInteger(), berlinTime(2024, 8, 5, 17).toSecsSinceEpoch());
    }

    const Reminder reopened = awaitTask(reminders.setCompleted(made.id, false));
    EXPECT_FALSE(reopened.isCompleted);
    EXPECT_EQ(reopened.due, draft.due);
    EXPECT_EQ(reopened.recurrence->end, RecurrenceRule::End::count(5));
}
