#pragma once

#include "Actions/ActionExecutor.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/ToastCenter.h"
#include "PermissionCenter/PermissionCenter.h"
#include "Persistence/ActivityLogStore.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/LinkStore.h"
#include "Persistence/SettingsStore.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "ProviderMocks/MockContactsProvider.h"
#include "ProviderMocks/MockNotesProvider.h"
#include "ProviderMocks/MockRemindersProvider.h"
#include "Providers/EventStoreActor.h"
#include "Providers/FeatureSwitches.h"
#include "Providers/LiveCalendarProvider.h"
#include "Providers/LiveRemindersProvider.h"
#include "RemindersStore/ReminderExtrasReader.h"
#include "Theming/ThemeEngine.h"
#include "Theming/ThemeLoader.h"
#include "support/ServicesHarness.h"

#include <memory>

namespace vantle::test {

// A service container whose calendars are the live provider over an actor
// (a real store in a temporary folder) with the live executor, so every
// action rewrites .ics files and is logged for undo; reminders are an empty
// mock, or with `Reminders::live` the live provider over the same store;
// notes and contacts are empty mocks. The preferences live in `folder`.
struct LiveCalendarServices {
    enum class Reminders { mock, live };

    LiveCalendarServices(
        EventStoreActor& actor, const QString& folder, const std::shared_ptr<Clock>& clock, Reminders kind = Reminders::mock)
        : defaults(std::make_unique<UserDefaults>(folder + QStringLiteral("/preferences.json")))
        , themes(std::make_unique<ThemeEngine>(ThemeLoader(ServicesHarness::themeFolder()), *defaults, nullptr))
        , permissions(std::make_unique<PermissionCenter>(std::make_shared<GrantedPermissionProbe>()))
        , database(AppDatabase::inMemory())
    {
        auto log = std::make_shared<ActivityLogStore>(*database);
        auto calendar = std::make_shared<LiveCalendarProvider>(actor);
        const CalendarSourceSummary source { QStringLiteral("src-1"), QStringLiteral("On This Computer") };
        std::shared_ptr<RemindersProviding> remindersReading;
        std::shared_ptr<RemindersWriting> remindersWriting;
        if (kind == Reminders::live) {
            // No extras databases in the temporary tree: the extras come from the store itself.
            auto live
                = std::make_shared<LiveRemindersProvider>(actor, ReminderExtrasReader(folder + QStringLiteral("/no-stores")), switches);
            remindersReading = live;
            remindersWriting = live;
        } else {
            auto mock = std::make_shared<MockRemindersProvider>(ProviderAuthorization::fullAccess,
                QList<CalendarSummary> { { QStringLiteral("list-1"), QStringLiteral("Tasks"), QStringLiteral("#33AA55"), source,
                    CalendarEntity::reminder, true } },
                QList<Reminder> {}, std::nullopt, clock);
            remindersReading = mock;
            remindersWriting = mock;
        }
        auto notes = std::make_shared<MockNotesProvider>(QList<NoteAccount> {}, QList<NoteFolder> {}, QList<MockNotesProvider::Note> {},
            QSet<NotesObjectID> {}, NotesAccessMode::full(), clock);
        auto contacts
            = std::make_shared<MockContactsProvider>(QList<Contact> {}, QHash<QString, QByteArray> {}, ProviderAuthorization::fullAccess);
        auto executor = std::make_shared<ActionExecutor>(calendar, calendar, remindersReading, remindersWriting, notes, notes, log,
            std::make_shared<LinkStore>(*database), std::make_shared<SettingsStore>(database->writer()), [clock] { return clock->now(); });
        services = std::make_unique<AppServices>(
            calendar, remindersReading, notes, contacts, executor, database, log, *permissions, *themes, nullptr);
    }

    // The toast on screen now, empty when there is none.
    [[nodiscard]] QString toast() const
    {
        const auto& current = services->toasts().current();
        return current ? current->message : QString();
    }

    FeatureSwitches switches { {} };
    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<ThemeEngine> themes;
    std::unique_ptr<PermissionCenter> permissions;
    std::shared_ptr<AppDatabase> database;
    std::unique_ptr<AppServices> services;
};

} // namespace vantle::test
