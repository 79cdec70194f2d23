#pragma once

#include <QUrl>

namespace vantle {

// The scheme allow-list checked before a link from calendar data is handed
// to the desktop to open. Only the scheme is examined.
namespace LinkSafety {

enum class Context {
    content, // part of an item's content: http, https, mailto
    join, // joins an online meeting: https, facetime, facetime-audio
};

[[nodiscard]] bool isAllowed(const QUrl& url, Context context);

} // namespace LinkSafety

} // namespace vantle
