#pragma once

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace vantle {

// One ellipse of liquid, in overlay points.
struct MetaballBlob {
    QPointF center;
    double radiusX = 0;
    double radiusY = 0;
    friend bool operator==(const MetaballBlob&, const MetaballBlob&) = default;
};

// What a metaball canvas draws: the blobs for a progress 0…1 that runs over
// `duration` seconds from `start` (seconds on its source's clock), inside
// `region` of the overlay.
struct MetaballFlow {
    QRectF region;
    double start = 0;
    double duration = 0;
    std::function<std::vector<MetaballBlob>(double progress)> blobs;
};

// The bulb under the notch and the drop forming below it, at `progress` of
// the neck (swell, stretch, pinch-off); `notchCenter` is the middle of the
// notch's bottom edge. Out-of-range and NaN progress clamp to 0…1.
[[nodiscard]] std::array<MetaballBlob, 2> liquidNeckBlobs(double progress, QPointF notchCenter);

// The progress a canvas draws `elapsed` seconds after its start.
[[nodiscard]] double canvasProgress(double elapsed, double duration);

// The merged liquid of `blobs` over `region` at `pixelRatio`: the ellipses
// filled into an alpha mask, blurred by three box passes close to a Gaussian
// of σ 4.5 points, and opaque black wherever the blurred alpha reaches one
// half, clear elsewhere. The image carries the pixel ratio.
[[nodiscard]] QImage renderMetaballs(const QRectF& region, const std::vector<MetaballBlob>& blobs, double pixelRatio);

// Where the card's sheen sits, in card coordinates (origin at its top left):
// under the pointer while it is over the card, edges included; none otherwise.
[[nodiscard]] std::optional<QPointF> hoverSheenCenter(const std::optional<QPointF>& pointer, QPointF cardCenter, QSizeF cardSize);
// Whether the pointer lies in `frame`, its right and bottom edges excluded.
[[nodiscard]] bool hoverProbeContains(const std::optional<QPointF>& pointer, const QRectF& frame);

// Where a canvas reads what to draw and its clock: the style's view model.
class MetaballSource : public QObject
{
    Q_OBJECT
    // Known to QML only so the tools see the models built on it as objects.
    QML_ANONYMOUS

public:
    using QObject::QObject;
    [[nodiscard]] virtual const std::optional<MetaballFlow>& flow() const = 0;
    // Now, in seconds on the clock a flow's start is counted on.
    [[nodiscard]] virtual double clockSeconds() const = 0;

signals:
    void flowChanged();
};

// Draws its source's flow, placed over the flow's region by the view; a
// frame clock calls update() while a flow is set. Takes no clicks.
class MetaballCanvas : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT

    // A MetaballSource; anything else draws nothing.
    Q_PROPERTY(QObject* source READ source WRITE setSource NOTIFY sourceChanged FINAL)

public:
    explicit MetaballCanvas(QQuickItem* parent = nullptr);

    [[nodiscard]] QObject* source() const { return m_source; }
    void setSource(QObject* source);

    void paint(QPainter* painter) override;

signals:
    void sourceChanged();

private:
    QPointer<MetaballSource> m_source;
};

} // namespace vantle
