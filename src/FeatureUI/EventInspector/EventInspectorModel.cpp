/*
 * Backs the details view of one event: it reads the event by its key, derives the texts to show
 * and runs the actions on it. A new key leads through follow to read, which fetches the event and
 * its calendar, drops the result if its ticket is no longer current, and publishes both together.
 * The coroutines reach the inspector through a QPointer and test it again after a wait, because it
 * may be destroyed meanwhile. A deletion passes through a confirmation and, for a recurring event,
 * a choice of span. The first sizing ends once the layout has come to rest.
 */
#include "FeatureUI/EventInspector/EventInspectorModel.h"

#include "CoreModels/NotesObjectID.h"
#include "FeatureUI/Agenda/EventTiming.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Design/ParticipantLook.h"
#include "FeatureUI/EventInspector/EventInspectorText.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/CalendarAppLauncher.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "FeatureUI/Services/SheetRequest.h"
#include "Platform/CapturedTask.h"
#include "Platform/Clock.h"
#include "Providers/CalendarProviding.h"

#include <algorithm>
#include <limits>

namespace vantle {

namespace {

EventInspectorModel::Seams installedSeams()
{
    EventInspectorModel::Seams seams;
    seams.clock = MinuteClock::defaultClock();
    // Without services only the clock is filled in, which is why follow, read, startDelete and
    // createMeetingNote test the calendar or perform before using it.
    AppServices* services = ServicesSingleton::instance() ? ServicesSingleton::instance()->services() : nullptr;
    if (!services)
        return seams;
    seams.calendar = services->calendar();
    // Held weakly, since the function may outlive the services; it then completes without an
    // outcome instead of calling a destroyed object.
    QPointer<AppServices> target(services);
    seams.perform = [target](Action action) -> QCoro::Task<std::optional<ActionOutcome>> {
        if (!target)
            co_return std::nullopt;
        QCoro::Task<std::optional<ActionOutcome>> performing = target->perform(std::move(action));
        co_return co_await std::move(performing);
    };
    seams.handled = JoinRule::handledBy(services->desktopApps().get());
    // The function below shares ownership of the launcher and so keeps it alive. Availability is
    // asked once, here, and not again when the action is used.
    const std::shared_ptr<const CalendarAppLauncher> launcher = services->calendarApp();
    seams.calendarAppAvailable = launcher && launcher->isAvailable();
    seams.openCalendarApp = [launcher] {
        if (launcher)
            launcher->open();
    };
    return seams;
}

NavigationModel* installedNavigation()
{
    return NavigationSingleton::instance() ? NavigationSingleton::instance()->model() : nullptr;
}

QVariantMap participantRow(const Participant& participant, bool isOrganizer)
{
    return {
        { QStringLiteral("name"), ParticipantLook::displayName(participant) },
        { QStringLiteral("symbol"), ParticipantLook::symbol(participant.status) },
        { QStringLiteral("colorRole"), ParticipantLook::colorRole(participant.status) },
        { QStringLiteral("label"), EventInspectorText::participantLabel(participant, isOrganizer) },
    };
}

} // namespace

EventInspectorModel::EventInspectorModel(QObject* parent)
    : EventInspectorModel(installedSeams(), installedNavigation(), parent)
{ }

EventInspectorModel::EventInspectorModel(Seams seams, NavigationModel* navigation, QObject* parent)
    : QObject(parent)
    , m_seams(std::move(seams))
    , m_navigation(navigation)
{
    // These two defaults let the rest of the class call the clock and openJoinLink without testing
    // them first.
    if (!m_seams.clock)
        m_seams.clock = MinuteClock::defaultClock();
    if (!m_seams.openJoinLink)
        m_seams.openJoinLink = [](const QUrl& link) { return JoinRule::open(link); };
    m_chipTimer.setSingleShot(true);
    m_chipTimer.setTimerType(Qt::PreciseTimer);
    // The chip changes at irregular moments, so the timer is single-shot: each timeout announces
    // the change and then works out the wait for the next one.
    connect(&m_chipTimer, &QTimer::timeout, this, [this] {
        emit chipChanged();
        armChipTimer();
    });
}

EventInspectorModel::~EventInspectorModel() = default;

void EventInspectorModel::setItemKey(const QString& key)
{
    if (key == m_key)
        return;
    m_key = key;
    emit itemKeyChanged();
    // The shown event stays until the new read returns; its actions wait.
    emit eventChanged();
    follow();
}

void EventInspectorModel::setPresentation(const QString& presentation)
{
    const bool sheet = presentation == QLatin1String("sheet");
    if (sheet == m_sheet)
        return;
    m_sheet = sheet;
    emit presentationChanged();
}

std::optional<EventID> EventInspectorModel::keyID() const
{
    return EventID::fromStorageKey(m_key);
}

void EventInspectorModel::follow()
{
    // Comes before the early return so that a read still under way for the former key cannot
    // publish its event, even when the new key is empty.
    m_generation.invalidate();
    if (m_key.isEmpty() || !m_seams.calendar) {
        m_follower.stop();
        return;
    }
    // One loop for the inspector's life: each change of the store reads the
    // event again, so an edit saved elsewhere shows here.
    if (!m_follower.isStarted()) {
        m_follower.start([this] { return m_seams.calendar->changes(); }, [this] { return read(QPointer(this)); },
            [this] { return read(QPointer(this)); });
        return;
    }
    // The running loop needs no restart for a new key, as read takes m_key when it begins; one
    // extra read is enough. The task may go out of scope here: a QCoro task starts at once and
    // runs on after its handle is dropped.
    QCoro::Task<void> reading = read(QPointer(this));
    Q_UNUSED(reading);
}

QCoro::Task<void> EventInspectorModel::load()
{
    // The same read as the one follow starts, but one that a caller can wait for.
    QCoro::Task<void> reading = read(QPointer(this));
    co_await std::move(reading);
}

QCoro::Task<void> EventInspectorModel::read(QPointer<EventInspectorModel> self)
{
    if (!self || !self->m_seams.calendar)
        co_return;
    // Ticket, key and calendar are copied before the first wait. m_key may change during it, and
    // m_shownKey must later name the event that was really read; the shared pointer keeps the
    // provider alive meanwhile.
    const ReloadGeneration::Ticket ticket = self->m_generation.begin();
    const QString key = self->m_key;
    const std::optional<EventID> id = self->keyID();
    const std::shared_ptr<CalendarProviding> calendar = self->m_seams.calendar;
    std::optional<CalendarEvent> event;
    // A key that does not parse as an event ID skips the fetch and ends in the not-found state
    // below.
    if (id) {
        QCoro::Task<std::optional<CalendarEvent>> fetching = calendar->event(*id);
        Captured<std::optional<CalendarEvent>> fetched = co_await captured(std::move(fetching));
        // A failed read counts as no event.
        if (fetched)
            event = std::move(*fetched);
    }
    // The inspector may be gone, or a later key or read may have made this ticket stale. Going on
    // in the second case would put an old event under a new key.
    if (!self || !self->m_generation.isCurrent(ticket))
        co_return;
    if (!event) {
        // The not-found state shows; the calendar's colour and title stay.
        self->m_event.reset();
        self->m_missing = true;
        self->m_shownKey = key;
        self->m_chipTimer.stop();
        self->m_chipChangeAt.reset();
        emit self->eventChanged();
        emit self->chipChanged();
        co_return;
    }
    QCoro::Task<QList<CalendarSummary>> listing = calendar->calendars();
    const Captured<QList<CalendarSummary>> calendars = co_await captured(std::move(listing));
    // The second wait needs the same test again. Nothing has been written to the inspector on this
    // path yet, so leaving here keeps the former event and its calendar together.
    if (!self || !self->m_generation.isCurrent(ticket))
        co_return;
    self->m_calendarColorHex.reset();
    self->m_calendarTitle.reset();
    // If the listing fails or lacks the event's calendar, colour and title stay empty and
    // calendarTitle falls back to "Calendar".
    if (calendars) {
        const auto found = std::find_if(
            calendars->begin(), calendars->end(), [&](const CalendarSummary& summary) { return summary.id == event->calendarID; });
        if (found != calendars->end()) {
            self->m_calendarColorHex = found->colorHex;
            self->m_calendarTitle = found->title;
        }
    }
    // The event is moved away here, so the calendar lookup, which reads its calendarID, has to
    // come first. The signals wait until event, calendar and key are all set, so a listener never
    // sees a mixture.
    self->m_event = std::move(event);
    self->m_missing = false;
    self->m_shownKey = key;
    emit self->eventChanged();
    emit self->chipChanged();
    self->armChipTimer();
}

void EventInspectorModel::armChipTimer()
{
    // Runs after each read that finds an event and after each timeout. Stopping first drops a wait
    // worked out for the former event, also when the new one has no change ahead.
    m_chipTimer.stop();
    m_chipChangeAt.reset();
    if (!m_event)
        return;
    const QDateTime now = m_seams.clock->now();
    m_chipChangeAt = EventInspectorText::nextChange(*m_event, now, m_seams.calendarHelper);
    if (!m_chipChangeAt)
        return;
    // At least a millisecond, so a change due now fires after this turn.
    const qint64 wait = std::clamp<qint64>(now.msecsTo(*m_chipChangeAt), 1, std::numeric_limits<int>::max());
    // QTimer takes an int of milliseconds, at most about 24.8 days. For a change 30 days off
    // (2,592,000,000 ms) the timer fires early at that limit, and the timeout handler arms it
    // again for the remaining 5 days or so.
    m_chipTimer.start(static_cast<int>(wait));
}

QString EventInspectorModel::title() const
{
    return m_event ? m_event->title : QString();
}

QString EventInspectorModel::dateText() const
{
    return m_event ? EventInspectorText::dateText(*m_event, EventInspectorText::eventCalendar(*m_event, m_seams.calendarHelper))
                   : QString();
}

QString EventInspectorModel::timeText() const
{
    if (!m_event)
        return {};
    return EventTiming::range(*m_event, EventInspectorText::eventCalendar(*m_event, m_seams.calendarHelper))
        + EventInspectorText::durationSuffix(*m_event);
}

QString EventInspectorModel::repeatText() const
{
    return m_event ? EventInspectorText::repeatText(*m_event) : QString();
}

QString EventInspectorModel::alertText() const
{
    return m_event ? EventInspectorText::alertText(*m_event, m_seams.calendarHelper) : QString();
}

QString EventInspectorModel::zoneText() const
{
    return m_event ? EventInspectorText::zoneText(*m_event, m_seams.clock->now(), m_seams.calendarHelper) : QString();
}

QString EventInspectorModel::calendarTitle() const
{
    return m_calendarTitle.value_or(QStringLiteral("Calendar"));
}

QString EventInspectorModel::location() const
{
    return m_event ? m_event->location.value_or(QString()) : QString();
}

QString EventInspectorModel::urlText() const
{
    return hasUrl() ? m_event->url->toString(QUrl::FullyEncoded) : QString();
}

bool EventInspectorModel::urlIsLink() const
{
    return hasUrl() && EventInspectorText::webAddressIsLink(*m_event->url);
}

QVariantMap EventInspectorModel::organizer() const
{
    return hasOrganizer() ? participantRow(*m_event->organizer, true) : QVariantMap {};
}

QVariantList EventInspectorModel::attendees() const
{
    QVariantList rows;
    if (!m_event)
        return rows;
    rows.reserve(m_event->attendees.size());
    for (const Participant& attendee : m_event->attendees)
        rows.append(participantRow(attendee, false));
    return rows;
}

QStringList EventInspectorModel::attendeeNames() const
{
    return m_event ? EventInspectorText::attendeeNames(*m_event) : QStringList {};
}

QString EventInspectorModel::notes() const
{
    return m_event ? m_event->notes.value_or(QString()) : QString();
}

QString EventInspectorModel::joinLink() const
{
    if (!m_event)
        return {};
    const std::optional<QUrl> link = EventInspectorText::joinLink(*m_event, m_seams.handled);
    return link ? link->toString(QUrl::FullyEncoded) : QString();
}

QVariantMap EventInspectorModel::linkedItem() const
{
    if (!m_event)
        return {};
    // The id has the storage-key form that keyID parses, not the provider's own ID type.
    return { { QStringLiteral("kind"), QStringLiteral("event") }, { QStringLiteral("id"), m_event->id.storageKey() } };
}

QString EventInspectorModel::relativeLabel() const
{
    return m_event ? EventInspectorText::relativeLabel(*m_event, m_seams.clock->now(), m_seams.calendarHelper) : QString();
}

bool EventInspectorModel::isUrgent() const
{
    return m_event && EventInspectorText::isUrgent(*m_event, m_seams.clock->now());
}

double EventInspectorModel::sheetHeight() const
{
    // Only the reported height is bounded; m_contentHeight keeps what the content asked for.
    return std::clamp(m_contentHeight, kMinimumSheetHeight, kMaximumSheetHeight);
}

void EventInspectorModel::setContent(QQuickItem* content)
{
    if (m_content == content)
        return;
    // The handlers read m_content, not the item that sent the signal. Left connected, a change in
    // the old item would act on whatever m_content is by then, even null.
    if (m_content)
        disconnect(m_content, nullptr, this, nullptr);
    m_content = content;
    if (content) {
        connect(content, &QQuickItem::implicitHeightChanged, this, [this] { setContentHeight(m_content->implicitHeight()); });
        // An item can get its height before it has a window, and watchLayout then has nothing to
        // connect to. This tries again once the window is there.
        connect(content, &QQuickItem::windowChanged, this, [this] {
            if (m_heightChangedInPass)
                watchLayout();
        });
        // A height the item already has sends no signal, so it is read once here.
        setContentHeight(content->implicitHeight());
    }
    emit contentChanged();
}

void EventInspectorModel::setContentHeight(double height)
{
    // Sizing has two phases. Until the first size is settled, heights are taken without animation,
    // and with an event loaded each one starts or extends the watch on the layout. Afterwards only
    // a real change counts, and it is animated when the inspector is shown as a sheet.
    if (m_hasSizedToEvent) {
        if (height == m_contentHeight)
            return;
        m_contentHeight = height;
        m_animatesHeight = m_sheet;
        emit heightChanged();
        return;
    }
    m_contentHeight = height;
    m_animatesHeight = false;
    emit heightChanged();
    // A height reported without an event is stored but starts no watch, so the first sizing cannot
    // end on empty content.
    if (!m_event)
        return;
    // With no content item there is no window to watch, so the height given counts as final at
    // once.
    if (!m_content) {
        settle();
        return;
    }
    m_heightChangedInPass = true;
    watchLayout();
}

void EventInspectorModel::watchLayout()
{
    QQuickWindow* window = m_content ? m_content->window() : nullptr;
    // Connecting only when the window differs keeps repeated calls from stacking connections,
    // which would run layoutPassEnded several times per frame. With no window, the old connection
    // is just dropped.
    if (window != m_layoutWindow) {
        disconnect(m_layoutPass);
        m_layoutWindow = window;
        if (window)
            m_layoutPass = connect(window, &QQuickWindow::afterAnimating, this, &EventInspectorModel::layoutPassEnded);
    }
    // Asks for the next pass now rather than at the next change.
    if (window)
        window->update();
}

// After the window's polish (where the content lays out), in both render loops.
void EventInspectorModel::layoutPassEnded()
{
    if (m_hasSizedToEvent || !m_event)
        return;
    // A pass that saw a change only clears the mark and asks for another. If the height goes to
    // 310, the next pass clears the mark, and the one after it settles unless a new height came in
    // between. Without the request an idle window might draw no further frame, and the sizing
    // would not end.
    if (m_heightChangedInPass) {
        m_heightChangedInPass = false;
        watchLayout();
        return;
    }
    settle();
}

void EventInspectorModel::settle()
{
    disconnect(m_layoutPass);
    m_layoutWindow = nullptr;
    m_heightChangedInPass = false;
    // None of these methods sets the flag back, so an event loaded later in the same inspector
    // takes the second path in setContentHeight.
    m_hasSizedToEvent = true;
    emit sizedToEventChanged();
}

void EventInspectorModel::close()
{
    if (!m_navigation)
        return;
    // Clears the sheet only if it shows event details, and the selection only if it is still this
    // key's event. A selection the user made while a deletion was running is therefore kept.
    if (m_sheet && m_navigation->sheet() && m_navigation->sheet()->eventDetailsID())
        m_navigation->setSheet(std::nullopt);
    const std::optional<EventID> id = keyID();
    if (id && m_navigation->selection() == ItemSelection::event(*id))
        m_navigation->setSelection(std::nullopt);
}

void EventInspectorModel::edit()
{
    if (actionsEnabled() && m_navigation)
        m_navigation->setSheet(SheetRequest::editEvent(m_event->id));
}

void EventInspectorModel::requestDelete()
{
    // Refusing while either question is open keeps the target from being swapped under the user's
    // answer.
    if (!actionsEnabled() || m_showDeleteConfirm || m_pendingDeleteSpan)
        return;
    // A copy, so the answer applies to the event that was asked about even if a read replaces or
    // clears m_event meanwhile.
    m_deleteTarget = m_event;
    m_showDeleteConfirm = true;
    emit deleteStateChanged();
}

void EventInspectorModel::confirmDelete()
{
    if (!m_showDeleteConfirm)
        return;
    m_showDeleteConfirm = false;
    // A recurring event needs a second answer. One flag replaces the other before the signal, so
    // both questions are never announced as open together, and m_deleteTarget stays for
    // chooseDeleteSpan.
    if (m_deleteTarget && m_deleteTarget->isRecurring()) {
        m_pendingDeleteSpan = true;
        emit deleteStateChanged();
        return;
    }
    emit deleteStateChanged();
    startDelete(EventSpan::thisEvent);
}

void EventInspectorModel::dismissDelete()
{
    // confirmDelete has already cleared the flag, so a dismissal arriving after it does nothing
    // and leaves the target for the span question.
    if (!m_showDeleteConfirm)
        return;
    m_showDeleteConfirm = false;
    m_deleteTarget.reset();
    emit deleteStateChanged();
}

void EventInspectorModel::chooseDeleteSpan(const QString& span)
{
    if (!m_pendingDeleteSpan)
        return;
    const std::optional<EventSpan> chosen = fromRawValue<EventSpan>(span);
    // Text that names no span leaves the question open and the target in place.
    if (!chosen)
        return;
    m_pendingDeleteSpan = false;
    emit deleteStateChanged();
    startDelete(*chosen);
}

void EventInspectorModel::dismissDeleteSpan()
{
    if (!m_pendingDeleteSpan)
        return;
    m_pendingDeleteSpan = false;
    m_deleteTarget.reset();
    emit deleteStateChanged();
}

void EventInspectorModel::startDelete(EventSpan span)
{
    // Takes the target out in one step, so none is left over whether or not the deletion starts.
    const std::optional<CalendarEvent> target = std::exchange(m_deleteTarget, std::nullopt);
    if (!target || !m_seams.perform)
        return;
    m_deleteTask.emplace(runDelete(QPointer(this), m_seams.perform, target->id, span));
}

// The function and the ID are taken by value and live in the coroutine's frame, so the inspector
// is not touched until the test after the wait.
QCoro::Task<void> EventInspectorModel::runDelete(QPointer<EventInspectorModel> self, Perform perform, EventID id, EventSpan span)
{
    // The outcome reaches the user as a toast; a failed deletion closes too.
    QCoro::Task<std::optional<ActionOutcome>> deleting = perform(Action::deleteEvent(std::move(id), span));
    const Captured<std::optional<ActionOutcome>> outcome = co_await captured(std::move(deleting));
    Q_UNUSED(outcome);
    if (self)
        self->close();
}

void EventInspectorModel::createMeetingNote()
{
    // Checked and set in one step: a second press while the first runs does nothing.
    if (m_creatingMeetingNote || !m_event || !m_seams.perform)
        return;
    m_creatingMeetingNote = true;
    emit isCreatingMeetingNoteChanged();
    m_meetingNoteTask.emplace(runMeetingNote(QPointer(this), m_seams.perform, m_event->id));
}

QCoro::Task<void> EventInspectorModel::runMeetingNote(QPointer<EventInspectorModel> self, Perform perform, EventID id)
{
    QCoro::Task<std::optional<ActionOutcome>> creating = perform(Action::createMeetingNote(std::move(id)));
    const Captured<std::optional<ActionOutcome>> outcome = co_await captured(std::move(creating));
    if (!self)
        co_return;
    // The outer value is empty when the task failed and the inner one when there was no outcome,
    // so both are tested before the item is read. Either way the busy flag is cleared below.
    if (outcome && *outcome && (*outcome)->item.kind == ItemKind::note && self->m_navigation) {
        NotesObjectID note;
        note.appleScriptID = (*outcome)->item.id;
        // Shows the notes page with the note; an event-details card closes.
        self->m_navigation->reveal(ItemSelection::note(std::move(note)));
    }
    // Revealing the note can close the card and destroy this inspector with it, so the pointer is
    // tested once more.
    if (!self)
        co_return;
    self->m_creatingMeetingNote = false;
    emit self->isCreatingMeetingNoteChanged();
}

void EventInspectorModel::openInCalendar()
{
    if (m_seams.calendarAppAvailable && m_seams.openCalendarApp)
        m_seams.openCalendarApp();
}

void EventInspectorModel::join()
{
    // Empty without an event or a link, in which case nothing is opened.
    const QString link = joinLink();
    if (!link.isEmpty())
        m_seams.openJoinLink(QUrl(link));
}

} // namespace vantle

#include "moc_EventInspectorModel.cpp"
