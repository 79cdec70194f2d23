/*
 * Keeps a list of media players in step with the session bus, using coroutines over asynchronous
 * D-Bus calls. start() subscribes to two signals and runs list(), which hands player names to
 * add(); add() gathers the owner, pid and cgroup id, lets fetch() read the properties and passes
 * the result to store(). Later signals drop, add or patch stored players. The hub may be stopped
 * or destroyed during any co_await, so a coroutine that uses members afterwards first checks its
 * QPointer, and one that changes the list also checks that m_generation is still the value it
 * began with.
 */
#include "Platform/Mpris/MprisHub.h"

#include "Platform/Mpris/CgroupDesktopID.h"
#include "Platform/Mpris/MprisProperties.h"

#include <QDBusError>
#include <QDBusPendingCall>
#include <QPointer>

#include <algorithm>

#include <QCoroDBusPendingCall>

namespace vantle {
namespace {

const QString kBusService = QStringLiteral("org.freedesktop.DBus");
const QString kBusPath = QStringLiteral("/org/freedesktop/DBus");
const QString kPlayerPrefix = QStringLiteral("org.mpris.MediaPlayer2.");
const QString kPlayerPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

// Sorts D-Bus errors into the few kinds callers tell apart; timeouts become NoReply, and a
// vanished service, object or connection becomes ServiceUnknown.
MprisFailure failureOf(const QDBusMessage& reply)
{
    const QDBusError error(reply);
    switch (error.type()) {
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
        return { MprisFailure::Kind::NoReply, error.message() };
    case QDBusError::ServiceUnknown:
    case QDBusError::UnknownObject:
    case QDBusError::Disconnected:
        return { MprisFailure::Kind::ServiceUnknown, error.message() };
    case QDBusError::AccessDenied:
        return { MprisFailure::Kind::AccessDenied, error.message() };
    case QDBusError::InvalidSignature:
        return { MprisFailure::Kind::BadReply, error.message() };
    default:
        // QDBusError has no enum value for this error, so it reaches the default case and is
        // recognised by its name.
        if (error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
            return { MprisFailure::Kind::ServiceUnknown, error.message() };
        // An error without a text is reported by its name, so the message still says something.
        return { MprisFailure::Kind::Other, error.message().isEmpty() ? error.name() : error.message() };
    }
}

QDBusMessage busCall(const QString& member, const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kBusService, kBusPath, kBusService, member);
    call.setArguments(arguments);
    return call;
}

QDBusMessage getAll(const QString& busName, const QString& interface)
{
    QDBusMessage call = QDBusMessage::createMethodCall(busName, kPlayerPath, kPropertiesInterface, QStringLiteral("GetAll"));
    call.setArguments({ interface });
    return call;
}

QDBusMessage commandCall(const QString& busName, MprisCommand command)
{
    // Raise belongs to the root interface, the other commands to the player interface; both live
    // on the same object path.
    const QString interface = QLatin1String(
        command == MprisCommand::Raise ? MprisProperties::kRootInterface : MprisProperties::kPlayerInterface);
    QString member;
    switch (command) {
    case MprisCommand::PlayPause:
        member = QStringLiteral("PlayPause");
        break;
    case MprisCommand::Next:
        member = QStringLiteral("Next");
        break;
    case MprisCommand::Previous:
        member = QStringLiteral("Previous");
        break;
    case MprisCommand::Raise:
        member = QStringLiteral("Raise");
        break;
    }
    return QDBusMessage::createMethodCall(busName, kPlayerPath, interface, member);
}

// The properties map of a GetAll reply; absent when the reply has another shape.
std::optional<QVariantMap> propertiesOf(const QDBusMessage& reply)
{
    if (reply.arguments().size() != 1)
        return std::nullopt;
    // The values may still be wrapped in D-Bus types, so the reply is flattened before its shape
    // is checked.
    const QVariant tree = MprisProperties::plain(reply.arguments().constFirst());
    if (tree.metaType() != QMetaType::fromType<QVariantMap>())
        return std::nullopt;
    return tree.toMap();
}

} // namespace

MprisHub::MprisHub(QDBusConnection bus, int timeoutMs, QObject* parent)
    : MprisPlayers(parent)
    , m_bus(std::move(bus))
    , m_timeoutMs(timeoutMs)
{ }

MprisHub::~MprisHub()
{
    // Runs while the members still exist. If the hub was watching, this emits changed() once more
    // during destruction.
    stop();
}

void MprisHub::start()
{
    if (m_watching)
        return;
    if (!m_bus.isConnected()) {
        setAvailability(Availability::Unavailable);
        return;
    }
    m_watching = true;
    ++m_generation;
    // Subscribing before listing means a player that appears while the listing runs is still
    // noticed. If both routes find the same player, store() keeps one entry per bus name.
    m_bus.connect(
        kBusService, kBusPath, kBusService, QStringLiteral("NameOwnerChanged"), this, SLOT(onNameOwnerChanged(QString, QString, QString)));
    // The empty service name accepts the signal from any sender; onPropertiesChanged() sorts out
    // whose it is.
    m_bus.connect(QString(), kPlayerPath, kPropertiesInterface, QStringLiteral("PropertiesChanged"), this,
        SLOT(onPropertiesChanged(QString, QVariantMap, QStringList, QDBusMessage)));
    auto listing = list(m_generation); // detached; frees itself when done
    Q_UNUSED(listing);
}

void MprisHub::stop()
{
    if (!m_watching)
        return;
    m_watching = false;
    // Coroutines still waiting for a reply compare against this and give up, so they cannot refill
    // the list cleared below.
    ++m_generation;
    m_bus.disconnect(
        kBusService, kBusPath, kBusService, QStringLiteral("NameOwnerChanged"), this, SLOT(onNameOwnerChanged(QString, QString, QString)));
    m_bus.disconnect(QString(), kPlayerPath, kPropertiesInterface, QStringLiteral("PropertiesChanged"), this,
        SLOT(onPropertiesChanged(QString, QVariantMap, QStringList, QDBusMessage)));
    m_players.clear();
    setAvailability(Availability::Starting);
    emit changed();
}

QList<MprisPlayer> MprisHub::players() const
{
    return m_players;
}

QCoro::Task<void> MprisHub::list(quint64 generation)
{
    // The coroutine can outlive the hub. The guard turns null then and must be tested before any
    // member, m_generation included, is read.
    QPointer guard(this);
    const QDBusMessage call = busCall(QStringLiteral("ListNames"), {});
    QDBusPendingCall pending = m_bus.asyncCall(call, m_timeoutMs);
    const QDBusMessage reply = co_await pending;
    if (!guard || generation != m_generation)
        co_return;
    const QStringList names = reply.arguments().value(0).toStringList();
    for (const QString& name : names) {
        if (!name.startsWith(kPlayerPrefix))
            continue;
        // Players are added one after another, and Ready waits for the last. A player that never
        // answers GetAll delays it by one time limit, 5 seconds by default, because fetch() gives
        // up at its first failure.
        auto adding = add(name, QString(), generation);
        co_await std::move(adding);
        if (!guard || generation != m_generation)
            co_return;
    }
    setAvailability(Availability::Ready);
    emit changed();
}

// The parameters are taken by value because the coroutine goes on after its caller has returned.
// An empty owner means it is not known yet and is asked for; onNameOwnerChanged() already has it
// from the signal.
QCoro::Task<void> MprisHub::add(QString busName, QString owner, quint64 generation)
{
    QPointer guard(this);
    if (owner.isEmpty()) {
        const QDBusMessage call = busCall(QStringLiteral("GetNameOwner"), { busName });
        QDBusPendingCall pending = m_bus.asyncCall(call, m_timeoutMs);
        const QDBusMessage reply = co_await pending;
        // An error here usually means the name left the bus after it was listed, so the player is
        // dropped quietly.
        if (!guard || generation != m_generation || reply.type() != QDBusMessage::ReplyMessage)
            co_return;
        owner = reply.arguments().value(0).toString();
    }
    MprisPlayer base;
    base.busName = busName;
    base.owner = owner;
    base.token = busName.mid(kPlayerPrefix.size());
    {
        const QDBusMessage call = busCall(QStringLiteral("GetConnectionUnixProcessID"), { owner });
        QDBusPendingCall pending = m_bus.asyncCall(call, m_timeoutMs);
        const QDBusMessage reply = co_await pending;
        if (!guard || generation != m_generation)
            co_return;
        // A failed pid lookup is not fatal: pid stays 0, the cgroup id stays empty and the player
        // is still added.
        if (reply.type() == QDBusMessage::ReplyMessage)
            base.pid = qint64(reply.arguments().value(0).toUInt());
    }
    base.cgroupDesktopID = desktopIDOfProcess(base.pid).value_or(QString());
    auto fetching = fetch(base);
    MprisReadResult result = co_await std::move(fetching);
    if (!guard || generation != m_generation || !result.player)
        co_return;
    // Appearing counts as a change, so a newly added player ranks as the most recent one.
    result.player->changeOrder = ++m_changeCounter;
    store(*result.player);
    emit changed();
}

// Fills a copy of `base` from both interfaces and stores nothing itself. The first failed or
// malformed reply ends it, so a returned player is never half read. It does not check the
// generation; add() and read() do that with the result.
QCoro::Task<MprisReadResult> MprisHub::fetch(MprisPlayer base)
{
    QPointer guard(this);
    MprisPlayer player = base;
    const QString interfaces[] = { QLatin1String(MprisProperties::kRootInterface), QLatin1String(MprisProperties::kPlayerInterface) };
    for (const QString& interface : interfaces) {
        const QDBusMessage call = getAll(base.busName, interface);
        QDBusPendingCall pending = m_bus.asyncCall(call, m_timeoutMs);
        const QDBusMessage reply = co_await pending;
        if (!guard)
            co_return MprisReadResult { std::nullopt, MprisFailure { MprisFailure::Kind::Other, QString() } };
        if (reply.type() != QDBusMessage::ReplyMessage)
            co_return MprisReadResult { std::nullopt, failureOf(reply) };
        const std::optional<QVariantMap> properties = propertiesOf(reply);
        if (!properties || !MprisProperties::apply(player, interface, *properties))
            co_return MprisReadResult { std::nullopt, MprisFailure { MprisFailure::Kind::BadReply, QString() } };
    }
    co_return MprisReadResult { player, std::nullopt };
}

QCoro::Task<MprisReadResult> MprisHub::read(QString busName)
{
    QPointer guard(this);
    MprisPlayer base;
    bool known = false;
    for (const MprisPlayer& player : std::as_const(m_players)) {
        if (player.busName == busName) {
            // The copy carries over the owner, token, pid and cgroup id, which GetAll does not
            // supply.
            base = player;
            known = true;
        }
    }
    if (!known)
        co_return MprisReadResult { std::nullopt, MprisFailure { MprisFailure::Kind::ServiceUnknown, QString() } };
    const quint64 generation = m_generation;
    auto fetching = fetch(base);
    MprisReadResult result = co_await std::move(fetching);
    // After a stop() the caller still gets its answer, but the list is left alone.
    if (!guard || !result.player || generation != m_generation)
        co_return result;
    // Searched again because the list may have changed during the wait. A player that has left
    // meanwhile is not put back.
    const auto stored
        = std::find_if(m_players.cbegin(), m_players.cend(), [&](const MprisPlayer& player) { return player.busName == busName; });
    if (stored != m_players.cend()) {
        const MprisPlayer previous = *stored;
        // The number moves only with the playback status: a player at 7 that is still Playing
        // keeps 7, while one now Paused takes the next counter value. Setting it before the
        // comparison lets an unchanged read pass without a changed() signal.
        result.player->changeOrder = previous.playback == result.player->playback ? previous.changeOrder : ++m_changeCounter;
        if (*result.player != previous) {
            store(*result.player);
            emit changed();
        }
    }
    co_return result;
}

// No guard is needed, as no member is touched after the wait.
QCoro::Task<std::optional<MprisFailure>> MprisHub::command(QString busName, MprisCommand command)
{
    const QDBusMessage call = commandCall(busName, command);
    QDBusPendingCall pending = m_bus.asyncCall(call, m_timeoutMs);
    const QDBusMessage reply = co_await pending;
    if (reply.type() == QDBusMessage::ErrorMessage)
        co_return failureOf(reply);
    co_return std::nullopt;
}

void MprisHub::onNameOwnerChanged(const QString& name, const QString& oldOwner, const QString& newOwner)
{
    Q_UNUSED(oldOwner);
    if (!m_watching || !name.startsWith(kPlayerPrefix))
        return;
    // The old entry goes in every case. An empty new owner means the player left; otherwise the
    // name is new or has changed hands, and add() reads it afresh, which puts it at the end of the
    // list.
    const qsizetype removed = m_players.removeIf([&](const MprisPlayer& player) { return player.busName == name; });
    if (removed > 0)
        emit changed();
    if (!newOwner.isEmpty()) {
        auto adding = add(name, newOwner, m_generation); // detached; frees itself when done
        Q_UNUSED(adding);
    }
}

void MprisHub::onPropertiesChanged(
    const QString& interface, const QVariantMap& changedProperties, const QStringList& invalidated, const QDBusMessage& message)
{
    if (!m_watching)
        return;
    // Signals carry the sender's unique connection name, not its well-known one, so the match is
    // on the owner.
    const auto found
        = std::find_if(m_players.cbegin(), m_players.cend(), [&](const MprisPlayer& player) { return player.owner == message.service(); });
    if (found == m_players.cend())
        return;
    // Copied because store() overwrites the element that `found` points to, and the bus name is
    // still needed below.
    const MprisPlayer player = *found;
    MprisPlayer next = player;
    if (MprisProperties::apply(next, interface, changedProperties)) {
        if (next.playback != player.playback)
            next.changeOrder = ++m_changeCounter;
        if (next != player) {
            store(next);
            emit changed();
        }
    }
    // Invalidated properties come as names without values, so the whole player is read again. This
    // happens even when the changed values were rejected above.
    if (!invalidated.isEmpty()) {
        auto reading = read(player.busName); // detached; frees itself when done
        Q_UNUSED(reading);
    }
}

// Replacing in place keeps a player's position, so the list stays in order of appearance.
void MprisHub::store(MprisPlayer player)
{
    for (MprisPlayer& existing : m_players) {
        if (existing.busName == player.busName) {
            existing = std::move(player);
            return;
        }
    }
    m_players.append(std::move(player));
}

void MprisHub::setAvailability(Availability availability)
{
    // Unavailable is final: no later call leaves it. No signal is sent here; list() and stop()
    // emit changed() themselves.
    if (m_availability == Availability::Unavailable || m_availability == availability)
        return;
    m_availability = availability;
}

} // namespace vantle

#include "moc_MprisHub.cpp"
