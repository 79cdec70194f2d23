/*
 * Vets links from the views before they leave the application, and cuts attachment parameters out
 * of mailto queries. Both `open` overloads end in `openable`, which checks the scheme through
 * LinkSafety and then rewrites the URL; the result goes to the stored opener. A refused link
 * returns false without reaching the opener. QML and C++ share one instance, so an opener set from
 * C++ also serves links activated in QML.
 */
#include "FeatureUI/Services/LinkPolicy.h"

#include "FeatureUI/Services/LinkSafety.h"

#include <QDesktopServices>
#include <QQmlEngine>
#include <QStringList>

namespace vantle {

namespace {
bool openWithDesktop(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

bool namesAttachment(const QString& rawKey)
{
    // Decoded before the comparison, so `%41ttach` counts as `attach`.
    const QString key = QUrl::fromPercentEncoding(rawKey.toUtf8()).trimmed().toLower();
    return key == QLatin1String("attach") || key == QLatin1String("attachment");
}
} // namespace

LinkPolicy::LinkPolicy(QObject* parent)
    : QObject(parent)
    , m_opener(openWithDesktop)
{ }

LinkPolicy* LinkPolicy::instance()
{
    static auto* policy = new LinkPolicy;
    return policy;
}

LinkPolicy* LinkPolicy::create(QQmlEngine*, QJSEngine*)
{
    LinkPolicy* policy = instance();
    // Without this the QML engine would own the object and delete it on teardown, leaving the
    // static pointer dangling.
    QQmlEngine::setObjectOwnership(policy, QQmlEngine::CppOwnership);
    return policy;
}

QUrl LinkPolicy::withoutAttachments(const QUrl& url)
{
    if (url.scheme().toLower() != QLatin1String("mailto") || !url.hasQuery())
        return url;
    // Split the query as written, so the parameters kept stay byte for byte.
    const QStringList pieces = url.query(QUrl::FullyEncoded).split(QLatin1Char('&'));
    QStringList kept;
    for (const QString& piece : pieces) {
        const QString key = piece.section(QLatin1Char('='), 0, 0);
        if (!namesAttachment(key))
            kept.append(piece);
    }
    QUrl result = url;
    // `subject=Hi&attach=x` keeps `subject=Hi`; `attach=x` alone keeps nothing, and the null query
    // then removes the question mark too.
    if (kept.isEmpty() || (kept.size() == 1 && kept.first().isEmpty()))
        result.setQuery(QString());
    else
        result.setQuery(kept.join(QLatin1Char('&')), QUrl::StrictMode);
    return result;
}

std::optional<QUrl> LinkPolicy::openable(const QUrl& url)
{
    if (!url.isValid() || !LinkSafety::isAllowed(url, LinkSafety::Context::content))
        return std::nullopt;
    return withoutAttachments(url);
}

bool LinkPolicy::open(const QVariant& link)
{
    if (link.canConvert<QUrl>() && link.metaType() == QMetaType::fromType<QUrl>())
        return open(link.toUrl());
    // Strict parsing turns malformed text into an invalid URL, which `openable` refuses.
    return open(QUrl(link.toString(), QUrl::StrictMode));
}

bool LinkPolicy::open(const QUrl& url)
{
    const std::optional<QUrl> target = openable(url);
    if (!target)
        return false;
    return m_opener(*target);
}

void LinkPolicy::setOpener(Opener opener)
{
    m_opener = opener ? std::move(opener) : Opener(openWithDesktop);
}

} // namespace vantle

#include "moc_LinkPolicy.cpp"
