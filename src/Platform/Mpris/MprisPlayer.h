#pragma once

#include <QString>
#include <QtGlobal>

namespace vantle {

enum class MprisPlayback { Stopped, Playing, Paused };

// One media player on the session bus as the hub last read it. The names
// that can tell which application it is come from three places: its bus
// name's token, its own Identity and DesktopEntry properties, and the
// desktop id in the systemd cgroup of the process that owns the name.
struct MprisPlayer {
    QString busName; // org.mpris.MediaPlayer2.<token>
    QString owner; // the unique connection name that owns busName
    QString token; // busName without the prefix, e.g. "spotify", "chromium.instance42"
    QString identity;
    QString desktopEntry;
    QString cgroupDesktopID;
    qint64 pid = 0;
    MprisPlayback playback = MprisPlayback::Stopped;
    QString title;
    QString artist;
    QString url;
    bool canControl = false;
    bool canRaise = false;
    // Grows with every change of a player's playback status across the hub:
    // the player that started or paused last has the largest value.
    quint64 changeOrder = 0;

    bool operator==(const MprisPlayer&) const = default;
};

} // namespace vantle
