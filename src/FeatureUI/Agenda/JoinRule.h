#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace vantle {

class DesktopAppCatalog;

// Whether a join link is offered on this desktop, shared by every view with
// a join button. https links open in the browser through LinkPolicy; the
// facetime schemes name no program here, so they count only when an
// installed application handles them, else the button would open nothing.
namespace JoinRule {

// True when an installed application declares the scheme (lower case).
using SchemeHandled = std::function<bool(const QString& scheme)>;

// The schemes the catalog's entries handle (x-scheme-handler/<scheme>); a
// missing catalog handles none.
[[nodiscard]] SchemeHandled handledBy(const DesktopAppCatalog* catalog);

// The detected link when it may be offered: allowed for joining and, for
// the facetime schemes, handled by an installed application.
[[nodiscard]] std::optional<QUrl> offered(const std::optional<QUrl>& link, const SchemeHandled& handled);

// Opens an offered link: https through LinkPolicy, the other schemes with
// the desktop's handler; true when it was handed on.
bool open(const QUrl& link);

} // namespace JoinRule

} // namespace vantle
