/*
 * Checks that saving an edit to an .ics file touches the lines the edit is about and leaves the
 * others as another program wrote them. The usual path is to write a file, read the item, turn it
 * into a draft, change a field, update, and compare the file's text before and after. Comparisons
 * go by property name or by whole line, with the time stamps expected to differ after an update.
 * Tasks and events are both covered, with their tags, priorities, dates, alarms, lengths and line
 * folding.
 */
#include "CalendarFixture.h"

#include "support/IcsLines.h"

#include <QDir>

using namespace vantle;
using namespace vantle::test;

namespace {

// Expected to differ after an update even if the draft changes nothing, as the "nothing" case
// among the event edits shows. LAST-MODIFIED counts as changed although the files start without
// one. Adding this to another QSet with `+` gives the union of the two.
const QSet<QString> kStamps { QStringLiteral("DTSTAMP"), QStringLiteral("LAST-MODIFIED") };

// A task as another client writes it: parameters on its texts, a zoned due,
// a priority between the levels, an audio alarm with its sound, an
// acknowledged alarm, and neither CREATED nor SEQUENCE.
const QString kTask
    = QStringLiteral("BEGIN:VTODO\nUID:other-task\nDTSTAMP:20240101T000000Z\nSUMMARY;LANGUAGE=en:Water plants\n"
                     "DESCRIPTION;ALTREP=\"cid:notes@example.com\":The ferns first\nDUE;TZID=America/New_York:20240605T170000\n"
                     "PRIORITY:3\nCATEGORIES:home,garden\n"
                     "BEGIN:VALARM\nUID:alarm-sound\nACTION:AUDIO\nATTACH;FMTTYPE=audio/basic:https://example.com/ding.au\n"
                     "TRIGGER;RELATED=END:-PT30M\nEND:VALARM\n"
                     "BEGIN:VALARM\nUID:alarm-seen\nACTION:DISPLAY\nDESCRIPTION:Plants\nTRIGGER;RELATED=END:-PT1H\n"
                     "ACKNOWLEDGED:20240605T160000Z\nEND:VALARM\nEND:VTODO\n");

// Offers a reminder list and an event calendar side by side, because the same saving rules are
// checked for both kinds of item.
class CalendarSaves : public CalendarFixture
{
protected:
    void SetUp() override
    {
        grant();
        list = collectionTitled(QStringLiteral("Reminders"), StoreEntity::reminders);
        calendar = collectionTitled(QStringLiteral("Calendar"), StoreEntity::events);
    }

    // Writes the task, applies `change` to a draft of it as read, and
    // returns the file before and after the save.
    std::pair<QByteArray, QByteArray> editTask(const QString& components, const std::function<void(StoreReminderDraft&)>& change)
    {
        // The same file is overwritten on each call, so one edit doesn't build on the one before.
        // `components` has to hold a VTODO with the UID `other-task`, which is the identifier read
        // back below.
        writeIcs(list.path, QStringLiteral("task.ics"), wrap(components));
        const QString path = QDir(list.path).filePath(QStringLiteral("task.ics"));
        const QByteArray before = readAll(path);
        const auto read = awaitTask(store->reminder(QStringLiteral("other-task")));
        // An ASSERT macro returns without a value and can't be used in a function that returns
        // one. The failure is recorded by hand, and the caller gets two empty arrays.
        if (!read) {
            ADD_FAILURE() << "the task is not read";
            return {};
        }
        // Because the draft starts from what was read, a field that `change` leaves alone equals
        // the stored one. Whatever else differs in the file afterwards was altered by the save
        // itself.
        StoreReminderDraft draft = draftFrom(*read);
        change(draft);
        awaitTask(store->updateReminder(read->identifier, draft));
        return { before, readAll(path) };
    }

    CalendarCollection list;
    CalendarCollection calendar;
};

} // namespace

