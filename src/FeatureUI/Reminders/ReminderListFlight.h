#pragma once

#include "CoreModels/ReminderID.h"
#include "FeatureUI/Design/CategoryGlyph.h"
#include "FeatureUI/Design/DragFrameRegistry.h"
#include "FeatureUI/Design/DragPianoSound.h"
#include "FeatureUI/Design/FocusTimeline.h"

#include <QColor>
#include <QHash>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace vantle {

class UserDefaults;

// Where the lists area and each list's row are, in the columns item
// ("reminderColumns"), and which accepting list lies under a point. The
// lists UI registers the area under "sidebar", each list's row under
// columnKey(id), railKey(id) or, in the strip, stripKey(id), and the
// reminders column its rows' origin
// under "rowsOrigin". Frames are read when asked, so a list row that is
// hidden (a collapsed group) or destroyed (a deleted list) has none and
// catches no drop.
class ReminderListDropTargets : public DragFrameRegistry
{
    Q_OBJECT
    QML_ELEMENT

public:
    using DragFrameRegistry::DragFrameRegistry;

    static const QString kSidebarKey; // "sidebar"
    static const QString kRowsOriginKey; // "rowsOrigin"
    [[nodiscard]] Q_INVOKABLE static QString columnKey(const QString& listID) { return QStringLiteral("column/") + listID; }
    [[nodiscard]] Q_INVOKABLE static QString railKey(const QString& listID) { return QStringLiteral("rail/") + listID; }
    // The strip and the column exist side by side, one of them hidden: each
    // keeps its own key, so neither takes the other's place.
    [[nodiscard]] Q_INVOKABLE static QString stripKey(const QString& listID) { return QStringLiteral("strip/") + listID; }

    // The lists area; empty when not shown.
    [[nodiscard]] Q_INVOKABLE QRectF sidebar() const { return frame(kSidebarKey); }
    // The reminders column's row coordinates' origin.
    [[nodiscard]] Q_INVOKABLE QPointF rowsOrigin() const { return frame(kRowsOriginKey).topLeft(); }
    // The accepting list whose row of the shown layout lies under the point; none outside the lists area.
    [[nodiscard]] std::optional<QString> list(QPointF at, bool railVisible, const QSet<QString>& among) const;
    [[nodiscard]] Q_INVOKABLE QString listAt(QPointF at, bool railVisible, const QStringList& among) const;
    // The list's row frame in the shown layout; none when it is not shown.
    [[nodiscard]] std::optional<QRectF> frame(const QString& listID, bool railVisible) const;
    using DragFrameRegistry::frame;
};

// The carry of reminders torn out of the reminders column onto a list: what
// is carried, where the floating card is and how it looks, which list is the
// target, which rows are ghosts meanwhile and how many landings each list
// had. Every write names the animation its views use; delayed completions
// run on the timeline and act only while their flight (`serial`) is current.
// Points are in the columns item. Main thread.
class ReminderListFlight : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The reminders screen makes its flight")

    Q_PROPERTY(bool hasCargo READ hasCargo NOTIFY cargoChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY cargoChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY cargoChanged FINAL)
    Q_PROPERTY(QString glyphSymbol READ glyphSymbol NOTIFY cargoChanged FINAL)
    Q_PROPERTY(QString glyphHue READ glyphHue NOTIFY cargoChanged FINAL)
    Q_PROPERTY(QString listColorHex READ listColorHex NOTIFY cargoChanged FINAL)
    // The list's colour for the card's ring; invalid when absent or not a hex colour.
    Q_PROPERTY(QColor listColor READ listColor NOTIFY cargoChanged FINAL)
    Q_PROPERTY(bool hasListColor READ hasListColor NOTIFY cargoChanged FINAL)
    Q_PROPERTY(QSizeF homeSize READ homeSize NOTIFY cargoChanged FINAL)
    Q_PROPERTY(QPointF grab READ grab NOTIFY cargoChanged FINAL)
    Q_PROPERTY(QVariantMap cargoAnimation READ cargoAnimation NOTIFY cargoChanged FINAL)
    Q_PROPERTY(int serial READ serialForViews NOTIFY serialChanged FINAL)
    Q_PROPERTY(bool isCarrying READ isCarrying NOTIFY phaseChanged FINAL)
    Q_PROPERTY(QString landingListID READ landingListID NOTIFY phaseChanged FINAL)
    Q_PROPERTY(bool returning READ returning NOTIFY phaseChanged FINAL)
    Q_PROPERTY(QPointF pointer READ pointer NOTIFY pointerChanged FINAL)
    Q_PROPERTY(QPointF lag READ lagPoint NOTIFY lookChanged FINAL)
    Q_PROPERTY(bool isCompact READ isCompact NOTIFY lookChanged FINAL)
    Q_PROPERTY(double tilt READ tilt NOTIFY lookChanged FINAL)
    Q_PROPERTY(double scale READ scale NOTIFY lookChanged FINAL)
    Q_PROPERTY(double opacity READ opacity NOTIFY lookChanged FINAL)
    // The animations of the last look change: lag, tilt, scale and the card's
    // compact size share `lookAnimation`; the fade has its own (with "delay" in ms).
    Q_PROPERTY(QVariantMap lookAnimation READ lookAnimation NOTIFY lookChanged FINAL)
    Q_PROPERTY(QVariantMap tiltAnimation READ tiltAnimation NOTIFY lookChanged FINAL)
    Q_PROPERTY(QVariantMap opacityAnimation READ opacityAnimation NOTIFY lookChanged FINAL)
    Q_PROPERTY(QString targetListID READ targetListID NOTIFY targetChanged FINAL)
    Q_PROPERTY(bool hasTarget READ hasTarget NOTIFY targetChanged FINAL)
    Q_PROPERTY(QVariantMap targetAnimation READ targetAnimation NOTIFY targetChanged FINAL)
    Q_PROPERTY(QStringList ghostKeys READ ghostKeys NOTIFY ghostsChanged FINAL)
    Q_PROPERTY(QVariantMap ghostAnimation READ ghostAnimation NOTIFY ghostsChanged FINAL)
    Q_PROPERTY(QVariantMap arrivals READ arrivalsMap NOTIFY arrivalsChanged FINAL)

