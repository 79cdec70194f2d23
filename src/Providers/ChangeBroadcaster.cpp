#include "Providers/ChangeBroadcaster.h"

#include "Providers/ChangeSubscription_p.h"

namespace vantle {

ChangeBroadcaster::ChangeBroadcaster()
    : m_hub(std::make_shared<detail::ChangeHub>())
{ }

ChangeBroadcaster::~ChangeBroadcaster()
{
    std::map<quint64, std::shared_ptr<detail::ChangeSubscription>> subscriptions;
    {
        std::lock_guard guard(m_hub->mutex);
        subscriptions.swap(m_hub->subscriptions);
    }
    // Nothing will ever signal these streams again: end them so a consumer
    // loop finishes instead of waiting forever.
    for (const auto& [key, subscription] : subscriptions)
        subscription->end(false);
}

ChangeStream ChangeBroadcaster::subscribe()
{
    auto subscription = std::make_shared<detail::ChangeSubscription>();
    subscription->hub = m_hub;
    {
        std::lock_guard guard(m_hub->mutex);
        subscription->key = m_hub->nextKey++;
        m_hub->subscriptions.emplace(subscription->key, subscription);
    }
    return ChangeStream(std::move(subscription));
}

void ChangeBroadcaster::emitChange()
{
    std::vector<std::shared_ptr<detail::ChangeSubscription>> targets;
    {
        std::lock_guard guard(m_hub->mutex);
        targets.reserve(m_hub->subscriptions.size());
        for (const auto& [key, subscription] : m_hub->subscriptions)
            targets.push_back(subscription);
    }
    // Delivered outside the hub's lock, so streams may come and go meanwhile.
    for (const auto& subscription : targets)
        subscription->deliver();
}

int ChangeBroadcaster::subscriberCount() const
{
    std::lock_guard guard(m_hub->mutex);
    return static_cast<int>(m_hub->subscriptions.size());
}

} // namespace vantle
