/*
 * Loads the reminders tab's data in three awaited steps: authorization, lists, then the incomplete
 * reminders up to the end of the strip. Each result is published as it arrives, so views can see
 * new access before new reminders. A request for access ends in an ordinary load.
 */
#include "FeatureUI/Notch/Tabs/NotchRemindersTabModel.h"

#include "CoreModels/EnumTraits.h"
#include "CoreModels/ReminderQuery.h"
#include "FeatureUI/Day/NotchWeek.h"
#include "Platform/Clock.h"
#include "Providers/RemindersProviding.h"

#include <QPointer>

namespace vantle {

NotchRemindersTabModel::NotchRemindersTabModel(
    std::shared_ptr<RemindersProviding> provider, CalendarHelper calendar, std::shared_ptr<Clock> clock, QObject* parent)
    : NotchWatchedModel(std::move(calendar), std::move(clock), parent)
    , m_provider(std::move(provider))
{ }

NotchRemindersTabModel::~NotchRemindersTabModel() = default;

// Stores the value before emitting, so a slot that reads the member back gets the new one. Equal
// values emit nothing.
template<class T, class Signal> void NotchRemindersTabModel::assign(T& member, T value, Signal changed)
{
    const bool differs = !(member == value);
    member = std::move(value);
    if (differs)
        emit(this->*changed)();
}

QString NotchRemindersTabModel::accessText() const
{
    return rawValue(m_access);
}

ChangeStream NotchRemindersTabModel::changes()
{
    return m_provider->changes();
}

QCoro::Task<void> NotchRemindersTabModel::fetch(ReloadGeneration::Ticket ticket)
{
    QPointer<NotchRemindersTabModel> self(this);
    // Checked after each await. self comes first because isCurrent reads this object, which may
    // have been destroyed while the coroutine was suspended.
    const auto current = [&] { return self && isCurrent(ticket); };
    std::shared_ptr<RemindersProviding> provider = m_provider;

    auto status = provider->authorizationStatus();
    const ProviderAuthorization access = co_await std::move(status);
    if (!current())
        co_return;
    assign(m_access, access, &NotchRemindersTabModel::accessChanged);

    auto listing = provider->lists();
    const QList<CalendarSummary> lists = co_await std::move(listing);
    if (!current())
        co_return;
    assign(m_lists, lists, &NotchRemindersTabModel::listsChanged);

    const QDateTime now = clock()->now();
    const NotchWeek::Interval range = NotchWeek::stripRange(now, calendar());
    QList<Reminder> fetched;
    bool succeeded = true;
    QString error;
    try {
        // The strip's end is passed as a bound, its start is not.
        auto query = provider->reminders(ReminderQuery::incomplete(std::nullopt, range.end, std::nullopt));
        fetched = co_await std::move(query);
    } catch (const std::exception& failure) {
        succeeded = false;
        error = QString::fromUtf8(failure.what());
    } catch (...) {
        succeeded = false;
    }
    if (!current())
        co_return;
    noteFetch(succeeded, "reminders", error);
    // A failed query leaves fetched empty, so reminders held from before are cleared.
    assign(m_reminders, std::move(fetched), &NotchRemindersTabModel::remindersChanged);
    markLoaded(now);
    // Comes last, so a view waiting for loading to end finds access, lists and reminders in place.
    assign(m_isLoading, false, &NotchRemindersTabModel::isLoadingChanged);
}

QCoro::Task<void> NotchRemindersTabModel::requestAccess()
{
    QPointer<NotchRemindersTabModel> self(this);
    std::shared_ptr<RemindersProviding> provider = m_provider;
    // A failed request is swallowed because the load below asks for the authorization status again
    // and publishes that.
    try {
        auto request = provider->requestAccess();
        (void)co_await std::move(request);
    } catch (...) { }
    if (!self)
        co_return;
    auto pending = load();
    co_await std::move(pending);
}

void NotchRemindersTabModel::requestAccessAndLoad()
{
    // The returned task is dropped; a QCoro coroutine runs on without it.
    requestAccess();
}

} // namespace vantle

#include "moc_NotchRemindersTabModel.cpp"
