#pragma once

#include "FeatureUI/Design/PixelRatioItem.h"
#include "FeatureUI/Design/SymbolImageCache.h"

#include <QColor>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQuickWindow;
class QSGTexture;
class QVariantAnimation;
class QSequentialAnimationGroup;

namespace vantle {

class SymbolTextures;

// A window's symbol texture as a symbol's node holds it: the key and the
// scene graph it was made in.
struct SymbolTextureHold {
    SymbolImageKey key;
    quint64 generation = 0;
};

// A symbol from the interface's table, tinted, at a point size, as QML's
// `Symbol`. `fill` draws the fill variant where the table has one. A new
// name cross-fades when `animatesReplace` is set; bounce() plays the bounce
// keyframes. The image is drawn centred at its point size, rendered at the
// window's pixel size (see PixelRatioItem) and shared by every symbol with
// the same key (SymbolImageCache), rendered when first drawn.
// Not exposed to accessibility unless a view gives it a role.
// The base is named in full: the QML type registrar finds it by that name.
class SymbolItem : public vantle::PixelRatioItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Symbol)

    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged FINAL)
    Q_PROPERTY(qreal pointSize READ pointSize WRITE setPointSize NOTIFY pointSizeChanged FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(bool fill READ fill WRITE setFill NOTIFY fillChanged FINAL)
    Q_PROPERTY(bool animatesReplace READ animatesReplace WRITE setAnimatesReplace NOTIFY animatesReplaceChanged FINAL)
    Q_PROPERTY(int pixelSide READ pixelSide NOTIFY pixelSideChanged FINAL)
    // What the moving parts show, for tests: whether any were made, the
    // front image's scale and opacity, and the replaced image fading out.
    Q_PROPERTY(bool hasMotion READ hasMotion NOTIFY motionChanged FINAL)
    Q_PROPERTY(qreal imageScale READ imageScale NOTIFY motionChanged FINAL)
    Q_PROPERTY(qreal frontOpacity READ frontOpacity NOTIFY motionChanged FINAL)
    Q_PROPERTY(qreal backOpacity READ backOpacity NOTIFY motionChanged FINAL)

public:
    explicit SymbolItem(QQuickItem* parent = nullptr);
    ~SymbolItem() override;

    [[nodiscard]] QString name() const { return m_name; }
    void setName(const QString& name);
    [[nodiscard]] qreal pointSize() const { return m_pointSize; }
    void setPointSize(qreal pointSize);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor& color);
    [[nodiscard]] bool fill() const { return m_fill; }
    void setFill(bool fill);
    [[nodiscard]] bool animatesReplace() const { return m_animatesReplace; }
    void setAnimatesReplace(bool animates);

    // The image's side in device pixels: the point size at the window's
    // ratio, rounded up.
    [[nodiscard]] int pixelSide() const;
    // The image the symbol draws now (null while it has no name).
    [[nodiscard]] SymbolImageKey imageKey() const { return m_front; }
    // The image a replace is fading out (null when none is).
    [[nodiscard]] SymbolImageKey fadingKey() const { return m_backOpacity > 0 ? m_back : SymbolImageKey {}; }

    [[nodiscard]] bool hasMotion() const { return m_motion != nullptr; }
    [[nodiscard]] qreal imageScale() const { return m_scale; }
    [[nodiscard]] qreal frontOpacity() const { return m_frontOpacity; }
    [[nodiscard]] qreal backOpacity() const { return m_backOpacity; }

    Q_INVOKABLE void bounce();

    // The symbol textures `window` keeps: those its symbols draw and the
    // few last let go.
    [[nodiscard]] static int textureCount(QQuickWindow* window);

signals:
    void nameChanged();
    void pointSizeChanged();
    void colorChanged();
    void fillChanged();
    void animatesReplaceChanged();
    void pixelSideChanged();
    void motionChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

private:
    struct Motion;

    [[nodiscard]] SymbolImageKey keyNow() const;
    // Takes the key of the present values; `replacing` cross-fades when asked to.
    void refresh(bool replacing);
    Motion& motion();

    QString m_name;
    qreal m_pointSize = 16;
    QColor m_color = Qt::black;
    bool m_fill = false;
    bool m_animatesReplace = false;
    int m_side = 0;

    SymbolImageKey m_front;
    SymbolImageKey m_back;
    qreal m_scale = 1;
    qreal m_frontOpacity = 1;
    qreal m_backOpacity = 0;
    std::unique_ptr<Motion> m_motion;

    // The window's shared textures, and those this symbol's node draws.
    QPointer<SymbolTextures> m_textures;
    SymbolTextureHold m_heldFront;
    SymbolTextureHold m_heldBack;
};

} // namespace vantle
