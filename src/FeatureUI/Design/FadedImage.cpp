#include "FadedImage.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickWindow>

#include <algorithm>
#include <array>
#include <cmath>

namespace vantle {

namespace {

// The opacity of one fade at `t` (see the class comment).
qreal ramp(qreal t, const QVector4D& stops)
{
    const qreal rise = stops.y() > stops.x() ? std::clamp((t - stops.x()) / (stops.y() - stops.x()), 0.0, 1.0) : 1.0;
    const qreal fall = stops.w() > stops.z() ? std::clamp((stops.w() - t) / (stops.w() - stops.z()), 0.0, 1.0) : 1.0;
    return rise * fall;
}

// The fade as a gradient along 0..1: the ramp is straight between its
// stops, so a colour stop at each (and at both ends) draws it exactly.
QLinearGradient fadeGradient(const QVector4D& stops, QPointF from, QPointF to)
{
    std::array<qreal, 6> at { 0, 1, stops.x(), stops.y(), stops.z(), stops.w() };
    std::sort(at.begin(), at.end());
    QLinearGradient gradient(from, to);
    for (const qreal t : at) {
        if (t >= 0 && t <= 1)
            gradient.setColorAt(t, QColor::fromRgbF(0, 0, 0, static_cast<float>(ramp(t, stops))));
    }
    return gradient;
}

// Filled with the fade's gradient, the parts of `whole` where it is below
// full strength: the rest would keep every pixel as it is (the gradient is
// opaque there), so only what it changes is filled. Each part reaches a
// little past its last stop, over the texels the gradient's colour table
// blends towards the stop.
void fillFade(QPainter& painter, const QRectF& whole, const QVector4D& stops, bool across)
{
    const QLinearGradient gradient = fadeGradient(stops, whole.topLeft(), across ? whole.topRight() : whole.bottomLeft());
    const qreal length = across ? whole.width() : whole.height();
    constexpr qreal margin = 2;
    const auto fill = [&](qreal from, qreal to) {
        from = std::max<qreal>(0, from);
        to = std::min(length, to);
        if (to <= from)
            return;
        painter.fillRect(across ? QRectF(whole.left() + from, whole.top(), to - from, whole.height())
                                : QRectF(whole.left(), whole.top() + from, whole.width(), to - from),
            gradient);
    };
    // Where the rise ends and the fall begins; parts that meet are filled
    // once, as one, since each fill multiplies by the whole fade.
    const qreal risen = stops.y() > stops.x() ? stops.y() * length + margin : 0;
    const qreal falling = stops.w() > stops.z() ? stops.z() * length - margin : length;
    if (falling <= risen) {
        fill(0, length);
        return;
    }
    fill(0, risen);
    fill(falling, length);
}

} // namespace

FadedImage::FadedImage(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(false);
    setMipmap(false);
    // The texture is painted at the item's size in device pixels, so each
    // pixel takes its own texel: filtering would only cost the software
    // rasteriser more in every frame the window draws.
    setSmooth(false);
}

void FadedImage::setSource(const QUrl& source)
{
    if (m_source == source)
        return;
    m_source = source;
    if (isComponentComplete())
        load();
    emit sourceChanged();
}

void FadedImage::setHorizontalAlignment(int alignment)
{
    if (m_horizontalAlignment == alignment)
        return;
    m_horizontalAlignment = alignment;
    changed();
    emit horizontalAlignmentChanged();
}

void FadedImage::setVerticalAlignment(int alignment)
{
    if (m_verticalAlignment == alignment)
        return;
    m_verticalAlignment = alignment;
    changed();
    emit verticalAlignmentChanged();
}

void FadedImage::setFadeX(const QVector4D& stops)
{
    if (m_fadeX == stops)
        return;
    m_fadeX = stops;
    changed();
    emit fadeXChanged();
}

void FadedImage::setFadeY(const QVector4D& stops)
{
    if (m_fadeY == stops)
        return;
    m_fadeY = stops;
    changed();
    emit fadeYChanged();
}

void FadedImage::setMaskRect(const QRectF& rect)
{
    if (m_maskRect == rect)
        return;
    m_maskRect = rect;
    changed();
    emit maskRectChanged();
}

void FadedImage::setMaskRadius(qreal radius)
{
    if (qFuzzyCompare(m_maskRadius, radius))
        return;
    m_maskRadius = radius;
    changed();
    emit maskRadiusChanged();
}

void FadedImage::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    load();
}

