#pragma once

#include <QImage>
#include <QLatin1StringView>
#include <QSize>
#include <QStringView>

class QSvgRenderer;

namespace vantle {

// A symbol's shape as drawn before its tint: `svg` at `scale` of a square
// of `size`, centred, keeping its aspect, with antialiasing (premultiplied;
// only the alpha counts, since the tint keeps nothing else). The build
// draws the masks of the common sides with this same function (see
// bakedSymbolMask), the application any other side.
[[nodiscard]] QImage rasteriseSymbol(QSvgRenderer& svg, double scale, QSize size);

// The masks built into the application: one byte of alpha a pixel, rows top
// down, for the icon file `file` (its name without ".svg") at scale 1 and
// `side` × `side` device pixels; null for any other file or side.
struct BakedSymbolMask {
    const char* file;
    int side;
    int offset; // into bakedSymbolMaskBytes
};
namespace detail {
extern const BakedSymbolMask bakedSymbolMasks[];
extern const int bakedSymbolMaskCount;
extern const unsigned char bakedSymbolMaskBytes[];
} // namespace detail
[[nodiscard]] const uchar* bakedSymbolMask(QStringView file, int side);

} // namespace vantle
