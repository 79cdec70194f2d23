#include "FeatureUI/Design/SymbolItem.h"

#include <QEasingCurve>
#include <QHash>
#include <QMutex>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGOpacityNode>
#include <QSGTexture>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vantle {

// One per window, its child: the textures of the symbols drawn in it, one
// per key, made on the window's render thread. Each counts the symbols whose
// node draws it; one no symbol draws is kept a while (a symbol shown again,
// a hover tint going back, costs no upload) and goes after the sync once more
// than `keptIdle` wait.
class SymbolTextures : public QObject
{
    Q_OBJECT

public:
    static constexpr int keptIdle = 64;

    static SymbolTextures* of(QQuickWindow* window)
    {
        if (auto* found = window->findChild<SymbolTextures*>(QString(), Qt::FindDirectChildrenOnly))
            return found;
        return new SymbolTextures(window);
    }

    // On the render thread, while the scene graph syncs: `wanted`'s texture
    // now drawn instead of `held`'s (either may be null).
    QSGTexture* swap(SymbolTextureHold& held, const SymbolImageKey& wanted)
    {
        QMutexLocker lock(&m_mutex);
        QSGTexture* texture = nullptr;
        if (!wanted.isNull()) {
            Entry& entry = m_entries[wanted];
            if (entry.texture && entry.users == 0)
                --m_idle;
            if (!entry.texture) {
                entry.texture = m_window->createTextureFromImage(SymbolImageCache::shared().image(wanted));
                entry.texture->setFiltering(QSGTexture::Linear);
            }
            ++entry.users;
            texture = entry.texture;
        }
        dropLocked(held);
        held = { wanted, m_generation };
        return texture;
    }

    // Any thread: the symbol's node is gone or going.
    void drop(SymbolTextureHold& held)
    {
        QMutexLocker lock(&m_mutex);
        dropLocked(held);
        held = {};
    }

    [[nodiscard]] int count() const
    {
        QMutexLocker lock(&m_mutex);
        return static_cast<int>(m_entries.size());
    }

private:
    struct Entry {
        QSGTexture* texture = nullptr;
        int users = 0;
        quint64 idleSince = 0;
    };

    explicit SymbolTextures(QQuickWindow* window)
        : QObject(window)
        , m_window(window)
    {
        // The scene graph going (hidden, or the window closing) takes the
        // nodes with it; the textures go on the same thread.
        connect(window, &QQuickWindow::sceneGraphInvalidated, this, &SymbolTextures::release, Qt::DirectConnection);
        // After the sync every node holds the texture it draws: an idle one
        // can go. (Nodes of symbols deleted since the last frame went at the
        // start of the sync.)
        connect(window, &QQuickWindow::afterSynchronizing, this, &SymbolTextures::sweep, Qt::DirectConnection);
    }

    void dropLocked(const SymbolTextureHold& held)
    {
        // A key of a scene graph since released holds nothing.
        if (held.key.isNull() || held.generation != m_generation)
            return;
        const auto found = m_entries.find(held.key);
        if (found == m_entries.end() || found->users == 0)
            return;
        if (--found->users == 0) {
            found->idleSince = ++m_clock;
            ++m_idle;
        }
    }

    void sweep()
    {
        QMutexLocker lock(&m_mutex);
        if (m_idle <= keptIdle)
            return;
        std::vector<quint64> idle;
        idle.reserve(m_idle);
        for (const Entry& entry : std::as_const(m_entries))
            if (entry.users == 0)
                idle.push_back(entry.idleSince);
        std::nth_element(idle.begin(), idle.end() - keptIdle, idle.end());
        const quint64 oldestKept = *(idle.end() - keptIdle);
        for (auto it = m_entries.begin(); it != m_entries.end();) {
            if (it->users == 0 && it->idleSince < oldestKept) {
                delete it->texture;
                it = m_entries.erase(it);
            } else {
                ++it;
            }
        }
        m_idle = keptIdle;
    }

    void release()
    {
        QMutexLocker lock(&m_mutex);
        for (const Entry& entry : std::as_const(m_entries))
            delete entry.texture;
        m_entries.clear();
        m_idle = 0;
        ++m_generation;
    }

    QQuickWindow* m_window;
    mutable QMutex m_mutex;
    QHash<SymbolImageKey, Entry> m_entries;
    int m_idle = 0;
    quint64 m_clock = 0;
    quint64 m_generation = 1;
};