void FadedImage::load()
{
    const bool wasReady = isReady();
    m_image = QImage();
    if (m_source.scheme() == QLatin1String("image")) {
        // Asked of the provider as an Image would, at the image's own size.
        QQmlEngine* engine = qmlEngine(this);
        auto* provider = engine ? dynamic_cast<QQuickImageProvider*>(engine->imageProvider(m_source.host())) : nullptr;
        if (provider && provider->imageType() == QQmlImageProviderBase::Image) {
            QSize size;
            m_image = provider->requestImage(m_source.path().mid(1), &size, QSize());
        }
    } else if (m_source.isLocalFile()) {
        m_image.load(m_source.toLocalFile());
    } else if (m_source.scheme() == QLatin1String("qrc")) {
        m_image.load(QLatin1Char(':') + m_source.path());
    }
    changed();
    if (wasReady != isReady())
        emit readyChanged();
}

void FadedImage::changed()
{
    update();
}

QImage FadedImage::render(QSizeF size, qreal ratio) const
{
    const QSize pixels(
        std::max(1, static_cast<int>(std::ceil(size.width() * ratio))), std::max(1, static_cast<int>(std::ceil(size.height() * ratio))));
    QImage result(pixels, QImage::Format_ARGB32_Premultiplied);
    result.setDevicePixelRatio(ratio);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    draw(painter, size, ratio);
    return result;
}

void FadedImage::paint(QPainter* painter)
{
    draw(*painter, QSizeF(width(), height()), window() ? window()->effectiveDevicePixelRatio() : 1.0);
}

void FadedImage::draw(QPainter& painter, QSizeF size, qreal ratio) const
{
    if (m_image.isNull() || size.isEmpty())
        return;
    // Cover the item, aligned as asked; scaled ahead with area averaging, as
    // a mipmapped image is, so a large artwork drawn small does not shimmer.
    const QSizeF natural = m_image.size();
    const qreal scale = std::max(size.width() / natural.width(), size.height() / natural.height());
    const QSizeF painted = natural * scale;
    const qreal left = (m_horizontalAlignment & Qt::AlignLeft) ? 0
        : (m_horizontalAlignment & Qt::AlignRight)             ? size.width() - painted.width()
                                                               : (size.width() - painted.width()) / 2;
    const qreal top = (m_verticalAlignment & Qt::AlignTop) ? 0
        : (m_verticalAlignment & Qt::AlignBottom)          ? size.height() - painted.height()
                                                           : (size.height() - painted.height()) / 2;
    const QImage scaled
        = m_image.scaled((painted * ratio).toSize().expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(left, top), painted), scaled);

    // What the fades and the shape leave of it (the target is clear before).
    const QRectF whole(QPointF(0, 0), size);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    fillFade(painter, whole, m_fadeX, true);
    fillFade(painter, whole, m_fadeY, false);
    if (m_maskRadius > 0 && !m_maskRect.isEmpty()) {
        QPainterPath outside;
        outside.addRect(whole.adjusted(-1, -1, 1, 1));
        QPainterPath shape;
        const qreal radius = std::min(m_maskRadius, std::min(m_maskRect.width(), m_maskRect.height()) / 2);
        shape.addRoundedRect(m_maskRect, radius, radius);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(outside.subtracted(shape), Qt::black);
    }
}

} // namespace vantle
