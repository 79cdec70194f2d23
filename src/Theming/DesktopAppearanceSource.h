#pragma once

#include "Theming/SystemAppearanceSource.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QSet>

#include <optional>

namespace vantle {

// The desktop's appearance from the XDG desktop portal: "color-scheme" of
// "org.freedesktop.appearance" (1 dark, 2 light, 0 no preference), its
// "contrast" (1 high) for increased contrast, and GNOME's "enable-animations"
// for reduced motion. Without a portal, or with no preference, the palette the
// platform gave the application at start-up decides light or dark. The
// portal is read without blocking: `changed` follows when its answers differ
// from that first guess.
// VANTLE_APPEARANCE ("light"/"dark") and VANTLE_ACCESSIBILITY (a comma list of
// reduceMotion, increaseContrast, reduceTransparency) override the desktop, for tests.
class DesktopAppearanceSource : public SystemAppearanceSource
{
    Q_OBJECT

public:
    explicit DesktopAppearanceSource(QObject* parent = nullptr);
    // Reads the portal on `bus` in place of the session bus.
    explicit DesktopAppearanceSource(const QDBusConnection& bus, QObject* parent = nullptr);

    [[nodiscard]] bool prefersDark() const override;
    [[nodiscard]] AccessibilityOverrides accessibility() const override;

private slots:
    void onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void readPortal();
    // Takes a setting's value; whether it changed what the source reports.
    bool apply(const QString& group, const QString& key, const QVariant& value);
    void scheduleChanged();

    QDBusConnection m_bus;
    std::optional<bool> m_appearanceOverride;
    std::optional<AccessibilityOverrides> m_accessibilityOverride;
    bool m_paletteIsDark = false;
    uint m_colorScheme = 0;
    bool m_highContrast = false;
    bool m_animationsEnabled = true;
    bool m_changePending = false;
    // Reads of the portal not yet answered, and the settings it signalled meanwhile.
    int m_readsPending = 0;
    QSet<QString> m_signalled;
};

} // namespace vantle