namespace {

QSGImageNode* imageNode(QQuickWindow* window, QSGImageNode* node, QSGTexture* texture, const QRectF& rect)
{
    if (!node) {
        node = window->createImageNode();
        node->setOwnsTexture(false);
        node->setFiltering(QSGTexture::Linear);
    }
    if (node->texture() != texture) {
        node->setTexture(texture);
        node->setSourceRect(QRectF(QPointF(), texture->textureSize()));
    }
    node->setRect(rect);
    return node;
}

// A symbol with moving parts: the replaced image fading out under the new one.
class FadingNode : public QSGNode
{
public:
    FadingNode()
    {
        appendChildNode(&m_backOpacity);
        appendChildNode(&m_frontOpacity);
        m_backOpacity.setFlag(OwnedByParent, false);
        m_frontOpacity.setFlag(OwnedByParent, false);
    }
    ~FadingNode() override
    {
        removeAllChildNodes();
        delete m_back;
        delete m_front;
    }

    void update(QQuickWindow* window, QSGTexture* back, qreal backOpacity, QSGTexture* front, qreal frontOpacity, const QRectF& rect)
    {
        place(m_backOpacity, m_back, window, back, backOpacity, rect);
        place(m_frontOpacity, m_front, window, front, frontOpacity, rect);
    }

private:
    static void place(
        QSGOpacityNode& opacity, QSGImageNode*& image, QQuickWindow* window, QSGTexture* texture, qreal value, const QRectF& rect)
    {
        opacity.setOpacity(value);
        if (!texture || value <= 0) {
            if (image) {
                opacity.removeChildNode(image);
                delete image;
                image = nullptr;
            }
            return;
        }
        const bool made = !image;
        image = imageNode(window, image, texture, rect);
        if (made) {
            image->setFlag(OwnedByParent, false);
            opacity.appendChildNode(image);
        }
    }

    QSGOpacityNode m_backOpacity;
    QSGOpacityNode m_frontOpacity;
    QSGImageNode* m_back = nullptr;
    QSGImageNode* m_front = nullptr;
};

// Half a side as centring anchors take it: a side of odd whole pixels
// centres on the pixel after its middle, so both land on whole pixels.
qreal centringHalf(qreal side)
{
    const int whole = static_cast<int>(side);
    return whole % 2 != 0 ? (side + 1) / 2 : side / 2;
}

QVariantAnimation* step(QObject* parent, qreal from, qreal to, int duration, QEasingCurve::Type easing)
{
    auto* animation = new QVariantAnimation(parent);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setDuration(duration);
    animation->setEasingCurve(easing);
    return animation;
}

} // namespace

// The cross-fade and the bounce, made the first time a symbol moves: most
// symbols never do, and a window holds many.
struct SymbolItem::Motion {
    QVariantAnimation* fade = nullptr;
    QSequentialAnimationGroup* bounce = nullptr;
    QVariantAnimation* grow = nullptr;
};

SymbolItem::SymbolItem(QQuickItem* parent)
    : PixelRatioItem(parent)
{
    setFlag(ItemHasContents);
    setImplicitSize(m_pointSize, m_pointSize);
    m_side = pixelSide();
    connect(this, &PixelRatioItem::devicePixelRatioChanged, this, [this] { refresh(false); });
}

SymbolItem::~SymbolItem()
{
    // The node goes with the next sync; its textures may go after it.
    if (m_textures) {
        m_textures->drop(m_heldFront);
        m_textures->drop(m_heldBack);
    }
}

int SymbolItem::textureCount(QQuickWindow* window)
{
    const auto* textures = window ? window->findChild<SymbolTextures*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return textures ? textures->count() : 0;
}

void SymbolItem::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    refresh(true);
    emit nameChanged();
}

void SymbolItem::setPointSize(qreal pointSize)
{
    if (qFuzzyCompare(m_pointSize, pointSize))
        return;
    m_pointSize = pointSize;
    setImplicitSize(pointSize, pointSize);
    refresh(false);
    emit pointSizeChanged();
}

void SymbolItem::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    refresh(false);
    emit colorChanged();
}

void SymbolItem::setFill(bool fill)
{
    if (m_fill == fill)
        return;
    m_fill = fill;
    refresh(true);
    emit fillChanged();
}

void SymbolItem::setAnimatesReplace(bool animates)
{
    if (m_animatesReplace == animates)
        return;
    m_animatesReplace = animates;
    emit animatesReplaceChanged();
}

int SymbolItem::pixelSide() const
{
    return std::max(1, static_cast<int>(std::ceil(m_pointSize * devicePixelRatio())));
}

