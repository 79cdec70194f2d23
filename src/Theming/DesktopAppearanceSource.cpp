/*
 * Works out whether the desktop wants dark colours and which accessibility flags apply, from
 * environment overrides, portal settings and the start-up palette. The constructor fills the
 * fields, then subscribes to the portal's change signal, unless both overrides are set or the
 * session bus is not connected. Later signals update the same fields and queue one change notice.
 * The two getters compute their answers from those fields on each call, without touching D-Bus.
 */
#include "Theming/DesktopAppearanceSource.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QGuiApplication>
#include <QPalette>
#include <QTimer>

namespace vantle {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString gnomeInterfaceGroup = QStringLiteral("org.gnome.desktop.interface");

// The portal's Read wraps the value in one or two variants depending on its version.
QVariant unwrapped(QVariant value)
{
    // Peels one layer per turn, so a value that is not wrapped comes back unchanged.
    while (value.canConvert<QDBusVariant>() && value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

// Blocks the calling thread for up to 1000 ms per setting. An error, a timeout or an empty reply
// gives nullopt, and the caller then keeps the value it had.
std::optional<QVariant> readSetting(const QString& group, const QString& key)
{
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, QStringLiteral("Read"));
    call << group << key;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 1000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    return unwrapped(reply.arguments().constFirst());
}

} // namespace

DesktopAppearanceSource::DesktopAppearanceSource(QObject* parent)
    : SystemAppearanceSource(parent)
{
    const QString appearance = qEnvironmentVariable("VANTLE_APPEARANCE");
    if (appearance == QLatin1String("dark") || appearance == QLatin1String("light"))
        m_appearanceOverride = appearance == QLatin1String("dark");
    // Set but empty still counts as an override, with all three flags off. Names must match
    // exactly, since the parts are not trimmed: "reduceMotion,increaseContrast" turns on two
    // flags, but a space after the comma would lose the second.
    if (qEnvironmentVariableIsSet("VANTLE_ACCESSIBILITY")) {
        const QStringList flags = qEnvironmentVariable("VANTLE_ACCESSIBILITY").split(QLatin1Char(','), Qt::SkipEmptyParts);
        m_accessibilityOverride = AccessibilityOverrides { flags.contains(QLatin1String("reduceMotion")),
            flags.contains(QLatin1String("increaseContrast")), flags.contains(QLatin1String("reduceTransparency")) };
    }
    // The palette is read once, before the theme replaces the application's palette with its own.
    if (qGuiApp)
        m_paletteIsDark = QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
    // With both overrides present the getters never reach the portal fields, so the blocking reads
    // are skipped.
    if (m_appearanceOverride && m_accessibilityOverride)
        return;
    if (!QDBusConnection::sessionBus().isConnected())
        return;
    readPortal();
    QDBusConnection::sessionBus().connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
        SLOT(onSettingChanged(QString, QString, QDBusVariant)));
}

void DesktopAppearanceSource::readPortal()
{
    if (const auto scheme = readSetting(appearanceGroup, QStringLiteral("color-scheme")))
        m_colorScheme = scheme->toUInt();
    if (const auto contrast = readSetting(appearanceGroup, QStringLiteral("contrast")))
        m_highContrast = contrast->toUInt() == 1;
    if (const auto animations = readSetting(gnomeInterfaceGroup, QStringLiteral("enable-animations")))
        m_animationsEnabled = animations->toBool();
}

void DesktopAppearanceSource::onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    // Only the keys we read count; the portal reports every setting of the desktop here.
    const QVariant v = unwrapped(value.variant());
    if (group == appearanceGroup && key == QLatin1String("color-scheme"))
        m_colorScheme = v.toUInt();
    else if (group == appearanceGroup && key == QLatin1String("contrast"))
        m_highContrast = v.toUInt() == 1;
    else if (group == gnomeInterfaceGroup && key == QLatin1String("enable-animations"))
        m_animationsEnabled = v.toBool();
    else
        return;
    scheduleChanged();
}

void DesktopAppearanceSource::scheduleChanged()
{
    // Settings that change together share one signal: a colour scheme and a contrast change
    // handled before the timer fires emit changed() once, after both fields are updated.
    if (m_changePending)
        return;
    m_changePending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before emitting, so a setting that changes while listeners run can schedule
        // another notice.
        m_changePending = false;
        emit changed();
    });
}

bool DesktopAppearanceSource::prefersDark() const
{
    if (m_appearanceOverride)
        return *m_appearanceOverride;
    if (m_colorScheme == 1)
        return true;
    if (m_colorScheme == 2)
        return false;
    // Reached for 0 and for any value other than 1 or 2.
    return m_paletteIsDark;
}

AccessibilityOverrides DesktopAppearanceSource::accessibility() const
{
    if (m_accessibilityOverride)
        return *m_accessibilityOverride;
    // Reduced motion is the inverse of enabled animations. Reduced transparency has no desktop
    // setting here, so only the override can turn it on.
    return { !m_animationsEnabled, m_highContrast, false };
}

} // namespace vantle

#include "moc_DesktopAppearanceSource.cpp"
// SystemAppearanceSource.h has no source of its own.
#include "moc_SystemAppearanceSource.cpp"
