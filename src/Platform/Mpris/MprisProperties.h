#pragma once

#include "Platform/Mpris/MprisPlayer.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace vantle {

// Reading the property maps that players send (GetAll replies and
// PropertiesChanged signals). Players are outside programs: every value is
// checked for its type, and a wrong type is a bad reply, never a crash.
namespace MprisProperties {

inline constexpr auto kRootInterface = "org.mpris.MediaPlayer2";
inline constexpr auto kPlayerInterface = "org.mpris.MediaPlayer2.Player";

struct Metadata {
    QString title;
    QString artist; // several artists are joined with ", "
    QString url;
    bool operator==(const Metadata&) const = default;
};

// Unwraps the bus's containers (QDBusVariant, QDBusArgument) into plain
// QVariant trees of maps, lists and scalars.
[[nodiscard]] QVariant plain(const QVariant& value);

// The track of a "Metadata" value (an a{sv} map); absent when it is no map or
// a known entry has the wrong type. "xesam:artist" may be a list of strings
// (as the interface says) or one string (as some players send).
[[nodiscard]] std::optional<Metadata> readMetadata(const QVariant& value);

// Applies the known properties of one interface to the player; false when a
// known property has the wrong type (the player is left as it was).
[[nodiscard]] bool apply(MprisPlayer& player, const QString& interface, const QVariantMap& properties);

} // namespace MprisProperties

} // namespace vantle
