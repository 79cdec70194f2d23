/*
 * Reads a column's children afresh at every call, so the count and the line offsets follow the
 * rows as they stand and a null column gives zero and an empty list.
 */
#include "FeatureUI/Settings/SettingsCardRows.h"

#include <QQuickItem>

#include <algorithm>

namespace vantle {

namespace {

QList<qreal> shownTops(QQuickItem* column)
{
    QList<qreal> tops;
    if (!column)
        return tops;
    for (const QQuickItem* row : column->childItems()) {
        if (row->isVisible() && row->width() > 0 && row->height() > 0)
            tops << row->y();
    }
    // Children need not be stored in the order they lie.
    std::sort(tops.begin(), tops.end());
    return tops;
}

} // namespace

SettingsCardRows::SettingsCardRows(QObject* parent)
    : QObject(parent)
{ }

int SettingsCardRows::shownRows(QQuickItem* column)
{
    return int(shownTops(column).size());
}

QVariantList SettingsCardRows::separatorOffsets(QQuickItem* column, qreal gap)
{
    const QList<qreal> tops = shownTops(column);
    QVariantList offsets;
    // Tops 0, 40 and 90 with a gap of 4 give 36 and 86.
    for (qsizetype i = 1; i < tops.size(); ++i)
        offsets << tops[i] - gap;
    return offsets;
}

} // namespace vantle

#include "moc_SettingsCardRows.cpp"
