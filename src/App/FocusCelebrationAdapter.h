#pragma once

#include "App/FocusCelebrationOverlayStage.h"

#include <QObject>
#include <QPointer>

class QQmlEngine;

namespace vantle {

class AppServices;
class FocusCelebrationStage;
class UserDefaults;

// The celebration overlay's view of the container's celebration center: the
// pending request, its stages (canvas, sounds, buttons to the center) and
// their views, made from FocusCelebrationView.qml in the application's
// engine. It also prepares the stored style's sounds whenever the focus
// timer becomes active, whether or not an overlay can show. A real run that
// cannot be shown ends as with the style "off": the completion sound and
// "Focus timer finished".
class FocusCelebrationAdapter : public QObject, public FocusCelebrationSource
{
    Q_OBJECT

public:
    FocusCelebrationAdapter(AppServices& services, QQmlEngine& engine, UserDefaults& defaults, QObject* parent = nullptr);

    [[nodiscard]] std::optional<QUuid> pendingRequest() const override;
    void setOnRequestChanged(std::function<void()> changed) override;
    void finish(const QUuid& id) override;
    void perform(FocusCelebrationAction action) override;
    void cannotShow(const QUuid& id) override;
    [[nodiscard]] std::unique_ptr<FocusCelebrationOverlayStage> makeStage(const StageRequest& request) override;
    [[nodiscard]] QQuickItem* makeView(FocusCelebrationOverlayStage& stage) override;

    // The celebration's own stage behind an overlay stage made here.
    [[nodiscard]] static FocusCelebrationStage* celebrationStage(FocusCelebrationOverlayStage& stage);

private:
    void prepareIfActive();

    AppServices& m_services;
    QQmlEngine& m_engine;
    UserDefaults& m_defaults;
    std::function<void()> m_changed;
};

} // namespace vantle
