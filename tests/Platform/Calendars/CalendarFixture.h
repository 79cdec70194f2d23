#pragma once

#include "Platform/Calendars/CalendarStore.h"
#include "Platform/Clock.h"
#include "Platform/Consent/AccessConsent.h"
#include "Platform/UserDefaults.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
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
        reopen();
    }

    // A new store over the same folders, as the next start of the app makes.
    void reopen()
    {
        store.reset();
        CalendarStore::Options options;
        options.localZone = berlin();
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
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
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

    TemporaryXdg xdg;
    UserDefaults defaults;
    AccessConsent consent;
    std::shared_ptr<FixedClock> clock;
    std::unique_ptr<CalendarStore> store;
};

} // namespace vantle::test
