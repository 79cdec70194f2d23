/*
 * Builds the version texts from two parts, each taken from its override when one is set. One
 * shared object serves C++ callers and QML alike, so an override made through instance() reaches
 * QML bindings by way of changed().
 */
#include "FeatureUI/Settings/AppVersion.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlEngine>

#ifndef VANTLE_BUILD_NUMBER
#define VANTLE_BUILD_NUMBER ""
#endif

namespace vantle {

namespace {

QString orFallback(const QString& text, const QString& fallback)
{
    return text.isEmpty() ? fallback : text;
}

} // namespace

AppVersion::AppVersion(QObject* parent)
    : QObject(parent)
{ }

AppVersion* AppVersion::instance()
{
    // Goes null once the parent application object deletes the instance, so a later call makes a
    // new one instead of returning a dangling pointer.
    static QPointer<AppVersion> shared;
    if (!shared)
        shared = new AppVersion(QCoreApplication::instance());
    return shared;
}

AppVersion* AppVersion::create(QQmlEngine*, QJSEngine*)
{
    AppVersion* shared = instance();
    // Keeps the QML engine from deleting an object that C++ callers still share.
    QQmlEngine::setObjectOwnership(shared, QQmlEngine::CppOwnership);
    return shared;
}

QString AppVersion::version() const
{
    return m_version ? *m_version : QCoreApplication::applicationVersion();
}

QString AppVersion::buildNumber() const
{
    return m_buildNumber ? *m_buildNumber : QStringLiteral(VANTLE_BUILD_NUMBER);
}

QString AppVersion::shownText() const
{
    const QString shown = orFallback(version(), QStringLiteral("?"));
    const QString build = buildNumber();
    return build.isEmpty() ? shown : shown + QStringLiteral(" (") + build + QStringLiteral(")");
}

QString AppVersion::reportText() const
{
    // An unknown version drops the build number too: build 340 alone gives an empty text here, but
    // "? (340)" in shownText().
    const QString shown = version();
    if (shown.isEmpty())
        return {};
    const QString build = buildNumber();
    return build.isEmpty() ? shown : shown + QStringLiteral(" (") + build + QStringLiteral(")");
}

void AppVersion::override(std::optional<QString> version, std::optional<QString> buildNumber)
{
    m_version = std::move(version);
    m_buildNumber = std::move(buildNumber);
    emit changed();
}

} // namespace vantle

#include "moc_AppVersion.cpp"
