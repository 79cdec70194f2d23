#pragma once

#include "Persistence/ClipboardItem.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace vantle {

class CalendarHelper;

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
// An instant as the clip views say it, relative to `now` with named days
// and whole words: "5 minutes ago", "yesterday".
[[nodiscard]] QString relativeTime(const QDateTime& instant, const QDateTime& now, const CalendarHelper& calendar);
// The source line under a clip: the application's name (when it has a
// non-empty one) and when it was copied, or "Edited …" once edited, joined
// by " · ".
[[nodiscard]] QString sourceLine(const std::optional<QString>& sourceAppName, const QDateTime& copiedAt,
    const std::optional<QDateTime>& editedAt, const QDateTime& now, const CalendarHelper& calendar);

} // namespace ClipText

namespace ClipAccessibility {

// "<Kind>: <summary>", then ", pinned" for a pinned clip.
[[nodiscard]] QString label(const ClipboardItem& item);

} // namespace ClipAccessibility

} // namespace vantle
