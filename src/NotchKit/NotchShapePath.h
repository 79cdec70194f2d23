#pragma once

#include <QPainterPath>
#include <QRectF>

namespace vantle {

// The notch silhouette in a drawing rectangle (y downward): a body hanging
// from the top edge, centred, with rounded lower corners and outward flares
// (ears) at its upper corners. One closed subpath, filled non-zero.
[[nodiscard]] QPainterPath notchShapePath(const QRectF& rect, double width, double height, double bottomCornerRadius, double earRadius);

} // namespace vantle
