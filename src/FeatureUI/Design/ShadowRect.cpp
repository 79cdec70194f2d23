#include "ShadowRect.h"

#include <QImage>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGRendererInterface>
#include <QSGTexture>
#include <QSGTextureMaterial>
#include <QSGVertexColorMaterial>

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>

namespace vantle {

namespace {

// Texels along each side of the corner texture, whatever the ramp's
// length. They are drawn nearest, not filtered (the software rasteriser
// fills an unfiltered texture at well under a filtered one's cost, in every
// frame the window draws): at 128 the curve rises by at most four levels of
// 8 bits from one texel to the next at full strength, two at the half
// strength of the darkest theme's shadow, so a pixel is at most one level
// off the filtered value and the steps do not show.
constexpr int kTexels = 128;

// The glow's strength along one axis, `t` the share of the ramp crossed.
double rampStrength(double t)
{
    const double s = t * t * (3 - 2 * t);
    return s * s;
}

// A window's corner textures by colour, shared by all its shadows: a sheet
// shown again draws from the textures it had, none is made or uploaded.
// Made on the main thread with the window; the textures are made and read
// on the render thread while the main thread waits, and go with its scene
// graph.
class CornerTextures : public QObject
{
public:
    static void ensure(QQuickWindow& window)
    {
        if (!find(window))
            new CornerTextures(window);
    }

    static QSGTexture* of(QQuickWindow& window, QRgb color)
    {
        CornerTextures* textures = find(window);
        return textures ? textures->texture(window, color) : nullptr;
    }

private:
    // Found by its name: the class has no meta-object of its own.
    static CornerTextures* find(QQuickWindow& window)
    {
        return static_cast<CornerTextures*>(window.findChild<QObject*>(name(), Qt::FindDirectChildrenOnly));
    }
    static QString name() { return QStringLiteral("vantleShadowCornerTextures"); }

    explicit CornerTextures(QQuickWindow& window)
        : QObject(&window)
    {
        setObjectName(name());
        connect(
            &window, &QQuickWindow::sceneGraphInvalidated, this, [this] { m_textures.clear(); }, Qt::DirectConnection);
    }

    QSGTexture* texture(QQuickWindow& window, QRgb color)
    {
        auto& texture = m_textures[color];
        if (!texture) {
            QImage corner(kTexels, kTexels, QImage::Format_RGBA8888_Premultiplied);
            std::array<float, kTexels> strength {};
            for (int i = 0; i < kTexels; ++i)
                strength[static_cast<size_t>(i)] = static_cast<float>(rampStrength(static_cast<double>(i) / (kTexels - 1)));
            const float alpha = static_cast<float>(qAlpha(color)) / 255.0F;
            const std::array<float, 4> premultiplied { static_cast<float>(qRed(color)) * alpha, static_cast<float>(qGreen(color)) * alpha,
                static_cast<float>(qBlue(color)) * alpha, static_cast<float>(qAlpha(color)) };
            for (int y = 0; y < kTexels; ++y) {
                uchar* texel = corner.scanLine(y);
                for (int x = 0; x < kTexels; ++x) {
                    const float k = strength[static_cast<size_t>(x)] * strength[static_cast<size_t>(y)];
                    for (const float channel : premultiplied)
                        *texel++ = static_cast<uchar>(channel * k + 0.5F);
                }
            }
            texture.reset(window.createTextureFromImage(corner));
        }
        return texture.get();
    }

