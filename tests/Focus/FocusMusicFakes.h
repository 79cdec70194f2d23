/*
 * Lets the music controller run without a session bus, installed players or a browser.
 * FakeApplications writes real desktop files to a temporary folder, which FakeMusicBackend gives
 * to the application lookup, while FakeMprisPlayers answers reads and commands from plain fields.
 * A test fills those fields first, then checks the counters and recorded calls.
 */
#pragma once

#include "FeatureUI/Focus/Music/FocusMusicApps.h"
#include "FeatureUI/Focus/Music/FocusMusicBackend.h"
#include "Platform/Mpris/MprisPlayers.h"
#include "support/FakeFocusTimeline.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <coroutine>
#include <memory>
#include <vector>

namespace vantle::test {

// Media players held in memory. Reads can be held back until released, to
// let a test interleave them with commands.
class FakeMprisPlayers final : public MprisPlayers
{
public:
    // Suspends a read until release().
    struct Gate {
        FakeMprisPlayers* owner;
        bool await_ready() const noexcept { return false; }
        // Parks the read with its owner, where release() picks it up.
        void await_suspend(std::coroutine_handle<> handle) { owner->m_waiting.push_back(handle); }
        void await_resume() noexcept { }
    };

    Availability state = Availability::Ready;
    QList<MprisPlayer> list;
    bool holdReads = false;
    std::optional<MprisFailure> readFailure;
    std::optional<MprisFailure> commandFailure;
    int reads = 0;
    int starts = 0;
    std::vector<std::pair<QString, MprisCommand>> commands;

    [[nodiscard]] Availability availability() const override { return state; }
    void start() override { ++starts; }
    void stop() override { }
    [[nodiscard]] QList<MprisPlayer> players() const override { return list; }
    [[nodiscard]] QCoro::Task<MprisReadResult> read(QString busName) override
    {
        // Counted before the gate, so a read that is held back already shows in the count.
        ++reads;
        if (holdReads) {
            Gate gate { this };
            co_await gate;
        }
        // Failure and list are looked at after the gate, so a held read answers with what is set
        // at release, not at the time of the call.
        if (readFailure) {
            // Copied to a local for the same reason as in command().
            std::optional<MprisFailure> failure = readFailure;
            co_return MprisReadResult { std::nullopt, failure };
        }
        for (const MprisPlayer& player : std::as_const(list)) {
            if (player.busName == busName)
                co_return MprisReadResult { player, std::nullopt };
        }
        // A name not in the list answers like a player that has left the bus.
        co_return MprisReadResult { std::nullopt, MprisFailure { MprisFailure::Kind::ServiceUnknown, {} } };
    }
    [[nodiscard]] QCoro::Task<std::optional<MprisFailure>> command(QString busName, MprisCommand command) override
    {
        // Recorded even when commandFailure makes the command fail.
        commands.emplace_back(busName, command);
        std::optional<MprisFailure> answer = commandFailure; // copied: GCC 12 moves from a member in co_return
        co_return answer;
    }
    // Emits the signal alone; the test edits the list beforehand.
    void change() { emit changed(); }
    void release()
    {
        // The list is emptied before anything resumes, because a resumed coroutine may start
        // another held read. That one then waits for the next release().
        const std::vector<std::coroutine_handle<>> waiting = std::exchange(m_waiting, {});
        for (std::coroutine_handle<> handle : waiting)
            handle.resume();
    }

private:
    std::vector<std::coroutine_handle<>> m_waiting;
};

// Desktop files in a temporary applications folder.
class FakeApplications
{
public:
    // QFile does not create missing folders, so this one must exist before add().
    FakeApplications() { QDir(m_dir.path()).mkpath(QStringLiteral("applications")); }
    void add(const QString& id, const QString& extra = {})
    {
        QFile file(m_dir.filePath(QStringLiteral("applications/") + id + QStringLiteral(".desktop")));
        (void)file.open(QIODevice::WriteOnly);
        // The id serves as file name and display name, and extra is added as raw lines, such as a
        // MimeType entry. Passing both to one arg() call keeps a %1 inside extra as it is.
        file.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=/bin/true\n%2\n").arg(id, extra).toUtf8());
    }
    [[nodiscard]] QStringList directories() const { return { m_dir.filePath(QStringLiteral("applications")) }; }

private:
    QTemporaryDir m_dir;
};

class FakeMusicBackend final : public FocusMusicBackend
{
public:
    // The clock stands at zero, so the catalog never reaches the age for a new read. Applications
    // therefore have to be added before the backend is built.
    explicit FakeMusicBackend(const FakeApplications& applications)
        : m_apps(applications.directories(), [] { return qint64(0); })
    { }
    FakeMprisPlayers fake;
    QStringList launched;
    QList<QUrl> opened;

    [[nodiscard]] MprisPlayers& players() override { return fake; }
    [[nodiscard]] const FocusMusicApps& apps() override { return m_apps; }
    bool launch(const QString& desktopID) override
    {
        launched << desktopID;
        return true;
    }
    void openUrl(const QUrl& url) override { opened << url; }

private:
    FocusMusicApps m_apps;
};

inline MprisPlayer musicPlayer(
    const QString& token, MprisPlayback playback, const QString& title = {}, const QString& artist = {}, quint64 order = 1)
{
    MprisPlayer player;
    player.busName = QStringLiteral("org.mpris.MediaPlayer2.") + token;
    // The order also makes the owner: order 1 gives ":1.1". Players that must count as different
    // need different orders.
    player.owner = QStringLiteral(":1.") + QString::number(order);
    player.token = token;
    player.playback = playback;
    player.title = title;
    player.artist = artist;
    player.canControl = true;
    player.canRaise = true;
    player.changeOrder = order;
    return player;
}

} // namespace vantle::test
