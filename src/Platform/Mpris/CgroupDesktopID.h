#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace vantle {

// The desktop id of the application a process was started as, read from the
// text of /proc/<pid>/cgroup: desktops and launchers put each application in
// a systemd unit named after it ("app-gnome-org.example.Editor-1234.scope",
// "app-flatpak-com.example.Player-88.scope", "app-org.example.Tool@x.service",
// "snap.player.player-<uuid>.scope"). Absent when no unit names one.
[[nodiscard]] std::optional<QString> desktopIDFromCgroup(const QByteArray& text);

// Reads /proc/<pid>/cgroup; absent when it cannot be read or names nothing.
[[nodiscard]] std::optional<QString> desktopIDOfProcess(qint64 pid);

} // namespace vantle
