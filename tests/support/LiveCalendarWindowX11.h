#pragma once

#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Services/SidebarSection.h"
#include "Platform/Clock.h"
#include "Providers/EventStoreFixture.h"
#include "Providers/LiveCalendarServices.h"
#include "support/MainWindowX11.h"

#include <QDateTime>

#include <memory>

namespace vantle::test {

// The main window over a real event store in a temporary folder and the live
// executor, so every change rewrites .ics files and is logged for undo.
class LiveCalendarWindowX11 : public EventStoreFixture, protected MainWindowX11
{
protected:
    // The services made over the files written so far, the views' clock
    // pinned at `now`, and the window open on the calendar page and at rest.
    void openOnCalendar(const QDateTime& now)
    {
        const auto pinned = std::make_shared<FixedClock>(now);
        live = std::make_unique<LiveCalendarServices>(*actor, xdg.root(), pinned);
        ASSERT_NO_FATAL_FAILURE(install(*live->services, *live->themes, pinned));
        navigation.setSection(SidebarSection::calendar);
        ASSERT_NO_FATAL_FAILURE(openWindow({ 30, 20, 1400, 900 }));
    }
    void TearDown() override
    {
        closeWindow();
        uninstall();
        live.reset();
        // A store read still on its way ends while the providers exist.
        finishStoreReads();
    }

    std::unique_ptr<LiveCalendarServices> live;
};

} // namespace vantle::test
