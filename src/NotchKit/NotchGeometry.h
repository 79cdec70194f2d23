#pragma once

#include <QRectF>
#include <QSizeF>

#include <optional>

namespace vantle {

// The notch of one screen, in Qt's global coordinates (origin top left, y
// downward): its top edge lies on the top edge of the screen. A measured
// camera housing or a drawn virtual notch centred on the top edge.
struct NotchGeometry {
    bool hasPhysicalNotch = false;
    QRectF rect;

    // Linux screens report no housing, so the physical branch is reached only
    // by callers that pass a top inset and both unobscured areas.
    [[nodiscard]] static NotchGeometry compute(const QRectF& screenFrame, double safeAreaInsetsTop,
        const std::optional<QRectF>& topLeftArea, const std::optional<QRectF>& topRightArea, const QSizeF& virtualNotchSize);

    // Exact comparison (QRectF's == is fuzzy).
    friend bool operator==(const NotchGeometry& a, const NotchGeometry& b)
    {
        return a.hasPhysicalNotch == b.hasPhysicalNotch && a.rect.x() == b.rect.x() && a.rect.y() == b.rect.y()
            && a.rect.width() == b.rect.width() && a.rect.height() == b.rect.height();
    }
};

} // namespace vantle
