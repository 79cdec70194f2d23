// What the store keeps of each file from run to run: a start reads the files
// that changed and those the window reaches, never one whose summary is
// stale, and a kept file it cannot trust is made again.

#include "CalendarFixture.h"
#include "support/TrustedStamps.h"

#include "Platform/Calendars/CalendarStoreEngine_p.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFileInfo>

#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>

using namespace vantle;
using namespace vantle::test;

namespace {

std::mutex g_readsMutex;
QStringList g_reads; // names of the files the store read, in order

QString singleEvent(const QString& uid, const QString& day)
{
    return QStringLiteral("BEGIN:VEVENT\nUID:%1\nDTSTAMP:20240101T000000Z\nSUMMARY:%1\nDTSTART:%2T100000Z\nDTEND:%2T110000Z\nEND:VEVENT\n")
        .arg(uid, day);
}

} // namespace

namespace vantle {

void calendarFileRead(const QString& path)
{
    std::lock_guard lock(g_readsMutex);
    g_reads << QFileInfo(path).fileName();
}

} // namespace vantle

namespace {

class CalendarSummaries : public CalendarFixture
{
protected:
    void SetUp() override
    {
        start();
        grant();
        folder = collectionTitled(QStringLiteral("Calendar"), StoreEntity::events).path;
        writeIcs(folder, QStringLiteral("early.ics"), wrap(singleEvent(QStringLiteral("early"), QStringLiteral("20240603"))));
        writeIcs(folder, QStringLiteral("inside.ics"), wrap(singleEvent(QStringLiteral("inside"), QStringLiteral("20240612"))));
        writeIcs(folder, QStringLiteral("later.ics"), wrap(singleEvent(QStringLiteral("later"), QStringLiteral("20240720"))));
        writeIcs(folder, QStringLiteral("weekly.ics"),
            wrap(QStringLiteral("BEGIN:VEVENT\nUID:weekly\nDTSTAMP:20240101T000000Z\nSUMMARY:weekly\nDTSTART:20240101T080000Z\n"
                                "DTEND:20240101T090000Z\nRRULE:FREQ=WEEKLY\nEND:VEVENT\n")));
        writeIcs(folder, QStringLiteral("ended.ics"),
            wrap(QStringLiteral("BEGIN:VEVENT\nUID:ended\nDTSTAMP:20240101T000000Z\nSUMMARY:ended\nDTSTART:20240102T080000Z\n"
                                "DTEND:20240102T090000Z\nRRULE:FREQ=WEEKLY;UNTIL=20240301T000000Z\nEND:VEVENT\n")));
        awaitTrustedStamps(folder);
        // The first start reads every file.
        EXPECT_EQ(titlesInWeek(), (QStringList { QStringLiteral("weekly"), QStringLiteral("inside") }));
        reads();
    }

    // The next start of the app, over the same folders and the summaries the last one kept.
    void start()
    {
        store.reset();
        CalendarStore::Options options;
        options.localZone = berlin();
        options.clock = clock;
        options.summariesFile = summariesFile();
        store = std::make_unique<CalendarStore>(defaults, consent, options);
    }

    QString summariesFile() const { return xdg.path(QStringLiteral("Vantle/calendar-files.cache")); }

    // The titles of the week of 10 June, by start.
    QStringList titlesInWeek()
    {
        QStringList titles;
        for (const StoreEvent& e : eventsBetween(local(2024, 6, 10), local(2024, 6, 17)))
            titles << e.title;
        return titles;
    }

    // The files read since last asked, by name.
    static QStringList reads()
    {
        std::lock_guard lock(g_readsMutex);
        QStringList names = g_reads;
        g_reads.clear();
        names.sort();
        names.removeDuplicates();
        return names;
    }

    QString folder;
};

} // namespace

TEST_F(CalendarSummaries, AStartReadsOnlyWhatTheWeekReaches)
{
    start();
    EXPECT_EQ(titlesInWeek(), (QStringList { QStringLiteral("weekly"), QStringLiteral("inside") }));
    EXPECT_EQ(reads(), (QStringList { QStringLiteral("inside.ics"), QStringLiteral("weekly.ics") }));
    // Another month reads the files that lie there.
    EXPECT_EQ(eventsBetween(local(2024, 7, 15), local(2024, 7, 22)).size(), 2);
    EXPECT_EQ(reads(), QStringList { QStringLiteral("later.ics") });
    // A series that ended is read for a week it reaches.
    EXPECT_EQ(eventsBetween(local(2024, 2, 26), local(2024, 3, 4)).size(), 2);
    EXPECT_EQ(reads(), QStringList { QStringLiteral("ended.ics") });
}

// Another program moves an event into the week while the app is closed, in
// the same number of bytes, and sets the file's modification time back.
TEST_F(CalendarSummaries, AFileChangedWhileClosedIsReadAgain)
{
    store.reset();
    const QString path = QDir(folder).filePath(QStringLiteral("later.ics"));
    struct stat before {
    };
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    text.replace("20240720", "20240613");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();
    const timespec times[2] = { before.st_atim, before.st_mtim };
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    awaitTrustedStamps(folder);

    start();
    EXPECT_EQ(titlesInWeek(), (QStringList { QStringLiteral("weekly"), QStringLiteral("inside"), QStringLiteral("later") }));
    EXPECT_TRUE(reads().contains(QStringLiteral("later.ics")));
}

TEST_F(CalendarSummaries, AMissingOldOrDamagedFileIsMadeAgain)
{
    store.reset();
    QFile kept(summariesFile());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const QByteArray good = kept.readAll();
    kept.close();
    QByteArray oldSchema;
    {
        QDataStream stream(&oldSchema, QIODevice::WriteOnly);
        stream << quint32(0x56434653) << quint32(0) << quint32(0);
    }
    oldSchema += QCryptographicHash::hash(oldSchema, QCryptographicHash::Sha256);
    QByteArray flipped = good;
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x5A);
    const std::pair<const char*, std::optional<QByteArray>> cases[] = {
        { "missing", std::nullopt },
        { "of an older schema", oldSchema },
        { "cut short", good.left(good.size() / 2) },
        { "with a byte changed", flipped },
        { "not ours at all", QByteArray("BEGIN:VCALENDAR\r\n") },
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        store.reset();
        QFile::remove(summariesFile());
        if (bytes) {
            QFile damaged(summariesFile());
            ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
            damaged.write(*bytes);
        }
        // Every file is read, none lost; the next start reads only the week's again.
        start();
        EXPECT_EQ(titlesInWeek(), (QStringList { QStringLiteral("weekly"), QStringLiteral("inside") }));
        EXPECT_EQ(eventsBetween(local(2024, 6, 1), local(2024, 8, 1)).size(), 3 + 9);
        EXPECT_EQ(reads().size(), 5);
        start();
        EXPECT_EQ(titlesInWeek(), (QStringList { QStringLiteral("weekly"), QStringLiteral("inside") }));
        EXPECT_EQ(reads(), (QStringList { QStringLiteral("inside.ics"), QStringLiteral("weekly.ics") }));
    }
}
