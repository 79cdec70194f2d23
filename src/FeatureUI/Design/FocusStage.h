#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QSet>
#include <QUuid>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <utility>

class QTimer;
class QVariantAnimation;

namespace vantle {

class FocusStageHost;
class FocusStageWatch;

// The per-view delays of one hide or reveal, by staged view identity (seconds),
// the moment the last view has finished hiding, and the views off stage
// (not seen: they move at once, and need no blur).
struct FocusStageSchedule {
    QHash<QString, double> hideDelays;
    QHash<QString, double> revealDelays;
    double hideTime = 0;
    QSet<QString> offStage;

    friend bool operator==(const FocusStageSchedule&, const FocusStageSchedule&) = default;
};

// The staged views of one stage as frames in the stage's own coordinates,
// and the wave of delays they make: views hide from the stage's top-right
// corner outwards, a container after everything inside it, and reveal the
// other way round, reveal groups first (group 0, then 1, ...).
struct FocusStageRegistry {
    struct Entry {
        QString id;
        QRectF frame;
        std::optional<QString> parent;
        std::optional<int> revealGroup;
    };

    // In the order the views joined the stage.
    QList<Entry> entries;
    QRectF bounds;

    [[nodiscard]] FocusStageSchedule schedule() const;
};

// The staging of page parts for focus mode's switch, attached to any item:
// `FocusStage.staged: true` makes the item one staged piece,
// `FocusStage.revealGroup` gives it a group of its own (unset: none). Its
// effective group is its own, else the one of the nearest staged ancestor
// item; that ancestor is its `parentStage`. Each staged item has a stable
// identity for its lifetime. `FocusStage.host` on an item makes that item
// the stage of the given host: the staged items below it join the host and
// take its look (faded, blurred and slightly shrunk while it is hidden,
// each after its own delay). With no host above it a stage changes nothing
// about how the item draws. The blur draws through the item's layer while
// the item is on its way and the blur shows; at rest hidden, and near
// shown (where the blur is under a point), the item draws itself, faded and
// shrunk through its own opacity and scale, which go back to what the item
// was given once it is shown. So the first frames of a switch need no layer
// (each costs a pass of its own, and a software driver builds its programs
// anew for it), nor does a hidden page or a view off stage. An item whose
// layer is in use by its own effect keeps its plain look.
//
// Until a stage is first switched or asked about its place (its parent
// stage, group or host, or a host's registry), the stages made so far only
// note their settings: a window's tree is built and rearranged many times
// over before any of that is needed, and often never is. The first such
// question places every stage made so far at once, and from then on each
// follows its item's moves as it happens.
class FocusStage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("FocusStage is an attached type")
    QML_ATTACHED(vantle::FocusStage)

    Q_PROPERTY(bool staged READ staged WRITE setStaged NOTIFY stagedChanged FINAL)
    Q_PROPERTY(QVariant revealGroup READ revealGroup WRITE setRevealGroup RESET resetRevealGroup NOTIFY revealGroupChanged FINAL)
    Q_PROPERTY(QVariant effectiveRevealGroup READ effectiveRevealGroup NOTIFY effectiveRevealGroupChanged FINAL)
    Q_PROPERTY(vantle::FocusStage* parentStage READ parentStage NOTIFY effectiveRevealGroupChanged FINAL)
    Q_PROPERTY(QString identity READ identity CONSTANT FINAL)
    Q_PROPERTY(vantle::FocusStageHost* host READ host WRITE setHost NOTIFY hostChanged FINAL)
    // The host this staged item belongs to (none outside a stage).
    Q_PROPERTY(vantle::FocusStageHost* stageHost READ stageHost NOTIFY stageHostChanged FINAL)
    // 1 shown, 0 hidden, in between while moving.
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged FINAL)

public:
    explicit FocusStage(QObject* attachee);
    ~FocusStage() override;
    static FocusStage* qmlAttachedProperties(QObject* object);
    // The stage attached to `item`, if any (never creates one).
    [[nodiscard]] static FocusStage* of(const QObject* item);

    [[nodiscard]] bool staged() const { return m_staged; }
    void setStaged(bool staged);
    [[nodiscard]] QVariant revealGroup() const;
    void setRevealGroup(const QVariant& group);
    void resetRevealGroup();
    [[nodiscard]] QVariant effectiveRevealGroup() const;
    [[nodiscard]] std::optional<int> effectiveGroup() const;
    [[nodiscard]] FocusStage* parentStage() const;
    [[nodiscard]] QString identity() const { return m_identity.toString(QUuid::WithoutBraces); }
    [[nodiscard]] QQuickItem* item() const;

    [[nodiscard]] FocusStageHost* host() const { return m_host; }
    void setHost(FocusStageHost* host);
    [[nodiscard]] FocusStageHost* stageHost() const;
    [[nodiscard]] double progress() const { return m_progress; }
    // Whether the look currently draws through the item's layer.
    [[nodiscard]] bool drawsLook() const { return m_layerOwned; }
    // Whether the look currently draws through the item's opacity and scale.
    [[nodiscard]] bool drawsPlainLook() const { return m_plainOwned; }