TEST_F(CalendarSaves, TagsAreReadFromEitherFormAndWrittenAsOneList)
{
    struct Case {
        const char* name;
        QString lines;
        QStringList tags;
    };
    // A comma separates tags unless a backslash stands before it. With C++ escapes removed,
    // `a\,b,c` gives "a,b" and "c", while in `a\\,b` the backslash is itself escaped, so the comma
    // separates: "a\" and "b". A line break followed by one space is a fold and vanishes, making
    // "beta" of "be" and "ta". Empty values are dropped.
    const Case cases[] = {
        { "one list", QStringLiteral("CATEGORIES:a,b,c\n"), { "a", "b", "c" } },
        { "one line each", QStringLiteral("CATEGORIES:a\nCATEGORIES:b\n"), { "a", "b" } },
        { "escaped comma first", QStringLiteral("CATEGORIES:a\\,b,c\n"), { "a,b", "c" } },
        { "escaped comma inside", QStringLiteral("CATEGORIES:x,b\\,c,d,e\n"), { "x", "b,c", "d", "e" } },
        { "escaped backslash before a comma", QStringLiteral("CATEGORIES:a\\\\,b\n"), { "a\\", "b" } },
        { "folded, with parameters", QStringLiteral("CATEGORIES;LANGUAGE=en:alpha,be\n ta\n"), { "alpha", "beta" } },
        { "empty values", QStringLiteral("CATEGORIES:,a,,\n"), { "a" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeIcs(list.path, QStringLiteral("tags.ics"),
            wrap(QStringLiteral("BEGIN:VTODO\nUID:tags\nSUMMARY:Tags\n") + c.lines + QStringLiteral("END:VTODO\n")));
        const auto r = awaitTask(store->reminder(QStringLiteral("tags")));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->tags, c.tags);
    }

    // A title edit leaves the tags' lines as they stood; a change of the
    // tags writes them as one list.
    writeIcs(list.path, QStringLiteral("tags.ics"),
        wrap(QStringLiteral("BEGIN:VTODO\nUID:tags\nSUMMARY:Tags\nCATEGORIES:one,two\nCATEGORIES:three\nEND:VTODO\n")));
    StoreReminderDraft draft = draftFrom(*awaitTask(store->reminder(QStringLiteral("tags"))));
    draft.title = QStringLiteral("Renamed");
    awaitTask(store->updateReminder(QStringLiteral("tags"), draft));
    const QString path = QDir(list.path).filePath(QStringLiteral("tags.ics"));
    // The two CATEGORIES lines were not merged, since the title was what changed.
    EXPECT_EQ(icsLinesNamed(readAll(path), QStringLiteral("CATEGORIES")),
        (QStringList { QStringLiteral("CATEGORIES:one,two"), QStringLiteral("CATEGORIES:three") }));
    // With a real change of tags, both old lines have to go; one left over would bring "three"
    // back on the next read.
    awaitTask(store->setTags(QStringLiteral("tags"), { QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("four") }));
    EXPECT_EQ(icsLinesNamed(readAll(path), QStringLiteral("CATEGORIES")), QStringList { QStringLiteral("CATEGORIES:one,two,four") });

    // Tags holding the list's separators come back whole.
    const QStringList tags { QStringLiteral("a, b"), QStringLiteral("semi;colon"), QStringLiteral("plain") };
    awaitTask(store->setTags(QStringLiteral("tags"), tags));
    // The comma and semicolon inside a tag are written with a backslash, and the commas between
    // tags without one. The space after the escaped comma belongs to the tag and is kept.
    EXPECT_EQ(
        icsLinesNamed(readAll(path), QStringLiteral("CATEGORIES")), QStringList { QStringLiteral("CATEGORIES:a\\, b,semi\\;colon,plain") });
    EXPECT_EQ(awaitTask(store->reminder(QStringLiteral("tags")))->tags, tags);

    // A long list is folded like any other line and still reads back.
    QStringList many;
    // Thirty tags make a line of about 300 octets, so it has to be folded several times. "é" takes
    // two octets in UTF-8, so the limit must be counted in octets, not characters, and a character
    // must come back whole.
    for (int i = 0; i < 30; ++i)
        many << QStringLiteral("tag-%1-é").arg(i);
    awaitTask(store->setTags(QStringLiteral("tags"), many));
    EXPECT_EQ(awaitTask(store->reminder(QStringLiteral("tags")))->tags, many);
    for (const QByteArray& line : readAll(path).split('\n'))
        EXPECT_LE(line.size(), 76); // 75 octets and the CR
}

TEST_F(CalendarSaves, AReminderEditWritesOnlyWhatChanged)
{
    struct Case {
        const char* name;
        std::function<void(StoreReminderDraft&)> change;
        QSet<QString> changed; // besides DTSTAMP and LAST-MODIFIED
    };
    // The stored priority is 3. A draft with 1 is on the same level, so PRIORITY isn't rewritten
    // and keeps its finer value; 9 is on another level and replaces it. SEQUENCE changes with the
    // due but not with title, notes or priority.
    const Case cases[] = {
        { "title", [](StoreReminderDraft& d) { d.title = QStringLiteral("Water the plants"); }, { QStringLiteral("SUMMARY") } },
        { "same level of priority", [](StoreReminderDraft& d) { d.priority = 1; }, {} },
        { "another level of priority", [](StoreReminderDraft& d) { d.priority = 9; }, { QStringLiteral("PRIORITY") } },
        { "notes", [](StoreReminderDraft& d) { d.notes = QStringLiteral("The palms first"); }, { QStringLiteral("DESCRIPTION") } },
        { "due",
            [](StoreReminderDraft& d) {
                d.due = StoreDateComponents { QDate(2024, 6, 6), QTime(9, 0), std::nullopt };
            },
            { QStringLiteral("DUE"), QStringLiteral("SEQUENCE") } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [before, after] = editTask(kTask, c.change);
        EXPECT_EQ(icsChangedNames(before, after), c.changed + kStamps) << after.constData();
        // The task came without CREATED, and a save must not make one up for it.
        EXPECT_TRUE(icsLinesNamed(after, QStringLiteral("CREATED")).isEmpty());
    }

    // The alarms, the texts' parameters and the zoned due as the title edit left them.
    const auto [before, after] = editTask(kTask, [](StoreReminderDraft& d) { d.title = QStringLiteral("x"); });
    // These are searched for in the saved file with their parameters, because a comparison of
    // names alone wouldn't say what is in each line.
    for (const char* kept : { "ATTACH;FMTTYPE=audio/basic:https://example.com/ding.au", "ACKNOWLEDGED:20240605T160000Z", "UID:alarm-sound",
             "DESCRIPTION;ALTREP=\"cid:notes@example.com\":The ferns first", "DUE;TZID=America/New_York:20240605T170000", "PRIORITY:3" })
        EXPECT_TRUE(after.contains(kept)) << kept << "\n" << after.constData();

    // A changed notes text loses the parameter that described the old one;
    // a new due keeps the zone the old one named; SEQUENCE starts at 1.
    const auto [unused, edited] = editTask(kTask, [](StoreReminderDraft& d) {
        d.notes = QStringLiteral("The palms first");
        // The draft gives 09:00 without a zone, which is taken as Berlin time: 07:00 UTC, or 03:00
        // in New York. That is why the DUE below reads `20240606T030000` with the old TZID.
        d.due = StoreDateComponents { QDate(2024, 6, 6), QTime(9, 0), std::nullopt }; // Berlin wall time
    });
    // The second line belongs to the display alarm, as the lines are collected from nested
    // components too. It shows that the change of notes didn't reach the alarm's own text.
    EXPECT_EQ(icsLinesNamed(edited, QStringLiteral("DESCRIPTION")),
        (QStringList { QStringLiteral("DESCRIPTION:The palms first"), QStringLiteral("DESCRIPTION:Plants") }));
    EXPECT_EQ(icsLinesNamed(edited, QStringLiteral("DUE")), QStringList { QStringLiteral("DUE;TZID=America/New_York:20240606T030000") });
    EXPECT_EQ(icsLinesNamed(edited, QStringLiteral("SEQUENCE")), QStringList { QStringLiteral("SEQUENCE:1") });
}

TEST_F(CalendarSaves, ADueKeepsItsStoredFormThroughATitleEdit)
{
    // The same property as a UTC time, a time in a named zone, a floating time and a bare date. A
    // save that rebuilt DUE from the draft could easily turn one form into another, for instance
    // 23:00 in Tokyo into 16:00 in Berlin.
    const QString forms[] = {
        QStringLiteral("DUE:20240605T150000Z"),
        QStringLiteral("DUE;TZID=Asia/Tokyo:20240605T230000"),
        QStringLiteral("DUE:20240605T170000"),
        QStringLiteral("DUE;VALUE=DATE:20240605"),
    };
    for (const QString& form : forms) {
        SCOPED_TRACE(form.toStdString());
        const auto [before, after]
            = editTask(QStringLiteral("BEGIN:VTODO\nUID:other-task\nSUMMARY:Due\n") + form + QStringLiteral("\nPRIORITY:8\nEND:VTODO\n"),
                [](StoreReminderDraft& d) { d.title = QStringLiteral("Due (renamed)"); });
        EXPECT_EQ(icsLinesNamed(after, QStringLiteral("DUE")), QStringList { form });
        // PRIORITY:8 is covered here as well: it isn't among the names allowed to change, so it
        // must not be rounded to a level.
        EXPECT_EQ(icsChangedNames(before, after), QSet<QString> { QStringLiteral("SUMMARY") } + kStamps);
    }
}

TEST_F(CalendarSaves, ChangingOneAlarmKeepsTheOthersAsTheyWere)
{
    // The draft describes an alarm by its time, so that is what ties it to a stored one: -1800
    // matches the audio alarm's `-PT30M`, which keeps its UID and sound. -7200 matches none and is
    // written as a new alarm, and the stored `-PT1H` is removed because no entry stands for it.
    const auto [before, after] = editTask(kTask, [](StoreReminderDraft& d) {
        // Drop the acknowledged alarm, keep the audio one, add one.
        d.alarms = { StoreAlarm { std::nullopt, -1800 }, StoreAlarm { std::nullopt, -7200 } };
    });
    const QStringList lines = icsLines(after);
    for (const char* kept : { "UID:alarm-sound", "ACTION:AUDIO", "ATTACH;FMTTYPE=audio/basic:https://example.com/ding.au" })
        EXPECT_TRUE(lines.contains(QString::fromLatin1(kept))) << kept << "\n" << after.constData();
    EXPECT_FALSE(after.contains("alarm-seen"));
    EXPECT_TRUE(after.contains("TRIGGER;RELATED=END:-PT2H")) << after.constData();
    const auto read = awaitTask(store->reminder(QStringLiteral("other-task")));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->alarms, (QList<StoreAlarm> { StoreAlarm { std::nullopt, -1800 }, StoreAlarm { std::nullopt, -7200 } }));
}

TEST_F(CalendarSaves, AnEventEditWritesOnlyWhatChanged)
{
    writeIcs(calendar.path, QStringLiteral("event.ics"),
        wrap(QStringLiteral("BEGIN:VEVENT\nUID:other-event\nDTSTAMP:20240101T000000Z\nSUMMARY:Review\n"
                            "LOCATION;ALTREP=\"https://example.com/room\":Room 4\nURL:https://example.com/agenda\n"
                            "DTSTART:20240610T080000Z\nDURATION:PT1H\nTRANSP:OPAQUE\n"
                            "BEGIN:VALARM\nUID:event-alarm\nACTION:AUDIO\nTRIGGER:-PT10M\nEND:VALARM\nEND:VEVENT\n")));
    const QString path = QDir(calendar.path).filePath(QStringLiteral("event.ics"));
    // Read once, before the loop. Each case makes its own draft from this copy, so changes don't
    // add up from case to case.
    const StoreEvent read = *awaitTask(store->event({ QStringLiteral("other-event"), std::nullopt }));

    struct Case {
        const char* name;
        std::function<void(StoreEventDraft&)> change;
        QSet<QString> changed;
    };
    // In the last case start and end both move by 1800 seconds. The length is still an hour, so
    // DURATION must stay as it is, and no DTEND may appear beside it.
    const Case cases[] = {
        { "title", [](StoreEventDraft& d) { d.title = QStringLiteral("Review (edited)"); }, { QStringLiteral("SUMMARY") } },
        { "nothing", [](StoreEventDraft&) {}, {} },
        { "location", [](StoreEventDraft& d) { d.location = QStringLiteral("Room 5"); }, { QStringLiteral("LOCATION") } },
        { "time",
            [](StoreEventDraft& d) {
                d.start = d.start.addSecs(1800);
                d.end = d.end.addSecs(1800);
            },
            { QStringLiteral("DTSTART"), QStringLiteral("SEQUENCE") } },
    };
    const QByteArray original = readAll(path);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the original bytes back before each case, so that every comparison with `original`
        // shows one edit. The file is closed before the update because the data may sit in a
        // buffer until then.
        QFile::remove(path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(original);
        file.close();
        StoreEventDraft draft = draftFrom(read);
        c.change(draft);
        awaitTask(store->updateEvent({ read.identifier, std::nullopt }, draft, StoreSpan::thisEvent));
        const QByteArray after = readAll(path);
        EXPECT_EQ(icsChangedNames(original, after), c.changed + kStamps) << after.constData();
        EXPECT_TRUE(icsLinesNamed(after, QStringLiteral("CREATED")).isEmpty());
        // The ALTREP parameter pointed to a page about the old room, so it goes when the text is
        // replaced.
        if (QString::fromLatin1(c.name) == QLatin1String("location")) {
            EXPECT_EQ(icsLinesNamed(after, QStringLiteral("LOCATION")), QStringList { QStringLiteral("LOCATION:Room 5") });
        }
        // The file had no SEQUENCE, and the first change of time starts it at 1.
        if (QString::fromLatin1(c.name) == QLatin1String("time")) {
            EXPECT_EQ(icsLinesNamed(after, QStringLiteral("SEQUENCE")), QStringList { QStringLiteral("SEQUENCE:1") });
            EXPECT_EQ(icsLinesNamed(after, QStringLiteral("DURATION")), QStringList { QStringLiteral("DURATION:PT1H") });
        }
    }
}

TEST_F(CalendarSaves, AMovedAllDayEventKeepsItsLengthInDays)
{
    // The day of the clock change has 25 hours; its length stays one day.
    writeIcs(calendar.path, QStringLiteral("day.ics"),
        wrap(QStringLiteral("BEGIN:VEVENT\nUID:day\nSUMMARY:Fair\nDTSTART;VALUE=DATE:20241026\nDURATION:P1D\nEND:VEVENT\n")));
    StoreEventDraft draft = draftFrom(*awaitTask(store->event({ QStringLiteral("day"), std::nullopt })));
    // `addDays` moves by calendar day and keeps the time of day, so the end goes from 23:59:59 on
    // the 26th to 23:59:59 on the 27th. Berlin sets its clocks back that night, which puts almost
    // 25 hours between the new start and end; dividing by 24 hours would not give a plain day.
    draft.start = draft.start.addDays(1);
    draft.end = draft.end.addDays(1);
    const StoreEvent moved = awaitTask(store->updateEvent({ QStringLiteral("day"), std::nullopt }, draft, StoreSpan::thisEvent));
    const QByteArray file = readAll(QDir(calendar.path).filePath(QStringLiteral("day.ics")));
    EXPECT_EQ(icsLinesNamed(file, QStringLiteral("DTSTART")), QStringList { QStringLiteral("DTSTART;VALUE=DATE:20241027") });
    EXPECT_EQ(icsLinesNamed(file, QStringLiteral("DURATION")), QStringList { QStringLiteral("DURATION:P1D") });
    // The end of an all-day event is given as the last second of its last day, not as midnight of
    // the day after.
    EXPECT_EQ(moved.end, QDateTime(QDate(2024, 10, 27), QTime(23, 59, 59), berlin()));
}

TEST_F(CalendarSaves, NewItemsAreStampedAsCreated)
{
    StoreReminderDraft draft;
    draft.title = QStringLiteral("New");
    const StoreReminder made = awaitTask(store->createReminder(draft));
    EXPECT_EQ(made.created, clock->now());
    const QByteArray file = readAll(QDir(list.path).filePath(made.identifier + QStringLiteral(".ics")));
    // A new item has no SEQUENCE. The number first appears when a stored item's time is changed,
    // as the edits above show.
    EXPECT_TRUE(icsLinesNamed(file, QStringLiteral("SEQUENCE")).isEmpty()) << file.constData();
}

TEST_F(CalendarSaves, UnchangedLinesKeepTheFilesOwnSpelling)
{
    // Default VALUE parameters, folding at another width and bare line ends,
    // as other clients write them.
    const QByteArray original = "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Other Tool//EN\nBEGIN:VEVENT\n"
                                "SUMMARY:Review\nDTSTART;TZID=Europe/Berlin;VALUE=DATE-TIME:20240610T090000\n"
                                "DTEND;TZID=Europe/Berlin;VALUE=DATE-TIME:20240610T100000\n"
                                "DTSTAMP;VALUE=DATE-TIME:20240101T000000Z\nUID:spelled\n"
                                "DESCRIPTION:A long text that this other tool folded at\n  forty octets\n"
                                "END:VEVENT\nEND:VCALENDAR\n";
    const QString path = QDir(calendar.path).filePath(QStringLiteral("spelled.ics"));
    QFile file(path);
    // Opened without the Text flag, so Qt doesn't translate line ends and the bare newlines reach
    // the disk as written.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(original);
    file.close();
    StoreEventDraft draft = draftFrom(*awaitTask(store->event({ QStringLiteral("spelled"), std::nullopt })));
    draft.title = QStringLiteral("Review (edited)");
    awaitTask(store->updateEvent({ QStringLiteral("spelled"), std::nullopt }, draft, StoreSpan::thisEvent));

    const QByteArray after = readAll(path);
    EXPECT_FALSE(after.contains('\r')) << "the file's line ends are kept";
    QList<QByteArray> expected = original.split('\n');
    QList<QByteArray> lines = after.split('\n');
    // Both sides lose the lines that may differ, and LAST-MODIFIED is in the saved file alone.
    // What is left must agree line by line and in order, which includes UID standing after the
    // dates and the fold in DESCRIPTION. `list` here is the loop's pointer and hides the fixture's
    // member of that name.
    for (auto* list : { &expected, &lines }) {
        list->removeIf([](const QByteArray& line) {
            return line.startsWith("SUMMARY") || line.startsWith("DTSTAMP") || line.startsWith("LAST-MODIFIED");
        });
    }
    EXPECT_EQ(lines, expected) << after.constData();
    EXPECT_TRUE(after.contains("SUMMARY:Review (edited)\n"));
}
