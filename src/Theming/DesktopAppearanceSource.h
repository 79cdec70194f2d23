#pragma once

#include "Theming/SystemAppearanceSource.h"

#include <QDBusVariant>

#include <optional>

namespace vantle {

// The desktop's appearance from the XDG desktop portal: "color-scheme" of
// "org.freedesktop.appearance" (1 dark, 2 light, 0 no preference), its
// "contrast" (1 high) for increased contrast, and GNOME's "enable-animations"
// for reduced motion. Without a portal, or with no preference, the palette the
// platform gave the application at start-up decides light or dark.
// VANTLE_APPEARANCE ("light"/"dark") and VANTLE_ACCESSIBILITY (a comma list of
// reduceMotion, increaseContrast, reduceTransparency) override the desktop, for tests.
class DesktopAppearanceSource : public SystemAppearanceSource
{
    Q_OBJECT

public:
    explicit DesktopAppearanceSource(QObject* parent = nullptr);

    [[nodiscard]] bool prefersDark() const override;
    [[nodiscard]] AccessibilityOverrides accessibility() const override;

private slots:
    void onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void readPortal();
    void scheduleChanged();

    std::optional<bool> m_appearanceOverride;
    std::optional<AccessibilityOverrides> m_accessibilityOverride;
    bool m_paletteIsDark = false;
    uint m_colorScheme = 0;
    bool m_highContrast = false;
    bool m_animationsEnabled = true;
    bool m_changePending = false;
};

} // namespace vantle
