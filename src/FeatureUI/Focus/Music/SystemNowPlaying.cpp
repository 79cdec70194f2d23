/*
 * Forwards the state, list and change signal of a shared MprisPlayers to one callback at a time.
 * It holds only a reference, so the players object must outlive it.
 */
#include "FeatureUI/Focus/Music/SystemNowPlaying.h"

#include "Platform/Mpris/MprisPlayers.h"

namespace vantle {

SystemNowPlaying::SystemNowPlaying(MprisPlayers& players)
    : m_players(players)
{ }

SystemNowPlaying::~SystemNowPlaying()
{
    QObject::disconnect(m_connection);
}

SystemNowPlaying::State SystemNowPlaying::state() const
{
    switch (m_players.availability()) {
    case MprisPlayers::Availability::Starting:
        return State::Starting;
    case MprisPlayers::Availability::Ready:
        return State::Current;
    case MprisPlayers::Availability::Unavailable:
        return State::Unavailable;
    }
    return State::Starting;
}

QList<MprisPlayer> SystemNowPlaying::players() const
{
    return m_players.players();
}

void SystemNowPlaying::start(std::function<void()> onChange)
{
    m_onChange = std::move(onChange);
    // A repeated start() only swaps the callback; a second connection would report each change
    // twice.
    if (!m_connection) {
        // The lambda captures this while its context is the players object, so the destructor must
        // disconnect it.
        m_connection = QObject::connect(&m_players, &MprisPlayers::changed, &m_players, [this] {
            if (m_onChange)
                m_onChange();
        });
    }
    m_players.start();
}

void SystemNowPlaying::stop()
{
    m_onChange = nullptr;
    QObject::disconnect(m_connection);
    m_connection = {};
}

} // namespace vantle
