#pragma once

#include "FeatureUI/Notch/NotchWheelNormalizer.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QWindow>

#include <functional>
#include <optional>

namespace vantle {

// Turns the wheel events of one window into at most one horizontal swipe
// per gesture: the running sums of a gesture's changes fire once the
// horizontal one reaches 60 points and is more than twice the vertical one.
// A gesture that begins inside an excluded rectangle, or outside the
// inclusion rectangle when one is set, never fires; where it goes after
// beginning does not matter. Watches only: no event is consumed. Main
// thread only.
class NotchTabSwipeController : public QObject
{
    Q_OBJECT

public:
    static constexpr double threshold = 60;

    using Exclusions = std::function<QList<QRectF>()>;

    explicit NotchTabSwipeController(NotchWheelNormalizer normalizer = NotchWheelNormalizer(), QObject* parent = nullptr);
    ~NotchTabSwipeController() override;

    // +1 for the next tab, -1 for the previous one.
    std::function<void(int)> onSwipe;

    // The only window whose wheel events count; watched while started.
    void setWindow(QWindow* window);
    [[nodiscard]] QWindow* window() const { return m_window; }
    // The rectangles (window coordinates) where no gesture may begin, read when one begins.
    void setExclusions(Exclusions exclusions) { m_exclusions = std::move(exclusions); }
    // The rectangle a gesture must begin in, read when one begins; none: anywhere.
    void setInclusion(std::function<std::optional<QRectF>()> inclusion) { m_inclusion = std::move(inclusion); }
    void setInclusionFrame(std::optional<QRectF> frame)
    {
        m_inclusion = frame ? std::function<std::optional<QRectF>()>([frame] { return frame; }) : nullptr;
    }

    void start();
    void stop();
    [[nodiscard]] bool isStarted() const { return m_started; }

    // One normalised step of the watched window.
    void handle(const NotchWheelStep& step);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void install();
    void uninstall();

    NotchWheelNormalizer m_normalizer;
    QPointer<QWindow> m_window;
    QPointer<QWindow> m_filtered;
    Exclusions m_exclusions;
    std::function<std::optional<QRectF>()> m_inclusion;
    bool m_started = false;
    double m_x = 0;
    double m_y = 0;
    bool m_excluded = false;
    bool m_fired = false;
};

} // namespace vantle