    std::unordered_map<QRgb, std::unique_ptr<QSGTexture>> m_textures;
};

// One shadow's node: a 4 × 4 grid of vertices over the glow's area, whose
// texture coordinates run up each ramp and back down. Texel i of the corner
// texture holds the strength at i / (kTexels - 1) of the ramp, so the last
// one is full strength, which the edges sample. The middle, at full strength
// throughout and often a whole card's area, is a child filled with the flat
// colour: the software rasteriser fills it at a fraction of a filtered
// texture's cost, and it shows the same where a translucent card lets it
// through.
class ShadowNode : public QSGGeometryNode
{
public:
    ShadowNode()
        : m_geometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 16, 48, QSGGeometry::UnsignedShortType)
        , m_middleGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 4)
    {
        m_geometry.setDrawingMode(QSGGeometry::DrawTriangles);
        quint16* index = m_geometry.indexDataAsUShort();
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                if (row == 1 && column == 1)
                    continue;
                const auto corner = static_cast<quint16>(row * 4 + column);
                for (const int step : { 0, 1, 4, 1, 5, 4 })
                    *index++ = static_cast<quint16>(corner + step);
            }
        }
        m_material.setFiltering(QSGTexture::Nearest);
        m_material.setHorizontalWrapMode(QSGTexture::ClampToEdge);
        m_material.setVerticalWrapMode(QSGTexture::ClampToEdge);
        setGeometry(&m_geometry);
        setMaterial(&m_material);
        m_middleGeometry.setDrawingMode(QSGGeometry::DrawTriangleStrip);
        m_middle.setGeometry(&m_middleGeometry);
        m_middle.setMaterial(&m_middleMaterial);
        m_middle.setFlag(QSGNode::OwnedByParent, false);
        appendChildNode(&m_middle);
    }

    // The corner texture in `color`, from the window's shared ones, and the
    // middle in the same colour.
    void useTexture(QSGTexture* texture, const QColor& color)
    {
        if (color != m_middleColor) {
            m_middleColor = color;
            paintMiddle();
        }
        if (texture == m_material.texture())
            return;
        m_material.setTexture(texture);
        markDirty(DirtyMaterial);
    }

    // The glow over `area`, its ramps `ramp` long (each cut to half the side
    // when the two would cross).
    void place(const QRectF& area, qreal ramp)
    {
        const qreal spanX = std::min(ramp, area.width() / 2);
        const qreal spanY = std::min(ramp, area.height() / 2);
        const std::array<qreal, 4> xs { area.left(), area.left() + spanX, area.right() - spanX, area.right() };
        const std::array<qreal, 4> ys { area.top(), area.top() + spanY, area.bottom() - spanY, area.bottom() };
        // Where each line of vertices is on the ramp, as a texture coordinate:
        // 0 at the area's edge, the share crossed at the inner lines.
        const auto coordinate = [](qreal share) { return static_cast<float>((share * (kTexels - 1) + 0.5) / kTexels); };
        const std::array<float, 4> us { coordinate(0), coordinate(ramp > 0 ? spanX / ramp : 1), coordinate(ramp > 0 ? spanX / ramp : 1),
            coordinate(0) };
        const std::array<float, 4> vs { coordinate(0), coordinate(ramp > 0 ? spanY / ramp : 1), coordinate(ramp > 0 ? spanY / ramp : 1),
            coordinate(0) };
        QSGGeometry::TexturedPoint2D* vertex = m_geometry.vertexDataAsTexturedPoint2D();
        for (size_t row = 0; row < 4; ++row) {
            for (size_t column = 0; column < 4; ++column)
                (vertex++)->set(static_cast<float>(xs[column]), static_cast<float>(ys[row]), us[column], vs[row]);
        }
        markDirty(DirtyGeometry);
        QSGGeometry::updateColoredRectGeometry(&m_middleGeometry, QRectF(QPointF(xs[1], ys[1]), QPointF(xs[2], ys[2])));
        paintMiddle();
    }

    // The middle's four vertices in the colour, premultiplied as the
    // vertex-colour material takes it: the same material as a plain
    // Rectangle's, so the shadow needs no program of its own.
    void paintMiddle()
    {
        const QColor rgb = m_middleColor.toRgb();
        const qreal alpha = rgb.alphaF();
        const auto channel = [alpha](int value) { return static_cast<uchar>(qRound(value * alpha)); };
        QSGGeometry::ColoredPoint2D* vertex = m_middleGeometry.vertexDataAsColoredPoint2D();
        for (int corner = 0; corner < 4; ++corner, ++vertex)
            vertex->set(
                vertex->x, vertex->y, channel(rgb.red()), channel(rgb.green()), channel(rgb.blue()), static_cast<uchar>(rgb.alpha()));
        m_middle.markDirty(DirtyGeometry);
    }

