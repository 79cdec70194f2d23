#include "FeatureUI/Feedback/FeedbackText.h"

#include <QTextBoundaryFinder>

namespace vantle::FeedbackText {

namespace {

// The code-unit position after the `limit`-th grapheme, or -1 when the text
// has no more than `limit` of them.
qsizetype cutAfter(const QString& text, qsizetype limit)
{
    // Fewer code units than the limit means fewer graphemes too.
    if (text.size() <= limit)
        return -1;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    qsizetype position = 0;
    while ((position = finder.toNextBoundary()) != -1) {
        ++count;
        if (count == limit)
            return position < text.size() ? position : -1;
    }
    return -1;
}

} // namespace

qsizetype graphemeCount(const QString& text, qsizetype stopAt)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (count < stopAt && finder.toNextBoundary() != -1)
        ++count;
    return count;
}

QString clipped(const QString& text, qsizetype limit)
{
    const qsizetype cut = cutAfter(text, limit);
    return cut < 0 ? text : text.left(cut);
}

} // namespace vantle::FeedbackText
