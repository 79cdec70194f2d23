#pragma once

#include "FeatureUI/Design/DragFrameRegistry.h"
#include "FeatureUI/Design/DragPianoSound.h"
#include "FeatureUI/Design/FocusTimeline.h"
#include "FeatureUI/Reminders/ReminderReorderDrag.h"

#include <QHash>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace vantle {

class UserDefaults;

// The measured frames of a list's reminder rows, by calendar item identifier,
// in the list's content item ("reminderRows"). Each row registers its
// delegate and removes it when destroyed; frames are read when a drag begins.
class ReminderRowFrames : public DragFrameRegistry
{
    Q_OBJECT
    QML_ELEMENT

public:
    using DragFrameRegistry::DragFrameRegistry;
};

// The reorder of one list's reminder rows by dragging: one controller for
// the whole list, fed by the grabbed row's drag handler. It begins a drag
// from the rows' frames, moves it with the pointer, sways the grabbed row,
// drops it into the gap, hands a changed order to the host and gives the
// landing pulse. Each write names the animation the rows use for it; the
// delayed steps run on the timeline and act only while they are current.
// Points are in the list's content item. Main thread.
class ReminderRowReorder : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(vantle::DragFrameRegistry* frames READ frames WRITE setFrames NOTIFY framesChanged FINAL)
    Q_PROPERTY(double spacing READ spacing WRITE setSpacing NOTIFY configurationChanged FINAL)
    // The lifted card's inset on each side; 0 keeps the row's width.
    Q_PROPERTY(double liftInset READ liftInset WRITE setLiftInset NOTIFY configurationChanged FINAL)
    // The limit of the sideways drift; negative for a quarter of liftInset.
    Q_PROPERTY(double sideStretch READ sideStretch WRITE setSideStretch NOTIFY configurationChanged FINAL)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY configurationChanged FINAL)
    Q_PROPERTY(double volume READ volume WRITE setVolume NOTIFY configurationChanged FINAL)
    // False while the host refuses new drags (reminders are being carried onto a list).
    Q_PROPERTY(bool accepting READ accepting WRITE setAccepting NOTIFY configurationChanged FINAL)

    Q_PROPERTY(bool dragging READ dragging NOTIFY dragChanged FINAL)
    Q_PROPERTY(QString dragKey READ dragKey NOTIFY dragChanged FINAL)
    Q_PROPERTY(int origin READ origin NOTIFY dragChanged FINAL)
    Q_PROPERTY(int targetSlot READ targetSlot NOTIFY dragChanged FINAL)
    // Where the dragged group lands, for the drop slot; empty without a drag or its row's frame.
    Q_PROPERTY(QRectF slotRect READ slotRect NOTIFY dragChanged FINAL)
    // The other rows' offsets: the gap opening, or the drop.
    Q_PROPERTY(QVariantMap offsetAnimation READ offsetAnimation NOTIFY dragChanged FINAL)
    // The lift and put-down of the dragged block (scale, card).
    Q_PROPERTY(QVariantMap liftAnimation READ liftAnimation NOTIFY dragChanged FINAL)
    Q_PROPERTY(QVariantMap slotAnimation READ slotAnimation NOTIFY configurationChanged FINAL)

    Q_PROPERTY(double tilt READ tilt NOTIFY swayChanged FINAL)
    Q_PROPERTY(double drift READ drift NOTIFY swayChanged FINAL)
    // The grab point as fractions of the row's width and height; the tilt pivots there.
    Q_PROPERTY(QPointF anchor READ anchor NOTIFY swayChanged FINAL)
    Q_PROPERTY(QVariantMap swayAnimation READ swayAnimation NOTIFY swayChanged FINAL)

    Q_PROPERTY(QString landingKey READ landingKey NOTIFY landingChanged FINAL)
    Q_PROPERTY(bool isLanding READ isLanding NOTIFY landingChanged FINAL)
    Q_PROPERTY(QVariantMap landingAnimation READ landingAnimation NOTIFY landingChanged FINAL)

    // Where each row of the last released drag was drawn, so the rows keep
    // their drawn place when the order changes and glide into the new one.
    Q_PROPERTY(QVariantMap settleAnimation READ settleAnimation NOTIFY settling FINAL)

    Q_MOC_INCLUDE("FeatureUI/Design/DragFrameRegistry.h")

