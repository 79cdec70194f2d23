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

// How much of a clip's text the views are given. A row shows two lines and
// a card seven, far fewer characters than this; yet text layout reads the
// whole string it is handed, so a clip of a megabyte would hold the GUI
// thread for a second each time it is drawn.
inline constexpr qsizetype kShownCharacters = 1000;

// The start of `text` as a view shows it: leading white space skipped, cut
// after kShownCharacters (never inside a surrogate pair), trailing white
// space trimmed.
[[nodiscard]] QString shownText(const QString& text);
// `text` without the blanks at either end: spaces, tabs and the other
// horizontal separators; line breaks are kept.
[[nodiscard]] QString trimmedHorizontally(const QString& text);
// A file clip's paths: its text cut at "\n", empty pieces dropped.
[[nodiscard]] QStringList paths(const ClipboardItem& item);
// The one line that stands for the clip: a link's address, "Image", the
// file names joined with ", ", or the text trimmed with its newlines as
// spaces; a link or text only as far as shownText goes.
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
