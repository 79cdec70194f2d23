// Two files of one event (one UID, as two sync clients leave behind): what is
// shown, opened, renamed, deleted and brought back is the later version, the
// older one takes no place in the week, and khal reads the result.

#include "EventStoreFixture.h"

#include "CoreModels/CalendarEntity.h"
#include "CoreModels/EventDraft.h"
#include "CoreModels/EventSpan.h"
#include "Providers/LiveCalendarProvider.h"
#include "support/VdirClientHome.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <tuple>

using namespace vantle;
using namespace vantle::test;

namespace {

QByteArray fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One VEVENT at 16:00 Berlin on 12 June 2024; `stamps` are its SEQUENCE,
// DTSTAMP and LAST-MODIFIED lines (any may be left out).
QString event(const QString& uid, const QString& title, const QString& stamps)
{
    return QStringLiteral("BEGIN:VEVENT\nUID:%1\n%3DTSTART:20240612T140000Z\nDTEND:20240612T150000Z\nSUMMARY:%2\nEND:VEVENT\n")
        .arg(uid, title, stamps);
}

class TwoCopiesOfOneEvent : public EventStoreFixture
{
protected:
    void SetUp() override
    {
        grantBoth();
        calendarId = calendarTitled(QStringLiteral("Calendar"), CalendarEntity::event).id;
        folder = calendars.folderOf(calendarId, false);
    }

    void write(const QString& name, const QString& components) { calendars.writeIcs(calendarId, false, name, components); }

    QList<CalendarEvent> week() { return awaitTask(provider.events(utc(2024, 6, 10), utc(2024, 6, 17), std::nullopt)); }

    // The titles the week shows, in order of start, then title.
    QStringList titles()
    {
        QList<CalendarEvent> shown = week();
        std::sort(shown.begin(), shown.end(),
            [](const auto& a, const auto& b) { return std::tie(a.start, a.title) < std::tie(b.start, b.title); });
        QStringList result;
        for (const CalendarEvent& e : shown)
            result << e.title;
        return result;
    }

    CalendarEvent titled(const QString& title)
    {
        for (const CalendarEvent& e : week()) {
            if (e.title == title)
                return e;
        }
        ADD_FAILURE() << "the week shows no " << title.toStdString();
        return {};
    }

    void rename(const CalendarEvent& e, const QString& title)
    {
        EventDraft draft = EventDraft::from(e);
        draft.title = title;
        awaitTask(provider.updateEvent(e.id, draft, EventSpan::thisEvent));
    }

    // khal's titles for the week, one per occurrence.
    QStringList khalTitles()
    {
        const QString output = home.run(QStringLiteral("khal"),
            { QStringLiteral("list"), QStringLiteral("--format"), QStringLiteral("{title}"), QStringLiteral("--day-format"), QString(),
                QStringLiteral("2024-06-10"), QStringLiteral("2024-06-16") });
        QStringList result = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        result.sort();
        return result;
    }

    QString calendarId;
    QString folder;
    VdirClientHome home;
    LiveCalendarProvider provider { *actor };
};

} // namespace

// The older copy sorts first by name, so a pick by file position would take it.
TEST_F(TwoCopiesOfOneEvent, TheLaterVersionIsShownOpenedRenamedDeletedAndBroughtBack)
{
    write(QStringLiteral("a-older.ics"), event(QStringLiteral("twin"), QStringLiteral("Older"), QStringLiteral("SEQUENCE:2\n")));
    write(QStringLiteral("b-later.ics"), event(QStringLiteral("twin"), QStringLiteral("Later"), QStringLiteral("SEQUENCE:5\n")));
    write(QStringLiteral("c-other.ics"), event(QStringLiteral("other"), QStringLiteral("Other"), QString()));
    const QByteArray older = fileText(QDir(folder).filePath(QStringLiteral("a-older.ics")));

    // Shown once, beside the other 16:00 event: the older copy takes no place.
    ASSERT_EQ(titles(), (QStringList { QStringLiteral("Later"), QStringLiteral("Other") }));
    const CalendarEvent later = titled(QStringLiteral("Later"));
    const std::optional<CalendarEvent> opened = awaitTask(provider.event(later.id));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->title, QStringLiteral("Later"));

    rename(later, QStringLiteral("Renamed"));
    EXPECT_EQ(titles(), (QStringList { QStringLiteral("Other"), QStringLiteral("Renamed") }));
    EXPECT_TRUE(fileText(QDir(folder).filePath(QStringLiteral("b-later.ics"))).contains("SUMMARY:Renamed"));
    EXPECT_EQ(fileText(QDir(folder).filePath(QStringLiteral("a-older.ics"))), older);
    if (home.useKhal(folder)) {
        EXPECT_EQ(khalTitles(), (QStringList { QStringLiteral("Older"), QStringLiteral("Other"), QStringLiteral("Renamed") }));
    }

    // A delete takes every copy; bringing it back brings the one shown.
    awaitTask(provider.deleteEvent(titled(QStringLiteral("Renamed")).id, EventSpan::thisEvent));
    EXPECT_EQ(titles(), QStringList { QStringLiteral("Other") });
    EXPECT_EQ(QDir(folder).entryList({ QStringLiteral("*.ics") }, QDir::Files), QStringList { QStringLiteral("c-other.ics") });
    const CalendarEvent restored = awaitTask(provider.restoreDeletedEvent(later.id));
    EXPECT_EQ(restored.title, QStringLiteral("Renamed"));
    EXPECT_EQ(titles(), (QStringList { QStringLiteral("Other"), QStringLiteral("Renamed") }));
    if (home.useKhal(folder)) {
        EXPECT_EQ(khalTitles(), (QStringList { QStringLiteral("Other"), QStringLiteral("Renamed") }));
    }
}

