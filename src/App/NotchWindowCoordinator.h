#pragma once

#include "FeatureUI/Notch/NotchPanelActions.h"
#include "FeatureUI/Notch/NotchTab.h"
#include "NotchKit/NotchMetrics.h"
#include "NotchKit/NotchPanelController.h"
#include "Theming/TextSizePreference.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QQmlEngine;

namespace vantle {

class NotchPanel;
class NotchPanelModel;
class NotchSettingsStore;
class ThemeEngine;
struct ThemeTokens;
class UserDefaults;

// The application's side of the notch panel: makes the panel model, sizes
// the panel from the theme and the selected tab, remembers the last tab,
// widens the collapsed notch while a focus timer runs, and reports
// expansions and tab swipes. The hotkey, the tray and onboarding reach the
// panel only through expand(), collapse() and toggle().
class NotchWindowCoordinator : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* lastTabKey = "notch.lastTab";
    static constexpr double focusAccessoryWidth = 66;

    // Makes the controller for the first metrics; the default hosts
    // NotchRootView in a NotchPanel on the active screen.
    using ControllerFactory = std::function<std::unique_ptr<NotchPanelController>(const NotchMetrics& metrics, NotchPanelModel& model)>;

    // Whether the content of `panel` is complete: made, with its header and
    // the calendar tab's view loaded (its agenda, its empty state or its
    // access card). Other tabs count as never complete. The frame log and
    // the notch benches read it.
    [[nodiscard]] static bool contentComplete(const NotchPanel& panel);

    NotchWindowCoordinator(ThemeEngine& theme, UserDefaults& defaults, QQmlEngine& engine, bool forceVirtual, QObject* parent = nullptr);
    NotchWindowCoordinator(ThemeEngine& theme, UserDefaults& defaults, ControllerFactory makeController, QObject* parent = nullptr);
    ~NotchWindowCoordinator() override;

    [[nodiscard]] NotchPanelModel& panelModel() const { return *m_model; }
    [[nodiscard]] NotchPanelController& controller() const { return *m_controller; }
    [[nodiscard]] NotchPanelActions& panelActions() const { return *m_actions; }
    // What the panel's buttons ask of the application; openSettings
    // collapses the panel before it runs.
    void setPanelActions(NotchPanelActions::Functions functions);
    [[nodiscard]] bool isEnabled() const { return m_controller->isEnabled(); }

    void expand();
    void collapse();
    void toggle();

    // The focus timer is running or paused.
    void setFocusTimerActive(bool active);
    // What the panel's content shows beyond the panel model: today's agenda
    // (the calendar tab) and the focus timer (the timer views). Either may be
    // null; the content made at each expansion gets them too.
    void setContentInputs(QObject* agenda, QObject* focusTimer);

    // Follows the notch settings from now on (applied at once, then after
    // every change); without them the panel runs on the defaults.
    void setSettings(NotchSettingsStore* settings);
    // Copies the settings into the controller and the panel model and
    // places the panel again; nothing without settings.
    void applySettings();

    [[nodiscard]] static NotchMetrics metrics(
        const ThemeTokens& tokens, NotchTab tab, NotchPanelSize panelSize, TextSizePreference textSize);
    // Milliseconds from the theme or the settings, made safe: a delay that is
    // not finite or negative becomes 150 ms, a duration 0; both stop at 10 s.
    [[nodiscard]] static NotchDuration hoverDelay(double milliseconds);
    [[nodiscard]] static NotchDuration collapseDuration(double milliseconds);

signals:
    void expanded();
    void tabSwiped();

private:
    void scheduleApply();
    void apply();
    // For the selected tab, the settings' panel size and hover delay when there are settings.
    [[nodiscard]] NotchMetrics currentMetrics() const;

    ThemeEngine& m_theme;
    UserDefaults& m_defaults;
    std::unique_ptr<NotchPanelModel> m_model;
    NotchPanelActions* m_actions = nullptr; // a child of the model
    std::unique_ptr<NotchPanelController> m_controller;
    bool m_applyPending = false;
    bool m_storeTab = false;
    bool m_settingsChanged = false;
    QPointer<NotchSettingsStore> m_settings;
    QList<QMetaObject::Connection> m_settingsConnections;
};

} // namespace vantle
