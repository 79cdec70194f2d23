#pragma once

#include "FeatureUI/Services/SidebarSection.h"
#include "Providers/EventStoreFixture.h"
#include "Providers/LiveCalendarServices.h"
#include "support/MainWindowX11.h"
#include "support/RemindersViews.h"

#include <QCoreApplication>

#include <memory>

namespace vantle::test {

// The main window over a real reminders store in a temporary folder (its
// list "Reminders") and the live executor, so every change rewrites .ics
// files and is logged for undo.
class LiveRemindersWindowX11 : public EventStoreFixture, protected MainWindowX11
{
protected:
    // Both accesses granted and the store's list found; the files a test
    // writes into `list` next are read by the services installLive() makes.
    void prepareStore()
    {
        grantBoth();
        list = calendarTitled(QStringLiteral("Reminders"), CalendarEntity::reminder);
        ASSERT_FALSE(list.id.isEmpty());
    }
    void installLive()
    {
        live = std::make_unique<LiveCalendarServices>(*actor, xdg.root(), clock, LiveCalendarServices::Reminders::live);
        reachableOnly = true;
        ASSERT_NO_FATAL_FAILURE(install(*live->services, *live->themes, clock));
    }
    // Opens the window and goes to the reminders page the way a user does,
    // through the sidebar; the page loaded and at rest.
    void openOnReminders()
    {
        ASSERT_NO_FATAL_FAILURE(openWindow());
        ASSERT_TRUE(click(waitFor(QStringLiteral("sidebarRow_reminders"))));
        ASSERT_TRUE(navigation.section() == SidebarSection::reminders);
        // The page loads twice as it first shows; the first goes at the next deferred delete.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(spinUntil(
            [&] { return frame() && frame()->model()->hasLoaded() && waitFor(QStringLiteral("listRow_") + list.id, 100); }, 10000));
        ASSERT_TRUE(settled());
    }
    void TearDown() override
    {
        closeWindow();
        // A store read still on its way (a sheet's or a reload's) ends while the providers exist.
        finishStoreReads();
        uninstall();
        live.reset();
    }

    [[nodiscard]] RemindersFrameModel* frame() const { return remindersFrame(window.get()); }
    [[nodiscard]] RemindersPageModel* page() const { return remindersPage(window.get()); }

    CalendarSummary list;
    std::unique_ptr<LiveCalendarServices> live;
};

} // namespace vantle::test
