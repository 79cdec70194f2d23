#pragma once

#include "FeatureUI/Design/FocusTimeline.h"
#include "FeatureUI/Focus/Music/FocusMusicSource.h"
#include "FeatureUI/Focus/Music/FocusMusicStatus.h"

#include "Platform/Mpris/MprisPlayers.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <QCoroTask>

#include <memory>
#include <optional>

namespace vantle {

class FocusMusicBackend;
class SystemNowPlaying;

enum class FocusMusicCommand { PlayPause, NextTrack, PreviousTrack };

// The model behind the music cards: which source the user picked, what it
// plays now, and the transport commands. It polls (at once, then every two
// seconds) while at least one card is on screen, and follows the players'
// own change signals in between. Readings race with the user's commands, so
// a reading is dropped when the source changed while it ran, a command was
// sent while it ran, or it began within half a second after a confirmed
// command (the player may not have caught up yet); the command's own
// read-back then lands. Main thread.
class FocusMusicController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The focus session owns the music controller")

    // The selected source's stored value; empty for none.
    Q_PROPERTY(QString source READ sourceID WRITE setSourceID NOTIFY sourceChanged FINAL)
    Q_PROPERTY(vantle::FocusMusicController::StatusKind statusKind READ statusKind NOTIFY statusChanged FINAL)
    Q_PROPERTY(QString statusTitle READ statusTitle NOTIFY statusChanged FINAL)
    Q_PROPERTY(QString statusArtist READ statusArtist NOTIFY statusChanged FINAL)
    Q_PROPERTY(bool statusPlaying READ statusPlaying NOTIFY statusChanged FINAL)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged FINAL)

public:
    enum class StatusKind { Track, NotPermitted, Failed, Unknown, NotInstalled, NotRunning, Stopped, Idle };
    Q_ENUM(StatusKind)

    static constexpr qint64 kPollPeriodMs = 2000;
    static constexpr qint64 kSettleDelayMs = 500;

    static const QString kCannotRead; // "Can't read what's playing on this computer"
    static const QString kCannotControl; // "Can't control what's playing on this computer"
    static const QString kNoResponse; // "The player didn't respond"

    explicit FocusMusicController(std::unique_ptr<FocusMusicBackend> backend,
        std::shared_ptr<FocusTimeline> timeline = FocusTimeline::system(), QObject* parent = nullptr);
    ~FocusMusicController() override;

    [[nodiscard]] std::optional<FocusMusicSource> source() const { return m_source; }
    // A different source resets the status to unknown and, while polling, reads it at once.
    void setSource(std::optional<FocusMusicSource> source);
    [[nodiscard]] QString sourceID() const;
    void setSourceID(const QString& raw);

    [[nodiscard]] const FocusMusicStatus& status() const { return m_status; }
    void setStatus(FocusMusicStatus status);

    [[nodiscard]] StatusKind statusKind() const { return StatusKind(int(m_status.kind)); }
    [[nodiscard]] QString statusTitle() const { return m_status.title; }
    [[nodiscard]] QString statusArtist() const { return m_status.artist; }
    [[nodiscard]] bool statusPlaying() const { return m_status.isPlaying; }
    [[nodiscard]] QString statusText() const { return m_status.text; }

    // Each card calls startPolling() when it appears and stopPolling() when
    // it goes; the first starts polling, the last stops it.
    Q_INVOKABLE void startPolling();
    Q_INVOKABLE void stopPolling();
    [[nodiscard]] int pollClients() const { return m_pollClients; }
    [[nodiscard]] bool isPolling() const { return m_polling; }

    // Reads the selected source once; stores the result unless it went stale.
    [[nodiscard]] QCoro::Task<void> refresh();
    // Sends a transport command to the selected source, then reads back
    // half a second after the player confirmed it.
    [[nodiscard]] QCoro::Task<void> send(FocusMusicCommand command);
    // Brings the selected player to the front: starts the desktop player,
    // or raises the browser that plays the web player, else opens its address.
    Q_INVOKABLE void open();
    // The icon of the service's installed application to open, as an
    // "image://appicon/<desktop id>" address; empty when none is installed.
    // The first one found is kept for the controller's lifetime.
    [[nodiscard]] Q_INVOKABLE QString installedIcon(const QString& service);

    [[nodiscard]] static FocusMusicStatus statusFor(const MprisFailure& failure, const QString& app);

signals:
    void sourceChanged();
    void statusChanged();

private:
    void updateNowPlayingReader();
    void pollOnce();
    QCoro::Task<void> pollPass(quint64 epoch);
    QCoro::Task<void> raiseOrOpen(QString busName, QUrl address);
    QCoro::Task<FocusMusicStatus> ownPlayerStatus(FocusMusicSource source);
    [[nodiscard]] FocusMusicStatus nowPlayingStatus(FocusMusicSource source);

    std::unique_ptr<FocusMusicBackend> m_backend;
    QHash<int, QString> m_installedIcons;
    std::shared_ptr<FocusTimeline> m_timeline;
    std::unique_ptr<SystemNowPlaying> m_nowPlaying;
    std::optional<FocusMusicSource> m_source;
    FocusMusicStatus m_status;
    std::unique_ptr<FocusTimeline::Timer> m_pollTimer;
    int m_pollClients = 0;
    bool m_polling = false;
    quint64 m_pollEpoch = 0;
    quint64 m_commandGeneration = 0;
    qint64 m_settledAt = 0;
};

} // namespace vantle
