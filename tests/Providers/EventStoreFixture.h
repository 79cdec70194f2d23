#pragma once

#include "Providers/EventStoreActor.h"

#include "TestCalendarStore.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QThreadPool>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

namespace vantle::test {

// An actor over a real event store in a temporary XDG tree, in Berlin time.
class EventStoreFixture : public ::testing::Test
{
protected:
    EventStoreFixture()
        : calendars(xdg.root(), berlin())
    {
        EventStoreActor::resetGrantedThisLaunch();
        actor = std::make_unique<EventStoreActor>(calendars.store(), berlin());
    }
    ~EventStoreFixture() override
    {
        actor.reset();
        EventStoreActor::resetGrantedThisLaunch();
    }

    static QTimeZone berlin() { return QTimeZone("Europe/Berlin"); }

    void grantBoth()
    {
        ASSERT_TRUE(awaitTask(actor->requestFullAccessToEvents()));
        ASSERT_TRUE(awaitTask(actor->requestFullAccessToReminders()));
    }

    // Rewrites a text of the only .ics file of a calendar (or list), as
    // another program saving it would.
    void rewriteFile(const QString& calendarID, bool reminders, const QString& from, const QString& to)
    {
        const QDir folder(calendars.folderOf(calendarID, reminders));
        const QStringList names = folder.entryList({ QStringLiteral("*.ics") }, QDir::Files);
        ASSERT_EQ(names.size(), 1);
        QFile file(folder.filePath(names.first()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(file.readAll());
        file.close();
        ASSERT_TRUE(text.contains(from)) << text.toStdString();
        text.replace(from, to);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }

    CalendarSummary calendarTitled(const QString& title, CalendarEntity entity)
    {
        for (const CalendarSummary& c : awaitTask(actor->calendarSummaries(entity))) {
            if (c.title == title)
                return c;
        }
        ADD_FAILURE() << "no calendar " << title.toStdString();
        return {};
    }

    // Lets every store read still on its way finish and the coroutines
    // awaiting it resume, round by round (a resumed one may read again), so
    // none resumes after the providers over the store are gone.
    void finishStoreReads()
    {
        for (int round = 0; round < 5; ++round) {
            // The store runs one job at a time: its answer comes after every earlier one.
            awaitTask(calendars.store().sources());
            QThreadPool::globalInstance()->waitForDone();
            deliverPostedWork();
        }
    }

    TemporaryXdg xdg;
    TestCalendarStore calendars;
    std::unique_ptr<EventStoreActor> actor;
};

} // namespace vantle::test
