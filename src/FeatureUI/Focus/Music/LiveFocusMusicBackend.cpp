/*
 * Connects the music backend to the session bus, the installed applications and the desktop's URL
 * handler, creating the player hub and application catalog on first use.
 */
#include "FeatureUI/Focus/Music/LiveFocusMusicBackend.h"

#include "FeatureUI/Focus/Music/FocusMusicApps.h"

#include "Platform/Mpris/MprisHub.h"

#include <QDesktopServices>

namespace vantle {

LiveFocusMusicBackend::LiveFocusMusicBackend() = default;
LiveFocusMusicBackend::~LiveFocusMusicBackend() = default;

// The hub is created once and kept, so the returned reference stays valid as long as this backend.
MprisPlayers& LiveFocusMusicBackend::players()
{
    if (!m_hub)
        m_hub = std::make_unique<MprisHub>(QDBusConnection::sessionBus());
    return *m_hub;
}

const FocusMusicApps& LiveFocusMusicBackend::apps()
{
    if (!m_apps)
        m_apps = std::make_unique<FocusMusicApps>();
    return *m_apps;
}

bool LiveFocusMusicBackend::launch(const QString& desktopID)
{
    return apps().catalog().launch(desktopID, QDBusConnection::sessionBus());
}

void LiveFocusMusicBackend::openUrl(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

} // namespace vantle
