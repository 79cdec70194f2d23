#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vantle::quickadd {

// The smaller extractors of a quick-add line. Each reads the working copy and,
// when it finds its piece, cuts exactly the text it understood out of it;
// otherwise it leaves the text unchanged.

// "for 30 min", "for 2 hrs": seconds.
[[nodiscard]] std::optional<qint64> extractDuration(QString& text);
// "at Cafe Roma", "@office": the place, trimmed, to the end of the line. An at
// sign inside a word (an e-mail address) starts no place.
[[nodiscard]] std::optional<QString> extractLocation(QString& text);
// The first run of one to three "!": 0 none, 1 low, 2 medium, 3 high.
[[nodiscard]] int extractPriorityLevel(QString& text);
// The known list named after the first "#", spelled as in `knownLists`.
[[nodiscard]] std::optional<QString> extractListName(QString& text, const QStringList& knownLists);
// What is left, tidied; the fallback (trimmed) when nothing is left.
[[nodiscard]] QString cleanTitle(const QString& text, const QString& fallback);

} // namespace vantle::quickadd
