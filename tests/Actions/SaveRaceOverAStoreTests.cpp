// Edits through the executor over the live providers and a real store while
// another program saves the same .ics file: right after the executor read
// it, and at the last moment before the store replaces it.
#include "ExecutorStoreFixture.h"

#include "Actions/ActionExecutor.h"
#include "Actions/EditMerge.h"
#include "Persistence/ActivityLogStore.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/LinkStore.h"
#include "Persistence/SettingsStore.h"
#include "Platform/Calendars/CalendarStoreError.h"
#include "ProviderMocks/MockNotesProvider.h"
#include "Providers/FeatureSwitches.h"
#include "Providers/LiveCalendarProvider.h"
#include "Providers/LiveRemindersProvider.h"
#include "RemindersStore/ReminderExtrasReader.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <functional>
#include <mutex>

using namespace vantle;
using namespace vantle::test;

namespace {

// Saves the file as another program does: a whole new file renamed over it.
void saveElsewhere(const QString& path, const QString& from, const QString& to)
{
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(in.readAll());
    in.close();
    ASSERT_TRUE(text.contains(from)) << text.toStdString();
    text.replace(from, to);
    QSaveFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text.toUtf8());
    ASSERT_TRUE(out.commit());
}

} // namespace

namespace {

// The calendar reads of the live provider; `afterRead` runs once the
// executor has read the event, before anything is written.
class ReadThenElsewhere final : public CalendarProviding
{
public:
    ReadThenElsewhere(std::shared_ptr<LiveCalendarProvider> inner, std::function<void()>& afterRead)
        : m_inner(std::move(inner))
        , m_afterRead(afterRead)
    { }

    QCoro::Task<ProviderAuthorization> authorizationStatus() override { return m_inner->authorizationStatus(); }
    QCoro::Task<bool> requestAccess() override { return m_inner->requestAccess(); }
    QCoro::Task<QList<CalendarSummary>> calendars() override { return m_inner->calendars(); }
    QCoro::Task<std::optional<QString>> defaultCalendarID() override { return m_inner->defaultCalendarID(); }
    QCoro::Task<QList<CalendarEvent>> events(QDateTime start, QDateTime end, std::optional<QSet<QString>> ids) override
    {
        return m_inner->events(std::move(start), std::move(end), std::move(ids));
    }
    QCoro::Task<std::optional<CalendarEvent>> event(EventID id) override
    {
        std::optional<CalendarEvent> read = co_await m_inner->event(std::move(id));
        if (m_afterRead)
            std::exchange(m_afterRead, {})();
        co_return read;
    }
    ChangeStream changes() override { return m_inner->changes(); }

private:
    std::shared_ptr<LiveCalendarProvider> m_inner;
    std::function<void()>& m_afterRead;
};

class SaveRaceOverAStore : public ExecutorStoreFixture
{
protected:
    SaveRaceOverAStore()
    {
        auto calendar = std::make_shared<LiveCalendarProvider>(*actor);
        auto reminders
            = std::make_shared<LiveRemindersProvider>(*actor, ReminderExtrasReader(xdg.root() + QStringLiteral("/none")), switches);
        auto notes = emptyNotes();
        executor = executorOver(std::make_shared<ReadThenElsewhere>(calendar, afterRead), calendar, reminders, reminders, notes, notes);
    }

    void SetUp() override
    {
        grantBoth();
        event = awaitTask(actor->createEvent(reviewDraft()));
        ReminderDraft task;
        task.title = QStringLiteral("Call the garage");
        task.notes = QStringLiteral("before noon");
        reminder = awaitTask(actor->createReminder(task));
    }

    void TearDown() override
    {
        calendars.setBeforeReplacing({});
        finishStoreReads();
    }

    [[nodiscard]] QString onlyFile(const QString& calendarID, bool reminders) const
    {
        const QDir folder(calendars.folderOf(calendarID, reminders));
        const QStringList names = folder.entryList({ QStringLiteral("*.ics") }, QDir::Files);
        EXPECT_EQ(names.size(), 1);
        return folder.filePath(names.value(0));
    }
    [[nodiscard]] QString eventFile() const { return onlyFile(event.calendarID, false); }
    [[nodiscard]] QString reminderFile() const { return onlyFile(reminder.listID, true); }

    static QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Another program's save at the store's last moment, the first time only.
    void elsewhereBeforeTheRename(const QString& from, const QString& to)
    {
        calendars.setBeforeReplacing([from, to, done = false](const QString& path) mutable {
            if (!std::exchange(done, true))
                saveElsewhere(path, from, to);
        });
    }

    ActionOutcome editEvent(const std::function<void(EventDraft&)>& change)
    {
        const EventDraft base = EventDraft::from(event);
        EventDraft mine = base;
        change(mine);
        return awaitTask(executor->perform(Action::updateEvent(event.id, mine, EventSpan::thisEvent, base), ActivityEntry::Origin::ui, {}));
    }

