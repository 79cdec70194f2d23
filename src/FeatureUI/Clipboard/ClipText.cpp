/*
 * Turns clips and timestamps into the short strings that clip views and screen readers present.
 * The functions keep no state and build on one another: the accessibility label joins the kind
 * word and the summary, and the summary draws on the path splitting and the bounded text cut.
 * Times are passed in with `now`, so the results do not depend on a clock read here.
 */
#include "FeatureUI/Clipboard/ClipText.h"

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/DateText.h"

#include <algorithm>

namespace vantle {

QStringList ClipText::paths(const ClipboardItem& item)
{
    return item.text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString ClipText::shownText(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start).isSpace())
        ++start;
    // With 10 leading spaces in 1500 characters, start is 10 and length is 1000, so 490 characters
    // are left out. Text that is all white space gives length 0 and an empty result.
    qsizetype length = std::min(text.size() - start, kShownCharacters);
    // Matters only when text was cut off: a high surrogate in last place has lost its partner, so
    // it goes too and 999 characters remain.
    if (length > 0 && start + length < text.size() && text.at(start + length - 1).isHighSurrogate())
        --length;
    while (length > 0 && text.at(start + length - 1).isSpace())
        --length;
    return text.mid(start, length);
}

QString ClipText::summary(const ClipboardItem& item)
{
    switch (item.kind) {
    case ClipboardKind::link:
        // A link within the limit is returned untouched, outer white space included.
        return item.text.size() <= kShownCharacters ? item.text : shownText(item.text);
    case ClipboardKind::image:
        return QStringLiteral("Image");
    case ClipboardKind::file: {
        QStringList names;
        for (const QString& path : paths(item)) {
            QString trimmed = path;
            // Without this, "/home/a/docs/" would yield an empty name instead of "docs".
            while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')))
                trimmed.chop(1);
            names << trimmed.section(QLatin1Char('/'), -1);
        }
        return names.join(QStringLiteral(", "));
    }
    case ClipboardKind::text:
        break;
    }
    QString text = shownText(item.text);
    // Replaced one for one, so "a\n\nb" keeps two spaces and the length limit still holds.
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

QString ClipText::kindWord(ClipboardKind kind)
{
    switch (kind) {
    case ClipboardKind::text:
        return QStringLiteral("Text");
    case ClipboardKind::link:
        return QStringLiteral("Link");
    case ClipboardKind::image:
        return QStringLiteral("Image");
    case ClipboardKind::file:
        return QStringLiteral("File");
    }
    return {};
}

QString ClipAccessibility::label(const ClipboardItem& item)
{
    QString label = ClipText::kindWord(item.kind) + QStringLiteral(": ") + ClipText::summary(item);
    if (item.isPinned)
        label += QStringLiteral(", pinned");
    return label;
}

namespace ClipText {

// Line breaks are not in the blank set, so they also stop the scan: " \t a\n " becomes "a\n".
QString trimmedHorizontally(const QString& text)
{
    const auto isBlank = [](QChar c) { return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space; };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

QString relativeTime(const QDateTime& instant, const QDateTime& now, const CalendarHelper& calendar)
{
    return DateText::relativeToMinute(instant, now, calendar);
}

QString sourceLine(const std::optional<QString>& sourceAppName, const QDateTime& copiedAt, const std::optional<QDateTime>& editedAt,
    const QDateTime& now, const CalendarHelper& calendar)
{
    // Parts are added only when they have content, so no stray separator appears. A valid edit
    // time replaces the copy time; an invalid one falls back to it.
    QStringList parts;
    if (sourceAppName && !sourceAppName->isEmpty())
        parts << *sourceAppName;
    if (editedAt && editedAt->isValid())
        parts << QStringLiteral("Edited ") + relativeTime(*editedAt, now, calendar);
    else if (copiedAt.isValid())
        parts << relativeTime(copiedAt, now, calendar);
    return parts.join(QString::fromUtf8(" \u00B7 "));
}

} // namespace ClipText

} // namespace vantle
