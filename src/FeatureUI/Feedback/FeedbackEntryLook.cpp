/*
 * Turns a feedback entry into the strings and flags its list row displays. The functions keep no
 * state: row() gathers the others' results into one map, and metaText() joins the kind's label to
 * the creation time in the given calendar. The kind picks between two fixed looks, while the
 * status is free text, so unknown values still get a readable chip.
 */
#include "FeatureUI/Feedback/FeedbackEntryLook.h"

#include "CoreModels/DateText.h"
#include "FeatureUI/Feedback/FeedbackText.h"

namespace vantle::FeedbackEntryLook {

QString kindSymbol(FeedbackKind kind)
{
    return kind == FeedbackKind::bug ? QStringLiteral("ladybug.fill") : QStringLiteral("bubble.left.fill");
}

QString kindHue(FeedbackKind kind)
{
    return kind == FeedbackKind::bug ? QStringLiteral("red") : QStringLiteral("blue");
}

QString kindLabel(FeedbackKind kind)
{
    return kind == FeedbackKind::bug ? QStringLiteral("Bug") : QStringLiteral("Feedback");
}

QString statusText(const QString& status)
{
    if (status == QStringLiteral("open"))
        return QStringLiteral("Received");
    if (status == QStringLiteral("in-progress"))
        return QStringLiteral("In Progress");
    if (status == QStringLiteral("resolved"))
        return QStringLiteral("Resolved");
    if (status == QStringLiteral("closed"))
        return QStringLiteral("Closed");
    // An unknown status is reworded rather than hidden: "needs-INFO" becomes "needs INFO", then
    // "Needs Info".
    QString text = status;
    text.replace(u'-', u' ');
    bool wordStart = true;
    for (QChar& c : text) {
        if (c.isSpace()) {
            wordStart = true;
            continue;
        }
        c = wordStart ? c.toUpper() : c.toLower();
        wordStart = false;
    }
    return text;
}

QString statusHue(const QString& status)
{
    if (status == QStringLiteral("open"))
        return QStringLiteral("blue");
    if (status == QStringLiteral("in-progress"))
        return QStringLiteral("orange");
    if (status == QStringLiteral("resolved"))
        return QStringLiteral("green");
    // "closed" shares gray with the statuses that have no hue of their own.
    return QStringLiteral("gray");
}

bool isLongDescription(const QString& description)
{
    // The count is given 221, one past the threshold, so its result can still exceed 220. Three
    // line feeds, which is four lines, make even a short text long.
    return FeedbackText::graphemeCount(description, 221) > 220 || description.count(u'\n') >= 3;
}

QString metaText(const FeedbackEntry& entry, const CalendarHelper& calendar)
{
    return QStringLiteral("%1 \u00B7 %2").arg(kindLabel(entry.kind), DateText::format(entry.createdAt, QStringView(u"yMMMdjm"), calendar));
}

QVariantMap row(const FeedbackEntry& entry, const CalendarHelper& calendar)
{
    // These keys must match the role names FeedbackModel gives its KeyedListModel; a key renamed
    // on one side alone no longer lines up with its role.
    return {
        { QStringLiteral("entryID"), entry.id },
        { QStringLiteral("title"), entry.title },
        { QStringLiteral("details"), entry.description },
        { QStringLiteral("kindSymbol"), kindSymbol(entry.kind) },
        { QStringLiteral("kindHue"), kindHue(entry.kind) },
        { QStringLiteral("statusText"), statusText(entry.status) },
        { QStringLiteral("statusHue"), statusHue(entry.status) },
        { QStringLiteral("metaText"), metaText(entry, calendar) },
        { QStringLiteral("isLong"), isLongDescription(entry.description) },
        { QStringLiteral("hasScreenshot"), entry.hasScreenshot },
    };
}

} // namespace vantle::FeedbackEntryLook
