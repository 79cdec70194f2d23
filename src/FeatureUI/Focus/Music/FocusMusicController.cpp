#include "FeatureUI/Focus/Music/FocusMusicController.h"

#include "FeatureUI/Focus/Music/FocusMusicApps.h"
#include "FeatureUI/Focus/Music/FocusMusicBackend.h"
#include "FeatureUI/Focus/Music/FocusMusicOwner.h"
#include "FeatureUI/Focus/Music/SystemNowPlaying.h"

#include <QCoreApplication>
#include <QPointer>
#include <QUrl>

namespace vantle {
namespace {

MprisCommand mprisCommand(FocusMusicCommand command)
{
    switch (command) {
    case FocusMusicCommand::PlayPause:
        return MprisCommand::PlayPause;
    case FocusMusicCommand::NextTrack:
        return MprisCommand::Next;
    case FocusMusicCommand::PreviousTrack:
        return MprisCommand::Previous;
    }
    return MprisCommand::PlayPause;
}

QString controllerText(const char* text)
{
    return QCoreApplication::translate("FocusMusic", text);
}

} // namespace

const QString FocusMusicController::kCannotRead = QStringLiteral("Can't read what's playing on this computer");
const QString FocusMusicController::kCannotControl = QStringLiteral("Can't control what's playing on this computer");
const QString FocusMusicController::kNoResponse = QStringLiteral("The player didn't respond");

FocusMusicController::FocusMusicController(
    std::unique_ptr<FocusMusicBackend> backend, std::shared_ptr<FocusTimeline> timeline, QObject* parent)
    : QObject(parent)
    , m_backend(std::move(backend))
    , m_timeline(std::move(timeline))
    , m_nowPlaying(std::make_unique<SystemNowPlaying>(m_backend->players()))
    , m_settledAt(m_timeline->now())
{
    // A player's own source, read before the players were listed, says
    // nothing yet: it is read again as soon as the list is in, not at the
    // next poll.
    connect(&m_backend->players(), &MprisPlayers::changed, this, [this] {
        if (!m_polling || !m_source || FocusMusic::isReaderBacked(*m_source) || m_status.kind != FocusMusicStatus::Kind::Unknown
            || m_backend->players().availability() == MprisPlayers::Availability::Starting)
            return;
        auto reading = refresh(); // detached; frees itself when done
        Q_UNUSED(reading);
    });
}

FocusMusicController::~FocusMusicController()
{
    m_pollTimer.reset();
    m_nowPlaying.reset();
}

void FocusMusicController::setSource(std::optional<FocusMusicSource> source)
{
    if (source == m_source)
        return;
    m_source = source;
    emit sourceChanged();
    setStatus(FocusMusicStatus::of(FocusMusicStatus::Kind::Unknown));
    updateNowPlayingReader();
    if (m_polling) {
        auto reading = refresh(); // detached; frees itself when done
        Q_UNUSED(reading);
    }
}

QString FocusMusicController::sourceID() const
{
    return m_source ? FocusMusic::rawValue(*m_source) : QString();
}

void FocusMusicController::setSourceID(const QString& raw)
{
    setSource(FocusMusic::sourceFromRawValue(raw));
}

void FocusMusicController::setStatus(FocusMusicStatus status)
{
    if (status == m_status)
        return;
    m_status = std::move(status);
    emit statusChanged();
}

void FocusMusicController::startPolling()
{
    ++m_pollClients;
    if (m_polling)
        return;
    m_polling = true;
    ++m_pollEpoch;
    // The sources with a player of their own read it from the bus too.
    m_backend->players().start();
    updateNowPlayingReader();
    pollOnce();
}

void FocusMusicController::stopPolling()
{
    if (m_pollClients > 1) {
        --m_pollClients;
        return;
    }
    m_pollClients = 0;
    if (!m_polling)
        return;
    m_polling = false;
    ++m_pollEpoch;
    m_pollTimer.reset();
    updateNowPlayingReader();
    m_backend->players().stop();
}

void FocusMusicController::updateNowPlayingReader()
{
    if (m_pollClients > 0 && m_source && FocusMusic::isReaderBacked(*m_source)) {
        QPointer<FocusMusicController> weak(this);
        m_nowPlaying->start([weak] {
            if (!weak)
                return;
            auto reading = weak->refresh(); // detached; frees itself when done
            Q_UNUSED(reading);
        });
    } else {
        m_nowPlaying->stop();
    }
}

void FocusMusicController::pollOnce()
{
    auto pass = pollPass(m_pollEpoch); // detached; frees itself when done
    Q_UNUSED(pass);
}

QCoro::Task<void> FocusMusicController::pollPass(quint64 epoch)
{
    QPointer<FocusMusicController> guard(this);
    auto reading = refresh();
    co_await std::move(reading);
    if (!guard || !m_polling || epoch != m_pollEpoch)
        co_return;
    m_pollTimer = m_timeline->schedule(m_timeline->now() + kPollPeriodMs, [this] { pollOnce(); });
}

QCoro::Task<void> FocusMusicController::refresh()
{
    if (!m_source)
        co_return;
    QPointer<FocusMusicController> guard(this);
    const FocusMusicSource source = *m_source;
    const quint64 generation = m_commandGeneration;
    const qint64 start = m_timeline->now();
    FocusMusicStatus result;
    if (FocusMusic::isReaderBacked(source)) {
        result = nowPlayingStatus(source);
    } else {
        auto reading = ownPlayerStatus(source);
        result = co_await std::move(reading);
    }
    if (!guard)
        co_return;
    if (m_source == source && generation == m_commandGeneration && start >= m_settledAt)
        setStatus(std::move(result));
}

QCoro::Task<FocusMusicStatus> FocusMusicController::ownPlayerStatus(FocusMusicSource source)
{
    const FocusMusicService service = FocusMusic::service(source);
    const QString title = FocusMusic::title(service);
    // Until the players were listed nothing is known: the player may well
    // be open. A player on the bus is installed, whatever the desktop files
    // say (run from a folder of its own, or under another name).
    switch (m_backend->players().availability()) {
    case MprisPlayers::Availability::Starting:
        co_return FocusMusicStatus::of(FocusMusicStatus::Kind::Unknown);
    case MprisPlayers::Availability::Unavailable:
        if (m_backend->apps().installed(service).isEmpty())
            co_return FocusMusicStatus::of(FocusMusicStatus::Kind::NotInstalled);
        co_return FocusMusicStatus::failed(kCannotRead);
    case MprisPlayers::Availability::Ready:
        break;
    }
    const std::optional<MprisPlayer> player = FocusMusicOwner::ownPlayer(m_backend->players().players(), service);
    if (!player) {
        co_return FocusMusicStatus::of(
            m_backend->apps().installed(service).isEmpty() ? FocusMusicStatus::Kind::NotInstalled : FocusMusicStatus::Kind::NotRunning);
    }
    QPointer<FocusMusicController> guard(this);
    auto reading = m_backend->players().read(player->busName);
    const MprisReadResult read = co_await std::move(reading);
    if (!guard)
        co_return FocusMusicStatus {};
    if (read.failure)
        co_return statusFor(*read.failure, title);
    if (!read.player)
        co_return FocusMusicStatus::failed(controllerText("Unexpected reply from %1").arg(title));
    if (read.player->playback == MprisPlayback::Stopped)
        co_return FocusMusicStatus::of(FocusMusicStatus::Kind::Stopped);
    co_return FocusMusicStatus::track(read.player->title, read.player->artist, read.player->playback == MprisPlayback::Playing);
}

FocusMusicStatus FocusMusicController::nowPlayingStatus(FocusMusicSource source)
{
    if (m_pollClients > 0)
        updateNowPlayingReader();
    switch (m_nowPlaying->state()) {
    case SystemNowPlaying::State::Starting:
        return FocusMusicStatus::of(FocusMusicStatus::Kind::Unknown);
    case SystemNowPlaying::State::Unavailable:
        return FocusMusicStatus::failed(kCannotRead);
    case SystemNowPlaying::State::Current:
        break;
    }
    const FocusMusicService service = FocusMusic::service(source);
    const FocusMusicApps& apps = m_backend->apps();
    const QList<MprisPlayer> players = m_nowPlaying->players();
    if (const std::optional<MprisPlayer> player = FocusMusicOwner::current(players, service, apps))
        return FocusMusicStatus::track(player->title, player->artist, player->playback == MprisPlayback::Playing);
    if (FocusMusic::isWeb(source) || apps.isRunning(service, players))
        return FocusMusicStatus::of(FocusMusicStatus::Kind::Idle);
    if (apps.installed(service).isEmpty())
        return FocusMusicStatus::of(FocusMusicStatus::Kind::NotInstalled);
    return FocusMusicStatus::of(FocusMusicStatus::Kind::NotRunning);
}

QCoro::Task<void> FocusMusicController::send(FocusMusicCommand command)
{
    if (!m_source)
        co_return;
    QPointer<FocusMusicController> guard(this);
    const FocusMusicSource source = *m_source;
    ++m_commandGeneration;
    const FocusMusicService service = FocusMusic::service(source);
    const QString title = FocusMusic::title(service);
    MprisPlayers& players = m_backend->players();
    std::optional<MprisPlayer> target;
    if (FocusMusic::isReaderBacked(source)) {
        if (players.availability() == MprisPlayers::Availability::Ready)
            target = FocusMusicOwner::current(players.players(), service, m_backend->apps());
        if (!target || !target->canControl) {
            setStatus(FocusMusicStatus::failed(kCannotControl));
            co_return;
        }
    } else {
        target = FocusMusicOwner::ownPlayer(players.players(), service);
        if (!target) {
            setStatus(FocusMusicStatus::of(m_backend->apps().installed(service).isEmpty() ? FocusMusicStatus::Kind::NotInstalled
                                                                                          : FocusMusicStatus::Kind::NotRunning));
            co_return;
        }
        if (!target->canControl) {
            setStatus(FocusMusicStatus::failed(kCannotControl));
            co_return;
        }
    }
    auto sending = players.command(target->busName, mprisCommand(command));
    const std::optional<MprisFailure> failure = co_await std::move(sending);
    if (!guard)
        co_return;
    if (failure) {
        // A failure answers for the source it was sent to only.
        if (m_source == source)
            setStatus(FocusMusic::isReaderBacked(source) ? FocusMusicStatus::failed(kCannotControl) : statusFor(*failure, title));
        co_return;
    }
    m_settledAt = m_timeline->now() + kSettleDelayMs;
    FocusTimelineSleep settle { m_timeline, m_settledAt, nullptr };
    co_await std::move(settle);
    if (!guard)
        co_return;
    auto reading = refresh();
    co_await std::move(reading);
}

void FocusMusicController::open()
{
    if (!m_source)
        return;
    const FocusMusicSource source = *m_source;
    const FocusMusicService service = FocusMusic::service(source);
    if (!FocusMusic::isWeb(source)) {
        // Only the ids of our own table are ever launched, never a name a player gave.
        const std::optional<QString> id = m_backend->apps().preferred(service, m_backend->players().players());
        if (id)
            m_backend->launch(*id);
        return;
    }
    const std::optional<QString> prefix = FocusMusic::webPrefix(service);
    const QUrl address(prefix.value_or(QString()), QUrl::StrictMode);
    if (!prefix || !address.isValid())
        return;
    const std::optional<MprisPlayer> player = m_nowPlaying->state() == SystemNowPlaying::State::Current
        ? FocusMusicOwner::current(m_backend->players().players(), service, m_backend->apps())
        : std::nullopt;
    if (!player || !player->canRaise) {
        m_backend->openUrl(address);
        return;
    }
    auto raising = raiseOrOpen(player->busName, address); // detached; frees itself when done
    Q_UNUSED(raising);
}

QCoro::Task<void> FocusMusicController::raiseOrOpen(QString busName, QUrl address)
{
    QPointer<FocusMusicController> guard(this);
    auto raising = m_backend->players().command(busName, MprisCommand::Raise);
    const std::optional<MprisFailure> failure = co_await std::move(raising);
    if (guard && failure)
        m_backend->openUrl(address);
}

FocusMusicStatus FocusMusicController::statusFor(const MprisFailure& failure, const QString& app)
{
    switch (failure.kind) {
    case MprisFailure::Kind::NoReply:
        return FocusMusicStatus::failed(kNoResponse);
    case MprisFailure::Kind::ServiceUnknown:
        return FocusMusicStatus::of(FocusMusicStatus::Kind::NotRunning);
    case MprisFailure::Kind::AccessDenied:
        return FocusMusicStatus::notPermitted(app);
    case MprisFailure::Kind::BadReply:
        return FocusMusicStatus::failed(controllerText("Unexpected reply from %1").arg(app));
    case MprisFailure::Kind::Other:
        break;
    }
    return FocusMusicStatus::failed(failure.message.isEmpty() ? kNoResponse : failure.message);
}

QString FocusMusicController::installedIcon(const QString& service)
{
    const std::optional<FocusMusicService> known = FocusMusic::serviceFromRawValue(service);
    if (!known)
        return {};
    if (const auto found = m_installedIcons.constFind(int(*known)); found != m_installedIcons.cend())
        return *found;
    const std::optional<QString> id = m_backend->apps().preferred(*known, m_backend->players().players());
    if (!id)
        return {}; // asked again next time: it may be installed by then
    QString address = QStringLiteral("image://appicon/") + *id;
    m_installedIcons.insert(int(*known), address);
    return address;
}

} // namespace vantle

#include "moc_FocusMusicController.cpp"