public:
    struct Cargo {
        ReminderID lead;
        QList<ReminderID> ids;
        QString title;
        CategoryGlyph::Glyph glyph;
        std::optional<QString> listColorHex;
        QRectF homeFrame;
        QPointF grab;
        QSet<QString> accepting;
        friend bool operator==(const Cargo&, const Cargo&) = default;
    };
    enum class Phase { carrying, landing, returning };

    // The floating card's geometry: compact only while its measurement is of
    // this flight; the hold point is drawn at pointer + lag and the card turns
    // and scales about it (`anchor`, the hold point as fractions of the size).
    struct CardLayout {
        bool compact = false;
        QSizeF size;
        QPointF hold;
        QPointF anchor;
    };
    struct Measured {
        qint64 serial = 0;
        double width = 0;
    };
    [[nodiscard]] static CardLayout cardLayout(const Cargo& cargo, bool isCompact, qint64 serial, std::optional<Measured> measured,
        double rowHeight, double space1, double space3, double space5);

    using CuePlayer = std::function<void(DragPianoSound::Cue cue, double volume)>;

    explicit ReminderListFlight(std::shared_ptr<FocusTimeline> timeline = FocusTimeline::system(), QObject* parent = nullptr);
    ~ReminderListFlight() override;

    void setCuePlayer(CuePlayer player) { m_cue = std::move(player); }
    void setDefaults(UserDefaults* defaults) { m_defaults = defaults; }

    [[nodiscard]] const std::optional<Cargo>& cargo() const { return m_cargo; }
    [[nodiscard]] bool hasCargo() const { return m_cargo.has_value(); }
    [[nodiscard]] int count() const { return m_cargo ? int(m_cargo->ids.size()) : 0; }
    [[nodiscard]] QString title() const { return m_cargo ? m_cargo->title : QString(); }
    [[nodiscard]] QString glyphSymbol() const { return m_cargo ? m_cargo->glyph.symbol : QString(); }
    [[nodiscard]] QString glyphHue() const;
    [[nodiscard]] QString listColorHex() const { return m_cargo ? m_cargo->listColorHex.value_or(QString()) : QString(); }
    [[nodiscard]] QColor listColor() const;
    [[nodiscard]] bool hasListColor() const { return listColor().isValid(); }
    [[nodiscard]] QSizeF homeSize() const { return m_cargo ? m_cargo->homeFrame.size() : QSizeF(); }
    [[nodiscard]] QPointF grab() const { return m_cargo ? m_cargo->grab : QPointF(); }
    [[nodiscard]] const QVariantMap& cargoAnimation() const { return m_cargoAnimation; }
    [[nodiscard]] qint64 serial() const { return m_serial; }
    // The serial as the views compare it (they only tell a new flight from the last).
    [[nodiscard]] int serialForViews() const { return int(m_serial & 0x7fffffff); }
    [[nodiscard]] Phase phase() const { return m_phase; }
    [[nodiscard]] bool isCarrying() const { return m_cargo && m_phase == Phase::carrying; }
    [[nodiscard]] QString landingListID() const { return m_phase == Phase::landing ? m_landingListID : QString(); }
    [[nodiscard]] bool returning() const { return m_phase == Phase::returning; }
    [[nodiscard]] QPointF pointer() const { return m_pointer; }
    [[nodiscard]] QSizeF lag() const { return m_lag; }
    [[nodiscard]] QPointF lagPoint() const { return { m_lag.width(), m_lag.height() }; }
    [[nodiscard]] bool isCompact() const { return m_isCompact; }
    [[nodiscard]] double tilt() const { return m_tilt; }
    [[nodiscard]] double scale() const { return m_scale; }
    [[nodiscard]] double opacity() const { return m_opacity; }
    [[nodiscard]] const QVariantMap& lookAnimation() const { return m_lookAnimation; }
    [[nodiscard]] const QVariantMap& tiltAnimation() const { return m_tiltAnimation; }
    [[nodiscard]] const QVariantMap& opacityAnimation() const { return m_opacityAnimation; }
    [[nodiscard]] const std::optional<QString>& target() const { return m_targetListID; }
    [[nodiscard]] QString targetListID() const { return m_targetListID.value_or(QString()); }
    [[nodiscard]] bool hasTarget() const { return m_targetListID.has_value(); }
    [[nodiscard]] const QVariantMap& targetAnimation() const { return m_targetAnimation; }
    [[nodiscard]] const QSet<ReminderID>& ghostIDs() const { return m_ghostIDs; }
    [[nodiscard]] QStringList ghostKeys() const;
    [[nodiscard]] Q_INVOKABLE bool isGhost(const QString& key) const { return m_ghostIDs.contains(ReminderID { key, std::nullopt }); }
    [[nodiscard]] const QVariantMap& ghostAnimation() const { return m_ghostAnimation; }
    [[nodiscard]] const QHash<QString, int>& arrivals() const { return m_arrivals; }
    [[nodiscard]] QVariantMap arrivalsMap() const;
    [[nodiscard]] Q_INVOKABLE int arrivalsFor(const QString& listID) const { return m_arrivals.value(listID); }
    [[nodiscard]] bool moves() const { return m_moves; }
    [[nodiscard]] bool isHeld() const { return m_isHeld; }

    // cardLayout() of the current cargo for the card's views: compact, width,
    // height, holdX, holdY, anchorX, anchorY; a negative serial is no measurement.
    [[nodiscard]] Q_INVOKABLE QVariantMap cardLayout(
        qint64 measuredSerial, double measuredWidth, double rowHeight, double space1, double space3, double space5) const;

    // Starts a flight with a new serial: the card at `at`, its hold point
    // `lag` from it, drawn at `scale`; `moves` false for reduced motion.
    void tearOff(Cargo cargo, QPointF at, QSizeF lag, double scale, bool moves, double volume);
    // Settles a fresh card under the pointer; the card calls it when shown and at each new serial.
    Q_INVOKABLE void takeHold();
    // Follows the pointer; `target` is the accepting list under it and `targetFrame` its row.
    void move(QPointF to, QSizeF velocity, std::optional<QString> target, std::optional<QRectF> targetFrame);
    // The cargo was moved into the list: the card flies into `at` (the list's icon).
    void land(const QString& listID, QPointF at, bool rowsLeave);
    // The card flies back over its home row, or fades where it is without one.
    void returnHome(std::optional<QRectF> home);

