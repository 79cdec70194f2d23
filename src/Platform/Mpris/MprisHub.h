#pragma once

#include "Platform/Mpris/MprisPlayers.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>
#include <QStringList>
#include <QVariantMap>

namespace vantle {

// The media players on a session bus: lists the names under
// "org.mpris.MediaPlayer2." once, follows NameOwnerChanged for players that
// come and go, reads each player's properties with one GetAll per
// interface, keeps them current from PropertiesChanged, and finds the
// player's process (and so its cgroup desktop id). Every call is
// asynchronous with a time limit, so a hung player never blocks anything.
class MprisHub final : public MprisPlayers
{
    Q_OBJECT

public:
    static constexpr int kDefaultTimeoutMs = 5000;

    explicit MprisHub(QDBusConnection bus, int timeoutMs = kDefaultTimeoutMs, QObject* parent = nullptr);
    ~MprisHub() override;

    [[nodiscard]] Availability availability() const override { return m_availability; }
    void start() override;
    void stop() override;
    [[nodiscard]] QList<MprisPlayer> players() const override;
    [[nodiscard]] QCoro::Task<MprisReadResult> read(QString busName) override;
    [[nodiscard]] QCoro::Task<std::optional<MprisFailure>> command(QString busName, MprisCommand command) override;

private slots:
    void onNameOwnerChanged(const QString& name, const QString& oldOwner, const QString& newOwner);
    void onPropertiesChanged(
        const QString& interface, const QVariantMap& changed, const QStringList& invalidated, const QDBusMessage& message);

private:
    QCoro::Task<void> list(quint64 generation);
    QCoro::Task<void> add(QString busName, QString owner, quint64 generation);
    QCoro::Task<MprisReadResult> fetch(MprisPlayer base);
    void store(MprisPlayer player);
    void setAvailability(Availability availability);

    QDBusConnection m_bus;
    int m_timeoutMs;
    Availability m_availability = Availability::Starting;
    bool m_watching = false;
    // Bumped by stop(): answers of an earlier watch are dropped.
    quint64 m_generation = 0;
    quint64 m_changeCounter = 0;
    QList<MprisPlayer> m_players;
};

} // namespace vantle
