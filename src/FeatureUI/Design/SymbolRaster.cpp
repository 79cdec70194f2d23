/*
 * Paints an SVG onto a transparent image, fitted and centred.
 */
#include "FeatureUI/Design/SymbolRaster.h"

#include <QPainter>
#include <QSvgRenderer>

namespace vantle {

QImage rasteriseSymbol(QSvgRenderer& svg, double scale, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QSizeF box = svg.defaultSize().isEmpty() ? QSizeF(size) : QSizeF(svg.defaultSize());
    // A 20×10 drawing in a 16×16 image at scale 1 becomes 16×8, placed at (0, 4); above scale 1 it
    // can be cut at the edges.
    box.scale(QSizeF(size) * scale, Qt::KeepAspectRatio);
    const QRectF target((size.width() - box.width()) / 2, (size.height() - box.height()) / 2, box.width(), box.height());
    svg.render(&painter, target);
    return image;
}

} // namespace vantle
