#pragma once

#include "FeatureUI/Reminders/ListIconCatalog.h"

#include <QList>
#include <QString>

#include <optional>

namespace vantle {

// The icon picker's search and its free emoji field, as rules over text.
namespace ListIconSearch {

// The query as compared: Unicode space separators and tabs trimmed at both
// ends (line breaks stay), lower-cased by the Unicode default mapping, in its
// composed form.
[[nodiscard]] QString needle(const QString& query);

// An emoji's search name: the Unicode names of its scalars, separated by
// spaces; derived once per emoji and kept in ListIconCatalog::emojiNames().
[[nodiscard]] QString emojiName(const QString& emoji);

// The sections whose items' search text (a symbol's words or an emoji's
// name, then the section title) holds the needle; an empty needle keeps
// every section with items. Sections left empty are dropped.
[[nodiscard]] QList<ListIconCatalog::Section> filter(const QList<ListIconCatalog::Section>& sections, const QString& query);

// The emoji the free field picks from its text: the last character whose
// first scalar is Emoji_Presentation, or is Emoji in a character of more
// than one scalar; none when no character qualifies.
[[nodiscard]] std::optional<QString> pickedEmoji(const QString& text);

} // namespace ListIconSearch

} // namespace vantle