public:
    static constexpr double kSettleDelayMs = 90;
    static constexpr double kLandingDelayMs = 140;
    static constexpr double kLandingDipMs = 90;

    using Begin = std::function<std::optional<ReminderReorderDrag>(const ReminderID& id)>;
    using Commit = std::function<void(const ReminderReorderDrag& drag)>;
    using CuePlayer = std::function<void(DragPianoSound::Cue cue, double volume)>;

    explicit ReminderRowReorder(std::shared_ptr<FocusTimeline> timeline = FocusTimeline::system(), QObject* parent = nullptr);
    ~ReminderRowReorder() override;

    // The rows as displayed; the default begin reads them with the frames.
    void setEntries(QList<ReminderEntry> entries) { m_entries = std::move(entries); }
    [[nodiscard]] const QList<ReminderEntry>& entries() const { return m_entries; }
    // Replaces the default begin (the drag model over the entries and frames).
    void setBegin(Begin begin) { m_begin = std::move(begin); }
    // Called once on release when the row lands in another slot.
    void setCommit(Commit commit) { m_commit = std::move(commit); }
    // Replaces the drag cues (DragPianoSound at the volume, gated by the defaults).
    void setCuePlayer(CuePlayer player) { m_cue = std::move(player); }
    void setDefaults(UserDefaults* defaults) { m_defaults = defaults; }

    [[nodiscard]] DragFrameRegistry* frames() const;
    void setFrames(DragFrameRegistry* frames);
    [[nodiscard]] double spacing() const { return m_spacing; }
    void setSpacing(double spacing);
    [[nodiscard]] double liftInset() const { return m_liftInset; }
    void setLiftInset(double inset);
    [[nodiscard]] double sideStretch() const { return m_sideStretch; }
    void setSideStretch(double stretch);
    [[nodiscard]] bool reduceMotion() const { return m_reduceMotion; }
    void setReduceMotion(bool reduce);
    [[nodiscard]] double volume() const { return m_volume; }
    void setVolume(double volume);
    [[nodiscard]] bool accepting() const { return m_accepting; }
    void setAccepting(bool accepting);

    [[nodiscard]] const std::optional<ReminderReorderDrag>& drag() const { return m_drag; }
    [[nodiscard]] bool dragging() const { return m_drag.has_value(); }
    [[nodiscard]] QString dragKey() const { return m_drag ? m_drag->id.calendarItemIdentifier : QString(); }
    [[nodiscard]] int origin() const { return m_drag ? m_drag->origin : -1; }
    [[nodiscard]] int targetSlot() const { return m_drag ? m_drag->targetSlot() : -1; }
    [[nodiscard]] QRectF slotRect() const;
    [[nodiscard]] const QVariantMap& offsetAnimation() const { return m_offsetAnimation; }
    [[nodiscard]] const QVariantMap& liftAnimation() const { return m_liftAnimation; }
    [[nodiscard]] QVariantMap slotAnimation() const;

    [[nodiscard]] bool swings() const { return m_sway.swings; }
    [[nodiscard]] double maxTilt() const { return m_sway.maxTilt; }
    [[nodiscard]] double tilt() const { return m_sway.tilt; }
    [[nodiscard]] double drift() const { return m_sway.drift; }
    [[nodiscard]] double direction() const { return m_sway.direction; }
    [[nodiscard]] QPointF anchor() const { return m_sway.anchor; }
    [[nodiscard]] const QVariantMap& swayAnimation() const { return m_swayAnimation; }

    [[nodiscard]] QString landingKey() const { return m_landingKey; }
    [[nodiscard]] bool isLanding() const { return m_isLanding; }
    [[nodiscard]] const QVariantMap& landingAnimation() const { return m_landingAnimation; }

    [[nodiscard]] qint64 settleSerial() const { return m_settleSerial; }
    [[nodiscard]] const QVariantMap& settleAnimation() const { return m_settleAnimation; }
    // The row's drawn y at the last release; NaN for a row that was not part of it.
    [[nodiscard]] Q_INVOKABLE double settleFrom(const QString& key) const;

    // The row belongs to the dragged block (the grabbed row and the subtasks it carries).
    [[nodiscard]] Q_INVOKABLE bool isLifted(const QString& key) const;
    // How far the row is drawn from its place.
    [[nodiscard]] Q_INVOKABLE double offsetFor(const QString& key) const;
    // Renders the cues ahead of the first pick-up; rows call it when they appear.
    Q_INVOKABLE void prepare() const;

    // A change of the row's drag: `press` where it was pressed in the row,
    // `translation` since the press, `velocity` the pointer's (points per
    // second), `scene` the pointer in the window (passed on for the tear-off).
    Q_INVOKABLE void change(const QString& key, QPointF press, QPointF translation, QPointF velocity, QPointF scene = {});
    // The release of the row's drag.
    Q_INVOKABLE void end(const QString& key, QPointF velocity, QPointF scene = {}, QPointF translation = {});
    // The row's drag was cancelled (grab taken, window left): cleared without a commit.
    Q_INVOKABLE void cancel(const QString& key);

    // The drop's spring: from the velocity, toward the gap (steps of 2 in −2…12).
    [[nodiscard]] static QVariantMap dropAnimation(const ReminderReorderDrag& drag, double velocity, bool reduceMotion);
    // The largest tilt of a row `width` wide grabbed at `anchorX` (a fraction).
    [[nodiscard]] static double maxTiltFor(double width, double anchorX);

