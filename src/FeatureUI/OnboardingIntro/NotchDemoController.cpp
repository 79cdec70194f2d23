/*
 * Runs a mock notch from two sources, a timed demonstration and the user's gestures, which both
 * end in setOpen and select. The demonstration is a chain: a step acts, then schedules the next,
 * so one demonstration wake at most is pending. Hovering, clicking, swiping or picking a tab ends
 * that chain for good, while the pointer leaving only schedules a close. The hint is computed from
 * the open and swiped flags, so code changing either compares it before and after to decide on
 * hintChanged. The scheduler is chosen at the first wake, so a model has to be set before start()
 * for its scheduler to be used.
 */
#include "FeatureUI/OnboardingIntro/NotchDemoController.h"

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/DateText.h"
#include "FeatureUI/Design/Motion.h"
#include "FeatureUI/Onboarding/OnboardingModel.h"
#include "Platform/Clock.h"
#include "Platform/Logging.h"

#include <QEasingCurve>

#include <algorithm>

namespace vantle {

namespace {

// What the demo shows, for the record of a run (off unless debug is on).
VANTLE_DEFINE_LOG(lcNotchDemo, "OnboardingIntro.Demo")

// The demonstration's steps: open, one tab on, one tab back, close.
constexpr int kOpenStep = 0;
constexpr int kForwardStep = 1;
constexpr int kBackStep = 2;
constexpr int kCloseStep = 3;

QVariantMap row(const QString& title, const QString& detail, const QString& symbol)
{
    return { { QStringLiteral("title"), title }, { QStringLiteral("detail"), detail }, { QStringLiteral("symbol"), symbol } };
}

} // namespace

NotchDemoController::NotchDemoController(QObject* parent)
    : NotchDemoController(nullptr, nullptr, parent)
{ }

NotchDemoController::NotchDemoController(std::shared_ptr<WakeScheduler> wakes, OnboardingModel* model, QObject* parent)
    : QObject(parent)
    , m_wakes(std::move(wakes))
    , m_model(model)
{ }

NotchDemoController::~NotchDemoController() = default;

QString NotchDemoController::title(DemoTab tab)
{
    switch (tab) {
    case DemoTab::calendar:
        return QStringLiteral("Calendar");
    case DemoTab::reminders:
        return QStringLiteral("Reminders");
    case DemoTab::notes:
        break;
    }
    // Notes is answered after the switch, so every path returns a title.
    return QStringLiteral("Notes");
}

// Compares with title() itself, so the two can't drift apart. The match is exact: "notes" in lower
// case gives nullopt.
std::optional<NotchDemoController::DemoTab> NotchDemoController::tabFromTitle(const QString& text)
{
    for (const DemoTab tab : { DemoTab::calendar, DemoTab::reminders, DemoTab::notes }) {
        if (title(tab) == text)
            return tab;
    }
    return std::nullopt;
}

QVariantList NotchDemoController::rows(int tab)
{
    switch (tab) {
    case 0:
        return { row(QStringLiteral("Design review"), QStringLiteral("10:00 \u2013 10:45"), QStringLiteral("person.2.fill")),
            row(QStringLiteral("Lunch with Sam"), QStringLiteral("13:00 \u2013 14:00"), QStringLiteral("fork.knife")),
            row(QStringLiteral("Yoga"), QStringLiteral("18:30 \u2013 19:30"), QStringLiteral("figure.mind.and.body")) };
    case 1:
        return { row(QStringLiteral("Book flights"), QStringLiteral("Today"), QString()),
            row(QStringLiteral("Reply to Alex"), QStringLiteral("Today, 17:00"), QString()),
            row(QStringLiteral("Water the plants"), QStringLiteral("Tomorrow"), QString()) };
    case 2:
        return { row(QStringLiteral("Trip ideas"), QStringLiteral("Lisbon \u00B7 Porto \u00B7 Sintra"), QStringLiteral("note.text")),
            row(QStringLiteral("Meeting notes"), QStringLiteral("Roadmap, hiring, launch"), QStringLiteral("note.text")),
            row(QStringLiteral("Miso soup"), QStringLiteral("Dashi, white miso, tofu"), QStringLiteral("note.text")) };
    // A number outside 0 to 2 gives an empty list.
    default:
        return {};
    }
}

QVariantList NotchDemoController::tabs()
{
    // Built on the first call and shared by all controllers. The order has to follow DemoTab,
    // because a tab's number is also its index here and its case in rows().
    static const QVariantList list {
        QVariantMap { { QStringLiteral("title"), title(DemoTab::calendar) }, { QStringLiteral("symbol"), QStringLiteral("calendar") },
            { QStringLiteral("hue"), QStringLiteral("red") } },
        QVariantMap { { QStringLiteral("title"), title(DemoTab::reminders) }, { QStringLiteral("symbol"), QStringLiteral("checklist") },
            { QStringLiteral("hue"), QStringLiteral("green") } },
        QVariantMap { { QStringLiteral("title"), title(DemoTab::notes) }, { QStringLiteral("symbol"), QStringLiteral("note.text") },
            { QStringLiteral("hue"), QStringLiteral("yellow") } },
    };
    return list;
}

OnboardingModel* NotchDemoController::model() const
{
    return m_model.data();
}

QObject* NotchDemoController::modelObject() const
{
    return m_model.data();
}

void NotchDemoController::setModelObject(QObject* model)
{
    // The cast gives null for a null object or one of another type, so either clears the model. A
    // scheduler already taken from an earlier model stays in use.
    auto* onboarding = qobject_cast<OnboardingModel*>(model);
    if (m_model == onboarding)
        return;
    m_model = onboarding;
    emit modelChanged();
}

void NotchDemoController::setReduceMotion(bool reduce)
{
    if (m_reduceMotion == reduce)
        return;
    m_reduceMotion = reduce;
    // Also the notify signal of openAnimation and tabAnimation, so bindings to those refresh with
    // it.
    emit reduceMotionChanged();
}

QString NotchDemoController::hint() const
{
    if (!m_isOpen)
        return QStringLiteral("hover");
    return m_hasSwipedDemo ? QString() : QStringLiteral("swipe");
}

QVariantMap NotchDemoController::openAnimation() const
{
    return m_reduceMotion ? Motion::curve(QEasingCurve::InOutQuad, 0.15) : Motion::spring(0.46, 0.78);
}

QVariantMap NotchDemoController::tabAnimation() const
{
    return m_reduceMotion ? Motion::curve(QEasingCurve::InOutQuad, 0.15) : Motion::spring(0.34, 0.86);
}

WakeScheduler& NotchDemoController::wakes()
{
    // An injected scheduler wins, then the model's, then the boot-time one. The choice is kept
    // from then on.
    if (!m_wakes)
        m_wakes = m_model && m_model->wakes() ? m_model->wakes() : WakeScheduler::boottime();
    return *m_wakes;
}

void NotchDemoController::start()
{
    if (m_started)
        return;
    // Never cleared, so a later call doesn't replay the demonstration, even once it has finished.
    m_started = true;
    after(kFirstOpen, kOpenStep);
}

void NotchDemoController::after(std::chrono::milliseconds delay, int nextStep)
{
    // Assigning the handle replaces the previous one, so scheduling a step drops whichever was
    // still waiting.
    m_demoWake = wakes().after(delay, [this, nextStep] { runStep(nextStep); });
}

void NotchDemoController::runStep(int step)
{
    if (m_userTookOver)
        return;
    // From start(): opens at 1.1 s, moves on at 2.4 s, moves back at 3.7 s and closes at 5.1 s.
    // The close schedules nothing, which ends the chain.
    switch (step) {
    case kOpenStep:
        setOpen(true);
        after(kTabStep, kForwardStep);
        return;
    case kForwardStep:
    case kBackStep:
        // From the calendar this goes 0 to 1 and back to 0. The clamp keeps the target valid
        // whichever tab is showing.
        select(std::clamp(tab() + (step == kForwardStep ? 1 : -1), 0, kTabCount - 1));
        after(step == kForwardStep ? kTabStep : kFinalClose, step + 1);
        return;
    case kCloseStep:
        setOpen(false);
        return;
    default:
        return;
    }
}

void NotchDemoController::setOpen(bool open)
{
    // Every call cancels a pending close, one that changes nothing too.
    m_closeWake.reset();
    if (m_isOpen == open)
        return;
    // Read before the flag flips, since hint() is computed from it.
    const QString before = hint();
    m_isOpen = open;
    qCDebug(lcNotchDemo, "Demo notch: %s", open ? "open" : "closed");
    emit isOpenChanged();
    if (hint() != before)
        emit hintChanged();
}

void NotchDemoController::scheduleClose()
{
    m_closeWake = wakes().after(kCloseDelay, [this] { setOpen(false); });
}

void NotchDemoController::select(int next)
{
    // Picking the tab already shown, or one out of range, does nothing: no note, no signal.
    if (next < 0 || next >= kTabCount || next == tab())
        return;
    // 1 when moving to a higher tab, -1 to a lower one; going from 2 to 0 gives -1.
    const int direction = tab() < next ? 1 : -1;
    if (direction != m_slideDirection) {
        m_slideDirection = direction;
        emit slideDirectionChanged();
    }
    playPick(next);
    // Queued with this controller as context, so the change is dropped if the controller is
    // destroyed first. Until it runs, tab() still gives the old tab.
    QMetaObject::invokeMethod(
        this,
        [this, next] {
            const auto target = static_cast<DemoTab>(next);
            // Two picks of the same tab within one turn both queue a change; the second ends here,
            // so tabChanged is emitted once.
            if (m_tab == target)
                return;
            m_tab = target;
            qCDebug(lcNotchDemo, "Demo tab: %s", qUtf8Printable(title(target)));
            emit tabChanged();
        },
        Qt::QueuedConnection);
}

void NotchDemoController::swipe(int offset)
{
    // A swipe past either end clamps to the current tab, which select ignores: offset 1 on tab 2
    // stays on 2 without a note.
    select(std::clamp(tab() + offset, 0, kTabCount - 1));
}

void NotchDemoController::takeOver()
{
    if (m_userTookOver)
        return;
    m_userTookOver = true;
    qCDebug(lcNotchDemo, "Demo taken over");
    // Drops the waiting step. The flag set above is never cleared, and runStep checks it too, so
    // the demonstration can't resume.
    m_demoWake.reset();
    emit userTookOverChanged();
}

void NotchDemoController::setHasSwipedDemo()
{
    if (m_hasSwipedDemo)
        return;
    // While open the hint goes from "swipe" to empty. While closed it stays "hover", and
    // hintChanged isn't emitted.
    const QString before = hint();
    m_hasSwipedDemo = true;
    emit hasSwipedDemoChanged();
    if (hint() != before)
        emit hintChanged();
}

void NotchDemoController::pointerEntered()
{
    takeOver();
    setOpen(true);
}

void NotchDemoController::pointerLeft()
{
    // Leaving isn't a takeover. Coming back within the delay calls setOpen, which cancels this
    // close.
    scheduleClose();
}

void NotchDemoController::clicked()
{
    takeOver();
    setOpen(true);
}

void NotchDemoController::swiped(int direction)
{
    takeOver();
    // Opens before recording the swipe, so a first swipe on a closed notch takes the hint from
    // "hover" through "swipe" to empty.
    setOpen(true);
    setHasSwipedDemo();
    // Only the sign counts: a positive direction moves one tab up, zero or a negative one moves
    // one down.
    swipe(direction > 0 ? 1 : -1);
}

void NotchDemoController::pickTab(int next)
{
    takeOver();
    select(next);
}

void NotchDemoController::toggleDone(const QString& rowTitle)
{
    // A removal means the row was ticked, so this call unticks it, without a note. Ticks are kept
    // by title, so rows with equal titles would share one.
    if (m_done.removeAll(rowTitle) > 0) {
        emit doneChanged();
        return;
    }
    m_done.append(rowTitle);
    emit doneChanged();
    // The size already includes the new tick: the first plays 5, the second 6.
    playPick(static_cast<int>(m_done.size()) + 4);
}

QString NotchDemoController::menuBarTime() const
{
    // Falls back to the system clock when there is no model or it has no clock. The time is read
    // once per call, so a display has to call again to move on.
    const std::shared_ptr<Clock> clock = m_model && m_model->clock() ? m_model->clock() : Clock::system();
    return DateText::format(clock->now(), u"jm", CalendarHelper::current());
}

void NotchDemoController::playPick(int pitch)
{
    // Without a model, or once it has been destroyed and the QPointer is null, picks are silent.
    if (m_model)
        m_model->playPick(pitch);
}

} // namespace vantle

#include "moc_NotchDemoController.cpp"
