#pragma once

#include <QRgb>
#include <QtGlobal>

namespace vantle {

// Each channel of a premultiplied pixel times a / 255, rounded as the
// raster engine rounds its 8-bit blends (destination-in by an alpha,
// source-in of a solid colour): the four channels side by side in 64 bits.
inline QRgb scaledByAlpha(QRgb pixel, uint a)
{
    constexpr quint64 lanes = 0x00ff00ff00ff00ffULL;
    quint64 t = ((quint64(pixel) | (quint64(pixel) << 24)) & lanes) * a;
    t = ((t + ((t >> 8) & lanes) + 0x0080008000800080ULL) >> 8) & lanes;
    return static_cast<QRgb>(t) | static_cast<QRgb>(t >> 24);
}

} // namespace vantle
