/*
 * Moves one window between its normal frame and its focus frame, and keeps it above other windows
 * while pinned. fit queues requests, and runNext takes them from the front: apply chooses the
 * target and moveTo sets it at once or animates towards it. Both return true when the request is
 * complete and false while an animation still has to finish it. The normal frame is held in memory
 * for the length of focus mode, while the focus frame is written to the defaults on leaving and on
 * termination.
 */
#include "FeatureUI/Focus/FocusWindowFrames.h"

#include "Platform/UserDefaults.h"

#include <QRegularExpression>
#include <QVariantAnimation>

namespace vantle {

namespace {
constexpr int kTitleStrip = 40;
constexpr int kMinWidth = 200;
constexpr int kMinHeight = 260;
} // namespace

FocusWindowFrames::FocusWindowFrames(UserDefaults& defaults, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
{ }

FocusWindowFrames::~FocusWindowFrames() = default;

void FocusWindowFrames::setWindow(std::shared_ptr<FocusWindowHost> window)
{
    // Only the host changes: the framed flag, the remembered normal frame and the remembered pin
    // states carry over to it.
    m_window = std::move(window);
}

QString FocusWindowFrames::frameText(const QRect& frame)
{
    return QStringLiteral("{{%1, %2}, {%3, %4}}").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
}

std::optional<QRect> FocusWindowFrames::parseFrame(const QString& text)
{
    // Accepts the text frameText writes, such as {{10, 20}, {300, 400}}, as well as decimals and
    // extra spaces. Positions may be negative, as on a screen left of the main one, but sizes may
    // not.
    static const QRegularExpression form(QStringLiteral(
        R"(^\s*\{\s*\{\s*(-?\d+(?:\.\d+)?)\s*,\s*(-?\d+(?:\.\d+)?)\s*\}\s*,\s*\{\s*(\d+(?:\.\d+)?)\s*,\s*(\d+(?:\.\d+)?)\s*\}\s*\}\s*$)"));
    const auto match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    double values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = match.captured(i + 1).toDouble(&ok);
        // Beyond any screen: not a frame this window ever had.
        if (!ok || std::abs(values[i]) > 1e6)
            return std::nullopt;
    }
    return QRect(qRound(values[0]), qRound(values[1]), qRound(values[2]), qRound(values[3]));
}

namespace {

// `frame` shrunk to `area` where larger, then moved inside it.
QRect fittedInto(const QRect& frame, const QRect& area)
{
    const int width = std::min(frame.width(), area.width());
    const int height = std::min(frame.height(), area.height());
    // The far edge is x plus width because QRect::right() is one less. A frame at x 1800 and 400
    // wide, in an area from 0 to 1920, moves to 1520.
    const int x = std::min(area.x() + area.width() - width, std::max(frame.x(), area.x()));
    const int y = std::min(area.y() + area.height() - height, std::max(frame.y(), area.y()));
    return { x, y, width, height };
}

} // namespace

QRect FocusWindowFrames::onScreen(const QRect& frame, const QRect& fallback, const QList<QRect>& screens)
{
    // A frame whose title strip lies on a screen stays on that screen, kept
    // whole inside its available area: a window partly off the screen
    // cannot be reached there to move it back.
    const QRect titleStrip(frame.x(), frame.y(), frame.width(), kTitleStrip);
    for (const QRect& screen : screens) {
        if (screen.intersects(titleStrip))
            return fittedInto(frame, screen);
    }
    // With its title strip on no screen, the saved position is given up: the frame keeps its size
    // but takes the fallback's corner.
    QRect candidate(fallback.x(), fallback.y(), frame.width(), frame.height());
    if (screens.isEmpty())
        return candidate;
    // The first screen serves when the fallback touches none of them either.
    QRect area = screens.front();
    for (const QRect& screen : screens) {
        if (screen.intersects(fallback)) {
            area = screen;
            break;
        }
    }
    return fittedInto(candidate, area);
}

std::optional<QRect> FocusWindowFrames::savedFocusFrame() const
{
    const auto text = m_defaults.stringValue(frameKey()).value;
    if (!text)
        return std::nullopt;
    const auto frame = parseFrame(*text);
    // A saved frame below the minimum size is ignored as if none were stored, so the window then
    // stays where it is.
    if (!frame || frame->width() < kMinWidth || frame->height() < kMinHeight)
        return std::nullopt;
    return frame;
}

void FocusWindowFrames::fit(bool focus, bool animated, std::function<void()> done)
{
    m_requests.push_back({ focus, animated, std::move(done) });
    if (!m_busy)
        runNext();
}

void FocusWindowFrames::runNext()
{
    while (!m_requests.empty()) {
        m_busy = true;
        const Request& request = m_requests.front();
        // While an animation runs its request stays at the front of the queue; the finished
        // handler in moveTo removes it and continues.
        if (!apply(request.focus, request.animated))
            return; // the animation's end goes on
        finishRequest();
    }
}

void FocusWindowFrames::finishRequest()
{
    // Taken out of the queue before its callback runs, so the callback does not find its own
    // request still waiting.
    Request request = std::move(m_requests.front());
    m_requests.pop_front();
    m_busy = false;
    if (request.done)
        request.done();
}

bool FocusWindowFrames::apply(bool focus, bool animated)
{
    // Nothing to do counts as complete, so the caller's callback still runs when there is no
    // window or the mode already matches.
    if (focus == m_isFocusFramed || !m_window || !m_window->exists())
        return true;
    // The frames are a normal window's: a maximized or full-screen window
    // keeps its size and state, and leaving stores no frame of it.
    if (m_window->isFullScreen() || m_window->isMaximized()) {
        // Cleared even when focus was asked for, so the matching request to leave finds nothing to
        // undo and moves nothing.
        m_isFocusFramed = false;
        m_appFrame.reset();
        return true;
    }
    m_isFocusFramed = focus;
    const QRect current = m_window->frame();
    if (focus) {
        // Remembered before any move, since this is the frame that leaving focus returns to.
        m_appFrame = current;
        const auto saved = savedFocusFrame();
        if (!saved)
            return true;
        return moveTo(onScreen(*saved, current, m_window->availableGeometries()), animated);
    }
    m_defaults.setString(frameKey(), frameText(current));
    // Taken and cleared in one step, so an old normal frame cannot be used for a later round.
    const auto target = std::exchange(m_appFrame, std::nullopt);
    if (!target)
        return true;
    return moveTo(*target, animated);
}

bool FocusWindowFrames::moveTo(const QRect& target, bool animated)
{
    const QRect current = m_window->frame();
    if (target == current)
        return true;
    if (!animated) {
        m_window->setFrame(target);
        return true;
    }
    delete m_animation;
    m_animation = new QVariantAnimation(this);
    m_animation->setDuration(kAnimationMilliseconds);
    m_animation->setEasingCurve(QEasingCurve::InOutQuad);
    m_animation->setStartValue(current);
    m_animation->setEndValue(target);
    // A weak reference, so the animation does not keep a closed window's host alive. If the host
    // goes away midway the remaining steps are skipped, but finished still fires and the request
    // completes.
    std::weak_ptr<FocusWindowHost> window = m_window;
    connect(m_animation, &QVariantAnimation::valueChanged, this, [window](const QVariant& value) {
        if (const auto host = window.lock(); host && host->exists())
            host->setFrame(value.toRect());
    });
    connect(m_animation, &QVariantAnimation::finished, this, [this] {
        // Deleted later because this handler runs inside the animation's own signal. The pointer
        // is cleared first so that the next moveTo does not delete the object a second time.
        m_animation->deleteLater();
        m_animation = nullptr;
        finishRequest();
        runNext();
    });
    m_animation->start();
    return false;
}

void FocusWindowFrames::setPinned(bool pinned)
{
    if (!m_window || !m_window->exists())
        return;
    // Read before the change and compared after it, so the signal is sent only when the combined
    // result differs.
    const bool wasHidden = wantsCaptureHidden();
    m_isPinned = pinned;
    if (wantsCaptureHidden() != wasHidden)
        emit captureHidingChanged();
    FocusWindowHost::PinStates states = m_window->pinStates();
    if (pinned) {
        // Only the first of several pinnings is remembered.
        if (!m_unpinnedStates)
            m_unpinnedStates = states;
        states.above = true;
        // A full-screen window keeps its desktops.
        if (!m_window->isFullScreen())
            states.sticky = true;
        m_window->setPinStates(states);
        return;
    }
    if (m_unpinnedStates) {
        FocusWindowHost::PinStates restored = *m_unpinnedStates;
        // The current desktop setting is kept in full screen, as it is when pinning; only the
        // other remembered states return.
        if (m_window->isFullScreen())
            restored.sticky = states.sticky;
        m_window->setPinStates(restored);
        m_unpinnedStates.reset();
    } else {
        // With no states remembered, only the above flag is cleared and the desktops are left
        // alone.
        states.above = false;
        m_window->setPinStates(states);
    }
}

void FocusWindowFrames::setHidesFromScreenCapture(bool hides)
{
    // Unlike setPinned, this works without a window, so the wish can be recorded before one is
    // set.
    const bool wasHidden = wantsCaptureHidden();
    m_hidesFromCapture = hides;
    if (wantsCaptureHidden() != wasHidden)
        emit captureHidingChanged();
}

void FocusWindowFrames::prepareForTermination()
{
    // The same exclusions as in apply keep a maximized or full-screen size from being stored as
    // the focus frame.
    if (!m_isFocusFramed || !m_window || !m_window->exists() || m_window->isFullScreen() || m_window->isMaximized())
        return;
    m_defaults.setString(frameKey(), frameText(m_window->frame()));
    // Set directly, without the request queue or an animation, so the window has its normal frame
    // when this returns.
    if (m_appFrame)
        m_window->setFrame(*m_appFrame);
}

} // namespace vantle

#include "moc_FocusWindowFrames.cpp"
