/*
 * Derives fonts from copies of the given one, and enters substitutes for missing handwriting
 * families in Qt's application-wide table.
 */
#include "FeatureUI/Design/Fonts.h"

#include <QFontDatabase>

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
    // Zero or less keeps the font's own size; 0.3 rounds to 0 and is raised to 1, as Qt rejects a
    // zero pixel size.
    if (pointSize > 0)
        result.setPixelSize(qMax(1, qRound(pointSize)));
    return result;
}

void Fonts::substituteMissingHandwriting(const QStringList& families)
{
    const QString bundled = QString::fromLatin1(bundledHandwritingFamily);
    for (const QString& family : families) {
        // Looking at the existing substitutes keeps a repeated family or call from adding the face
        // twice.
        if (family.isEmpty() || QFontDatabase::hasFamily(family) || QFont::substitutes(family).contains(bundled, Qt::CaseInsensitive))
            continue;
        QFont::insertSubstitution(family, bundled);
    }
}

} // namespace vantle

#include "moc_Fonts.cpp"
