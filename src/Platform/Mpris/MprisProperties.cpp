/*
 * Turns D-Bus values into plain Qt types and copies the known MPRIS properties into an
 * MprisPlayer. plain() unwraps variants, arguments and object paths recursively, with plainAt()
 * and fromArgument() calling each other; apply() then checks the exact type of each property it
 * knows, using readMetadata() for the track. Types are checked strictly, and one wrong value
 * rejects the whole update instead of leaving a player partly changed.
 */
#include "Platform/Mpris/MprisProperties.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QStringList>

namespace vantle::MprisProperties {
namespace {

// Bounds the recursion between plainAt() and fromArgument(); anything nested deeper becomes an
// invalid QVariant. One level of data can use up several steps, since unwrapping counts too.
constexpr int kMaxDepth = 32;

QVariant plainAt(const QVariant& value, int depth);

// Reads the argument as a stream: each asVariant() moves on to the next element, and each
// container must be closed with the end call that matches its begin call. Arrays and structures
// both become a QVariantList, so the difference is lost.
QVariant fromArgument(const QDBusArgument& argument, int depth)
{
    if (depth > kMaxDepth)
        return {};
    switch (argument.currentType()) {
    case QDBusArgument::MapType: {
        QVariantMap map;
        argument.beginMap();
        while (!argument.atEnd()) {
            argument.beginMapEntry();
            // The key must be taken before the value, the order in which they lie in the entry.
            const QVariant key = argument.asVariant();
            const QVariant entry = argument.asVariant();
            argument.endMapEntry();
            map.insert(plainAt(key, depth + 1).toString(), plainAt(entry, depth + 1));
        }
        argument.endMap();
        return map;
    }
    case QDBusArgument::ArrayType: {
        QVariantList list;
        argument.beginArray();
        while (!argument.atEnd()) {
            list.append(plainAt(argument.asVariant(), depth + 1));
        }
        argument.endArray();
        return list;
    }
    case QDBusArgument::StructureType: {
        QVariantList list;
        argument.beginStructure();
        while (!argument.atEnd()) {
            list.append(plainAt(argument.asVariant(), depth + 1));
        }
        argument.endStructure();
        return list;
    }
    case QDBusArgument::BasicType:
    case QDBusArgument::VariantType:
        // A variant comes out as a QDBusVariant, which plainAt() then unwraps.
        return plainAt(argument.asVariant(), depth + 1);
    default:
        return {};
    }
}

QVariant plainAt(const QVariant& value, int depth)
{
    if (depth > kMaxDepth)
        return {};
    if (value.metaType() == QMetaType::fromType<QDBusVariant>())
        return plainAt(value.value<QDBusVariant>().variant(), depth + 1);
    if (value.metaType() == QMetaType::fromType<QDBusArgument>())
        return fromArgument(value.value<QDBusArgument>(), depth + 1);
    if (value.metaType() == QMetaType::fromType<QDBusObjectPath>())
        return value.value<QDBusObjectPath>().path();
    // A map Qt has already decoded can still hold wrapped values, so its entries are flattened
    // too; the same goes for lists below.
    if (value.metaType() == QMetaType::fromType<QVariantMap>()) {
        QVariantMap map;
        const QVariantMap source = value.toMap();
        for (auto it = source.cbegin(); it != source.cend(); ++it)
            map.insert(it.key(), plainAt(it.value(), depth + 1));
        return map;
    }
    if (value.metaType() == QMetaType::fromType<QVariantList>()) {
        QVariantList list;
        for (const QVariant& element : value.toList())
            list.append(plainAt(element, depth + 1));
        return list;
    }
    return value;
}

// Compares the exact type because QVariant converts freely: the number 5 would pass through
// toString() as "5".
bool isString(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<QString>();
}

bool isBool(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<bool>();
}

// Accepts a single string as well as a list, since players send both; absent when the value is
// neither.
std::optional<QString> artistText(const QVariant& value)
{
    if (isString(value))
        return value.toString();
    if (value.metaType() == QMetaType::fromType<QStringList>())
        return value.toStringList().join(QStringLiteral(", "));
    // A string array flattened by fromArgument() arrives in this form. Empty names are skipped, so
    // "First", "" and "Second" give "First, Second", but a single element that is not a string
    // rejects the list.
    if (value.metaType() == QMetaType::fromType<QVariantList>()) {
        QStringList names;
        for (const QVariant& element : value.toList()) {
            if (!isString(element))
                return std::nullopt;
            if (!element.toString().isEmpty())
                names << element.toString();
        }
        return names.join(QStringLiteral(", "));
    }
    return std::nullopt;
}

} // namespace

QVariant plain(const QVariant& value)
{
    return plainAt(value, 0);
}

// A missing key leaves its field empty, while a key with the wrong type makes the whole result
// absent.
std::optional<Metadata> readMetadata(const QVariant& value)
{
    const QVariant tree = plain(value);
    if (tree.metaType() != QMetaType::fromType<QVariantMap>())
        return std::nullopt;
    const QVariantMap map = tree.toMap();
    Metadata metadata;
    if (const auto title = map.constFind(QStringLiteral("xesam:title")); title != map.cend()) {
        if (!isString(*title))
            return std::nullopt;
        metadata.title = title->toString();
    }
    if (const auto artist = map.constFind(QStringLiteral("xesam:artist")); artist != map.cend()) {
        const std::optional<QString> text = artistText(*artist);
        if (!text)
            return std::nullopt;
        metadata.artist = *text;
    }
    if (const auto url = map.constFind(QStringLiteral("xesam:url")); url != map.cend()) {
        if (!isString(*url))
            return std::nullopt;
        metadata.url = url->toString();
    }
    return metadata;
}

// Properties missing from the map keep their present values, which lets the same code serve a full
// GetAll and a partial PropertiesChanged. Unknown keys and other interfaces are ignored and still
// return true.
bool apply(MprisPlayer& player, const QString& interface, const QVariantMap& properties)
{
    // Changes go to a copy that is moved back only at the end, so returning false leaves `player`
    // as it was.
    MprisPlayer next = player;
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        const QString& key = it.key();
        const QVariant value = plain(it.value());
        if (interface == QLatin1String(kRootInterface)) {
            if (key == QLatin1String("Identity") || key == QLatin1String("DesktopEntry")) {
                if (!isString(value))
                    return false;
                (key == QLatin1String("Identity") ? next.identity : next.desktopEntry) = value.toString();
            } else if (key == QLatin1String("CanRaise")) {
                if (!isBool(value))
                    return false;
                next.canRaise = value.toBool();
            }
        } else if (interface == QLatin1String(kPlayerInterface)) {
            if (key == QLatin1String("PlaybackStatus")) {
                if (!isString(value))
                    return false;
                const QString status = value.toString();
                if (status == QLatin1String("Playing"))
                    next.playback = MprisPlayback::Playing;
                else if (status == QLatin1String("Paused"))
                    next.playback = MprisPlayback::Paused;
                else if (status == QLatin1String("Stopped"))
                    next.playback = MprisPlayback::Stopped;
                else
                    return false;
            } else if (key == QLatin1String("Metadata")) {
                const std::optional<Metadata> metadata = readMetadata(value);
                if (!metadata)
                    return false;
                // Metadata describes one whole track, so all three fields are replaced together: a
                // new track with only a title clears the previous artist and url.
                next.title = metadata->title;
                next.artist = metadata->artist;
                next.url = metadata->url;
            } else if (key == QLatin1String("CanControl")) {
                if (!isBool(value))
                    return false;
                next.canControl = value.toBool();
            }
        }
    }
    player = std::move(next);
    return true;
}

} // namespace vantle::MprisProperties
