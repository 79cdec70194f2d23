#pragma once

#include "Platform/Calendars/CalendarStore.h"
#include "Platform/Clock.h"
#include "Platform/Consent/AccessConsent.h"
#include "Platform/UserDefaults.h"

#include "support/IcsLines.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>

namespace vantle::test {

// Warnings the store logs, from whichever thread logs them.
class StoreLog
{
public:
    StoreLog()
    {
        std::lock_guard lock(s_mutex);
        s_lines.clear();
        m_previous = qInstallMessageHandler(&StoreLog::handle);
    }
    ~StoreLog() { qInstallMessageHandler(m_previous); }

    [[nodiscard]] int count(const QString& text) const
    {
        std::lock_guard lock(s_mutex);
        return static_cast<int>(std::count_if(s_lines.cbegin(), s_lines.cend(), [&](const QString& line) { return line.contains(text); }));
    }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        std::lock_guard lock(s_mutex);
        s_lines << message;
    }
    static inline std::mutex s_mutex;
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};

// A store over a temporary XDG tree, in Berlin time, with a pinned clock.
class CalendarFixture : public ::testing::Test
{
protected:
    CalendarFixture()
        : defaults(xdg.path(QStringLiteral("prefs.json")))
        , consent(defaults)
        , clock(std::make_shared<FixedClock>(QDateTime(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC)))
    {
        s_writtenNotes.clear();
        reopen();
    }
    ~CalendarFixture() override { expectNoLibicalNotes(); }

    // A new store over the same folders, as the next start of the app makes,
    // for a viewer in `zone`.
    void reopen(const QTimeZone& zone = berlin())
    {
        store.reset();
        CalendarStore::Options options;
        options.localZone = zone;
        options.clock = clock;
        store = std::make_unique<CalendarStore>(defaults, consent, options);
    }

    static QTimeZone berlin() { return QTimeZone("Europe/Berlin"); }
    static QDateTime local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
    {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s), berlin()).toUTC();
    }

    // Grants both entities and returns the default collections' folders.
    void grant()
    {
        ASSERT_TRUE(awaitTask(store->requestAccess(StoreEntity::events)));
        ASSERT_TRUE(awaitTask(store->requestAccess(StoreEntity::reminders)));
    }

    CalendarCollection collectionTitled(const QString& title, StoreEntity entity)
    {
        for (const auto& c : awaitTask(store->collections(entity))) {
            if (c.title == title)
                return c;
        }
        ADD_FAILURE() << "no collection " << title.toStdString();
        return {};
    }

    // Writes a file as another tool would: raw text, CRLF line ends.
    static void writeIcs(const QString& folder, const QString& name, const QString& body)
    {
        QString text = body;
        text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        writeRaw(folder, name, text.toUtf8());
    }
    static void writeRaw(const QString& folder, const QString& name, const QByteArray& bytes)
    {
        for (const QString& line : icsLines(bytes)) {
            if (line.startsWith(QStringLiteral("X-LIC-"), Qt::CaseInsensitive))
                s_writtenNotes.insert(line);
        }
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // libical's notes on what it could not read (X-LIC-ERROR...) never reach
    // a file: every X-LIC- line in the calendars is one a test file held.
    void expectNoLibicalNotes()
    {
        store.reset();
        QDirIterator it(xdg.root(), { QStringLiteral("*.ics") }, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            for (const QString& line : icsLines(readAll(path))) {
                if (line.startsWith(QStringLiteral("X-LIC-"), Qt::CaseInsensitive) && !s_writtenNotes.contains(line))
                    ADD_FAILURE() << "a libical note in " << path.toStdString() << ": " << line.toStdString();
            }
        }
    }

    static QString wrap(const QString& components)
    {
        return QStringLiteral("BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Other Tool//EN\n") + components + QStringLiteral("END:VCALENDAR\n");
    }

    static QByteArray readAll(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QList<StoreEvent> eventsBetween(const QDateTime& from, const QDateTime& to) { return awaitTask(store->events(from, to, std::nullopt)); }

    // Drafts of what was read, as an editor makes them before its change.
    static StoreEventDraft draftFrom(const StoreEvent& e)
    {
        StoreEventDraft d;
        d.title = e.title;
        d.start = e.start;
        d.end = e.end;
        d.isAllDay = e.isAllDay;
        d.timeZoneId = e.timeZoneId;
        d.location = e.location;
        d.url = e.url;
        d.notes = e.notes;
        d.alarms = e.alarms;
        d.availability = e.availability;
        d.recurrence = e.recurrence;
        d.keepRecurrence = e.recurrence && e.recurrence->hasExtraRules;
        return d;
    }
    static StoreReminderDraft draftFrom(const StoreReminder& r)
    {
        StoreReminderDraft d;
        d.title = r.title;
        d.notes = r.notes;
        d.url = r.url;
        d.priority = r.priority;
        d.due = r.due;
        d.start = r.start;
        d.alarms = r.alarms;
        d.recurrence = r.recurrence;
        return d;
    }

    static inline QSet<QString> s_writtenNotes; // X-LIC- lines of the files tests wrote

    TemporaryXdg xdg;
    UserDefaults defaults;
    AccessConsent consent;
    std::shared_ptr<FixedClock> clock;
    std::unique_ptr<CalendarStore> store;
};

} // namespace vantle::test
