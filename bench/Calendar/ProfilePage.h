#pragma once

// The calendar page as the application makes it over the profile's files
// (support/BenchProfile.h, written into the tests' temporary data home): a
// new event store read by the live provider through its actor, the live
// services and navigation installed where the page's QML finds them, and
// the page's model, weeks from Monday in Berlin on 16 December 2026. A
// frame bench derives its screen from it and declares its FrameWindow after,
// so the view goes before the services.
#include "../support/BenchProfile.h"
#include "FeatureUI/Calendar/CalendarPageModel.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Platform/Calendars/CalendarStore.h"
#include "Platform/Consent/AccessConsent.h"
#include "Platform/Paths.h"
#include "Providers/EventStoreActor.h"
#include "Providers/LiveCalendarServices.h"
#include "Theming/Theme.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThreadPool>

#include <memory>
#include <optional>

namespace vantle::bench {

inline const QTimeZone kProfileZone("Europe/Berlin");
inline const QDate kProfileToday(2026, 12, 16);

struct ProfilePage {
    QString dataHome = QFileInfo(Paths::calendarsRoot()).path();
    UserDefaults storeDefaults { dataHome + QStringLiteral("/store-preferences.json") };
    AccessConsent consent { storeDefaults };
    std::unique_ptr<CalendarStore> store;
    std::unique_ptr<EventStoreActor> actor;
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(QDateTime(kProfileToday, QTime(10, 0), kProfileZone).toUTC());
    PinnedDefaultClock pinnedClock { clock };
    std::unique_ptr<test::LiveCalendarServices> live;
    NavigationModel navigation { [c = clock] { return c->now(); } };
    std::unique_ptr<CalendarPageModel> page;

    // With `files`, writes that profile before the store is made.
    explicit ProfilePage(const std::optional<ProfileShape>& files = std::nullopt)
    {
        if (files)
            writeProfileStores(dataHome, kProfileToday, *files);
        consent.request(ConsentEntity::events);
        EventStoreActor::resetGrantedThisLaunch();
        CalendarStore::Options options;
        options.localZone = kProfileZone;
        store = std::make_unique<CalendarStore>(storeDefaults, consent, options);
        actor = std::make_unique<EventStoreActor>(*store, kProfileZone);
        test::await(actor->requestFullAccessToEvents());
        live = std::make_unique<test::LiveCalendarServices>(*actor, dataHome, clock);
        Theme::instance()->setEngine(live->themes.get());
        ServicesSingleton::install(live->services.get());
        NavigationSingleton::install(&navigation);
        page = std::make_unique<CalendarPageModel>(*live->services, navigation, *live->defaults, clock,
            CalendarHelper(kProfileZone, QLocale(QStringLiteral("en_US")), Weekday::monday));
    }
    ~ProfilePage()
    {
        NavigationSingleton::install(nullptr);
        ServicesSingleton::install(nullptr);
        Theme::instance()->setEngine(nullptr);
        page.reset();
        // Lets the store's reads still on their way finish before it goes.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
        live.reset();
        actor.reset();
        store.reset();
    }
    ProfilePage(const ProfilePage&) = delete;
    ProfilePage& operator=(const ProfilePage&) = delete;
};

} // namespace vantle::bench
