/*
 * Turns a list of clips into counted app and website rows. Both list builders work alike: they
 * derive an id per clip, look it up in a hash that maps ids to positions in the result, append a
 * row with count 0 on first sight, then add one to that row's count. Sorting moves rows and so
 * makes those positions stale, which is why it comes after the loop.
 */
#include "FeatureUI/ClipboardPage/ClipboardSources.h"

#include "CoreModels/LocaleText.h"

#include <QHash>
#include <QUrl>

#include <algorithm>

namespace vantle {

QVariantMap ClipSource::toVariant() const
{
    return {
        { QStringLiteral("id"), id },
        { QStringLiteral("title"), title },
        { QStringLiteral("bundleID"), bundleID.value_or(QString()) },
        { QStringLiteral("count"), count },
    };
}

namespace {

// Most clips first, then by title, stable for the rest.
void sortSources(QList<ClipSource>& sources)
{
    std::stable_sort(sources.begin(), sources.end(), [](const ClipSource& a, const ClipSource& b) {
        if (a.count != b.count)
            return a.count > b.count;
        return LocaleText::lessThan(a.title, b.title);
    });
}

std::optional<QString> mailDomain(const QUrl& url)
{
    // The query goes first: a subject may hold an "@" of its own.
    const QStringList beforeQuery = url.toString(QUrl::FullyEncoded).split(QLatin1Char('?'), Qt::SkipEmptyParts);
    if (beforeQuery.isEmpty())
        return std::nullopt;
    const QString address = beforeQuery.first();
    // An address without an "@" names no domain.
    if (!address.contains(QLatin1Char('@')))
        return std::nullopt;
    const QStringList pieces = address.split(QLatin1Char('@'), Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return std::nullopt;
    return pieces.last();
}

QString withoutMobilePrefix(const QString& host)
{
    for (const QLatin1String prefix : { QLatin1String("www."), QLatin1String("m."), QLatin1String("mobile.") }) {
        if (host.startsWith(prefix) && host.mid(prefix.size()).contains(QLatin1Char('.')))
            return host.mid(prefix.size());
    }
    return host;
}

} // namespace

namespace ClipboardSources {

QString appID(const ClipboardItem& clip)
{
    // The bundle id wins, so clips of one app stay together even if its recorded name differs.
    // Clips with neither value share the bare "app:" id and are counted in one row.
    if (clip.sourceBundleID)
        return QStringLiteral("app:") + *clip.sourceBundleID;
    if (clip.sourceAppName)
        return QStringLiteral("app:") + *clip.sourceAppName;
    return QStringLiteral("app:");
}

std::optional<QString> website(const ClipboardItem& clip)
{
    if (clip.kind != ClipboardKind::link)
        return std::nullopt;
    const QUrl url(clip.text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    // QUrl reports no host for a mailto address, so its domain is cut from the text instead.
    std::optional<QString> host;
    if (url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0)
        host = mailDomain(url);
    else if (!url.host().isEmpty())
        host = url.host(QUrl::FullyEncoded);
    // Text such as "example.org/page" is a valid relative URL without a host and ends here.
    if (!host)
        return std::nullopt;
    // A mail domain keeps the case it was typed in, and the prefix test is case-sensitive, so
    // lowering comes first.
    const QString lowered = host->toLower();
    if (lowered.isEmpty())
        return std::nullopt;
    return withoutMobilePrefix(lowered);
}

QList<ClipSource> apps(const QList<ClipboardItem>& clips)
{
    QList<ClipSource> sources;
    QHash<QString, qsizetype> index;
    for (const ClipboardItem& clip : clips) {
        const QString id = appID(clip);
        auto found = index.constFind(id);
        if (found == index.cend()) {
            // The first clip seen with an id names the row; later ones only add to the count.
            const QString title = clip.sourceAppName ? *clip.sourceAppName
                : clip.sourceBundleID                ? *clip.sourceBundleID
                                                     : QStringLiteral("Unknown App");
            // The size before the append is the index the new row will take, so the insert must
            // come first.
            found = index.insert(id, sources.size());
            sources.append({ id, title, clip.sourceBundleID, 0 });
        }
        ++sources[*found].count;
    }
    sortSources(sources);
    return sources;
}

QList<ClipSource> websites(const QList<ClipboardItem>& clips)
{
    QList<ClipSource> sources;
    QHash<QString, qsizetype> index;
    for (const ClipboardItem& clip : clips) {
        const std::optional<QString> site = website(clip);
        if (!site)
            continue;
        auto found = index.constFind(*site);
        if (found == index.cend()) {
            found = index.insert(*site, sources.size());
            // Shown in Unicode; the id stays in its ASCII form.
            sources.append({ *site, QUrl::fromAce(site->toLatin1(), QUrl::IgnoreIDNWhitelist), std::nullopt, 0 });
        }
        ++sources[*found].count;
    }
    sortSources(sources);
    return sources;
}

} // namespace ClipboardSources

} // namespace vantle
