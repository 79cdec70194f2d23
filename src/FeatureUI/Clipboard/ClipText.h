#pragma once

#include "Persistence/ClipboardItem.h"

#include <QString>
#include <QStringList>

namespace vantle {

// What a plain click on a clip does: copy it back, or open its link or
// reveal its files.
enum class ClipClickAction { copy, open };

namespace ClipText {

// A file clip's paths: its text cut at "\n", empty pieces dropped.
[[nodiscard]] QStringList paths(const ClipboardItem& item);
// The one line that stands for the clip: a link's address, "Image", the
// file names joined with ", ", or the text trimmed with its newlines as spaces.
[[nodiscard]] QString summary(const ClipboardItem& item);
// The kind's word: "Text", "Link", "Image", "File".
[[nodiscard]] QString kindWord(ClipboardKind kind);

} // namespace ClipText

namespace ClipAccessibility {

// "<Kind>: <summary>", then ", pinned" for a pinned clip.
[[nodiscard]] QString label(const ClipboardItem& item);

} // namespace ClipAccessibility

} // namespace vantle
