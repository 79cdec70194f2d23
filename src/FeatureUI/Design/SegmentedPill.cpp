/*
 * Works out where a highlight sits from segment sizes, keeping no state: placeIn reads the sizes
 * off the items of a repeater, and place adds them up and answers with a map.
 */
#include "FeatureUI/Design/SegmentedPill.h"

#include <QQuickItem>
#include <QSizeF>
#include <QVariantMap>

namespace vantle {

SegmentedPill::SegmentedPill(QObject* parent)
    : QObject(parent)
{ }

QVariant SegmentedPill::place(const QVariantList& sizes, int index, double inset)
{
    const QVariantMap hidden { { QStringLiteral("shown"), false } };
    if (index < 0 || index >= sizes.size())
        return hidden;
    double x = inset;
    for (qsizetype i = 0; i <= index; ++i) {
        // Sizes past `index` are not looked at, so a gap there does no harm. Widths 40, 60 and 50
        // with `index` 2 and `inset` 2 give x = 102.
        if (sizes.at(i).metaType() != QMetaType::fromType<QSizeF>())
            return hidden;
        if (i < index)
            x += sizes.at(i).toSizeF().width();
    }
    const QSizeF size = sizes.at(index).toSizeF();
    return QVariantMap { { QStringLiteral("shown"), true }, { QStringLiteral("x"), x }, { QStringLiteral("width"), size.width() },
        { QStringLiteral("height"), size.height() } };
}

QVariant SegmentedPill::placeIn(QObject* segments, int index, double inset)
{
    QVariantList sizes;
    const int count = segments ? segments->property("count").toInt() : 0;
    for (int i = 0; i < count; ++i) {
        QQuickItem* segment = nullptr;
        QMetaObject::invokeMethod(segments, "itemAt", Q_RETURN_ARG(QQuickItem*, segment), Q_ARG(int, i));
        // The null holds the missing segment's slot, so later sizes keep their own index.
        sizes.append(segment ? QVariant(QSizeF(segment->implicitWidth(), segment->implicitHeight())) : QVariant::fromValue(nullptr));
    }
    return place(sizes, index, inset);
}

} // namespace vantle

#include "moc_SegmentedPill.cpp"
