#pragma once

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/Reminder.h"
#include "CoreModels/ReminderDue.h"
#include "CoreModels/ReminderPriority.h"
#include "Persistence/SearchDocument.h"
#include "Platform/Clock.h"
#include "SearchIndexing/SignatureIndexer.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>

namespace vantle {

class RemindersProviding;

// What makes a reminder's entry stale. Tags compare in order; the list, URL,
// start, recurrence, alarms, flag, parent and creation date are not part of it.
struct ReminderIndexSignature {
    QString title;
    std::optional<QString> notes;
    bool isCompleted = false;
    std::optional<QDateTime> completionDate;
    std::optional<ReminderDue> due;
    ReminderPriority priority = ReminderPriority::none;
    std::optional<QDateTime> lastModifiedDate;
    QStringList tags;

    friend bool operator==(const ReminderIndexSignature&, const ReminderIndexSignature&) = default;
};

// Keeps the `reminder` entries of the search index in step with the
// reminders: every incomplete one and every one completed within the
// look-back, read with two queries per pass.
class ReminderIndexer final : public SignatureIndexer<ReminderIndexSignature>
{
public:
    using Signature = ReminderIndexSignature;

    // Without `calendar`, date-only dues are read in the user's current
    // calendar as it is when each document is built.
    ReminderIndexer(std::shared_ptr<RemindersProviding> reminders, std::shared_ptr<SearchIndexStore> store, int completedLookbackDays,
        std::shared_ptr<Clock> clock = Clock::system(), std::optional<CalendarHelper> calendar = std::nullopt);

    // What it makes of an item changes only with kDocumentLayout.
    [[nodiscard]] static SearchDocument document(
        const Reminder& reminder, const std::optional<QString>& listTitle, const CalendarHelper& calendar, const QDateTime& now);
    [[nodiscard]] static Signature signature(const Reminder& reminder);

    // The completed reminders a pass takes: from the start of the day the
    // look-back's fixed span of 86,400-second days reaches, in the user's
    // zone, to the end of today. The same all day, so a start later the same
    // day indexes the same.
    [[nodiscard]] std::pair<QDateTime, QDateTime> completedSpan(const QDateTime& now) const;

    // As EventIndexer::kDocumentLayout.
    static constexpr int kDocumentLayout = 1;

private:
    QCoro::Task<bool> hasAccess() override;
    QCoro::Task<Fetch> fetch(std::optional<Signatures> previous) override;
    ChangeStream providerChanges() override;
    QCoro::Task<std::optional<QByteArray>> contentStamp() override;
    QCoro::Task<QHash<QString, QString>> listTitleByID();

    const std::shared_ptr<RemindersProviding> m_reminders;
    const int m_completedLookbackDays;
    const std::shared_ptr<Clock> m_clock;
    const std::optional<CalendarHelper> m_calendar;
};

} // namespace vantle
