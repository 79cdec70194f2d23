#pragma once

#include "Platform/Calendars/CalendarStore.h"
#include "Platform/Consent/AccessConsent.h"
#include "Platform/UserDefaults.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

namespace vantle::bench {

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

inline QString wrapped(const QString& components)
{
    return QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//EN\r\n") + components + QStringLiteral("END:VCALENDAR\r\n");
}

// A calendar root in a temporary XDG tree, with the store granted both entities.
struct CalendarBenchTree {
    QTemporaryDir dir;
    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<AccessConsent> consent;
    std::unique_ptr<CalendarStore> store;
    QString calendarPath;
    QString listPath;
    QStringList files;
    DirectoryWatcher::Mode watchMode;

    // Stores in polling mode check every file's stamp on each query; in
    // automatic mode (the app's) they watch the folders and check only the
    // files the change notices name.
    explicit CalendarBenchTree(DirectoryWatcher::Mode mode = DirectoryWatcher::Mode::polling)
        : watchMode(mode)
    {
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
        defaults = std::make_unique<UserDefaults>(dir.filePath(QStringLiteral("prefs.json")));
        consent = std::make_unique<AccessConsent>(*defaults);
        store = freshStore();
        QCoro::waitFor(store->requestAccess(StoreEntity::events));
        QCoro::waitFor(store->requestAccess(StoreEntity::reminders));
        calendarPath = QCoro::waitFor(store->collections(StoreEntity::events)).first().path;
        listPath = QCoro::waitFor(store->collections(StoreEntity::reminders)).first().path;
    }

    // Files written a moment ago are read again on the next query (their
    // stamps could still miss a change); a real store's files are older.
    static void settle() { QThread::msleep(150); }

    // With `summariesFile`, the store keeps what it knows of each file
    // there, as the app's does from one start to the next.
    [[nodiscard]] std::unique_ptr<CalendarStore> freshStore(const QString& summariesFile = {}) const
    {
        CalendarStore::Options options;
        options.localZone = QTimeZone("Europe/Berlin");
        options.watchMode = watchMode;
        options.summariesFile = summariesFile;
        return std::make_unique<CalendarStore>(*defaults, *consent, options);
    }

    void addEvent(const QString& name, const QString& components)
    {
        const QString path = QDir(calendarPath).filePath(name);
        writeFile(path, wrapped(components).toUtf8());
        files << path;
    }

    // `count` events spread over 2024, a third of them repeating weekly for the whole year.
    void addYearOfEvents(int count)
    {
        const QDate first(2024, 1, 1);
        for (int i = 0; i < count; ++i) {
            const QDate day = first.addDays((i * 7) % 366);
            const QString stamp = day.toString(QStringLiteral("yyyyMMdd")) + QString::asprintf("T%02d0000", 8 + i % 10);
            QString text = QStringLiteral("BEGIN:VEVENT\r\nUID:bench-%1\r\nSUMMARY:Event %1\r\nDTSTART;TZID=Europe/Berlin:%2\r\n"
                                          "DURATION:PT1H\r\n")
                               .arg(i)
                               .arg(stamp);
            if (i % 3 == 0)
                text += QStringLiteral("RRULE:FREQ=WEEKLY;UNTIL=20241231T230000Z\r\n");
            text += QStringLiteral("END:VEVENT\r\n");
            addEvent(QStringLiteral("bench-%1.ics").arg(i), text);
        }
    }

    // A heavy calendar: `count` files where most events repeat, a tenth of
    // them daily and three tenths weekly, from their first weeks of 2024 to its
    // end; the rest are single events spread over the year. A thousand files
    // make about 4,300 occurrences in June.
    void addHeavyYearOfEvents(int count)
    {
        const QDate first(2024, 1, 1);
        for (int i = 0; i < count; ++i) {
            const bool daily = i % 10 == 0;
            const bool weekly = !daily && i % 10 <= 3;
            const QDate day = daily || weekly ? first.addDays(i % 28) : first.addDays((i * 7) % 366);
            const QString stamp = day.toString(QStringLiteral("yyyyMMdd")) + QString::asprintf("T%02d%02d00", 7 + i % 12, (i % 4) * 15);
            QString text = QStringLiteral("BEGIN:VEVENT\r\nUID:heavy-%1\r\nSUMMARY:Heavy event %1\r\nDTSTART;TZID=Europe/Berlin:%2\r\n"
                                          "DURATION:PT45M\r\nLOCATION:Room %3\r\n")
                               .arg(i)
                               .arg(stamp)
                               .arg(i % 40);
            if (daily)
                text += QStringLiteral("RRULE:FREQ=DAILY;UNTIL=20241231T230000Z\r\n");
            else if (weekly)
                text += QStringLiteral("RRULE:FREQ=WEEKLY;UNTIL=20241231T230000Z\r\n");
            text += QStringLiteral("END:VEVENT\r\n");
            addEvent(QStringLiteral("heavy-%1.ics").arg(i), text);
        }
    }

    void addReminders(int count)
    {
        for (int i = 0; i < count; ++i) {
            const QString text = QStringLiteral("BEGIN:VTODO\r\nUID:todo-%1\r\nSUMMARY:Reminder %1\r\nSTATUS:NEEDS-ACTION\r\n"
                                                "DUE;VALUE=DATE:20240610\r\nEND:VTODO\r\n")
                                     .arg(i);
            writeFile(QDir(listPath).filePath(QStringLiteral("todo-%1.ics").arg(i)), wrapped(text).toUtf8());
        }
    }
};

} // namespace vantle::bench
