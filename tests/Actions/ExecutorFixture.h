#pragma once

#include "Actions/ActionExecutor.h"
#include "Platform/Clock.h"
#include "ProviderMocks/CallFailures.h"
#include "ProviderMocks/FailingCalendarProvider.h"
#include "ProviderMocks/FailingNotesProvider.h"
#include "ProviderMocks/FailingRemindersProvider.h"
#include "ProviderMocks/MockCalendarProvider.h"
#include "ProviderMocks/MockNotesProvider.h"
#include "ProviderMocks/MockRemindersProvider.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace vantle {
class ActivityLogStore;
class AppDatabase;
class LinkStore;
class SettingsStore;
} // namespace vantle

namespace vantle::test {

NotesObjectID noteID(const QString& id);

// An executor over the mock providers (each behind a failure switch) and an
// in-memory application database, with a fixed clock.
class ExecutorFixture : public ::testing::Test
{
protected:
    ExecutorFixture();
    ~ExecutorFixture() override;

    std::shared_ptr<FixedClock> clock;
    std::shared_ptr<AppDatabase> database;
    std::shared_ptr<ActivityLogStore> log;
    std::shared_ptr<LinkStore> links;
    std::shared_ptr<SettingsStore> settings;
    std::shared_ptr<MockCalendarProvider> calendar;
    std::shared_ptr<MockRemindersProvider> reminders;
    std::shared_ptr<MockNotesProvider> notes;
    std::shared_ptr<CallFailures> failures = std::make_shared<CallFailures>();
    std::unique_ptr<ActionExecutor> executor;

    // Folder "Notes" (x-folder-1) and "Archive" (x-folder-2) in account x-account-1.
    static const NoteFolder& notesFolder();
    static const NoteFolder& archiveFolder();

    ActionOutcome perform(const Action& action, std::optional<QString> groupID = std::nullopt);
    ActivityEntry entry(qint64 id);
    QList<ActivityEntry> allEntries();
    void undo(qint64 id, bool force = false);
    // The error a call throws, as its ActionError, or none.
    template<class F> std::optional<ActionError> actionErrorOf(F&& call)
    {
        try {
            call();
        } catch (const ActionError& error) {
            return error;
        }
        return std::nullopt;
    }

    CalendarEvent addEvent(const QString& title, const QDateTime& start);
    Reminder addReminder(const QString& title, const QString& listID = QStringLiteral("list-1"));
    MockNotesProvider::Note addNote(const QString& id, const QString& title, const QString& body, const NoteFolder& folder);
};

} // namespace vantle::test