    ActionOutcome editReminder(const std::function<void(ReminderDraft&)>& change)
    {
        const ReminderDraft base = ReminderDraft::from(*awaitTask(actor->reminder(reminder.id)));
        ReminderDraft mine = base;
        change(mine);
        return awaitTask(executor->perform(Action::updateReminder(reminder.id, mine, base), ActivityEntry::Origin::ui, {}));
    }

    [[nodiscard]] CalendarEvent eventNow() { return *awaitTask(actor->event(event.id)); }
    [[nodiscard]] Reminder reminderNow() { return *awaitTask(actor->reminder(reminder.id)); }

    FeatureSwitches switches { {} };
    std::function<void()> afterRead;
    std::unique_ptr<ActionExecutor> executor;
    CalendarEvent event;
    Reminder reminder;
};

} // namespace

// Another program's save of another field, landing after the executor read
// the event or in the last moment before the store replaces the file: both
// changes are in the file.
TEST_F(SaveRaceOverAStore, AnEventEditKeepsAnotherFieldSavedAtTheSameMoment)
{
    for (const bool lastMoment : { false, true }) {
        SCOPED_TRACE(lastMoment ? "before the rename" : "after the executor's read");
        event = eventNow();
        const QString room = event.location.value_or(QString());
        const QString moved = room + QStringLiteral("2");
        const QString from = QStringLiteral("LOCATION:") + room, to = QStringLiteral("LOCATION:") + moved;
        if (lastMoment)
            elsewhereBeforeTheRename(from, to);
        else
            afterRead = [&] { saveElsewhere(eventFile(), from, to); };
        const QString title = event.title + QStringLiteral(" v2");
        editEvent([&](EventDraft& d) { d.title = title; });
        calendars.setBeforeReplacing({});
        const CalendarEvent saved = eventNow();
        EXPECT_EQ(saved.title, title);
        EXPECT_EQ(saved.location, moved);
    }
}

// The same field changed on both sides at that moment: refused as the
// conflict it is, with the other program's file left exactly as it saved it.
TEST_F(SaveRaceOverAStore, AnEventEditOfTheSameFieldIsRefusedWithNothingWritten)
{
    QByteArray theirs;
    calendars.setBeforeReplacing([&, done = false](const QString& path) mutable {
        if (std::exchange(done, true))
            return;
        saveElsewhere(path, QStringLiteral("SUMMARY:Review"), QStringLiteral("SUMMARY:Review (moved)"));
        theirs = bytesOf(path);
    });
    try {
        editEvent([](EventDraft& d) { d.title = QStringLiteral("Review, final"); });
        ADD_FAILURE() << "the edit went through";
    } catch (const EditConflictError& error) {
        EXPECT_EQ(error.fields(), QStringList { QStringLiteral("title") });
    }
    EXPECT_EQ(bytesOf(eventFile()), theirs);
    EXPECT_EQ(eventNow().title, QStringLiteral("Review (moved)"));
}

// A file that changes at every try is given up after a few, saving nothing.
TEST_F(SaveRaceOverAStore, AFileThatKeepsChangingIsGivenUpWithNothingWritten)
{
    int saves = 0;
    QByteArray theirs;
    calendars.setBeforeReplacing([&](const QString& path) {
        ++saves;
        saveElsewhere(path, QStringLiteral("LOCATION:Room 1"), QStringLiteral("LOCATION:Room 1") + QString::number(saves % 10));
        theirs = bytesOf(path);
    });
    EXPECT_THROW(editEvent([](EventDraft& d) { d.title = QStringLiteral("Review v2"); }), ProviderError);
    EXPECT_GE(saves, 2);
    EXPECT_LE(saves, 10);
    EXPECT_EQ(bytesOf(eventFile()), theirs);
}

// The same for a reminder: notes saved elsewhere at the last moment stay
// beside the title edited here; a title changed on both sides is refused.
TEST_F(SaveRaceOverAStore, AReminderEditKeepsAnotherFieldAndRefusesTheSameOne)
{
    elsewhereBeforeTheRename(QStringLiteral("DESCRIPTION:before noon"), QStringLiteral("DESCRIPTION:after lunch"));
    editReminder([](ReminderDraft& d) { d.title = QStringLiteral("Call the dentist"); });
    EXPECT_EQ(reminderNow().title, QStringLiteral("Call the dentist"));
    EXPECT_EQ(reminderNow().notes, QStringLiteral("after lunch"));

    QByteArray theirs;
    calendars.setBeforeReplacing([&, done = false](const QString& path) mutable {
        if (std::exchange(done, true))
            return;
        saveElsewhere(path, QStringLiteral("SUMMARY:Call the dentist"), QStringLiteral("SUMMARY:Call the dentist today"));
        theirs = bytesOf(path);
    });
    EXPECT_THROW(editReminder([](ReminderDraft& d) { d.title = QStringLiteral("Call the vet"); }), EditConflictError);
    EXPECT_EQ(bytesOf(reminderFile()), theirs);
}
