#include "FeatureUI/Clipboard/ClipboardServices.h"

#include "CoreModels/CalendarHelper.h"
#include "FeatureUI/Clipboard/ClipImageCaches.h"
#include "FeatureUI/Clipboard/ClipText.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "Platform/Clock.h"
#include "Platform/DesktopApps/DesktopAppCatalog.h"

#include <QQmlEngine>
#include <QUrl>

namespace vantle {

ClipboardServices* ClipboardServices::instance()
{
    static auto* services = new ClipboardServices;
    return services;
}

ClipboardServices* ClipboardServices::create(QQmlEngine*, QJSEngine*)
{
    ClipboardServices* services = instance();
    QQmlEngine::setObjectOwnership(services, QQmlEngine::CppOwnership);
    return services;
}

void ClipboardServices::setHistory(ClipboardHistory* history)
{
    if (m_history == history)
        return;
    m_history = history;
    emit historyChanged();
}

void ClipboardServices::installImageProviders(
    QQmlEngine& engine, ClipboardHistory* history, std::shared_ptr<const DesktopAppCatalog> catalog)
{
    engine.addImageProvider(QStringLiteral("clipthumb"), new ClipThumbnailProvider(history));
    engine.addImageProvider(QStringLiteral("fileicon"), new FileIconProvider);
    instance()->m_catalog = catalog;
    engine.addImageProvider(QStringLiteral("appicon"), new AppIconProvider(std::move(catalog)));
}

QVariantMap ClipboardServices::row(int index) const
{
    if (!m_history || index < 0 || index >= m_history->items().size())
        return {};
    return ClipboardHistory::rowFor(m_history->items().at(index));
}

double ClipboardServices::summaryRowID(int index) const
{
    if (!m_history || index < 0 || index >= m_history->items().size())
        return 0;
    return double(m_history->items().at(index).id);
}

QString ClipboardServices::summary(qint64 id) const
{
    const auto item = m_history ? m_history->item(id) : std::nullopt;
    return item ? ClipText::summary(*item) : QString();
}

QStringList ClipboardServices::paths(qint64 id) const
{
    const auto item = m_history ? m_history->item(id) : std::nullopt;
    return item ? ClipText::paths(*item) : QStringList();
}

QString ClipboardServices::linkTitle(qint64 id) const
{
    const auto item = m_history ? m_history->item(id) : std::nullopt;
    if (!item)
        return {};
    const QUrl url(item->text, QUrl::StrictMode);
    const QString host = url.isValid() ? url.host(QUrl::FullyEncoded) : QString();
    return host.isEmpty() ? item->text : host;
}

QString ClipboardServices::sourceLine(const QString& sourceAppName, const QDateTime& copiedAt, const QVariant& editedAt) const
{
    const QDateTime now = m_history ? m_history->clock()->now() : MinuteClock::defaultClock()->now();
    const QDateTime edited = editedAt.toDateTime();
    return ClipText::sourceLine(
        sourceAppName, copiedAt, edited.isValid() ? std::optional(edited) : std::nullopt, now, CalendarHelper::current());
}

QString ClipboardServices::fileName(const QString& path) const
{
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    return trimmed.section(QLatin1Char('/'), -1);
}

QString ClipboardServices::fileIconSource(const QString& path) const
{
    return QStringLiteral("image://fileicon/") + QString::fromLatin1(QUrl::toPercentEncoding(path));
}

} // namespace vantle

namespace vantle {

QString ClipboardServices::appIconSource(const QString& id) const
{
    if (!m_catalog || id.isEmpty())
        return {};
    const std::optional<DesktopEntry> entry = m_catalog->entry(id);
    if (!entry || entry->icon.isEmpty())
        return {};
    return QStringLiteral("image://appicon/") + id;
}

} // namespace vantle

#include "moc_ClipboardServices.cpp"
