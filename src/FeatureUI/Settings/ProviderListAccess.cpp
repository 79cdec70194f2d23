/*
 * Reads a provider's access state and its calendars or lists for a settings menu, through a set of
 * functions that hides which provider it is. refresh() awaits the state, the summaries and the
 * default ID one after another, checks after each wait that it is still the newest, and emits
 * changed() once for the state and once for the rest. requestAccess() ends in such a refresh.
 */
#include "FeatureUI/Settings/ProviderListAccess.h"

#include "Platform/CapturedTask.h"
#include "Providers/CalendarProviding.h"
#include "Providers/RemindersProviding.h"

#include <QPointer>
#include <QVariantMap>

namespace vantle {

ProviderListSource ProviderListSource::calendars(std::shared_ptr<CalendarProviding> provider)
{
    // The empty last function means no default ID: refresh() skips that read and the menu title
    // stays plain.
    return {
        [provider] { return provider->authorizationStatus(); },
        [provider] { return provider->calendars(); },
        [provider] { return provider->requestAccess(); },
        {},
    };
}

ProviderListSource ProviderListSource::reminderLists(std::shared_ptr<RemindersProviding> provider)
{
    return {
        [provider] { return provider->authorizationStatus(); },
        [provider] { return provider->lists(); },
        [provider] { return provider->requestAccess(); },
        [provider] { return provider->shownDefaultListID(); },
    };
}

ProviderListAccess::ProviderListAccess(ProviderListSource source, QObject* parent)
    : QObject(parent)
    , m_source(std::move(source))
{ }

QVariantList ProviderListAccess::options() const
{
    QString systemDefault = QStringLiteral("System Default");
    for (const CalendarSummary& summary : m_summaries) {
        // All summaries are searched here, so a read-only default list still gives its name to the
        // title, though it gets no entry of its own below.
        if (m_defaultID && summary.id == *m_defaultID) {
            systemDefault += QStringLiteral(" (%1)").arg(summary.title);
            break;
        }
    }
    QVariantList options { QVariantMap { { QStringLiteral("value"), QString() }, { QStringLiteral("title"), systemDefault } } };
    for (const CalendarSummary& summary : m_summaries) {
        if (summary.allowsContentModifications)
            options << QVariantMap { { QStringLiteral("value"), summary.id }, { QStringLiteral("title"), summary.title } };
    }
    return options;
}

QCoro::Task<void> ProviderListAccess::refresh()
{
    if (!m_source.authorization || !m_source.summaries)
        co_return;
    const ReloadGeneration::Ticket ticket = m_generation.begin();
    QPointer<ProviderListAccess> self(this);
    const ProviderListSource source = m_source;
    auto readAuthorization = source.authorization();
    const ProviderAuthorization authorization = co_await std::move(readAuthorization);
    if (!self || !m_generation.isCurrent(ticket))
        co_return;
    // The state is published before the summaries are read, so the page can react to it without
    // waiting; until then the old summaries stay.
    m_authorization = authorization;
    emit changed();
    auto readSummaries = source.summaries();
    QList<CalendarSummary> summaries = co_await std::move(readSummaries);
    // Each wait may outlast this object or be overtaken by a newer refresh, so the check is
    // repeated before members are touched.
    if (!self || !m_generation.isCurrent(ticket))
        co_return;
    m_summaries = std::move(summaries);
    if (source.defaultID) {
        // Only a name in a title: a provider that cannot tell leaves it plain.
        auto readDefault = source.defaultID();
        Captured<std::optional<QString>> defaultID = co_await captured(std::move(readDefault));
        if (!self || !m_generation.isCurrent(ticket))
            co_return;
        m_defaultID = defaultID ? *defaultID : std::nullopt;
    }
    emit changed();
}

QCoro::Task<void> ProviderListAccess::requestAccess()
{
    QPointer<ProviderListAccess> self(this);
    if (m_source.requestAccess) {
        const ProviderListSource source = m_source;
        auto request = source.requestAccess();
        static_cast<void>(co_await captured(std::move(request)));
    }
    if (!self)
        co_return;
    // Runs whatever the request brought, so the state shown is the provider's own and not drawn
    // from the answer.
    auto again = refresh();
    co_await std::move(again);
}

} // namespace vantle

#include "moc_ProviderListAccess.cpp"
