#pragma once

#include <QString>

namespace vantle::FeedbackText {

// User-perceived characters (grapheme clusters), counting no further than
// `stopAt` so a long text costs only what the question needs.
[[nodiscard]] qsizetype graphemeCount(const QString& text, qsizetype stopAt);

// The first `limit` user-perceived characters of the text; the text itself
// when it has no more.
[[nodiscard]] QString clipped(const QString& text, qsizetype limit);

} // namespace vantle::FeedbackText
