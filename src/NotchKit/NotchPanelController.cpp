/*
 * Routes events from the surface, the timers, the application-wide event filter and the public
 * calls into handle(), which drops those the settings rule out, may hold an opening back until its
 * content is ready, and passes the rest to the state machine. The resulting effects drive the
 * timers, then reposition() sends the content its context and places the window, and
 * updateWatching() takes or returns the focus. m_pendingOpen holds the event that waits, and
 * m_contentReady lets it through when it is sent again.
 */
#include "NotchKit/NotchPanelController.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

namespace vantle {

NotchPanelController::NotchPanelController(const NotchMetrics& metrics, bool forceVirtual, Parts parts, QObject* parent)
    : QObject(parent)
    , m_metrics(metrics)
    , m_forceVirtual(forceVirtual)
    , m_machine(metrics)
    , m_surface(std::move(parts.surface))
    , m_screens(std::move(parts.screens))
    , m_dwell(parts.makeTimer())
    , m_exitGrace(parts.makeTimer())
    , m_settle(parts.makeTimer())
    , m_prepareLimit(parts.makeTimer())
    , m_preparesContent(parts.preparesContent)
{
    // Turns null when the controller is destroyed, so a callback that still arrives does nothing.
    QPointer<NotchPanelController> self(this);
    auto send = [self](NotchEvent event) {
        return [self, event] {
            if (self)
                self->handle(event);
        };
    };
    m_surface->setHandlers(
        { send(NotchEvent::MouseEntered), send(NotchEvent::MouseExited), send(NotchEvent::Clicked), send(NotchEvent::SwipedDown),
            [self] {
                if (self)
                    self->focusLeft();
            },
            [self] {
                if (self)
                    self->contentPrepared();
            } });
    m_screens->setOnChange([self] {
        if (self)
            self->reposition(false);
    });
    m_surface->setShowInFullScreen(false);
    m_surface->setHidesFromScreenCapture(true);
    // Places the panel at once; it starts enabled, so a visible notch shows without any event.
    reposition(false);
}

NotchPanelController::~NotchPanelController()
{
    m_dwell->cancel();
    m_exitGrace->cancel();
    m_settle->cancel();
    m_prepareLimit->cancel();
    if (m_watching)
        QCoreApplication::instance()->removeEventFilter(this);
}

void NotchPanelController::expand()
{
    // Sent as a click, so an opening through the API also waits for its content.
    if (m_enabled && m_state != NotchState::Expanded)
        handle(NotchEvent::Clicked);
}

void NotchPanelController::collapse()
{
    handle(NotchEvent::Escape);
}

void NotchPanelController::toggle()
{
    if (m_enabled)
        handle(NotchEvent::Toggle);
}

bool NotchPanelController::expands(NotchEvent event) const
{
    // The event is tried on a copy; the real machine keeps its state and the trial's effects are
    // discarded.
    NotchStateMachine trial = m_machine;
    trial.send(event);
    return m_state == NotchState::Collapsed && trial.state() == NotchState::Expanded;
}

void NotchPanelController::contentPrepared()
{
    // A report that comes after the opening was given up is ignored; otherwise the next opening
    // would skip its wait.
    if (m_state != NotchState::Collapsed || !opening())
        return;
    // During a hover's dwell nothing is pending yet. The flag is kept, and DwellElapsed then opens
    // without waiting.
    m_contentReady = true;
    if (!m_pendingOpen)
        return;
    // Copied and reset before being sent again: with m_pendingOpen still set, handle() would take
    // it for a repeated opening and return.
    const NotchEvent open = *m_pendingOpen;
    m_pendingOpen.reset();
    m_prepareLimit->cancel();
    handle(open);
}

void NotchPanelController::cancelPreparing()
{
    m_pendingOpen.reset();
    m_prepareLimit->cancel();
}

void NotchPanelController::handle(NotchEvent event)
{
    // Tracked before any early return, because eventFilter needs the pointer's place even when
    // hovering does not open the panel.
    if (event == NotchEvent::MouseEntered)
        m_pointerInside = true;
    else if (event == NotchEvent::MouseExited)
        m_pointerInside = false;
    const bool expanded = m_state == NotchState::Expanded;
    if ((event == NotchEvent::MouseEntered && !expanded && !m_opensOnHover)
        || (event == NotchEvent::MouseExited && expanded && !m_collapsesOnMouseExit))
        return;
    // While an opening waits, leaving the panel gives up only one that began by hovering; one
    // begun by a click or hotkey survives the pointer moving away.
    if (m_pendingOpen) {
        // Escape or a second toggle while the content is being made: it does not open.
        if (event == NotchEvent::Escape || event == NotchEvent::Toggle
            || (event == NotchEvent::MouseExited && *m_pendingOpen == NotchEvent::DwellElapsed)) {
            cancelPreparing();
            reposition(false);
            return;
        }
        // A second request to open adds nothing to the one already waiting.
        if (expands(event))
            return;
    } else if (m_preparesContent && !m_contentReady && expands(event)) {
        // Made collapsed and hidden first, whichever way the panel is opened.
        m_pendingOpen = event;
        QPointer<NotchPanelController> self(this);
        // Content that never reports must not block the panel: after 1500 ms it is treated as
        // ready, which lets the event pass the wait when it is sent again.
        m_prepareLimit->start(prepareLimit, [self] {
            if (!self || !self->m_pendingOpen)
                return;
            const NotchEvent open = *self->m_pendingOpen;
            self->m_pendingOpen.reset();
            self->m_contentReady = true;
            self->handle(open);
        });
        // Publishes a context whose opening flag is now true while the panel stays collapsed.
        reposition(false);
        return;
    }
    const QList<NotchEffect> effects = m_machine.send(event);
    // m_state is the last announced state, so stateChanged is emitted only on a real change, and
    // listeners already see the new value.
    if (m_machine.state() != m_state) {
        m_state = m_machine.state();
        emit stateChanged(m_state);
    }
    // Must come before reposition(), which reads through opening() whether the dwell timer is
    // running.
    apply(effects);
    reposition(true);
    // Comes last, so that an expanding panel is placed and shown before it asks for the focus.
    updateWatching();
}

void NotchPanelController::apply(const QList<NotchEffect>& effects)
{
    QPointer<NotchPanelController> self(this);
    for (const NotchEffect& effect : effects) {
        switch (effect.kind) {
        case NotchEffect::Kind::ScheduleDwell:
            m_dwell->start(effect.delay, [self] {
                if (self)
                    self->handle(NotchEvent::DwellElapsed);
            });
            break;
        case NotchEffect::Kind::ScheduleExitGrace:
            m_exitGrace->start(effect.delay, [self] {
                if (self)
                    self->handle(NotchEvent::ExitGraceElapsed);
            });
            break;
        // Stops only the two pointer timers; a frame still settling and the wait for content have
        // their own cancels.
        case NotchEffect::Kind::CancelTimers:
            m_dwell->cancel();
            m_exitGrace->cancel();
            break;
        }
    }
}

void NotchPanelController::reposition(bool animated)
{
    const std::optional<NotchScreen> screen = m_screens->activeScreen();
    const NotchGeometry g = NotchLayout::currentGeometry(screen, m_metrics, m_forceVirtual, m_rule);
    const QRectF target = NotchLayout::frame(m_state, screen, g, m_metrics, m_accessoryWidth);
    // Kept in a member because the settle callback reads it when it fires and so uses the latest
    // target.
    m_target = target.toRect();

    NotchContext context;
    context.state = m_state;
    context.notchSize = g.rect.size();
    context.panelSize = target.size();
    // Also computed while collapsed, so the content knows its final size before the panel grows.
    context.expandedPanelSize = NotchLayout::frame(NotchState::Expanded, screen, g, m_metrics, m_accessoryWidth).size();
    context.topInset = NotchLayout::topInset(screen, g);
    context.hasPhysicalNotch = g.hasPhysicalNotch;
    context.metrics = m_metrics;
    context.collapsedAccessoryWidth = m_accessoryWidth;
    // The check below clears m_contentReady once no opening is under way, which makes the next
    // opening wait for its content anew.
    context.opening = opening();
    // Collapsed with nothing on its way: the content made for an opening is gone.
    if (m_state == NotchState::Collapsed && !context.opening)
        m_contentReady = false;
    m_surface->setContext(context); // before the frame moves

    // An empty frame is no valid X window: a hidden notch is simply not shown.
    const bool showable = m_enabled && !m_target.isEmpty();
    // The input rectangle below is relative to the window: a target at x 824 in a window still at
    // x 660 becomes x 164.
    const QRect current = m_surface->frame();
    // Compared by area in 64 bits, so the products cannot overflow an int. Going from 600 x 400 to
    // 272 x 32 is 240000 to 8704, a shrink.
    const bool shrinking = qint64(m_target.width()) * m_target.height() < qint64(current.width()) * current.height();
    if (animated && !m_metrics.reduceMotion && shrinking && m_surface->isShown()) {
        // Resizing an X window every frame judders: keep the large frame while
        // the shape morphs, let input through only over the new rectangle,
        // and take the new frame once the collapse animation has run.
        m_surface->setInputRect(m_target.translated(-current.topLeft()));
        QPointer<NotchPanelController> self(this);
        m_settle->start(m_metrics.collapseDuration, [self] {
            if (!self)
                return;
            self->m_surface->setInputRect(std::nullopt);
            self->m_surface->setFrame(self->m_target);
            self->m_surface->setShown(self->m_enabled && !self->m_target.isEmpty());
        });
        return;
    }
    // Growing or unanimated changes apply at once. The pending settle is dropped and input is
    // allowed over the whole window again.
    m_settle->cancel();
    m_surface->setInputRect(std::nullopt);
    if (!m_target.isEmpty())
        m_surface->setFrame(m_target);
    m_surface->setShown(showable);
}

bool NotchPanelController::opening() const
{
    return m_state == NotchState::Collapsed && (m_dwell->isActive() || m_pendingOpen.has_value());
}

void NotchPanelController::updateWatching()
{
    const bool expanded = m_state == NotchState::Expanded;
    // m_watching makes this act only on the change: further events while expanded neither take the
    // focus again nor install the filter twice.
    if (expanded && !m_watching) {
        m_watching = true;
        m_surface->takeKeyFocus();
        QCoreApplication::instance()->installEventFilter(this);
    } else if (!expanded && m_watching) {
        m_watching = false;
        QCoreApplication::instance()->removeEventFilter(this);
        // A hover-opened panel took the focus: give it back, except after a
        // click elsewhere, where the clicked window has it already.
        if (!m_collapsingFromOutside)
            m_surface->returnFocus();
    }
    // Holds for a single pass through handle(), so the next collapse returns the focus as usual.
    m_collapsingFromOutside = false;
}

void NotchPanelController::focusLeft()
{
    // Handing the focus back after a collapse also moves it; only a loss while expanded should
    // collapse the panel.
    if (m_state != NotchState::Expanded)
        return;
    // Set before the event is sent, because updateWatching() reads it during that call.
    m_collapsingFromOutside = true;
    handle(NotchEvent::Escape);
}

bool NotchPanelController::eventFilter(QObject* watched, QEvent* event)
{
    // A panel the pointer is not in (opened by the hotkey) tucks in when
    // the pointer goes into another window of ours, as leaving it would; a
    // pointer that just left it has its exit grace running instead.
    if (event->type() == QEvent::Enter && watched->isWindowType() && !m_surface->ownsWindow(watched) && !m_pointerInside
        && m_collapsesOnMouseExit && !m_exitGrace->isActive() && m_state == NotchState::Expanded) {
        handle(NotchEvent::Escape);
        // The event is not swallowed, so the window entered still receives it.
        return false;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // The hook can keep the panel open, for instance when the content closes something of its
        // own. Either way the key is consumed and reaches no other object.
        if (!m_consumesEscape || !m_consumesEscape())
            handle(NotchEvent::Escape);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void NotchPanelController::setMetrics(const NotchMetrics& metrics)
{
    if (metrics == m_metrics)
        return;
    m_metrics = metrics;
    // The machine has its own copy, from which it was constructed, so both must be updated
    // together.
    m_machine.setMetrics(metrics);
    reposition(false);
}

void NotchPanelController::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    if (enabled) {
        m_enabled = true;
        reposition(false);
        return;
    }
    // Collapses while still enabled, so the normal path returns the focus and removes the event
    // filter before the window is hidden.
    if (m_state == NotchState::Expanded)
        handle(NotchEvent::Escape);
    m_enabled = false;
    // The collapse just above may have started an animated shrink; hiding takes effect at once
    // instead of waiting for it.
    m_settle->cancel();
    m_surface->setShown(false);
}

void NotchPanelController::setCollapsedAccessoryWidth(double width)
{
    if (width == m_accessoryWidth)
        return;
    m_accessoryWidth = width;
    // A narrower accessory shrinks the panel with the animation, while a wider one takes its frame
    // at once.
    reposition(true);
}

void NotchPanelController::setShowInFullScreen(bool show)
{
    m_surface->setShowInFullScreen(show);
}

void NotchPanelController::setHidesFromScreenCapture(bool hides)
{
    m_surface->setHidesFromScreenCapture(hides);
}

} // namespace vantle

#include "moc_NotchPanelController.cpp"