// Equal SEQUENCEs: the later DTSTAMP, then the later LAST-MODIFIED, whichever
// file comes first. Stamps after the store's clock (1 June 2024, 12:00 UTC)
// stay ahead of the stale copy through a rename.
TEST_F(TwoCopiesOfOneEvent, TiesGoToTheLaterStampsAndARenameKeepsThem)
{
    struct Case {
        const char* name;
        QString first;
        QString second;
        bool firstShown;
    };
    const QString seq = QStringLiteral("SEQUENCE:3\n");
    const Case cases[] = {
        { "modified later in the first file", seq + "DTSTAMP:20240501T100000Z\nLAST-MODIFIED:20240502T100000Z\n",
            seq + "DTSTAMP:20240501T100000Z\nLAST-MODIFIED:20240501T100000Z\n", true },
        { "modified later in the second file", seq + "DTSTAMP:20240501T100000Z\nLAST-MODIFIED:20240501T100000Z\n",
            seq + "DTSTAMP:20240501T100000Z\nLAST-MODIFIED:20240502T100000Z\n", false },
        { "stamped later, modified earlier", seq + "DTSTAMP:20240502T100000Z\nLAST-MODIFIED:20240401T100000Z\n",
            seq + "DTSTAMP:20240501T100000Z\nLAST-MODIFIED:20240502T100000Z\n", true },
        { "both stamped after the clock", seq + "DTSTAMP:20250101T100000Z\n", seq + "DTSTAMP:20250301T100000Z\n", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& name : QDir(folder).entryList({ QStringLiteral("*.ics") }, QDir::Files))
            QFile::remove(QDir(folder).filePath(name));
        write(QStringLiteral("1.ics"), event(QStringLiteral("tie"), QStringLiteral("First"), c.first));
        write(QStringLiteral("2.ics"), event(QStringLiteral("tie"), QStringLiteral("Second"), c.second));
        calendars.notice();
        const QString winner = c.firstShown ? QStringLiteral("First") : QStringLiteral("Second");
        ASSERT_EQ(titles(), QStringList { winner });
        rename(titled(winner), QStringLiteral("Renamed"));
        EXPECT_EQ(titles(), QStringList { QStringLiteral("Renamed") });
        EXPECT_TRUE(
            fileText(QDir(folder).filePath(c.firstShown ? QStringLiteral("1.ics") : QStringLiteral("2.ics"))).contains("SUMMARY:Renamed"));
    }
}

// One file holding both copies: the rename writes the later one and drops the
// stale one, which, stamped after the clock, would read as the later again.
TEST_F(TwoCopiesOfOneEvent, ARenameInOneFileLeavesNoStaleCopy)
{
    write(QStringLiteral("both.ics"),
        event(QStringLiteral("pair"), QStringLiteral("Stale"), QStringLiteral("DTSTAMP:20250101T100000Z\n"))
            + event(QStringLiteral("pair"), QStringLiteral("Current"), QStringLiteral("DTSTAMP:20250301T100000Z\n")));
    ASSERT_EQ(titles(), QStringList { QStringLiteral("Current") });
    rename(titled(QStringLiteral("Current")), QStringLiteral("Renamed"));
    calendars.notice();
    EXPECT_EQ(titles(), QStringList { QStringLiteral("Renamed") });
    const QByteArray text = fileText(QDir(folder).filePath(QStringLiteral("both.ics")));
    EXPECT_EQ(text.count("BEGIN:VEVENT"), 1) << text.constData();
    EXPECT_FALSE(text.contains("Stale")) << text.constData();
    if (home.useKhal(folder)) {
        EXPECT_EQ(khalTitles(), QStringList { QStringLiteral("Renamed") });
    }
}
