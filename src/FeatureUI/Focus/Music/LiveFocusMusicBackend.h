#pragma once

#include "FeatureUI/Focus/Music/FocusMusicBackend.h"

#include <QDBusConnection>

#include <memory>

namespace vantle {

class MprisHub;

// The desktop's media players on the session bus and its desktop files.
// Nothing touches the bus or the folders until first asked.
class LiveFocusMusicBackend final : public FocusMusicBackend
{
public:
    LiveFocusMusicBackend();
    ~LiveFocusMusicBackend() override;

    [[nodiscard]] MprisPlayers& players() override;
    [[nodiscard]] const FocusMusicApps& apps() override;
    bool launch(const QString& desktopID) override;
    void openUrl(const QUrl& url) override;

private:
    std::unique_ptr<MprisHub> m_hub;
    std::unique_ptr<FocusMusicApps> m_apps;
};

} // namespace vantle
