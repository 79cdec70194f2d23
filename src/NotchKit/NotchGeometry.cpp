/*
 * Uses the gap between the two unobscured areas as the notch when all measurements are present,
 * and otherwise centres a virtual notch on the frame's top edge.
 */
#include "NotchKit/NotchGeometry.h"

namespace vantle {

NotchGeometry NotchGeometry::compute(
    const QRectF& frame, double top, const std::optional<QRectF>& left, const std::optional<QRectF>& right, const QSizeF& virtualSize)
{
    if (top > 0 && left && right && right->left() > left->right()) {
        const double x = left->right();
        return { true, QRectF(x, frame.top(), right->left() - x, top) };
    }
    const double w = virtualSize.width();
    const double h = virtualSize.height();
    return { false, QRectF(frame.center().x() - w / 2, frame.top(), w, h) };
}

} // namespace vantle
