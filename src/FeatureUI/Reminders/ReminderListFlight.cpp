/*
 * Runs the flight of a card that carries reminders from their column to a list. The drop targets
 * turn a point into a list by testing registered frames; the flight holds the card's state, which
 * views read through properties. tearOff starts a flight, takeHold and move steer it, and land or
 * returnHome finishes it through timers that lead to end. The completion timers capture the serial
 * and give up once a newer tearOff has raised it. State and its animation are stored before the
 * matching signal is emitted, so a handler reads both from the same change.
 */
#include "FeatureUI/Reminders/ReminderListFlight.h"

#include "FeatureUI/Design/Motion.h"
#include "Platform/UserDefaults.h"
#include "Theming/PaletteHue.h"
#include "Theming/RawEnum.h"
#include "Theming/ThemeColor.h"
#include "Theming/ThemeColorError.h"

#include <QEasingCurve>

#include <algorithm>

namespace vantle {

const QString ReminderListDropTargets::kSidebarKey = QStringLiteral("sidebar");
const QString ReminderListDropTargets::kRowsOriginKey = QStringLiteral("rowsOrigin");

std::optional<QString> ReminderListDropTargets::list(QPointF at, bool railVisible, const QSet<QString>& among) const
{
    // A row frame may reach beyond the lists area, so the area is tested first and a point outside
    // it never hits a row.
    if (among.isEmpty() || !frameContains(sidebar(), at))
        return std::nullopt;
    for (const QString& listID : among)
        if (const std::optional<QRectF> row = frame(listID, railVisible); row && frameContains(*row, at))
            return listID;
    return std::nullopt;
}

QString ReminderListDropTargets::listAt(QPointF at, bool railVisible, const QStringList& among) const
{
    // An empty string stands for no list here, because QML callers cannot take the optional.
    return list(at, railVisible, QSet<QString>(among.begin(), among.end())).value_or(QString());
}

std::optional<QRectF> ReminderListDropTargets::frame(const QString& listID, bool railVisible) const
{
    // The rail is looked up under its own key only. Otherwise the column's row is tried first and
    // the strip's only when that frame is empty, so whichever of the two is shown answers.
    QRectF row = frame(railVisible ? railKey(listID) : columnKey(listID));
    if (row.isEmpty() && !railVisible)
        row = frame(stripKey(listID));
    if (row.isEmpty())
        return std::nullopt;
    return row;
}

ReminderListFlight::ReminderListFlight(std::shared_ptr<FocusTimeline> timeline, QObject* parent)
    : QObject(parent)
    , m_timeline(std::move(timeline))
{ }

ReminderListFlight::~ReminderListFlight() = default;

QString ReminderListFlight::glyphHue() const
{
    return m_cargo ? rawValue(m_cargo->glyph.hue) : QString();
}

QColor ReminderListFlight::listColor() const
{
    if (!m_cargo || !m_cargo->listColorHex)
        return {};
    try {
        return ThemeColor::fromHex(*m_cargo->listColorHex).toQColor();
    } catch (const ThemeColorError&) {
        return {};
    }
}

QStringList ReminderListFlight::ghostKeys() const
{
    QStringList keys;
    for (const ReminderID& id : m_ghostIDs)
        keys << id.calendarItemIdentifier;
    // A QSet has no fixed order; sorting gives views the same list for the same ghosts.
    keys.sort();
    return keys;
}

QVariantMap ReminderListFlight::arrivalsMap() const
{
    QVariantMap map;
    for (auto it = m_arrivals.cbegin(); it != m_arrivals.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

// With motion reduced, whatever spring the caller asks for becomes one short ease.
QVariantMap ReminderListFlight::motion(const QVariantMap& spring) const
{
    return m_moves ? spring : Motion::easeOut(0.16);
}

void ReminderListFlight::play(DragPianoSound::Cue cue) const
{
    if (m_cue)
        m_cue(cue, m_volume);
    else
        DragPianoSound::play(cue, m_volume, m_defaults ? *m_defaults : UserDefaults::standard());
}

void ReminderListFlight::setTarget(std::optional<QString> target, QVariantMap animation)
{
    // An unchanged target also keeps its earlier animation, so repeated pointer moves over one row
    // do not restart anything.
    if (target == m_targetListID)
        return;
    m_targetListID = std::move(target);
    m_targetAnimation = std::move(animation);
    emit targetChanged();
}

void ReminderListFlight::setGhosts(QSet<ReminderID> ghosts, QVariantMap animation)
{
    if (ghosts == m_ghostIDs)
        return;
    m_ghostIDs = std::move(ghosts);
    m_ghostAnimation = std::move(animation);
    emit ghostsChanged();
}

void ReminderListFlight::setCargo(std::optional<Cargo> cargo, QVariantMap animation)
{
    // Compared before the move below, which replaces the old cargo. The animation is stored even
    // when nothing is emitted.
    const bool changed = cargo != m_cargo;
    m_cargo = std::move(cargo);
    m_cargoAnimation = std::move(animation);
    if (changed)
        emit cargoChanged();
}

void ReminderListFlight::setPhase(Phase phase, QString listID)
{
    if (phase == m_phase && listID == m_landingListID)
        return;
    m_phase = phase;
    m_landingListID = std::move(listID);
    emit phaseChanged();
}

ReminderListFlight::CardLayout ReminderListFlight::cardLayout(const Cargo& cargo, bool isCompact, qint64 serial,
    std::optional<Measured> measured, double rowHeight, double space1, double space3, double space5)
{
    CardLayout layout;
    // A width measured for an earlier flight belongs to another card's content, so until this
    // flight's own measurement arrives the card keeps its home size.
    layout.compact = isCompact && measured && measured->serial == serial;
    if (layout.compact) {
        // With a home width of 400, a measured width of 150 and space3 of 12, the card is min(400,
        // 280, 174) = 174 wide.
        layout.size = QSizeF(std::min({ cargo.homeFrame.width(), 280.0, measured->width + 2 * space3 }), rowHeight + space1);
        layout.hold = QPointF(std::min(space5, cargo.grab.x()), layout.size.height() / 2);
    } else {
        layout.size = cargo.homeFrame.size();
        layout.hold = cargo.grab;
    }
    // The floor of 1 keeps an empty size from dividing by zero. A hold x of 20 on a width of 174
    // gives an anchor x of about 0.115.
    layout.anchor = QPointF(layout.hold.x() / std::max(1.0, layout.size.width()), layout.hold.y() / std::max(1.0, layout.size.height()));
    return layout;
}

QVariantMap ReminderListFlight::cardLayout(
    qint64 measuredSerial, double measuredWidth, double rowHeight, double space1, double space3, double space5) const
{
    if (!m_cargo)
        return {};
    // The views hand back the masked serial they were given, so it is compared with
    // serialForViews() and not with the full 64-bit count.
    const CardLayout layout = cardLayout(*m_cargo, m_isCompact, serialForViews(),
        measuredSerial < 0 ? std::nullopt : std::optional<Measured>(Measured { measuredSerial, measuredWidth }), rowHeight, space1, space3,
        space5);
    return { { QStringLiteral("compact"), layout.compact }, { QStringLiteral("width"), layout.size.width() },
        { QStringLiteral("height"), layout.size.height() }, { QStringLiteral("holdX"), layout.hold.x() },
        { QStringLiteral("holdY"), layout.hold.y() }, { QStringLiteral("anchorX"), layout.anchor.x() },
        { QStringLiteral("anchorY"), layout.anchor.y() } };
}

void ReminderListFlight::tearOff(Cargo cargo, QPointF at, QSizeF lag, double scale, bool moves, double volume)
{
    // Raised first, so a completion still pending from the previous flight finds another serial
    // and does nothing.
    ++m_serial;
    m_moves = moves;
    m_volume = volume;
    setPhase(Phase::carrying);
    if (at != m_pointer) {
        m_pointer = at;
        emit pointerChanged();
    }
    m_lag = moves ? lag : QSizeF(0, 0);
    m_isCompact = true;
    m_tilt = 0;
    m_scale = moves ? scale : 1;
    m_opacity = 1;
    m_lookAnimation = {};
    m_tiltAnimation = {};
    m_opacityAnimation = {};
    emit lookChanged();
    setTarget(std::nullopt, {});
    // With motion reduced the card counts as held from the start, so takeHold has nothing to
    // settle.
    m_isHeld = !moves;
    // The ids are copied out before the cargo is moved away on the next line.
    const QSet<ReminderID> ghosts(cargo.ids.begin(), cargo.ids.end());
    setCargo(std::move(cargo), Motion::easeOut(0.18));
    setGhosts(ghosts, Motion::easeOut(0.18));
    // Emitted last: the card answers a new serial with takeHold, which needs the phase, target and
    // held flag of this flight already in place.
    emit serialChanged();
}

void ReminderListFlight::takeHold()
{
    if (m_phase != Phase::carrying || !m_moves || m_isHeld)
        return;
    m_isHeld = true;
    m_lag = QSizeF(0, 0);
    // The target may have been set by move before the hold, so the scale is chosen from it here:
    // smaller over a list, slightly enlarged elsewhere.
    m_scale = m_targetListID ? 0.94 : 1.04;
    m_lookAnimation = Motion::spring(0.3, 0.66);
    emit lookChanged();
}

void ReminderListFlight::move(QPointF to, QSizeF velocity, std::optional<QString> target, std::optional<QRectF> targetFrame)
{
    if (!isCarrying())
        return;
    if (to != m_pointer) {
        m_pointer = to;
        emit pointerChanged();
    }
    if (target != m_targetListID) {
        const QVariantMap animation = motion(Motion::spring(0.26, 0.6));
        // Read before the target is moved from; the cue sounds on entering a list or changing to
        // another, not on leaving one.
        const bool entersList = target.has_value();
        setTarget(std::move(target), animation);
        // Before takeHold the scale still belongs to the tear-off, so a new target leaves it
        // alone.
        if (m_isHeld && m_moves) {
            m_scale = m_targetListID ? 0.94 : 1.04;
            m_lookAnimation = animation;
            emit lookChanged();
        }
        if (entersList)
            play(DragPianoSound::Cue::moveDay);
    }
    if (m_moves && m_isHeld) {
        // The card leans 45% of the way towards the row's centre, vertically only: a centre at y
        // 200 and a pointer at y 180 give a lag of 9. Without a target frame it returns to 0.
        const double pull = targetFrame ? (targetFrame->center().y() - to.y()) * 0.45 : 0;
        if (m_lag != QSizeF(0, pull)) {
            m_lag = QSizeF(0, pull);
            m_lookAnimation = Motion::spring(0.2, 0.8);
            emit lookChanged();
        }
        swing(velocity);
    }
}

void ReminderListFlight::swing(QSizeF velocity)
{
    // Vertical speed tilts the card the opposite way: a height of 1000 gives -5.5, and fast
    // movement stops at 9 either way.
    const double angle = std::clamp(velocity.height() * -0.0055, -9.0, 9.0);
    if (angle != m_tilt) {
        m_tilt = angle;
        m_tiltAnimation = Motion::spring(0.22, 0.6);
        emit lookChanged();
    }
    // Each call outdates the settle scheduled by the one before, so the card swings back to level
    // only after 80 on the timeline without another swing.
    const qint64 serial = ++m_swayEvent;
    m_settleTimer = m_timeline->schedule(m_timeline->now() + 80, [this, serial] {
        if (serial != m_swayEvent || !isCarrying() || m_tilt == 0)
            return;
        m_tilt = 0;
        m_tiltAnimation = Motion::spring(0.45, 0.42);
        emit lookChanged();
    });
}

void ReminderListFlight::land(const QString& listID, QPointF at, bool rowsLeave)
{
    if (!isCarrying())
        return;
    // Leaving the carrying phase first makes later calls to move, land or returnHome return early,
    // while the cargo stays for the card to draw.
    setPhase(Phase::landing, listID);
    play(DragPianoSound::Cue::drop);
    const qint64 serial = m_serial;
    // The card is drawn at pointer plus lag, so this difference puts it on the destination without
    // touching the pointer: from (100, 280) to (40, 300) the lag is (-60, 20).
    m_lag = QSizeF(at.x() - m_pointer.x(), at.y() - m_pointer.y());
    m_scale = m_moves ? 0.14 : 1;
    m_tilt = 0;
    m_lookAnimation = motion(Motion::spring(0.3, 0.86));
    m_tiltAnimation = m_lookAnimation;
    m_opacity = 0;
    m_opacityAnimation = m_moves ? Motion::easeIn(0.12, 0.12) : Motion::easeOut(0.16);
    emit lookChanged();
    // Copied now, because end() clears the cargo before the ghost timer needs these ids.
    const QSet<ReminderID> landed(m_cargo->ids.begin(), m_cargo->ids.end());
    m_completionTimer = m_timeline->schedule(m_timeline->now() + (m_moves ? 220 : 160), [this, serial, listID, rowsLeave, landed] {
        if (serial != m_serial)
            return;
        m_arrivals[listID] += 1;
        emit arrivalsChanged();
        setTarget(std::nullopt, Motion::easeOut(0.35));
        if (!rowsLeave)
            setGhosts({}, Motion::easeOut(0.35));
        end();
        // Rows that are leaving stay ghosts, so they do not reappear before they go; the timer is
        // the fallback. The comparison spares the ghosts of a later flight with different
        // reminders.
        if (rowsLeave)
            m_ghostTimer = m_timeline->schedule(m_timeline->now() + 2000, [this, landed] {
                if (m_ghostIDs == landed)
                    setGhosts({}, Motion::easeOut(0.2));
            });
    });
}

// Works in two timed steps: the card flies home or fades, then the ghosts clear while any visible
// card fades out, and only after that does end() drop the cargo.
void ReminderListFlight::returnHome(std::optional<QRectF> home)
{
    if (!isCarrying())
        return;
    play(DragPianoSound::Cue::drop);
    const qint64 serial = m_serial;
    const QVariantMap animation = motion(Motion::spring(0.42, 0.8));
    setPhase(Phase::returning);
    setTarget(std::nullopt, animation);
    m_tilt = 0;
    m_tiltAnimation = animation;
    m_lookAnimation = animation;
    if (home) {
        m_isCompact = false;
        // The card regains its full size, where the hold point is grab, so the target is the home
        // corner plus grab. Home (20, 100), grab (30, 10) and pointer (200, 260) give a lag of
        // (-150, -150).
        m_lag = QSizeF(home->x() + m_cargo->grab.x() - m_pointer.x(), home->y() + m_cargo->grab.y() - m_pointer.y());
        m_scale = 1;
    } else {
        m_scale = m_moves ? 0.8 : 1;
        m_opacity = 0;
        m_opacityAnimation = animation;
    }
    emit lookChanged();
    m_completionTimer = m_timeline->schedule(m_timeline->now() + (m_moves ? 360 : 170), [this, serial] {
        if (serial != m_serial)
            return;
        if (m_opacity != 0) {
            m_opacity = 0;
            m_opacityAnimation = Motion::easeOut(0.18);
            emit lookChanged();
        }
        setGhosts({}, Motion::easeOut(0.18));
        m_completionTimer = m_timeline->schedule(m_timeline->now() + 180, [this, serial] {
            if (serial == m_serial)
                end();
        });
    });
}

// The cargo goes before the phase returns to carrying; in the other order isCarrying() would
// briefly be true for a finished flight. Ghosts are left to the callers, which clear them at
// different times.
void ReminderListFlight::end()
{
    const QVariantMap animation = Motion::easeOut(0.2);
    setCargo(std::nullopt, animation);
    setPhase(Phase::carrying);
    setTarget(std::nullopt, animation);
}

} // namespace vantle

#include "moc_ReminderListFlight.cpp"
