#pragma once

#include "../Providers/EventStoreFixture.h"

#include "Actions/ActionExecutor.h"
#include "Persistence/ActivityLogStore.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/LinkStore.h"
#include "Persistence/SettingsStore.h"
#include "Platform/Clock.h"
#include "ProviderMocks/MockNotesProvider.h"
#include "ProviderMocks/MockRemindersProvider.h"

#include <memory>

namespace vantle::test {

// A real event store with what an executor over it needs besides its
// providers: an in-memory application database with its activity log and
// settings, and a fixed clock on Saturday 1 June 2024, 08:00 UTC.
class ExecutorStoreFixture : public EventStoreFixture
{
protected:
    // The executor over these providers, logging into `log` on `clock`.
    [[nodiscard]] std::unique_ptr<ActionExecutor> executorOver(std::shared_ptr<CalendarProviding> calendarReading,
        std::shared_ptr<CalendarWriting> calendarWriting, std::shared_ptr<RemindersProviding> remindersReading,
        std::shared_ptr<RemindersWriting> remindersWriting, std::shared_ptr<NotesProviding> notesReading,
        std::shared_ptr<NotesWriting> notesWriting) const
    {
        return std::make_unique<ActionExecutor>(std::move(calendarReading), std::move(calendarWriting), std::move(remindersReading),
            std::move(remindersWriting), std::move(notesReading), std::move(notesWriting), log, std::make_shared<LinkStore>(*database),
            settings, [c = clock] { return c->now(); });
    }

    // A notes library with these accounts and no folder or note.
    [[nodiscard]] std::shared_ptr<MockNotesProvider> emptyNotes(QList<NoteAccount> accounts = {}) const
    {
        return std::make_shared<MockNotesProvider>(std::move(accounts), QList<NoteFolder> {}, QList<MockNotesProvider::Note> {},
            QSet<NotesObjectID> {}, NotesAccessMode::full(), clock);
    }

    // The event the save tests start from: "Review" in "Room 1", an hour on 3 June 2024.
    [[nodiscard]] static EventDraft reviewDraft()
    {
        EventDraft draft;
        draft.title = QStringLiteral("Review");
        draft.start = utc(2024, 6, 3, 9);
        draft.end = draft.start.addSecs(3600);
        draft.location = QStringLiteral("Room 1");
        return draft;
    }

    // Reminders with full access and no list, for tests whose reminders are not the store's.
    [[nodiscard]] std::shared_ptr<MockRemindersProvider> noReminders() const
    {
        return std::make_shared<MockRemindersProvider>(
            ProviderAuthorization::fullAccess, QList<CalendarSummary> {}, QList<Reminder> {}, std::nullopt, clock);
    }

    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(utc(2024, 6, 1, 8));
    std::shared_ptr<AppDatabase> database = AppDatabase::inMemory();
    std::shared_ptr<ActivityLogStore> log = std::make_shared<ActivityLogStore>(*database);
    std::shared_ptr<SettingsStore> settings = std::make_shared<SettingsStore>(database->writer());
};

} // namespace vantle::test
