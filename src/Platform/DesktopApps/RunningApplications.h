#pragma once

#include <QList>
#include <QString>

namespace vantle {

class DesktopAppCatalog;

// An application with a window open: its id as the active-window lookup
// gives it (the desktop file id, or the raw WM_CLASS no entry claims) and the
// name to show.
struct RunningApplication {
    QString id;
    QString name;
    friend bool operator==(const RunningApplication&, const RunningApplication&) = default;
};

// One window the window manager manages, as far as telling applications
// apart needs.
struct ClientWindow {
    QString windowClass;
    bool isNormal = true;
    bool skipsTaskbar = false;
};

// The applications that have a regular window open: a normal window the
// taskbar shows (docks, panels, dialogs and skip-taskbar windows don't
// count). Read from the X11 client list; without X11 (native Wayland,
// offscreen) there is none to offer.
class RunningApplications
{
public:
    RunningApplications() = delete;

    // The managed windows, oldest first (main thread, like every X11 query).
    [[nodiscard]] static QList<ClientWindow> clientWindows();
    // One entry per application of a regular window, named by the catalog in
    // `locale` (the system's when empty), else by the class; sorted by name
    // with the locale's case-insensitive collation, equal names kept in
    // window order.
    [[nodiscard]] static QList<RunningApplication> fromWindows(
        const QList<ClientWindow>& windows, const DesktopAppCatalog& catalog, const QString& locale = {});
    [[nodiscard]] static QList<RunningApplication> current(const DesktopAppCatalog& catalog);
};

} // namespace vantle
