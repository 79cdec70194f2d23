/*
 * Builds a reminders store for a test and waits for each store call, so test bodies read as plain
 * sequential code. The constructor grants access and looks up the default list; the helpers then
 * create lists and reminders through the same store and hand back identifiers for later lookups.
 */
#pragma once

#include "Platform/Calendars/CalendarStore.h"
#include "Platform/Clock.h"
#include "Platform/Consent/AccessConsent.h"
#include "Platform/UserDefaults.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace vantle::test {

// An identifier no reminder or list has.
inline const QString kUnknown = QStringLiteral("0F0F0F0F-1111-4222-8333-444455556666");

// A real event store over a temporary XDG tree with reminders access granted,
// a pinned clock and no file watching, plus helpers to make lists and
// reminders in it.
class ReminderStoreFixture : public ::testing::Test
{
protected:
    ReminderStoreFixture()
        : defaults(xdg.path(QStringLiteral("prefs.json")))
        , consent(defaults)
    {
        // The pinned instant is noon UTC, which is 14:00 in Berlin in June, so local times in a
        // test are two hours ahead of the clock.
        CalendarStore::Options options;
        options.localZone = QTimeZone("Europe/Berlin");
        options.clock = std::make_shared<FixedClock>(QDateTime(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC));
        options.watchMode = DirectoryWatcher::Mode::polling;
        options.debounce = std::chrono::hours(1);
        store = std::make_unique<CalendarStore>(defaults, consent, options);
        // EXPECT is used here because the fatal ASSERT macros return from the function and cannot
        // be used in a constructor.
        const bool granted = await(store->requestAccess(StoreEntity::reminders));
        EXPECT_TRUE(granted);
        std::optional<QString> found = await(store->defaultCollectionId(StoreEntity::reminders));
        EXPECT_TRUE(found.has_value());
        inbox = found.value_or(QString());
    }

    QString makeList(const QString& title)
    {
        const CalendarCollection list = await(store->createCollection(title, StoreEntity::reminders, std::nullopt, std::nullopt));
        return list.id;
    }

    // With no list given, the draft's listId stays unset and the choice is left to the store.
    QString makeReminder(const QString& title, const QString& listId = {})
    {
        StoreReminderDraft draft;
        draft.title = title;
        if (!listId.isEmpty())
            draft.listId = listId;
        const StoreReminder made = await(store->createReminder(std::move(draft)));
        return made.identifier;
    }

    StoreReminder reminder(const QString& identifier)
    {
        std::optional<StoreReminder> found = await(store->reminder(identifier));
        EXPECT_TRUE(found.has_value()) << identifier.toStdString();
        return found.value_or(StoreReminder {});
    }

    // Marks the list read-only the way the store reads it.
    void makeReadOnly(const QString& listId)
    {
        // A failed ASSERT leaves only this helper; the calling test runs on unless it checks for a
        // fatal failure.
        const std::optional<CalendarCollection> list = await(store->collection(listId, StoreEntity::reminders));
        ASSERT_TRUE(list.has_value());
        QFile marker(QDir(list->path).filePath(QStringLiteral(".read-only")));
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    }

    // Order matters: defaults takes its path from xdg, and the store, declared after everything it
    // is built from, is destroyed before them.
    TemporaryXdg xdg;
    UserDefaults defaults;
    AccessConsent consent;
    std::unique_ptr<CalendarStore> store;
    QString inbox;
};

} // namespace vantle::test
