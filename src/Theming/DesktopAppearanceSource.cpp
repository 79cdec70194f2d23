#include "Theming/DesktopAppearanceSource.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QPalette>
#include <QTimer>

#include <utility>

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
    while (value.canConvert<QDBusVariant>() && value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

// How long a read may wait for the portal; a desktop without one answers at once with an error.
constexpr int readTimeoutMs = 1000;

} // namespace

DesktopAppearanceSource::DesktopAppearanceSource(QObject* parent)
    : DesktopAppearanceSource(QDBusConnection::sessionBus(), parent)
{ }

DesktopAppearanceSource::DesktopAppearanceSource(const QDBusConnection& bus, QObject* parent)
    : SystemAppearanceSource(parent)
    , m_bus(bus)
{
    const QString appearance = qEnvironmentVariable("VANTLE_APPEARANCE");
    if (appearance == QLatin1String("dark") || appearance == QLatin1String("light"))
        m_appearanceOverride = appearance == QLatin1String("dark");
    if (qEnvironmentVariableIsSet("VANTLE_ACCESSIBILITY")) {
        const QStringList flags = qEnvironmentVariable("VANTLE_ACCESSIBILITY").split(QLatin1Char(','), Qt::SkipEmptyParts);
        m_accessibilityOverride = AccessibilityOverrides { flags.contains(QLatin1String("reduceMotion")),
            flags.contains(QLatin1String("increaseContrast")), flags.contains(QLatin1String("reduceTransparency")) };
    }
    // The palette is read once, before the theme replaces the application's palette with its own.
    if (qGuiApp)
        m_paletteIsDark = QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
    if (m_appearanceOverride && m_accessibilityOverride)
        return;
    if (!m_bus.isConnected())
        return;
    // Watched before the reads go out, so no change falls between the two.
    m_bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
        SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    readPortal();
}

// The reads do not block: the window shows with the palette's guess, and
// each answer, when it comes, changes the appearance like a change of the
// desktop's setting would.
void DesktopAppearanceSource::readPortal()
{
    const std::pair<QString, QString> settings[] = { { appearanceGroup, QStringLiteral("color-scheme") },
        { appearanceGroup, QStringLiteral("contrast") }, { gnomeInterfaceGroup, QStringLiteral("enable-animations") } };
    for (const auto& setting : settings) {
        const QString group = setting.first;
        const QString key = setting.second;
        QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, QStringLiteral("Read"));
        call << group << key;
        auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, readTimeoutMs), this);
        ++m_readsPending;
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, group, key](QDBusPendingCallWatcher* finished) {
            finished->deleteLater();
            --m_readsPending;
            const QDBusMessage reply = finished->reply();
            // A change the portal signalled since the read was sent is newer than its answer.
            if (m_signalled.contains(group + QLatin1Char('/') + key))
                return;
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
                return;
            if (apply(group, key, unwrapped(reply.arguments().constFirst())))
                scheduleChanged();
        });
    }
}

bool DesktopAppearanceSource::apply(const QString& group, const QString& key, const QVariant& value)
{
    // Only the keys we read count; the portal reports every setting of the desktop.
    if (group == appearanceGroup && key == QLatin1String("color-scheme")) {
        const uint scheme = value.toUInt();
        if (scheme == m_colorScheme)
            return false;
        m_colorScheme = scheme;
    } else if (group == appearanceGroup && key == QLatin1String("contrast")) {
        const bool high = value.toUInt() == 1;
        if (high == m_highContrast)
            return false;
        m_highContrast = high;
    } else if (group == gnomeInterfaceGroup && key == QLatin1String("enable-animations")) {
        const bool enabled = value.toBool();
        if (enabled == m_animationsEnabled)
            return false;
        m_animationsEnabled = enabled;
    } else {
        return false;
    }
    return true;
}

void DesktopAppearanceSource::onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    if (m_readsPending > 0)
        m_signalled.insert(group + QLatin1Char('/') + key);
    if (apply(group, key, unwrapped(value.variant())))
        scheduleChanged();
}

void DesktopAppearanceSource::scheduleChanged()
{
    if (m_changePending)
        return;
    m_changePending = true;
    QTimer::singleShot(0, this, [this] {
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
    return m_paletteIsDark;
}

AccessibilityOverrides DesktopAppearanceSource::accessibility() const
{
    if (m_accessibilityOverride)
        return *m_accessibilityOverride;
    return { !m_animationsEnabled, m_highContrast, false };
}

} // namespace vantle

#include "moc_DesktopAppearanceSource.cpp"
// SystemAppearanceSource.h has no source of its own.
#include "moc_SystemAppearanceSource.cpp"