SymbolImageKey SymbolItem::keyNow() const
{
    if (m_name.isEmpty())
        return {};
    return { m_name, m_color.rgba(), m_fill, pixelSide() };
}

void SymbolItem::componentComplete()
{
    PixelRatioItem::componentComplete();
    // While the symbol was being made its values arrived one by one; the
    // image is asked for once they are all in.
    refresh(false);
}

void SymbolItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    PixelRatioItem::itemChange(change, data);
    if (change == ItemSceneChange) {
        // The old window deletes the node with its next sync.
        if (m_textures) {
            m_textures->drop(m_heldFront);
            m_textures->drop(m_heldBack);
        }
        m_textures = data.window ? SymbolTextures::of(data.window) : nullptr;
    }
}

void SymbolItem::refresh(bool replacing)
{
    const int side = pixelSide();
    if (side != m_side) {
        m_side = side;
        emit pixelSideChanged();
    }
    if (!isComponentComplete())
        return;
    const SymbolImageKey key = keyNow();
    if (key == m_front)
        return;
    if (replacing && m_animatesReplace && !m_front.isNull() && !key.isNull()) {
        m_back = m_front;
        m_backOpacity = 1;
        m_frontOpacity = 0;
        Motion& parts = motion();
        parts.fade->stop();
        parts.fade->start();
        emit motionChanged();
    }
    m_front = key;
    update();
}

SymbolItem::Motion& SymbolItem::motion()
{
    if (m_motion)
        return *m_motion;
    m_motion = std::make_unique<Motion>();
    m_motion->fade = step(this, 0.0, 1.0, 200, QEasingCurve::InOutQuad);
    connect(m_motion->fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_frontOpacity = value.toReal();
        m_backOpacity = 1 - m_frontOpacity;
        emit motionChanged();
        update();
    });
    m_motion->bounce = new QSequentialAnimationGroup(this);
    m_motion->grow = step(m_motion->bounce, 1.0, 1.2, 120, QEasingCurve::OutQuad);
    m_motion->bounce->addAnimation(m_motion->grow);
    m_motion->bounce->addAnimation(step(m_motion->bounce, 1.2, 0.94, 110, QEasingCurve::InOutQuad));
    m_motion->bounce->addAnimation(step(m_motion->bounce, 0.94, 1.0, 130, QEasingCurve::OutQuad));
    for (int i = 0; i < m_motion->bounce->animationCount(); ++i)
        connect(static_cast<QVariantAnimation*>(m_motion->bounce->animationAt(i)), &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) {
                m_scale = value.toReal();
                emit motionChanged();
                update();
            });
    emit motionChanged();
    return *m_motion;
}

void SymbolItem::bounce()
{
    Motion& parts = motion();
    parts.bounce->stop();
    // A bounce asked mid-bounce grows from where the symbol is.
    parts.grow->setStartValue(m_scale);
    parts.bounce->start();
}

QSGNode* SymbolItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    QQuickWindow* target = window();
    if (m_front.isNull() || !target || !m_textures) {
        if (m_textures) {
            m_textures->drop(m_heldFront);
            m_textures->drop(m_heldBack);
        }
        delete node;
        return nullptr;
    }
    QSGTexture* front = m_textures->swap(m_heldFront, m_front);
    const qreal side = m_pointSize * m_scale;
    const QPointF centre(centringHalf(width()) - centringHalf(m_pointSize) + m_pointSize / 2,
        centringHalf(height()) - centringHalf(m_pointSize) + m_pointSize / 2);
    const QRectF rect(centre.x() - side / 2, centre.y() - side / 2, side, side);

    const bool plain = !m_motion || (m_backOpacity <= 0 && m_frontOpacity >= 1);
    if (plain) {
        m_textures->drop(m_heldBack);
        if (node && node->type() != QSGNode::GeometryNodeType) {
            delete node;
            node = nullptr;
        }
        return imageNode(target, static_cast<QSGImageNode*>(node), front, rect);
    }
    if (node && node->type() == QSGNode::GeometryNodeType) {
        delete node;
        node = nullptr;
    }
    auto* fading = node ? static_cast<FadingNode*>(node) : new FadingNode;
    QSGTexture* back = m_textures->swap(m_heldBack, m_backOpacity <= 0 ? SymbolImageKey {} : m_back);
    // The replaced image fades out in the same place, at the same scale.
    fading->update(target, back, m_backOpacity, front, m_frontOpacity, rect);
    return fading;
}

} // namespace vantle

#include "SymbolItem.moc"

#include "moc_SymbolItem.cpp"
