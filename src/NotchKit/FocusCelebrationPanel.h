#pragma once

#include <QQuickWindow>

namespace vantle {

// The transparent full-screen window a focus celebration plays in, above
// other windows and outside the window manager's control. It takes pointer
// input only inside the input shape its owner sets, so clicks elsewhere reach
// the windows beneath.
class FocusCelebrationPanel : public QQuickWindow
{
    Q_OBJECT

public:
    explicit FocusCelebrationPanel(QWindow* parent = nullptr);

    // Window coordinates, logical pixels; empty: no input at all.
    void setInputShape(const QList<QRect>& shape);
    [[nodiscard]] const QList<QRect>& inputShape() const { return m_shape; }

signals:
    void pressed();
    void released();
    void escapePressed();

protected:
    bool event(QEvent* event) override;

private:
    QList<QRect> m_shape;
    bool m_shapeSet = false;
};

} // namespace vantle