signals:
    void cargoChanged();
    void serialChanged();
    void phaseChanged();
    void pointerChanged();
    void lookChanged();
    void targetChanged();
    void ghostsChanged();
    void arrivalsChanged();

private:
    void swing(QSizeF velocity);
    void end();
    void play(DragPianoSound::Cue cue) const;
    void setTarget(std::optional<QString> target, QVariantMap animation);
    void setGhosts(QSet<ReminderID> ghosts, QVariantMap animation);
    void setCargo(std::optional<Cargo> cargo, QVariantMap animation);
    void setPhase(Phase phase, QString listID = {});
    [[nodiscard]] QVariantMap motion(const QVariantMap& spring) const;

    std::shared_ptr<FocusTimeline> m_timeline;
    CuePlayer m_cue;
    UserDefaults* m_defaults = nullptr;

    std::optional<Cargo> m_cargo;
    qint64 m_serial = 0;
    Phase m_phase = Phase::carrying;
    QString m_landingListID;
    QPointF m_pointer;
    QSizeF m_lag { 0, 0 };
    bool m_isCompact = false;
    double m_tilt = 0;
    double m_scale = 1;
    double m_opacity = 1;
    std::optional<QString> m_targetListID;
    QSet<ReminderID> m_ghostIDs;
    QHash<QString, int> m_arrivals;
    bool m_moves = true;
    double m_volume = 0;
    qint64 m_swayEvent = 0;
    bool m_isHeld = false;

    QVariantMap m_cargoAnimation;
    QVariantMap m_lookAnimation;
    QVariantMap m_tiltAnimation;
    QVariantMap m_opacityAnimation;
    QVariantMap m_targetAnimation;
    QVariantMap m_ghostAnimation;

    // The tilt's settle, the completion of a landing or return, the late
    // clearing of ghosts: owned here, so they go with the flight.
    std::unique_ptr<FocusTimeline::Timer> m_settleTimer;
    std::unique_ptr<FocusTimeline::Timer> m_completionTimer;
    std::unique_ptr<FocusTimeline::Timer> m_ghostTimer;
};

} // namespace vantle
