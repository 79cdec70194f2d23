/*
 * Connects the celebration center in the application services with the overlay that puts
 * celebrations on screen. The overlay learns of a request through the change handler, reads its id
 * with pendingRequest(), and passes that id to makeStage(); makeView() then builds the QML item
 * for the resulting stage. The id also ends the request, through finish() or cannotShow(), so a
 * late call can be told apart from one for the current request. Separately, the view is prepared
 * while a focus timer is active.
 */
#include "App/FocusCelebrationAdapter.h"

#include "FeatureUI/Celebrations/FocusCelebrationStage.h"
#include "FeatureUI/Celebrations/FocusCelebrationView.h"
#include "FeatureUI/Focus/FocusCelebrationCenter.h"
#include "FeatureUI/Focus/FocusFinishHandler.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/ReminderCompletionSound.h"
#include "Platform/UserDefaults.h"
#include "Theming/ThemeEngine.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace vantle {

namespace {

Q_LOGGING_CATEGORY(lcCelebration, "vantle.celebration")

// The overlay's side of a celebration stage.
class OverlayStage final : public FocusCelebrationOverlayStage
{
public:
    explicit OverlayStage(std::unique_ptr<FocusCelebrationStage> stage)
        : m_stage(std::move(stage))
    { }

    void updatePointer(const std::optional<QPointF>& point, bool isDown) override { m_stage->updatePointer(point, isDown); }
    [[nodiscard]] bool isInteractive(const QPointF& point) const override { return m_stage->isInteractive(point); }
    [[nodiscard]] QList<QRectF> interactiveRegions() const override { return m_stage->interactiveRegions(); }
    void requestDismiss() override { m_stage->requestDismiss(); }
    // Holds one handler at a time: the earlier connection is dropped before a new one is made, and
    // an empty function just disconnects.
    void setOnRegionsChanged(std::function<void()> changed) override
    {
        QObject::disconnect(m_connection);
        // An empty std::function must not be connected, as calling it when the signal fires would
        // throw.
        if (changed)
            m_connection
                = QObject::connect(m_stage.get(), &FocusCelebrationStage::interactiveRegionsChanged, m_stage.get(), std::move(changed));
    }
    [[nodiscard]] FocusCelebrationStage& stage() const { return *m_stage; }

private:
    // Owned here, so the reference from stage() is valid only as long as this wrapper lives.
    std::unique_ptr<FocusCelebrationStage> m_stage;
    QMetaObject::Connection m_connection;
};

} // namespace

FocusCelebrationAdapter::FocusCelebrationAdapter(AppServices& services, QQmlEngine& engine, UserDefaults& defaults, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_engine(engine)
    , m_defaults(defaults)
{
    // m_changed is looked up when the signal arrives, so the handler may be set or replaced after
    // construction. Until one is set, changes pass silently.
    connect(&services.focusCelebration(), &FocusCelebrationCenter::requestChanged, this, [this] {
        if (m_changed)
            m_changed();
    });
    connect(&services, &AppServices::focusTimerActiveChanged, this, &FocusCelebrationAdapter::prepareIfActive);
    // The signal reports only later changes; this call covers a timer that is already active at
    // construction.
    prepareIfActive();
}

// Also called when the timer stops, where the check makes it do nothing. Style and volume are read
// anew on each call, so a later run picks up changed settings.
void FocusCelebrationAdapter::prepareIfActive()
{
    if (m_services.isFocusTimerActive())
        FocusCelebrationView::prepare(FocusCelebrationStyle::stored(m_defaults), m_services.theme().tokens().sounds.volume, m_defaults);
}

std::optional<QUuid> FocusCelebrationAdapter::pendingRequest() const
{
    const std::optional<FocusCelebrationRequest>& request = m_services.focusCelebration().request();
    return request ? std::optional<QUuid>(request->id) : std::nullopt;
}

void FocusCelebrationAdapter::setOnRequestChanged(std::function<void()> changed)
{
    m_changed = std::move(changed);
}

void FocusCelebrationAdapter::finish(const QUuid& id)
{
    m_services.focusCelebration().finish(id);
}

void FocusCelebrationAdapter::perform(FocusCelebrationAction action)
{
    m_services.focusCelebration().perform(action);
}

// Fallback for a celebration that can't be displayed: the user gets the sound and a five-second
// message instead. A preview, or an id that is no longer pending, gets neither, but finish() is
// called in every case.
void FocusCelebrationAdapter::cannotShow(const QUuid& id)
{
    const std::optional<FocusCelebrationRequest>& request = m_services.focusCelebration().request();
    if (request && request->id == id && !request->isPreview) {
        ReminderCompletionSound::play(m_services.theme().tokens());
        m_services.showMessage(FocusFinishHandler::kToast, std::chrono::seconds(5));
    }
    finish(id);
}

std::unique_ptr<FocusCelebrationOverlayStage> FocusCelebrationAdapter::makeStage(const StageRequest& request)
{
    const std::optional<FocusCelebrationRequest>& pending = m_services.focusCelebration().request();
    // The pending request may have gone or been replaced since the caller read its id; a stage for
    // the wrong request is refused with null.
    if (!pending || pending->id != request.id)
        return nullptr;
    FocusCelebrationStage::Setup setup;
    // What to celebrate comes from the center's request; the geometry, sound settings and
    // callbacks below come from the overlay.
    setup.request = *pending;
    setup.notch = request.notch;
    setup.hasPhysicalNotch = request.hasPhysicalNotch;
    setup.canvasSize = request.canvasSize;
    setup.reduceMotion = request.reduceMotion;
    setup.playsSound = request.playsSound;
    setup.volume = request.volume;
    setup.onAction = request.onAction;
    setup.onFinish = request.onFinish;
    return std::make_unique<OverlayStage>(std::make_unique<FocusCelebrationStage>(std::move(setup)));
}

// Gives null for a stage that wasn't made by makeStage(), which makeView() passes on as "no view".
FocusCelebrationStage* FocusCelebrationAdapter::celebrationStage(FocusCelebrationOverlayStage& stage)
{
    auto* overlay = dynamic_cast<OverlayStage*>(&stage);
    return overlay ? &overlay->stage() : nullptr;
}

QQuickItem* FocusCelebrationAdapter::makeView(FocusCelebrationOverlayStage& stage)
{
    FocusCelebrationStage* celebration = celebrationStage(stage);
    if (!celebration)
        return nullptr;
    QQmlComponent component(&m_engine);
    // The component is compiled from this inline text. The URL serves as its base address and as
    // the location named in error messages.
    component.setData("import Vantle.Celebrations\nFocusCelebrationView {}", QUrl(QStringLiteral("qrc:/Vantle/App/FocusCelebration.qml")));
    if (!component.isReady()) {
        qCWarning(lcCelebration) << "The celebration view could not be made:" << component.errorString();
        return nullptr;
    }
    // "stage" is set as an initial property so that the view's bindings have it from the start.
    // The variant carries a bare pointer without ownership, so the stage has to outlive the view.
    QObject* made = component.createWithInitialProperties({ { QStringLiteral("stage"), QVariant::fromValue(celebration) } });
    auto* item = qobject_cast<QQuickItem*>(made);
    // A root object that isn't a QQuickItem would have no owner once null is returned, so it is
    // deleted here. If creation itself failed, `made` is null and the delete does nothing.
    if (!item)
        delete made;
    // No parent is set here, so the caller takes over the item. It doesn't depend on the local
    // component, which ends with this function.
    return item;
}

} // namespace vantle

#include "moc_FocusCelebrationAdapter.cpp"
