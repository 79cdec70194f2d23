/*
 * Turns the desktop's application entries into a scheme test, filters a detected link through that
 * test, and hands the link on to be opened. Both offered and open put the link through
 * LinkSafety's join context first, and https alone skips the handler test.
 */
#include "FeatureUI/Agenda/JoinRule.h"

#include "FeatureUI/Services/LinkPolicy.h"
#include "FeatureUI/Services/LinkSafety.h"
#include "Platform/DesktopApps/DesktopAppCatalog.h"

#include <QDesktopServices>

namespace vantle::JoinRule {

namespace {

bool isWeb(const QUrl& link)
{
    return link.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

} // namespace

SchemeHandled handledBy(const DesktopAppCatalog* catalog)
{
    if (!catalog)
        return [](const QString&) { return false; };
    QStringList handlers;
    for (const DesktopEntry& entry : catalog->entries()) {
        for (const QString& type : entry.mimeTypes) {
            // The prefix is 17 characters long, so "x-scheme-handler/FaceTime" is kept as
            // "facetime".
            if (type.startsWith(QLatin1String("x-scheme-handler/"), Qt::CaseInsensitive))
                handlers.append(type.mid(17).toLower());
        }
    }
    // The list is captured by value, so the test can outlive the catalog; entries added later
    // count only after another call of handledBy.
    return [handlers](const QString& scheme) { return handlers.contains(scheme.toLower()); };
}

std::optional<QUrl> offered(const std::optional<QUrl>& link, const SchemeHandled& handled)
{
    if (!link || !LinkSafety::isAllowed(*link, LinkSafety::Context::join))
        return std::nullopt;
    if (isWeb(*link) || (handled && handled(link->scheme().toLower())))
        return link;
    return std::nullopt;
}

bool open(const QUrl& link)
{
    if (!LinkSafety::isAllowed(link, LinkSafety::Context::join))
        return false;
    if (isWeb(link))
        return LinkPolicy::instance()->open(link);
    return QDesktopServices::openUrl(link);
}

} // namespace vantle::JoinRule
