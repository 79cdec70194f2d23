#pragma once

#include <QString>
#include <QUrl>

namespace vantle {

class FocusMusicApps;
class MprisPlayers;

// What the music controller needs of the desktop: the media players, the
// installed applications, and launching one or opening an address. The live
// one works over the session bus and the desktop files; tests and scenes
// put fakes in its place.
class FocusMusicBackend
{
public:
    virtual ~FocusMusicBackend() = default;
    [[nodiscard]] virtual MprisPlayers& players() = 0;
    [[nodiscard]] virtual const FocusMusicApps& apps() = 0;
    // Starts an installed application by its desktop id.
    virtual bool launch(const QString& desktopID) = 0;
    // Opens an address in the default browser.
    virtual void openUrl(const QUrl& url) = 0;
};

} // namespace vantle
