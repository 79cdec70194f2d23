/*
 * Holds the pending celebration and the break flag, and turns finished runs, previews and card
 * buttons into changes of the two. A finished run or a preview replaces the pending request, and a
 * button may start the next run through the startRun handler. The request stays pending until
 * finish is called with its id.
 */
#include "FeatureUI/Focus/FocusCelebrationCenter.h"

#include "Platform/UserDefaults.h"

namespace vantle {

FocusCelebrationCenter::FocusCelebrationCenter(UserDefaults* defaults, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
{ }

void FocusCelebrationCenter::celebrate(int runMinutes, FocusCelebrationStyle style)
{
    // Read before the reset, since the flag describes the run that has just ended.
    const bool breakWasRunning = m_breakRunning;
    m_breakRunning = false;
    if (style == FocusCelebrationStyle::off)
        return;
    // Flag and length must both match: with the flag set, a 5-minute run is a break's end, but a
    // 25-minute run is still a focus run.
    const FocusCelebrationKind kind = breakWasRunning && runMinutes == kBreakMinutes ? FocusCelebrationKind::breakEnded(runMinutes)
                                                                                     : FocusCelebrationKind::focusRun(runMinutes);
    // The fresh id makes two otherwise identical celebrations unequal, so setRequest signals the
    // second one too.
    setRequest(FocusCelebrationRequest { QUuid::createUuid(), style, kind, false });
}

void FocusCelebrationCenter::preview(FocusCelebrationStyle style)
{
    if (style == FocusCelebrationStyle::off)
        return;
    setRequest(FocusCelebrationRequest { QUuid::createUuid(), style, FocusCelebrationKind::focusRun(kPreviewMinutes), true });
}

bool FocusCelebrationCenter::preview(const QString& rawValue)
{
    const std::optional<FocusCelebrationStyle> style = FocusCelebrationStyle::fromRawValue(rawValue);
    if (!style)
        return false;
    preview(*style);
    return true;
}

void FocusCelebrationCenter::perform(FocusCelebrationAction action)
{
    // Buttons on a preview start nothing and leave the break flag alone.
    if (!m_request || m_request->isPreview)
        return;
    switch (action) {
    case FocusCelebrationAction::takeBreak:
        m_breakRunning = true;
        if (startRun)
            startRun(kBreakMinutes);
        break;
    case FocusCelebrationAction::again:
        // Cleared so that a timer length of 5 minutes is not later taken for a break.
        m_breakRunning = false;
        if (startRun)
            startRun(timerMinutes());
        break;
    case FocusCelebrationAction::done:
        break;
    }
}

void FocusCelebrationCenter::finish(const QUuid& id)
{
    // A late call from a replaced celebration carries an old id and must not clear the newer
    // request.
    if (m_request && m_request->id == id)
        setRequest(std::nullopt);
}

void FocusCelebrationCenter::setRequest(std::optional<FocusCelebrationRequest> request)
{
    // Compared before the move, which leaves the argument unusable for it.
    const bool changed = request != m_request;
    m_request = std::move(request);
    if (changed)
        emit requestChanged();
}

int FocusCelebrationCenter::timerMinutes() const
{
    const UserDefaults& defaults = m_defaults ? *m_defaults : UserDefaults::standard();
    const DefaultsValue<qint64> stored = defaults.integerValue(timerMinutesKey());
    // The stored number has 64 bits; one that does not fit an int yields the default instead of a
    // truncated length.
    if (!stored.found() || *stored.value < std::numeric_limits<int>::min() || *stored.value > std::numeric_limits<int>::max())
        return kDefaultTimerMinutes;
    return static_cast<int>(*stored.value);
}

} // namespace vantle

#include "moc_FocusCelebrationCenter.cpp"