private:
    QSGGeometry m_geometry;
    QSGTextureMaterial m_material;
    // Declared after the parent's own parts, destroyed before them; the
    // parent does not delete it (not owned by parent).
    QSGGeometry m_middleGeometry;
    QSGVertexColorMaterial m_middleMaterial;
    QColor m_middleColor;
    QSGGeometryNode m_middle;
};

} // namespace

ShadowRect::ShadowRect(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

qreal ShadowRect::shapeRadius() const
{
    const qreal half = std::min(width(), height()) / 2;
    return m_shape == Rectangle ? std::min(m_radius, half) : half;
}

void ShadowRect::reshape(qreal oldShapeRadius)
{
    if (!qFuzzyCompare(shapeRadius() + 1, oldShapeRadius + 1))
        emit shapeRadiusChanged();
    update();
}

void ShadowRect::setShape(Shape shape)
{
    if (shape == m_shape)
        return;
    const qreal old = shapeRadius();
    m_shape = shape;
    emit shapeChanged();
    reshape(old);
}

void ShadowRect::setRadius(qreal radius)
{
    if (qFuzzyCompare(radius + 1, m_radius + 1))
        return;
    const qreal old = shapeRadius();
    m_radius = radius;
    emit radiusChanged();
    reshape(old);
}

void ShadowRect::setBlur(qreal blur)
{
    if (qFuzzyCompare(blur + 1, m_blur + 1))
        return;
    m_blur = blur;
    emit blurChanged();
    update();
}

void ShadowRect::setOffsetX(qreal offsetX)
{
    if (qFuzzyCompare(offsetX + 1, m_offsetX + 1))
        return;
    m_offsetX = offsetX;
    emit offsetXChanged();
    update();
}

void ShadowRect::setOffsetY(qreal offsetY)
{
    if (qFuzzyCompare(offsetY + 1, m_offsetY + 1))
        return;
    m_offsetY = offsetY;
    emit offsetYChanged();
    update();
}

void ShadowRect::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void ShadowRect::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size())
        return;
    const qreal half = std::min(oldGeometry.width(), oldGeometry.height()) / 2;
    reshape(m_shape == Rectangle ? std::min(m_radius, half) : half);
}

void ShadowRect::itemChange(ItemChange change, const ItemChangeData& data)
{
    if (change == ItemSceneChange && data.window)
        CornerTextures::ensure(*data.window);
    QQuickItem::itemChange(change, data);
}

QSGNode* ShadowRect::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    // The software renderer draws no geometry of our own, so a shadow there
    // would cost its texture and draw nothing.
    if (m_color.alpha() == 0 || width() <= 0 || height() <= 0 || !window()
        || window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        delete old;
        return nullptr;
    }
    auto* node = old ? static_cast<ShadowNode*>(old) : new ShadowNode;
    const qreal glow = std::max<qreal>(0, m_blur);
    // The ramps start a corner radius inside the area's edge, so the
    // corners round off by it.
    const qreal corner = std::max<qreal>(0, shapeRadius() + glow);
    const qreal ramp = glow + 2 * corner;
    QSGTexture* texture = CornerTextures::of(*window(), m_color.rgba());
    if (!texture) {
        delete old;
        return nullptr;
    }
    node->useTexture(texture, m_color);
    node->place(
        QRectF(m_offsetX - glow - corner, m_offsetY - glow - corner, width() + 2 * (glow + corner), height() + 2 * (glow + corner)), ramp);
    return node;
}

} // namespace vantle

#include "moc_ShadowRect.cpp"
