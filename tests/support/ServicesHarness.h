#pragma once

#include "FeatureUI/Services/AppServices.h"
#include "PermissionCenter/PermissionProbing.h"
#include "Platform/Clock.h"
#include "ProviderMocks/CallFailures.h"
#include "ProviderMocks/MockCalendarProvider.h"
#include "ProviderMocks/MockContactsProvider.h"
#include "ProviderMocks/MockNotesProvider.h"
#include "ProviderMocks/MockRemindersProvider.h"

#include <QTemporaryDir>

#include <memory>

namespace vantle {
class ActivityLogStore;
class AppDatabase;
class LinkStore;
class LiveNotesProvider;
class PermissionCenter;
class SettingsStore;
class ThemeEngine;
class UserDefaults;
} // namespace vantle

namespace vantle::test {

// Every permission granted; nothing is ever asked.
class GrantedPermissionProbe final : public PermissionProbing
{
public:
    PermissionState calendarsStatus() override { return PermissionState::granted; }
    PermissionState remindersStatus() override { return PermissionState::granted; }
    PermissionState contactsStatus() override { return PermissionState::granted; }
    PermissionState microphoneStatus() override { return PermissionState::granted; }
    PermissionState fullDiskAccessStatus() override { return PermissionState::granted; }
    PermissionState notesAutomationStatus(PermissionState) override { return PermissionState::granted; }
    QCoro::Task<PermissionState> requestCalendars() override { co_return PermissionState::granted; }
    QCoro::Task<PermissionState> requestReminders() override { co_return PermissionState::granted; }
    QCoro::Task<PermissionState> requestContacts() override { co_return PermissionState::granted; }
    QCoro::Task<PermissionState> requestMicrophone() override { co_return PermissionState::granted; }
    QCoro::Task<PermissionState> requestNotesAutomation() override { co_return PermissionState::granted; }
    QCoro::Task<bool> revoke(Permission) override { co_return true; }
};

// A service container over the mock providers, each behind a failure
// switch, an in-memory database and the built-in themes, with a fixed clock
// (Wed 2026-12-16 09:00 UTC). Lists "Tasks" (list-1) and "Errands"
// (list-2), calendar "Work" (cal-1), notes folder "Notes" (x-folder-1).
class ServicesHarness
{
public:
    struct Options {
        bool withSearchIndex = true;
        // Notes through this provider instead of the mock (end-to-end tests
        // over a real notes library).
        std::shared_ptr<LiveNotesProvider> liveNotes;
        // The contacts (and their photos) the contacts mock serves.
        QList<Contact> contacts;
        QHash<QString, QByteArray> contactPhotos;
        // Contacts through this provider instead of the mock (a real vCard folder).
        std::shared_ptr<ContactsProviding> liveContacts;
        // The permission center's probe; every permission granted when none.
        std::shared_ptr<PermissionProbing> permissionProbe;
        // The reminders these services serve instead of the two sample lists
        // (a large store for a bench).
        std::shared_ptr<MockRemindersProvider> reminders;
        // The calendars the calendar mock serves instead of "Work" (cal-1).
        std::optional<QList<CalendarSummary>> calendars;
    };

    ServicesHarness();
    explicit ServicesHarness(Options options);
    ~ServicesHarness();

    std::shared_ptr<FixedClock> clock;
    QTemporaryDir folder;
    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<ThemeEngine> theme;
    std::unique_ptr<PermissionCenter> permissions;
    std::shared_ptr<AppDatabase> database;
    std::shared_ptr<ActivityLogStore> log;
    std::shared_ptr<SearchIndexStore> givenSearchIndex;
    std::shared_ptr<MockCalendarProvider> calendar;
    std::shared_ptr<MockRemindersProvider> reminders;
    std::shared_ptr<MockNotesProvider> notes;
    std::shared_ptr<MockContactsProvider> contacts;
    std::shared_ptr<CallFailures> failures = std::make_shared<CallFailures>();
    std::shared_ptr<ActionExecutor> executor;
    std::unique_ptr<AppServices> services;

    // Adds a reminder straight to the mock (not through an action).
    Reminder addReminder(const QString& title, const QString& listID = QStringLiteral("list-1"));
    // The theme resources of the source tree.
    [[nodiscard]] static QString themeFolder();
};

} // namespace vantle::test
