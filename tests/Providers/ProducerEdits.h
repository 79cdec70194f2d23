/*
 * Writes a table of calendar files made by other producers into the library folders and then edits
 * each title through the live providers, checking that nothing else in the file changes.
 * writeProducerFiles() must run first and with the same folders, because editProducerTitles()
 * finds each file again by its position in the table. To-dos go through the reminders provider and
 * events through the calendar provider.
 */
#pragma once

#include "CoreModels/EventDraft.h"
#include "CoreModels/EventSpan.h"
#include "CoreModels/ProviderError.h"
#include "CoreModels/ReminderDraft.h"
#include "CoreModels/ReminderQuery.h"
#include "Providers/LiveCalendarProvider.h"
#include "Providers/LiveRemindersProvider.h"
#include "support/ProducerIcsFiles.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

namespace vantle::test {

// The name depends only on the table position, so both functions must see the table in the same
// order.
inline QString producerPath(const ProducerFile& file, qsizetype index, const QString& calendarFolder, const QString& remindersFolder)
{
    return QDir(file.todo ? remindersFolder : calendarFolder).filePath(QStringLiteral("producer-%1.ics").arg(index));
}

// Each file of the producer table in the calendar or the list folder.
inline void writeProducerFiles(const QString& calendarFolder, const QString& remindersFolder)
{
    const QList<ProducerFile> files = producerFiles();
    for (qsizetype i = 0; i < files.size(); ++i) {
        QFile out(producerPath(files[i], i, calendarFolder, remindersFolder));
        // The folders must already exist, as opening a file does not create them. A failure ends
        // this function and leaves the later files unwritten.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(files[i].text);
    }
}

// Makes each written file's title edit through the live providers, as the
// inspector does: every occurrence reads as the file defines it before and
// after, and the file changes only in its title and stamps, or the edit is
// refused and the file stays byte for byte.
inline void editProducerTitles(
    LiveCalendarProvider& events, LiveRemindersProvider& reminders, const QString& calendarFolder, const QString& remindersFolder)
{
    auto readFile = [](const QString& path) {
        QFile file(path);
        // An unreadable file gives empty bytes, which then show up as a difference in the
        // comparisons.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    auto occurrencesOf = [&](const QString& uid) {
        QList<CalendarEvent> result;
        // Reads afresh at each call, so it sees the edit. Occurrences outside this window are not
        // compared.
        for (const CalendarEvent& e : awaitTask(events.events(producerUtc(1, 0), producerUtc(30, 23, 59), std::nullopt))) {
            if (e.id.calendarItemIdentifier == uid)
                result << e;
        }
        return result;
    };
    auto spans = [](const QList<CalendarEvent>& list) {
        QList<std::pair<QDateTime, QDateTime>> result;
        for (const CalendarEvent& e : list)
            result << std::pair { e.start, e.end };
        // Sorted by start and then end, so the provider's order does not matter; the table must
        // list its occurrences in that order.
        std::sort(result.begin(), result.end());
        return result;
    };
    const QList<ProducerFile> files = producerFiles();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const ProducerFile& f = files[i];
        SCOPED_TRACE(f.name);
        const QString path = producerPath(f, i, calendarFolder, remindersFolder);
        // Drops the four characters of "UID:", so "UID:abc" gives "abc".
        const QString uid = icsLinesNamed(f.text, QStringLiteral("UID")).value(0).mid(4);
        const QString edited = f.title + QStringLiteral(" (edited)");
        if (f.todo) {
            const std::optional<Reminder> read = awaitTask(reminders.reminder(ReminderID { uid, std::nullopt }));
            if (!read) {
                // Recorded without returning, so the remaining files are still checked.
                ADD_FAILURE() << "the to-do is not read";
                continue;
            }
            ReminderDraft draft = ReminderDraft::from(*read);
            draft.title = edited;
            awaitTask(reminders.updateReminder(read->id, draft));
            EXPECT_EQ(producerEditDifference(f.text, readFile(path)), QString());
            continue;
        }
        const QList<CalendarEvent> occurrences = occurrencesOf(uid);
        EXPECT_EQ(spans(occurrences), f.occurrences);
        // Without a given start the first occurrence read is edited; otherwise the start must
        // match exactly.
        const auto target = std::find_if(
            occurrences.cbegin(), occurrences.cend(), [&](const CalendarEvent& e) { return !f.editAt || e.start == *f.editAt; });
        if (target == occurrences.cend()) {
            ADD_FAILURE() << "no occurrence to edit";
            continue;
        }
        EventDraft draft = EventDraft::from(*target);
        draft.title = edited;
        const EventSpan span = f.wholeSeries ? EventSpan::futureEvents : EventSpan::thisEvent;
        if (f.refused) {
            EXPECT_THROW(awaitTask(events.updateEvent(target->id, draft, span)), ProviderError);
            // A refused edit is held to the exact bytes, since not even a stamp may change.
            EXPECT_EQ(readFile(path), f.text);
            continue;
        }
        const CalendarEvent saved = awaitTask(events.updateEvent(target->id, draft, span));
        EXPECT_EQ(saved.title, edited);
        EXPECT_EQ(producerEditDifference(f.text, readFile(path)), QString());
        // Read again from the provider, because a new title must not move, add or drop an
        // occurrence.
        EXPECT_EQ(spans(occurrencesOf(uid)), f.occurrences);
    }
}

} // namespace vantle::test
