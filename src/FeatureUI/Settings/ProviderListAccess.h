#pragma once

#include "CoreModels/CalendarSummary.h"
#include "CoreModels/ProviderAuthorization.h"
#include "FeatureUI/Design/ReloadGeneration.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

namespace vantle {

class CalendarProviding;
class RemindersProviding;

// What a settings page reads of a calendar or reminders provider: its access
// state, its calendars or lists, and the access request.
struct ProviderListSource {
    std::function<QCoro::Task<ProviderAuthorization>()> authorization;
    std::function<QCoro::Task<QList<CalendarSummary>>()> summaries;
    std::function<QCoro::Task<bool>()> requestAccess;
    // The list the system files into when none is chosen (none: not told).
    std::function<QCoro::Task<std::optional<QString>>()> defaultID;

    [[nodiscard]] static ProviderListSource calendars(std::shared_ptr<CalendarProviding> provider);
    [[nodiscard]] static ProviderListSource reminderLists(std::shared_ptr<RemindersProviding> provider);
};

// The access state and the calendars (or lists) a settings page last read,
// for the "Default calendar" and "Default list" menus. Each refresh reads
// both; only the newest refresh started applies what it read, so one begun
// when the page appeared that ends after the refresh following a grant
// never brings back the old state.
class ProviderListAccess : public QObject
{
    Q_OBJECT

public:
    explicit ProviderListAccess(ProviderListSource source, QObject* parent = nullptr);

    [[nodiscard]] ProviderAuthorization authorization() const { return m_authorization; }
    [[nodiscard]] bool hasFullAccess() const { return m_authorization == ProviderAuthorization::fullAccess; }
    [[nodiscard]] const QList<CalendarSummary>& summaries() const { return m_summaries; }
    // "System Default" (""), named after the system's default list when the
    // source tells it ("System Default (Tasks)"), then each writable
    // calendar or list in the provider's order: [{ value, title }].
    [[nodiscard]] QVariantList options() const;

    QCoro::Task<void> refresh();
    // Asks for access (its answer and failure ignored), then refreshes.
    QCoro::Task<void> requestAccess();

signals:
    void changed();

private:
    ProviderListSource m_source;
    ReloadGeneration m_generation;
    ProviderAuthorization m_authorization = ProviderAuthorization::notDetermined;
    QList<CalendarSummary> m_summaries;
    std::optional<QString> m_defaultID;
};

} // namespace vantle
