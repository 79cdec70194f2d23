#pragma once

#include "CoreModels/ProviderError.h"
#include "Providers/RemindersProviding.h"
#include "Providers/RemindersWriting.h"
#include "RemindersStore/ReminderExtras.h"
#include "RemindersStore/ReminderExtrasReader.h"
#include "RemindersStore/ReminderKitError.h"

#include <QHash>
#include <QStringList>

#include <memory>
#include <variant>

namespace vantle {

class EventStoreActor;
class FeatureSwitches;
class ReminderFlagWriter;
class ReminderKitClient;

// The reminders provider the application uses. Ordinary fields and lists go
// to the event store actor; flag, tags and parent come from the extras client
// (while "reminders_reminderkit" is on) or else from the reminders databases
// (while "reminders_store_reads" is on), and a failing source leaves the
// extras empty rather than failing the read. Writes go store, framework move,
// tags, parent, flag; a write that fails part-way puts back what it already
// wrote, so a failure leaves the reminder as it was.
class LiveRemindersProvider final : public RemindersProviding, public RemindersWriting
{
public:
    using ReminderKit = std::variant<std::shared_ptr<ReminderKitClient>, ReminderKitError>;

    // Opens the extras client over the actor's store and a flag writer over
    // the Reminders flag script.
    LiveRemindersProvider(EventStoreActor& store, ReminderExtrasReader storeReader, FeatureSwitches& switches);
    LiveRemindersProvider(EventStoreActor& store, ReminderExtrasReader storeReader, FeatureSwitches& switches, ReminderKit reminderKit,
        std::shared_ptr<ReminderFlagWriter> flagWriter);
    ~LiveRemindersProvider() override;

    QCoro::Task<ProviderAuthorization> authorizationStatus() override;
    QCoro::Task<bool> requestAccess() override;
    QCoro::Task<QList<CalendarSummary>> lists() override;
    QCoro::Task<std::optional<QString>> defaultListID() override;
    QCoro::Task<std::optional<QString>> shownDefaultListID() override;
    QCoro::Task<QList<Reminder>> reminders(ReminderQuery query) override;
    QCoro::Task<std::optional<Reminder>> reminder(ReminderID id) override;
    ChangeStream changes() override;
    // The store's digest with where flag, tags and parent come from: the
    // extras client keeps them in the store's files, the reminders
    // databases in files whose stamps join the digest.
    QCoro::Task<std::optional<QByteArray>> contentStamp() override;

    QCoro::Task<Reminder> createReminder(ReminderDraft draft) override;
    QCoro::Task<Reminder> updateReminder(ReminderID id, ReminderDraft draft) override;
    QCoro::Task<Reminder> updateReminderOver(ReminderID id, ReminderDraft draft, DraftRebase<ReminderDraft> rebase) override;
    QCoro::Task<Reminder> setCompleted(ReminderID id, bool completed) override;
    QCoro::Task<void> deleteReminder(ReminderID id) override;
    QCoro::Task<CalendarSummary> createList(QString title, std::optional<QString> colorHex, std::optional<QString> sourceID) override;
    QCoro::Task<CalendarSummary> renameList(QString listID, QString title) override;
    QCoro::Task<void> deleteList(QString listID) override;
    QCoro::Task<Reminder> restoreDeletedReminder(ReminderID id) override;
    QCoro::Task<CalendarSummary> restoreDeletedList(QString listID) override;

    // The extras always win over whatever the store mapping put there.
    [[nodiscard]] static Reminder applying(const std::optional<ReminderExtras>& extras, Reminder reminder);
    [[nodiscard]] static ProviderError mapped(const ReminderKitError& error);
    // Shown when tags, parents or a move with subtasks need the extras client
    // and it is switched off or could not be opened.
    static const QString kExtrasUnavailable;

private:
    struct Written;

    QCoro::Task<QHash<QString, ReminderExtras>> readExtras(QStringList identifiers);
    QCoro::Task<QList<ReminderID>> subtaskIDs(ReminderID id);
    QCoro::Task<Reminder> update(ReminderID id, ReminderDraft draft, DraftRebase<ReminderDraft> rebase);
    QCoro::Task<ReminderDraft> validated(ReminderDraft draft, std::optional<Reminder> existing);
    // The client, or the mapped reason it cannot be used.
    std::shared_ptr<ReminderKitClient> usableClient() const;
    QCoro::Task<void> writeExtras(const ReminderDraft& draft, QString identifier, std::optional<Reminder> previous, Written& written);
    QCoro::Task<void> restore(const Reminder& original, const Written& written);
    QCoro::Task<Reminder> readBack(const QString& identifier, Reminder fallback);

    EventStoreActor& m_store;
    ReminderExtrasReader m_storeReader;
    std::shared_ptr<ReminderFlagWriter> m_flagWriter;
    ReminderKit m_reminderKit;
    FeatureSwitches& m_switches;
};

} // namespace vantle
