#pragma once

#include "FeatureUI/Focus/FocusWindowFrames.h"

#include <QPointer>
#include <QWindow>

namespace vantle {

// The focus frames over a real window: its frame geometry, the screens'
// available areas, and the window manager's above and sticky states.
class WindowFocusHost final : public FocusWindowHost
{
public:
    explicit WindowFocusHost(QWindow* window);

    [[nodiscard]] bool exists() const override { return m_window != nullptr; }
    [[nodiscard]] QRect frame() const override;
    void setFrame(const QRect& frame) override;
    [[nodiscard]] bool isFullScreen() const override;
    [[nodiscard]] bool isMaximized() const override;
    [[nodiscard]] QList<QRect> availableGeometries() const override;
    [[nodiscard]] PinStates pinStates() const override;
    void setPinStates(PinStates states) override;

private:
    QPointer<QWindow> m_window;
};

} // namespace vantle
