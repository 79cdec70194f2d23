#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

namespace vantle {

// Image conversion for clips and link previews. Every function reads the
// image's size before decoding and refuses images above kMaxPixels, so a
// small file that claims a huge canvas cannot exhaust memory.
namespace ClipboardImages {

inline constexpr qint64 kMaxPixels = 40'000'000;

// PNG bytes unchanged; any other decodable format re-encoded as PNG.
[[nodiscard]] std::optional<QByteArray> pngData(const QByteArray& bytes);
// The first image, orientation applied, scaled so its longer side is at
// most maxPixelSize (never enlarged).
[[nodiscard]] std::optional<QImage> thumbnailImage(const QByteArray& bytes, int maxPixelSize);
// `format` as QImageWriter names it ("png", "jpeg"); quality 0…1 when given.
[[nodiscard]] std::optional<QByteArray> encode(const QImage& image, const char* format, std::optional<double> quality = std::nullopt);

} // namespace ClipboardImages

} // namespace vantle
