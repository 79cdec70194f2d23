#pragma once

#include "FeatureUI/MainWindow/FocusSwitchSeams.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>

namespace vantle {

class UserDefaults;

// The switch of the main window between its shell and the focus page. With
// animation, every staged view hides in a staggered order (falling notes),
// the content swaps while the stage is hidden, the window moves to its new
// frame, and after a short pause the new content's staged views come back
// (rising notes); without it the content cross-fades. A new switch cancels
// the running one, which stops at its next check and leaves its partial
// state for the new one to repair. While a switch runs (`switching`) the
// window content takes no pointer input. Main thread only.
class FocusSwitchController : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool showsFocusPage READ showsFocusPage NOTIFY showsFocusPageChanged FINAL)
    // Whether the last content swap cross-fades (false: it is instant).
    Q_PROPERTY(bool swapAnimated READ swapAnimated NOTIFY showsFocusPageChanged FINAL)
    Q_PROPERTY(bool stageVisible READ stageVisible NOTIFY stageVisibleChanged FINAL)
    Q_PROPERTY(QVariantMap hideDelays READ hideDelays NOTIFY stageScheduleChanged FINAL)
    Q_PROPERTY(QVariantMap revealDelays READ revealDelays NOTIFY stageScheduleChanged FINAL)
    Q_PROPERTY(double hideTime READ hideTime NOTIFY stageScheduleChanged FINAL)
    Q_PROPERTY(bool switching READ switching NOTIFY switchingChanged FINAL)
    // Where the last switch goes: true toward the focus page, which the
    // window can start making while the shell's wave hides.
    Q_PROPERTY(bool heading READ heading NOTIFY headingChanged FINAL)
    // The stage of the window's content: when set, it gives the schedules and
    // receives the stage's visibility and delays.
    Q_PROPERTY(vantle::FocusStageHost* stageHost READ stageHost WRITE setStageHost NOTIFY stageHostChanged FINAL)
    // The window's content: the controller follows the window it is shown in
    // and keeps that window's minimum size to what the shown content needs.
    Q_PROPERTY(QQuickItem* view READ view WRITE setView NOTIFY viewChanged FINAL)
    // The smallest window the shown content fits: the shell's or the focus
    // page's. Native decorations stay, so no title bar lies over the content.
    Q_PROPERTY(int minimumWidth READ minimumWidth NOTIFY showsFocusPageChanged FINAL)
    Q_PROPERTY(int minimumHeight READ minimumHeight NOTIFY showsFocusPageChanged FINAL)

public:
    struct Seams {
        std::shared_ptr<FocusStageScheduler> stage;
        std::shared_ptr<FocusSwitchSoundSeam> sound;
        std::shared_ptr<FocusWindowFramesSeam> frames;
        std::shared_ptr<FocusSwitchSleeper> sleeper;
        UserDefaults* defaults = nullptr; // nullptr: the standard store
        std::function<bool()> reduceMotion; // empty: the theme's flag
        std::function<double()> volume; // empty: the theme's sound volume
        std::function<std::chrono::steady_clock::time_point()> now; // empty: the steady clock
    };

    // The seams of controllers built from QML; the application installs the
    // focus subsystem's here before loading the window.
    static void setDefaultSeams(std::function<Seams()> make);

    explicit FocusSwitchController(QObject* parent = nullptr);
    explicit FocusSwitchController(Seams seams, QObject* parent = nullptr);
    ~FocusSwitchController() override;

    [[nodiscard]] bool showsFocusPage() const { return m_showsFocusPage; }
    [[nodiscard]] bool swapAnimated() const { return m_swapAnimated; }
    [[nodiscard]] bool stageVisible() const { return m_stageVisible; }
    [[nodiscard]] const FocusStageSchedule& schedule() const { return m_schedule; }
    [[nodiscard]] QVariantMap hideDelays() const;
    [[nodiscard]] QVariantMap revealDelays() const;
    [[nodiscard]] double hideTime() const { return m_schedule.hideTime; }
    [[nodiscard]] bool switching() const { return m_switching; }
    [[nodiscard]] bool heading() const { return m_heading; }
    [[nodiscard]] FocusStageHost* stageHost() const { return m_stageHost; }
    void setStageHost(FocusStageHost* host);
    [[nodiscard]] QQuickItem* view() const { return m_view; }
    void setView(QQuickItem* view);
    [[nodiscard]] int minimumWidth() const { return m_showsFocusPage ? 200 : 900; }
    [[nodiscard]] int minimumHeight() const { return m_showsFocusPage ? 260 : 600; }

    // Starts a switch toward the focus page (true) or the shell; returns at once.
    Q_INVOKABLE void switchFocus(bool target);
    // The window the content is shown in, each time it changes.
    Q_INVOKABLE void setWindow(QQuickWindow* window);
    // The application is about to quit.
    void prepareForTermination();

signals:
    void showsFocusPageChanged();
    void stageVisibleChanged();
    void stageScheduleChanged();
    void switchingChanged();
    void headingChanged();
    void stageHostChanged();
    void viewChanged();

private:
    QCoro::Task<void> runPlain(bool target, quint64 generation);
    QCoro::Task<void> runStaged(bool target, quint64 generation);
    QCoro::Task<void> swapPage(bool target, bool animated, quint64 generation);
    void reveal();
    void showFocusPage(bool show, bool animated);
    void setStageVisible(bool visible);
    void setSchedule(FocusStageSchedule schedule);
    void setSwitching(bool switching);
    void viewWindowChanged(QQuickWindow* window);
    void applyMinimumSize();
    [[nodiscard]] bool cancelled(quint64 generation) const { return generation != m_generation; }
    [[nodiscard]] bool reduceMotion() const;
    [[nodiscard]] double volume() const;
    void preferenceChanged(const QString& key);
    [[nodiscard]] FocusStageSchedule takeSchedule() const;
    [[nodiscard]] std::chrono::steady_clock::time_point now() const;

    Seams m_seams;
    QPointer<FocusStageHost> m_stageHost;
    QPointer<QQuickItem> m_view;
    QPointer<QQuickWindow> m_window;
    bool m_showsFocusPage = false;
    bool m_swapAnimated = false;
    bool m_stageVisible = true;
    FocusStageSchedule m_schedule;
    bool m_switching = false;
    bool m_heading = false;
    quint64 m_generation = 0;
    // When the last hide wave has played out: a switch that finds the stage
    // already hidden waits only for what is left of it.
    std::chrono::steady_clock::time_point m_hiddenBy {};
};

} // namespace vantle
