#pragma once

#include "FeatureUI/Onboarding/OnboardingActions.h"
#include "FeatureUI/Onboarding/OnboardingModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <deque>
#include <functional>
#include <memory>

class QQmlEngine;
class QJSEngine;

namespace vantle {

class PermissionCenter;
class UserDefaults;

// Decides when the tour shows, builds the state it runs on and records its
// completion. The one writer of "onboarding.completed" and the one reader of
// "onboarding.resumeStep"; it owns nothing visual: while it holds a model
// the main window shows the tour over its content.
class OnboardingPresenter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool isPresented READ isPresented NOTIFY presentedChanged FINAL)
    Q_PROPERTY(vantle::OnboardingModel* model READ model NOTIFY presentedChanged FINAL)
    Q_PROPERTY(vantle::OnboardingActions* actions READ actions NOTIFY presentedChanged FINAL)

public:
    // How long a dismissed tour's card takes to fade: its model and actions
    // live that long, so the fading view never loses them.
    static constexpr int kRetireMs = 1000;

    struct Environment {
        // Expands the notch panel (the notch step's shortcut).
        std::function<void()> openNotch;
        // How many of the application's hotkeys have a shortcut.
        std::function<int()> assignedHotkeyCount;
        // The notch hotkey's keys as people read them; empty while none is set.
        std::function<QString()> hotkeyText;
        // A menu command's shortcut text by id.
        std::function<QString(const QString&)> shortcutText;
        // Whether the desktop shows tray icons; asked when a step reads it,
        // since the answer may take a round trip to the tray host. None: no tray.
        std::function<bool()> trayAvailable;
        // The wakes, clock and soundtrack of each new model.
        std::function<OnboardingModel::Environment()> modelEnvironment;
    };

    OnboardingPresenter(PermissionCenter& permissions, UserDefaults& defaults, Environment environment, QObject* parent = nullptr);
    ~OnboardingPresenter() override;

    static void install(OnboardingPresenter* presenter);
    [[nodiscard]] static OnboardingPresenter* instance();
    static OnboardingPresenter* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    // Told true when a presentation starts and false when it ends.
    void setOnVisibilityChange(std::function<void(bool)> callback) { m_onVisibilityChange = std::move(callback); }
    // The notch and the shortcut registry join once the desktop integration exists.
    void setOpenNotch(std::function<void()> openNotch);
    void setAssignedHotkeyCount(std::function<int()> count);
    void setHotkeyText(std::function<QString()> text);
    void setShortcutText(std::function<QString(const QString&)> shortcutText);

    [[nodiscard]] bool isPresented() const { return m_model != nullptr; }
    [[nodiscard]] OnboardingModel* model() const { return m_model.get(); }
    [[nodiscard]] OnboardingActions* actions() const { return m_actions.get(); }

    // At the end of launching: a stored resume step reopens the tour there
    // (removed whatever it holds); otherwise a first launch shows it from the
    // welcome step. True when the tour now shows.
    bool presentOnLaunchIfNeeded();
    // "Welcome Tour…" and the General settings' replay: from the welcome
    // step, every chapter reachable; nothing while the tour already shows.
    Q_INVOKABLE void replay();

    // The shell's events, relayed to the model while there is one.
    void notchDidOpen();
    void notchDidSwipeTabs();
    // The main window with the tour was hidden or shown again.
    void windowDidHide();
    void windowDidAppear();

signals:
    void presentedChanged();

private:
    void present(OnboardingStep start, bool isReplay);
    void dismiss();

    PermissionCenter& m_permissions;
    UserDefaults& m_defaults;
    Environment m_environment;
    std::function<void(bool)> m_onVisibilityChange;
    std::unique_ptr<OnboardingModel> m_model;
    std::unique_ptr<OnboardingActions> m_actions;
    std::deque<std::pair<std::unique_ptr<OnboardingModel>, std::unique_ptr<OnboardingActions>>> m_retired;
};

} // namespace vantle
