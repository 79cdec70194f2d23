#include "FeatureUI/Services/LinkSafety.h"

#include <QStringList>

namespace vantle::LinkSafety {

bool isAllowed(const QUrl& url, Context context)
{
    // QUrl keeps the scheme as written; compare its full lower-case form.
    const QString scheme = url.scheme().toLower();
    if (scheme.isEmpty())
        return false;
    static const QStringList content { QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto") };
    static const QStringList join { QStringLiteral("https"), QStringLiteral("facetime"), QStringLiteral("facetime-audio") };
    return (context == Context::content ? content : join).contains(scheme);
}

} // namespace vantle::LinkSafety
