#include "FeatureUI/Design/Fonts.h"

namespace vantle {

Fonts::Fonts(QObject* parent)
    : QObject(parent)
{ }

QFont Fonts::weighted(const QFont& font, int weight)
{
    QFont result = font;
    result.setWeight(static_cast<QFont::Weight>(weight));
    return result;
}

QFont Fonts::sized(const QFont& font, double pointSize, int weight)
{
    QFont result = weighted(font, weight);
    if (pointSize > 0)
        result.setPixelSize(qMax(1, qRound(pointSize)));
    return result;
}

} // namespace vantle

#include "moc_Fonts.cpp"
