#pragma once

#include "FeatureUI/Design/KeyRepeatFilter.h"

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// The press, click and pull of an item views make by the hundred (a month's
// chips, their tick boxes, the "+N more" of its days), as one item under
// the content in place of a MouseArea or a set of pointer handlers, none
// of whose signal handlers then has to be made per item.
//
// A left press takes the pointer; releasing it inside is `clicked()` (Ctrl
// as well: a plain click here), unless the pointer moved more than
// `dragThreshold` points first, which is `pulled(pressPoint)` instead and
// keeps nothing for the release. With `contextButton`, a right click inside
// is `contextClicked(point)`. With `focusTarget`, a press gives it the focus
// and Space released on it is `clicked()`, once for each fresh press: a
// held key's repeats, flagged or not (as KeyRepeatFilter tells them), click
// nothing more.
// Points are in this item's coordinates.
class PressArea : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool pressed READ pressed NOTIFY pressedChanged FINAL)
    // A pull of more than this many points (either way) is `pulled`; below 0, never.
    Q_PROPERTY(qreal dragThreshold READ dragThreshold WRITE setDragThreshold NOTIFY dragThresholdChanged FINAL)
    Q_PROPERTY(bool contextButton READ contextButton WRITE setContextButton NOTIFY contextButtonChanged FINAL)
    Q_PROPERTY(QQuickItem* focusTarget READ focusTarget WRITE setFocusTarget NOTIFY focusTargetChanged FINAL)
    Q_PROPERTY(Qt::CursorShape cursorShape READ cursorShape WRITE setCursorShape NOTIFY cursorShapeChanged FINAL)

public:
    explicit PressArea(QQuickItem* parent = nullptr);
    ~PressArea() override;

    [[nodiscard]] bool pressed() const { return m_pressed; }
    [[nodiscard]] qreal dragThreshold() const { return m_dragThreshold; }
    void setDragThreshold(qreal threshold);
    [[nodiscard]] bool contextButton() const { return m_contextButton; }
    void setContextButton(bool contextButton);
    [[nodiscard]] QQuickItem* focusTarget() const { return m_focusTarget; }
    void setFocusTarget(QQuickItem* target);
    [[nodiscard]] Qt::CursorShape cursorShape() const { return m_cursorShape; }
    void setCursorShape(Qt::CursorShape shape);

signals:
    void pressedChanged();
    void dragThresholdChanged();
    void contextButtonChanged();
    void focusTargetChanged();
    void cursorShapeChanged();
    void clicked();
    void contextClicked(QPointF point);
    void pulled(QPointF pressPoint);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setPressed(bool pressed);
    void updateButtons();

    bool m_pressed = false;
    Qt::MouseButton m_button = Qt::NoButton;
    QPointF m_pressPoint;
    bool m_pulled = false;
    qreal m_dragThreshold = -1;
    bool m_contextButton = false;
    QPointer<QQuickItem> m_focusTarget;
    KeyRepeatFilter m_repeats;
    bool m_spaceArmed = false;
    Qt::CursorShape m_cursorShape = Qt::ArrowCursor;
};

} // namespace vantle