signals:
    void stagedChanged();
    void revealGroupChanged();
    void effectiveRevealGroupChanged();
    void hostChanged();
    void stageHostChanged();
    void progressChanged();

private:
    friend class FocusStageWatch;
    friend class FocusStageHost;
    // Places every stage made so far (see above); at once for later ones.
    static void awaken();
    void watchItem();
    void forget();
    // An item at or above this one has a new parent.
    void ancestryChanged();
    void makeMotion();
    void stopMotion();
    void notifyDescendants();
    void resolveHostsBelow();
    void resolveStageHost();
    void stageVisibilityChanged();
    void setProgress(double progress);
    void applyLook();
    void setLayerLook(QQuickItem* target, bool on);
    void setPlainLook(QQuickItem* target, bool on);
    void writePlainLook();

    QPointer<QObject> m_attachee;
    bool m_staged = false;
    std::optional<int> m_group;
    QUuid m_identity;
    // The watch of the attachee's item, shared with the stages above and
    // below it; none once the item has gone.
    FocusStageWatch* m_watch = nullptr;
    // Its place among the stages waiting to be placed; -1 once placed.
    qsizetype m_waiting = -1;
    QPointer<FocusStageHost> m_host;
    // Counted among the stages that name a host.
    bool m_namesHost = false;
    QPointer<FocusStageHost> m_stageHost;
    QMetaObject::Connection m_stageHostConnection;
    double m_progress = 1;
    bool m_layerOwned = false;
    // While the plain look is drawn: what the item was given, followed as
    // it changes meanwhile, and put back after.
    bool m_plainOwned = false;
    bool m_writingPlain = false;
    double m_givenOpacity = 1;
    double m_givenScale = 1;
    QMetaObject::Connection m_opacityConnection;
    QMetaObject::Connection m_scaleConnection;
    // Off stage in the current wave.
    bool m_offStage = false;
    QTimer* m_delay = nullptr;
    QVariantAnimation* m_animation = nullptr;
};

// The owner of one stage (the main window's focus switch): whether the stage
// is shown, the delays of the current wave, and the staged items below the
// item that names it as `FocusStage.host`. Frames are read when a schedule is
// asked for: an item that is not effectively visible counts as off stage.
class FocusStageHost : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged FINAL)
    Q_PROPERTY(QQuickItem* stageItem READ stageItem NOTIFY stageItemChanged FINAL)

public:
    explicit FocusStageHost(QObject* parent = nullptr);
    ~FocusStageHost() override;

    [[nodiscard]] bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    [[nodiscard]] const FocusStageSchedule& currentSchedule() const { return m_schedule; }
    // Takes effect for the next change of `visible`.
    void setSchedule(FocusStageSchedule schedule);

    [[nodiscard]] QQuickItem* stageItem() const { return m_stageItem; }
    void setStageItem(QQuickItem* item);

    // The staged items now on the stage, as frames in the stage item.
    [[nodiscard]] FocusStageRegistry registry() const;
    [[nodiscard]] FocusStageSchedule schedule() const { return registry().schedule(); }
    // For tests and tools: the schedule's delays as maps.
    Q_INVOKABLE QVariantMap scheduleMap() const;

    void join(FocusStage* stage);
    void leave(FocusStage* stage);

signals:
    void visibleChanged();
    void stageItemChanged();

private:
    bool m_visible = true;
    FocusStageSchedule m_schedule;
    QPointer<QQuickItem> m_stageItem;
    QList<QPointer<FocusStage>> m_members;
};

// The root of the look a staged item draws through its layer: follows the
// stage of the layer's source item.
class FocusStageLook : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QObject* source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged FINAL)

public:
    explicit FocusStageLook(QQuickItem* parent = nullptr);

    [[nodiscard]] QObject* source() const { return m_source; }
    void setSource(QObject* source);
    [[nodiscard]] double progress() const { return m_stage ? m_stage->progress() : 1.0; }

signals:
    void sourceChanged();
    void progressChanged();

private:
    QPointer<QObject> m_source;
    QPointer<FocusStage> m_stage;
    QMetaObject::Connection m_connection;
};

} // namespace vantle
