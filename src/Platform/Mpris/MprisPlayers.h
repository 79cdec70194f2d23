#pragma once

#include "Platform/Mpris/MprisPlayer.h"

#include <QList>
#include <QObject>
#include <QString>

#include <QCoroTask>

#include <optional>

namespace vantle {

enum class MprisCommand { PlayPause, Next, Previous, Raise };

// Why a call to a player failed, in the terms its callers react to.
struct MprisFailure {
    enum class Kind {
        NoReply, // no answer within the time limit
        ServiceUnknown, // the player has left the bus
        AccessDenied, // the bus refused the call
        BadReply, // an answer of the wrong shape
        Other,
    };
    Kind kind = Kind::Other;
    QString message;
    bool operator==(const MprisFailure&) const = default;
};

struct MprisReadResult {
    std::optional<MprisPlayer> player;
    std::optional<MprisFailure> failure;
};

// The media players of the desktop. MprisHub is the one over the session
// bus; tests and scenes put a fake of their own in its place. Main thread.
class MprisPlayers : public QObject
{
    Q_OBJECT

public:
    enum class Availability {
        Starting, // not watching yet, or the first listing has not come back
        Ready,
        Unavailable, // there is no session bus
    };

    using QObject::QObject;
    ~MprisPlayers() override;

    [[nodiscard]] virtual Availability availability() const = 0;
    // Starts or stops watching the bus; both may be called any number of times.
    virtual void start() = 0;
    virtual void stop() = 0;
    // The players known now, in the order they appeared.
    [[nodiscard]] virtual QList<MprisPlayer> players() const = 0;
    // Reads a player's properties afresh (and keeps the answer).
    [[nodiscard]] virtual QCoro::Task<MprisReadResult> read(QString busName) = 0;
    // Sends a command; absent when the player took it.
    [[nodiscard]] virtual QCoro::Task<std::optional<MprisFailure>> command(QString busName, MprisCommand command) = 0;

signals:
    // Players came, went or changed, or the availability changed.
    void changed();
};

} // namespace vantle
