/*
 * Traces one closed outline from the left ear down the left side, along the bottom and up the
 * right side, after limiting the sizes to what the rectangle can hold.
 */
#include "NotchKit/NotchShapePath.h"

#include <algorithm>

namespace vantle {

QPainterPath notchShapePath(const QRectF& r, double width, double height, double bottomCornerRadius, double earRadius)
{
    const double bw = std::min(r.width(), width);
    const double bh = std::min(r.height(), height);
    const QRectF b(r.center().x() - bw / 2, r.top(), bw, bh);
    const double radius = std::max(std::min(bw / 2, std::min(bh, bottomCornerRadius)), 0.0);
    const double side = (r.width() - bw) / 2;
    // The ear gets only the height the lower corner leaves and the gap beside the body: with
    // height 32, radius 20 and a gap of 50, a wanted ear of 16 becomes 12.
    const double ear = std::max(std::min(bh - radius, std::min(side, earRadius)), 0.0);

    QPainterPath path;
    path.moveTo(b.left() - ear, b.top());
    path.quadTo(b.topLeft(), QPointF(b.left(), b.top() + ear));
    path.lineTo(b.left(), b.bottom() - radius);
    path.quadTo(b.bottomLeft(), QPointF(b.left() + radius, b.bottom()));
    path.lineTo(b.right() - radius, b.bottom());
    path.quadTo(b.bottomRight(), QPointF(b.right(), b.bottom() - radius));
    path.lineTo(b.right(), b.top() + ear);
    path.quadTo(b.topRight(), QPointF(b.right() + ear, b.top()));
    path.closeSubpath();
    return path;
}

} // namespace vantle
