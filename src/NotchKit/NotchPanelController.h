#pragma once

#include "NotchKit/NotchContext.h"
#include "NotchKit/NotchLayout.h"
#include "NotchKit/NotchPanelSurface.h"
#include "NotchKit/NotchStateMachine.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace vantle {

// Owns the notch panel window and what makes it behave: turns pointer,
// click, swipe, key and API requests into state-machine events, runs the
// dwell and exit-grace timers, watches Escape and clicks elsewhere while
// expanded, places the panel on the active screen's notch and hands the
// content a fresh NotchContext at every placement. Main thread only.
class NotchPanelController : public QObject
{
    Q_OBJECT

public:
    struct Parts {
        std::unique_ptr<NotchPanelSurface> surface;
        std::unique_ptr<NotchScreenSource> screens;
        NotchTimerFactory makeTimer = makePreciseNotchTimer;
        // Openings wait, collapsed, until the surface reports the content
        // made for them complete (and drawn once), so the first expanded
        // frame shows all of it however the panel was opened; at most
        // `prepareLimit`, after which it opens regardless.
        bool preparesContent = false;
    };

    static constexpr NotchDuration prepareLimit = std::chrono::milliseconds(1500);

    NotchPanelController(const NotchMetrics& metrics, bool forceVirtual, Parts parts, QObject* parent = nullptr);
    ~NotchPanelController() override;

    void expand(); // only while enabled and collapsed
    void collapse(); // always sends Escape
    void toggle(); // only while enabled

    [[nodiscard]] NotchState state() const { return m_state; }
    [[nodiscard]] const NotchMetrics& metrics() const { return m_metrics; }
    [[nodiscard]] bool isEnabled() const { return m_enabled; }
    [[nodiscard]] double collapsedAccessoryWidth() const { return m_accessoryWidth; }
    [[nodiscard]] NotchPanelSurface& surface() const { return *m_surface; }

    void setMetrics(const NotchMetrics& metrics);
    void setEnabled(bool enabled);
    void setCollapsedAccessoryWidth(double width);
    void setShowInFullScreen(bool show);
    void setHidesFromScreenCapture(bool hides);
    void setVirtualNotchOnExternalDisplays(bool on) { m_rule.onExternalDisplays = on; }
    void setVirtualNotchOnBuiltInDisplays(bool on) { m_rule.onBuiltInDisplays = on; }
    void setOpensOnHover(bool on) { m_opensOnHover = on; }
    void setCollapsesOnMouseExit(bool on) { m_collapsesOnMouseExit = on; }
    // Asked first on Escape while expanded: true means the content used it.
    void setContentConsumesEscape(std::function<bool()> hook) { m_consumesEscape = std::move(hook); }

    // The one path for every event of every source.
    void handle(NotchEvent event);

    [[nodiscard]] bool isDwellPending() const { return m_dwell->isActive(); }
    [[nodiscard]] bool isExitGracePending() const { return m_exitGrace->isActive(); }
    // A shrink keeps the large frame while the shape morphs.
    [[nodiscard]] bool isSettlingFrame() const { return m_settle->isActive(); }
    // Collapsed, with the dwell of a hover running or an opening waiting for its content.
    [[nodiscard]] bool opening() const;
    // An opening waits for its content.
    [[nodiscard]] bool isPreparing() const { return m_pendingOpen.has_value(); }
    // The content made while opening is complete: a waiting opening goes on.
    void contentPrepared();
    [[nodiscard]] bool isEscapeWatched() const { return m_watching; }

signals:
    void stateChanged(vantle::NotchState state);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply(const QList<NotchEffect>& effects);
    void reposition(bool animated);
    void updateWatching();
    void focusLeft();
    // Whether `event` would expand the collapsed panel.
    [[nodiscard]] bool expands(NotchEvent event) const;
    void cancelPreparing();

    NotchMetrics m_metrics;
    bool m_forceVirtual;
    NotchStateMachine m_machine;
    NotchState m_state = NotchState::Collapsed;
    NotchLayout::VirtualNotchRule m_rule;
    bool m_opensOnHover = true;
    bool m_collapsesOnMouseExit = true;
    bool m_enabled = true;
    double m_accessoryWidth = 0;
    bool m_watching = false;
    bool m_collapsingFromOutside = false;
    // Between the panel's pointer enter and exit.
    bool m_pointerInside = false;
    std::function<bool()> m_consumesEscape;
    std::unique_ptr<NotchPanelSurface> m_surface;
    std::unique_ptr<NotchScreenSource> m_screens;
    std::unique_ptr<NotchTimer> m_dwell;
    std::unique_ptr<NotchTimer> m_exitGrace;
    std::unique_ptr<NotchTimer> m_settle;
    std::unique_ptr<NotchTimer> m_prepareLimit;
    bool m_preparesContent = false;
    bool m_contentReady = false;
    std::optional<NotchEvent> m_pendingOpen;
    QRect m_target;
};

} // namespace vantle