signals:
    void framesChanged();
    void configurationChanged();
    void dragChanged();
    void swayChanged();
    void landingChanged();
    void settling();
    // The host's commit, for QML hosts: move `key` to `slot` among `siblings`.
    void committed(const QString& key, int slot, const QStringList& siblings);
    // Every change and the end of the grabbed row's gesture, for the tear-off.
    void gestureChanged(const QString& key, QPointF scene, QPointF translation, QPointF velocity);
    void gestureEnded(const QString& key, QPointF scene, QPointF translation, QPointF velocity);
    // The row's gesture was cancelled (grab taken, window left): nothing may move.
    void gestureCanceled(const QString& key);

private:
    struct Sway {
        bool swings = false;
        double maxTilt = 0;
        double tilt = 0;
        QPointF anchor { 0.5, 0.5 };
        double drift = 0;
        double direction = 0;
    };

    void pickUp(QPointF press);
    void swing(QPointF translation, QPointF velocity);
    void settleSway(qint64 serial, const QString& key);
    void land(const QString& key);
    void putDown(const QVariantMap& animation);
    void setLanding(bool landing, QVariantMap animation);
    void play(DragPianoSound::Cue cue) const;
    [[nodiscard]] QVariantMap ease() const;
    [[nodiscard]] double stretchLimit() const;
    [[nodiscard]] std::optional<ReminderReorderDrag> beginDrag(const ReminderID& id) const;

    std::shared_ptr<FocusTimeline> m_timeline;
    QPointer<DragFrameRegistry> m_frames;
    QList<ReminderEntry> m_entries;
    Begin m_begin;
    Commit m_commit;
    CuePlayer m_cue;
    UserDefaults* m_defaults = nullptr;
    double m_spacing = 0;
    double m_liftInset = 0;
    double m_sideStretch = -1;
    bool m_reduceMotion = false;
    double m_volume = 0;
    bool m_accepting = true;

    std::optional<ReminderReorderDrag> m_drag;
    QVariantMap m_offsetAnimation;
    QVariantMap m_liftAnimation;
    Sway m_sway;
    QVariantMap m_swayAnimation;
    qint64 m_swayEvent = 0;
    QString m_landingKey;
    bool m_isLanding = false;
    QVariantMap m_landingAnimation;
    qint64 m_settleSerial = 0;
    QVariantMap m_settleAnimation;
    QHash<QString, double> m_settleFrom;
    // The newest sway's settle and the landing pulse; a newer one replaces (cancels) the older.
    std::unique_ptr<FocusTimeline::Timer> m_settleTimer;
    std::unique_ptr<FocusTimeline::Timer> m_landingTimer;
};

} // namespace vantle
