#pragma once

#include "Platform/Mpris/MprisPlayer.h"

#include <QList>
#include <QMetaObject>

#include <functional>

namespace vantle {

class MprisPlayers;

// What the desktop plays, for the sources that have no player of their own:
// every media player on the session bus, watched while someone listens.
// `unavailable` when there is no session bus. Main thread.
class SystemNowPlaying
{
public:
    enum class State {
        Starting, // nothing read yet
        Current,
        Unavailable,
    };

    explicit SystemNowPlaying(MprisPlayers& players);
    ~SystemNowPlaying();
    SystemNowPlaying(const SystemNowPlaying&) = delete;
    SystemNowPlaying& operator=(const SystemNowPlaying&) = delete;

    [[nodiscard]] State state() const;
    [[nodiscard]] QList<MprisPlayer> players() const;

    // Starts watching and calls `onChange` (replacing an earlier callback)
    // after every change; never calls it by itself.
    void start(std::function<void()> onChange);
    // Drops the callback; nothing is notified from here on.
    void stop();

private:
    MprisPlayers& m_players;
    std::function<void()> m_onChange;
    QMetaObject::Connection m_connection;
};

} // namespace vantle
