#include "SceneFixture.h"
#include "SceneHooks.h"

#include "FeatureUI/Clipboard/ClipImageCaches.h"
#include "FeatureUI/OnboardingKit/TimelineDriver.h"
#include "Platform/Clock.h"
#include "Platform/DesktopApps/InstalledAppIcons.h"
#include "Theming/ThemeEngine.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QQmlEngine>
#include <QTemporaryDir>

namespace vantle {

namespace {

// One installed calendar application with a drawn icon (a red page with a
// white band), so the tiles scene shows a real icon beside the fallbacks.
std::shared_ptr<const DesktopAppCatalog> sceneApplications(const std::shared_ptr<QTemporaryDir>& folder)
{
    const QString applications = folder->filePath(QStringLiteral("applications"));
    QDir().mkpath(applications);
    const QString iconPath = folder->filePath(QStringLiteral("calendar.png"));
    QImage icon(128, 128, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xf2, 0xf2, 0xf7));
    painter.drawRoundedRect(QRectF(8, 8, 112, 112), 26, 26);
    painter.setBrush(QColor(0xff, 0x3b, 0x30));
    painter.drawRoundedRect(QRectF(8, 8, 112, 38), 26, 26);
    painter.drawRect(QRectF(8, 30, 112, 16));
    painter.setBrush(QColor(0x3a, 0x3a, 0x3c));
    painter.drawEllipse(QRectF(44, 62, 40, 40));
    painter.end();
    icon.save(iconPath);
    {
        QFile entry(applications + QStringLiteral("/org.gnome.Calendar.desktop"));
        if (entry.open(QIODevice::WriteOnly))
            entry.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=Calendar\nExec=true\nIcon=%1\n").arg(iconPath).toUtf8());
    }
    return std::make_shared<const DesktopAppCatalog>(QStringList { applications });
}

// The onboarding kit's scenes: timelines on the scene's pinned clock, so the
// mesh and the shimmer stand still; reduce motion or reduce transparency
// (a solid theme) for the scenes that name them.
const SceneHookRegistration onboardingKitScenes([](SceneFixture& fixture, const QString& scene) {
    if (!scene.startsWith(QLatin1String("onboarding-")))
        return;
    TimelineDriver::setClock(fixture.clock());
    fixture.keep(std::shared_ptr<void>(nullptr, [](void*) { TimelineDriver::setClock(nullptr); }));
    if (scene == QLatin1String("onboarding-kit-tiles")) {
        auto folder = std::make_shared<QTemporaryDir>();
        const std::shared_ptr<const DesktopAppCatalog> catalog = sceneApplications(folder);
        InstalledAppIcons::useCatalog(catalog);
        fixture.engine().addImageProvider(QStringLiteral("appicon"), new AppIconProvider(catalog));
        fixture.keep(folder);
        fixture.keep(std::shared_ptr<void>(nullptr, [](void*) { InstalledAppIcons::useCatalog(nullptr); }));
    }
    AccessibilityOverrides overrides;
    overrides.reduceMotion = scene.endsWith(QLatin1String("-reduced"));
    overrides.reduceTransparency = scene.endsWith(QLatin1String("-solid"));
    if (overrides != AccessibilityOverrides::none())
        fixture.theme().applyAccessibilityOverridesForTesting(overrides);
});

} // namespace

} // namespace vantle
