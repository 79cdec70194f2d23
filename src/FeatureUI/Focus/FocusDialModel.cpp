/*
 * Computes what the focus dial shows from the timer's phase and remaining time, and turns drags,
 * typed text, presets and steps into a new length. Each way of choosing a length ends in choose,
 * which clamps it, updates the mirrored value, reports it and hands it to the timer. State changes
 * of the timer refresh the display and re-arm a separate one-shot timer that fires at hour
 * boundaries. The timer may be missing or destroyed at any moment, in which case the dial behaves
 * as idle.
 */
#include "FeatureUI/Focus/FocusDialModel.h"

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/DateText.h"
#include "FeatureUI/Focus/FocusTimer.h"

#include <cmath>
#include <limits>

namespace vantle {

namespace {

using Phase = FocusTimer::Phase;

// Reads an optionally signed run of decimal digits; none when it does not fit 64 bits.
std::optional<qint64> decimal(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    bool negative = false;
    if (text.front() == QLatin1Char('+') || text.front() == QLatin1Char('-')) {
        negative = text.front() == QLatin1Char('-');
        text = text.mid(1);
    }
    // A sign without digits is no number.
    if (text.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        const int digit = c.unicode() - '0';
        // Tests for overflow before multiplying, because signed overflow is undefined. The
        // division gives the largest value that can still take this digit.
        if (value > (std::numeric_limits<qint64>::max() - digit) / 10) {
            // -9223372036854775808 is the one value whose magnitude passes the positive limit.
            if (negative && value == std::numeric_limits<qint64>::max() / 10 && digit == 8 && text.size() == 19)
                return std::numeric_limits<qint64>::min();
            return std::nullopt;
        }
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

} // namespace

FocusDialModel::FocusDialModel(QObject* parent)
    : QObject(parent)
{
    // Single-shot because the distance to the next boundary is worked out afresh each time.
    // Precise because Qt's coarse timers may be off by 5 percent, which is up to three minutes in
    // an hour.
    m_lapTimer.setSingleShot(true);
    m_lapTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_lapTimer, &QTimer::timeout, this, &FocusDialModel::crossLap);
}

void FocusDialModel::setTimer(FocusTimer* timer)
{
    if (timer == m_timer)
        return;
    // Without this the previous timer's state changes would go on refreshing the dial.
    disconnect(m_stateConnection);
    m_timer = timer;
    if (m_timer)
        m_stateConnection = connect(m_timer, &FocusTimer::stateChanged, this, &FocusDialModel::timerStateChanged);
    emit timerChanged();
    // Treats the new timer as a state change, so the hour shot armed for the old one is stopped or
    // replaced.
    timerStateChanged();
}

void FocusDialModel::setMinutes(int minutes)
{
    if (minutes == m_minutes)
        return;
    // Updates only the mirrored value. The timer gets a length through choose, play or resetTimer,
    // so a binding's write does not reach it.
    m_minutes = minutes;
    emit minutesChanged();
    emit displayChanged();
}

void FocusDialModel::setDiameter(double diameter)
{
    if (diameter == m_diameter)
        return;
    m_diameter = diameter;
    emit diameterChanged();
}

void FocusDialModel::setDate(const QDateTime& date)
{
    if (date == m_date)
        return;
    m_date = date;
    emit dateChanged();
    emit displayChanged();
}

int FocusDialModel::phase() const
{
    // The guarded pointer turns null when the timer is destroyed, which also reads as idle.
    return static_cast<int>(m_timer ? m_timer->phase() : Phase::Idle);
}
bool FocusDialModel::isIdle() const
{
    return phase() == int(Phase::Idle);
}
bool FocusDialModel::isRunning() const
{
    return phase() == int(Phase::Running);
}
bool FocusDialModel::isPaused() const
{
    return phase() == int(Phase::Paused);
}
bool FocusDialModel::isFinished() const
{
    return phase() == int(Phase::Finished);
}

double FocusDialModel::remaining() const
{
    if (!m_timer)
        return m_minutes * 60.0;
    // With a refresh date set, the properties read in one refresh are computed for the same
    // instant; otherwise the current time counts.
    return m_date.isValid() ? m_timer->remaining(m_date) : m_timer->remainingNow();
}

double FocusDialModel::displaySeconds() const
{
    return isIdle() ? m_minutes * 60.0 : remaining();
}

double FocusDialModel::fraction() const
{
    // Works in minutes: 90 left gives 30 / 60 = 0.5.
    const double shown = isIdle() ? double(m_minutes) : remaining() / 60.0;
    const double withinHour = std::fmod(shown, 60.0);
    // A whole hour left is a full ring, not an empty one. Idle is exempt, so a set length of 60
    // gives 0.
    if (!isIdle() && shown > 0 && withinHour == 0)
        return 1;
    return std::clamp(withinHour / 60.0, 0.0, 1.0);
}

int FocusDialModel::laps() const
{
    // Rounds up to started hours: 60 gives 1, 61 gives 2 and 180 gives 3. The badge counts the
    // hours beyond the first, so 90 minutes shows "+1 h".
    return std::clamp(int(std::ceil(m_minutes / 60.0)), 1, 3);
}

QString FocusDialModel::lapBadge() const
{
    return laps() >= 2 ? tr("+%1 h").arg(laps() - 1) : QString();
}

QString FocusDialModel::caption() const
{
    switch (static_cast<Phase>(phase())) {
    case Phase::Running:
        // The running phase implies a timer, since a missing one reads as idle.
        return tr("Ends at %1").arg(DateText::shortTime(m_timer->endsAt(), CalendarHelper::current()));
    case Phase::Paused:
        return tr("Paused");
    case Phase::Idle:
        return tr("Turn to set");
    case Phase::Finished:
        return tr("Time's up. Nice work.");
    }
    return {};
}

bool FocusDialModel::finishedAccent() const
{
    return isFinished();
}
bool FocusDialModel::canAdjust() const
{
    return isIdle() || isFinished();
}
bool FocusDialModel::canType() const
{
    // Differs from canAdjust: a paused timer accepts typing but no turning, a finished one the
    // reverse.
    return isIdle() || isPaused();
}

double FocusDialModel::progressOpacity() const
{
    if (isRunning())
        return 1.0;
    return isPaused() ? 0.55 : 0.0;
}

QString FocusDialModel::accessibleLabel() const
{
    return isRunning() || isPaused() ? tr("Time left") : tr("Timer length");
}

QString FocusDialModel::playSymbol() const
{
    switch (static_cast<Phase>(phase())) {
    case Phase::Running:
        return QStringLiteral("pause.fill");
    case Phase::Finished:
        return QStringLiteral("arrow.clockwise");
    case Phase::Paused:
    case Phase::Idle:
        break;
    }
    return QStringLiteral("play.fill");
}

QString FocusDialModel::playLabel() const
{
    switch (static_cast<Phase>(phase())) {
    case Phase::Running:
        return tr("Pause");
    case Phase::Paused:
        return tr("Resume");
    case Phase::Idle:
        return tr("Start");
    case Phase::Finished:
        return tr("Again");
    }
    return {};
}

double FocusDialModel::startFraction() const
{
    // The part of a full turn still to sweep in the current hour: 5400 seconds left give 1800 /
    // 3600 = 0.5.
    return segmentDuration() / 3600.0;
}

double FocusDialModel::segmentDuration() const
{
    const double left = remaining();
    // Written as a negation so that NaN also ends here.
    if (!(left > 0))
        return 0;
    const double segment = std::fmod(left, 3600.0);
    // Exactly 7200 seconds left means a whole hour to sweep, not none.
    return segment == 0 ? 3600.0 : segment;
}

bool FocusDialModel::presetsShown() const
{
    return !isRunning();
}
bool FocusDialModel::resetInRow() const
{
    return isPaused();
}
bool FocusDialModel::resetOverRow() const
{
    return isRunning();
}

int FocusDialModel::captionFont() const
{
    if (m_diameter < 220)
        return CaptionFontCaption;
    if (m_diameter < 480)
        return CaptionFontCallout;
    if (m_diameter < 640)
        return CaptionFontBody;
    return CaptionFontTitle;
}

void FocusDialModel::setEditText(const QString& text)
{
    if (text == m_editText)
        return;
    m_editText = text;
    emit interactionChanged();
}

void FocusDialModel::choose(qint64 value, bool detents)
{
    // Clamped while still 64 bits wide, so a huge typed number becomes 180 before it is narrowed.
    const int chosen = static_cast<int>(std::clamp<qint64>(value, kMinMinutes, kMaxMinutes));
    if (chosen == m_minutes)
        return;
    // The mirrored value changes before the signal, so a view that stores the length and binds it
    // back meets an equal value and the round trip stops.
    setMinutes(chosen);
    emit minutesChosen(chosen);
    if (m_timer)
        m_timer->setMinutes(chosen);
    if (!detents)
        return;
    // Integer division groups lengths by five: 27 is step 5 and 30 is step 6. The step is empty
    // after a release, so the first change of a drag signals as well.
    const int step = chosen / 5;
    if (m_lastDetentStep == step)
        return;
    m_lastDetentStep = step;
    emit detent();
}

void FocusDialModel::press(double x, double y)
{
    m_pressPoint = QPointF(x, y);
    m_dragStarted = false;
}

void FocusDialModel::move(double x, double y)
{
    if (!m_pressPoint)
        return;
    if (!m_dragStarted) {
        // Tested only until the drag has started; moving back near the press point later still
        // turns the dial.
        if (std::hypot(x - m_pressPoint->x(), y - m_pressPoint->y()) < 2)
            return;
        m_dragStarted = true;
    }
    // A finished timer is not excluded: turning then sets the length for the next run.
    if (isRunning() || isPaused() || m_isEditing)
        return;
    if (!m_isDragging) {
        m_isDragging = true;
        emit interactionChanged();
    }
    const double r = m_diameter * 0.5;
    // With y pointing down, atan2 already grows clockwise, and adding 90 moves zero from three
    // o'clock to twelve. A point at three o'clock gives 90 degrees, or 15 minutes.
    double angle = std::atan2(y - r, x - r) * 180.0 / M_PI + 90.0;
    // The upper left quarter comes out negative and is brought into 270 to 360.
    if (angle < 0)
        angle += 360.0;
    // The first move starts from the set length's angle, 150 degrees for 25 minutes; later moves
    // continue from the accumulated turn.
    const double base = m_dragAccumulatedDegrees.value_or(double(m_minutes % 60) / 60.0 * 360.0);
    double delta = angle - std::fmod(base, 360.0);
    // Takes the shorter way round, so crossing twelve is a small step and not a jump back. From
    // 350 to 10 degrees the difference of -340 becomes 20, the turn reaches 370 degrees and the
    // length goes on to 62 minutes.
    if (delta > 180)
        delta -= 360;
    if (delta < -180)
        delta += 360;
    // Kept unclamped: a hand turned beyond the limits has to come back by as much before the
    // length moves again.
    m_dragAccumulatedDegrees = base + delta;
    const double length = std::round((base + delta) / 360.0 * 60.0);
    choose(static_cast<qint64>(length), true);
}

void FocusDialModel::release()
{
    m_pressPoint.reset();
    m_dragStarted = false;
    // Dropped so that the next drag starts from the length then set.
    m_dragAccumulatedDegrees.reset();
    m_lastDetentStep.reset();
    if (m_isDragging) {
        m_isDragging = false;
        emit interactionChanged();
    }
}

void FocusDialModel::beginEdit()
{
    if (!canType())
        return;
    // A paused timer offers its remaining time rounded to whole minutes: 12:20 left is edited as
    // "12".
    m_editText = QString::number(static_cast<qint64>(std::round(displaySeconds() / 60.0)));
    m_isEditing = true;
    emit interactionChanged();
}

void FocusDialModel::commitEdit()
{
    if (!m_isEditing)
        return;
    // Text that does not parse keeps the old length and still ends the editing. A number out of
    // range is clamped, so "500" sets 180.
    if (const auto typed = parseMinutes(m_editText))
        choose(*typed, false);
    m_isEditing = false;
    emit interactionChanged();
}

void FocusDialModel::cancelEdit()
{
    if (!m_isEditing)
        return;
    m_isEditing = false;
    emit interactionChanged();
}

void FocusDialModel::choosePreset(int minutes)
{
    choose(minutes, false);
}

void FocusDialModel::play()
{
    if (!m_timer)
        return;
    switch (m_timer->phase()) {
    case Phase::Running:
        m_timer->pause();
        break;
    case Phase::Paused:
        m_timer->resume();
        break;
    case Phase::Idle:
        m_timer->start();
        break;
    case Phase::Finished:
        // The dial's length is handed over again before the start, so the new run uses what the
        // dial shows.
        m_timer->setMinutes(m_minutes);
        m_timer->start();
        break;
    }
}

void FocusDialModel::resetTimer()
{
    if (!m_timer)
        return;
    m_timer->reset();
    m_timer->setMinutes(m_minutes);
}

void FocusDialModel::increment()
{
    if (canAdjust())
        choose(qint64(m_minutes) + 5, false);
}

void FocusDialModel::decrement()
{
    if (canAdjust())
        choose(qint64(m_minutes) - 5, false);
}

double FocusDialModel::lapDelaySeconds() const
{
    if (!isRunning() || !m_timer)
        return 0;
    // Uses the current time and not the refresh date, since the result is a real delay from now.
    const double left = m_timer->remainingNow();
    if (left <= 0)
        return 0;
    // Time until the remainder is a whole number of hours: 5400 seconds left wait 1800. Below an
    // hour the wait runs to the end of the timer.
    const double segment = std::fmod(left, 3600.0);
    return segment == 0 ? 3600.0 : segment;
}

void FocusDialModel::crossLap()
{
    ++m_lapArmTick;
    emit lapArmTickChanged();
    // Waits for the following boundary; with nothing left the delay is 0 and no shot is armed.
    armLapTask();
}

void FocusDialModel::armLapTask()
{
    // Stopped before the test, so pausing or resetting leaves no pending shot behind.
    m_lapTimer.stop();
    const double delay = lapDelaySeconds();
    if (delay <= 0)
        return;
    m_lapTimer.start(std::chrono::milliseconds(std::llround(delay * 1000.0)));
}

void FocusDialModel::timerStateChanged()
{
    armLapTask();
    emit displayChanged();
}

QString FocusDialModel::format(double seconds)
{
    // The 0.005 absorbs tiny excesses before rounding up: 60.004 shows "01:00", not "01:01". NaN
    // counts as zero, and the upper bound keeps even infinity within the integer conversion.
    const double value = std::isnan(seconds) ? 0.0 : std::min(std::max(seconds - 0.005, 0.0), 1e15);
    // Rounds up, so "00:01" stays until the time is practically over.
    const auto s = static_cast<qint64>(std::ceil(value));
    if (s < 3600)
        return QStringLiteral("%1:%2").arg(s / 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2:%3").arg(s / 3600).arg((s % 3600) / 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
}

std::optional<qint64> FocusDialModel::parseMinutes(const QString& text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isBlank(text.at(from)))
        ++from;
    while (to > from && isBlank(text.at(to - 1)))
        --to;
    const QStringView trimmed = QStringView(text).mid(from, to - from);
    if (trimmed.isEmpty())
        return std::nullopt;
    // Plain numbers may be negative here; choose raises them to the minimum.
    if (!trimmed.contains(QLatin1Char(':')))
        return decimal(trimmed);
    const auto pieces = trimmed.split(QLatin1Char(':'));
    // Exactly two filled parts are accepted, so "1:30:00" and ":30" are rejected while "1:30"
    // gives 90.
    if (pieces.size() != 2 || pieces[0].isEmpty() || pieces[1].isEmpty())
        return std::nullopt;
    const auto hours = decimal(pieces[0]);
    const auto minutes = decimal(pieces[1]);
    if (!hours || !minutes || *hours < 0 || *minutes < 0 || *minutes > 59)
        return std::nullopt;
    // Checked before multiplying, as 60 times a large hour count would overflow.
    if (*hours > (std::numeric_limits<qint64>::max() - *minutes) / 60)
        return std::nullopt;
    return *hours * 60 + *minutes;
}

double FocusDialModel::diameterFor(double width, double height, bool showsControls)
{
    // The shorter side decides, but the minimum wins over the space: 120 by 300 with controls
    // gives 180, wider than offered.
    return std::max(std::min(width, height), showsControls ? 180.0 : 100.0);
}

QList<int> FocusDialModel::presets()
{
    return FocusTimer::presetMinutes;
}

} // namespace vantle

#include "moc_FocusDialModel.cpp"
