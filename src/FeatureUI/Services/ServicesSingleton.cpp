/*
 * Relays the installed container to QML through one process-wide object. Installing a container
 * rewires its change signals to this object's own and then announces every property, so bindings
 * read again from the new source. The getters hold no copies: each asks the container at the time
 * of the call and falls back to null, false or an empty value when there is none. The invokable
 * methods forward to the container in the same guarded way, and those that start asynchronous work
 * return before it ends.
 */
#include "FeatureUI/Services/ServicesSingleton.h"

#include "FeatureUI/Feedback/FeedbackModel.h"
#include "FeatureUI/Focus/FocusSession.h"
#include "FeatureUI/Focus/Tasks/FocusTaskBoard.h"
#include "FeatureUI/Focus/Tasks/FocusTasksModel.h"
#include "FeatureUI/ReleaseNotes/ReleaseNotesModel.h"
#include "FeatureUI/ReleaseNotes/WhatsNewCenter.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/CelebrationCenter.h"
#include "FeatureUI/Services/FocusTaskBridge.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "FeatureUI/Services/ReminderCompletion.h"
#include "FeatureUI/Services/RemindersCalendar.h"
#include "FeatureUI/Services/ToastCenter.h"

#include "Platform/UserDefaults.h"
#include "Theming/ThemeEngine.h"

#include <QQmlEngine>

#include <algorithm>

namespace vantle {

ServicesSingleton::ServicesSingleton(QObject* parent)
    : QObject(parent)
{ }

ServicesSingleton* ServicesSingleton::instance()
{
    // Made on the first call, whether that comes from install() or from an engine, so a container
    // installed before any QML loads is already in place when create() runs.
    static ServicesSingleton* singleton = new ServicesSingleton();
    return singleton;
}

// The factory the QML engine calls for a singleton type that declares it. Both arguments are
// ignored because the object belongs to no particular engine.
ServicesSingleton* ServicesSingleton::create(QQmlEngine*, QJSEngine*)
{
    ServicesSingleton* singleton = instance();
    // One object for every engine and window; no engine may delete it.
    QQmlEngine::setObjectOwnership(singleton, QQmlEngine::CppOwnership);
    return singleton;
}

void ServicesSingleton::install(AppServices* services)
{
    instance()->setServices(services);
}

void ServicesSingleton::setServices(AppServices* services)
{
    // The old links go first: a replaced container that is still alive would otherwise keep
    // signalling here, and installing the same one twice would deliver each change twice.
    for (const auto& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_services = services;
    if (services) {
        m_connections << connect(&services->toasts(), &ToastCenter::currentChanged, this, &ServicesSingleton::toastChanged);
        m_connections << connect(
            &services->celebrations(), &CelebrationCenter::burstIDChanged, this, &ServicesSingleton::celebrationBurstIDChanged);
        m_connections << connect(
            &services->whatsNew(), &WhatsNewCenter::quietVersionChanged, this, &ServicesSingleton::whatsNewQuietVersionChanged);
        m_connections << connect(services, &AppServices::pendingUndoConflictChanged, this, &ServicesSingleton::pendingUndoConflictChanged);
        m_connections << connect(services, &AppServices::rebuildSearchIndexChanged, this, &ServicesSingleton::canRebuildSearchIndexChanged);
        m_connections << connect(
            services, &AppServices::searchIndexRebuildingChanged, this, &ServicesSingleton::searchIndexRebuildingChanged);
        m_connections << connect(services, &AppServices::focusTimerActiveChanged, this, &ServicesSingleton::focusTimerActiveChanged);
        // A container that dies without being replaced ends up here as a null install, so bindings
        // let go of its models and read the empty values.
        m_connections << connect(services, &QObject::destroyed, this, [this] { setServices(nullptr); });
    }
    // Sent for a null container too, and only after the pointer and the links are set: bindings
    // may read the getters during the emit and must see the new state.
    emit toastChanged();
    emit celebrationBurstIDChanged();
    emit whatsNewQuietVersionChanged();
    emit pendingUndoConflictChanged();
    emit canRebuildSearchIndexChanged();
    emit searchIndexRebuildingChanged();
    // The focus session and the feedback model have no forwarding link above, so QML hears of a
    // different one only through an install.
    emit focusChanged();
    emit feedbackChanged();
    emit focusTimerActiveChanged();
    emit servicesChanged();
}

FocusSession* ServicesSingleton::focus() const
{
    return m_services ? m_services->focus() : nullptr;
}

FeedbackModel* ServicesSingleton::feedback() const
{
    return m_services ? &m_services->feedback() : nullptr;
}

bool ServicesSingleton::isFocusTimerActive() const
{
    return m_services && m_services->isFocusTimerActive();
}

void ServicesSingleton::showToast(const QString& message, int milliseconds)
{
    // A negative duration is raised to zero: -200 becomes 0, 1500 stays as it is.
    if (m_services)
        m_services->showMessage(message, std::chrono::milliseconds(std::max(0, milliseconds)));
}

void ServicesSingleton::setFocusPageWindow(QWindow* window)
{
    if (m_services)
        m_services->setFocusPageWindow(window);
}

void ServicesSingleton::toggleCompleted(const QString& reminderID, bool completed)
{
    if (!m_services || reminderID.isEmpty())
        return;
    // The preference is read only when completing, and before the action starts, so changing it
    // while the save is under way has no effect on this completion.
    const bool playsSound = completed && readDefault(UserDefaults::standard(), PreferenceKey::remindersPlaysCompletionSound);
    // The result is dropped: false only means that a completion of this reminder is already in
    // flight.
    ReminderCompletion::start(*m_services, ReminderID { reminderID, std::nullopt }, completed, playsSound);
}

FocusTaskBoard* ServicesSingleton::makeFocusTaskBoard(QObject* owner)
{
    if (!m_services || !m_services->focus())
        return nullptr;
    UserDefaults& defaults = UserDefaults::standard();
    // One calendar serves both the tasks model and the board, so they agree on where a week
    // starts. It is fixed here; a later change of the preference does not reach a board already
    // made.
    const CalendarHelper calendar = preferredRemindersCalendar(defaults);
    auto tasks = std::make_unique<FocusTasksModel>(m_services->reminders(), m_services->settings(), calendar);
    auto* board = new FocusTaskBoard(
        std::move(tasks), m_services->focus(), std::make_shared<FocusTaskBridge>(*m_services, defaults), calendar, nullptr, nullptr, owner);
    // An object returned from an invokable method can otherwise pass to the JavaScript engine and
    // be garbage collected; with this its lifetime rests with C++ and the owner.
    QQmlEngine::setObjectOwnership(board, QQmlEngine::CppOwnership);
    return board;
}

bool ServicesSingleton::hasToast() const
{
    // The other toast getters call this first, which is what lets them dereference the container
    // and the current toast without checks of their own.
    return m_services && m_services->toasts().current();
}

QString ServicesSingleton::toastID() const
{
    return hasToast() ? m_services->toasts().current()->id().toString(QUuid::WithoutBraces) : QString();
}

QString ServicesSingleton::toastMessage() const
{
    return hasToast() ? m_services->toasts().current()->message : QString();
}

bool ServicesSingleton::toastCanUndo() const
{
    return hasToast() && m_services->toasts().current()->undo.has_value();
}

bool ServicesSingleton::toastIsError() const
{
    return hasToast() && m_services->toasts().current()->isError;
}

QString ServicesSingleton::celebrationBurstID() const
{
    // Before the first burst there is no identifier, and QML gets an empty string.
    if (!m_services || !m_services->celebrations().burstID())
        return {};
    return m_services->celebrations().burstID()->toString(QUuid::WithoutBraces);
}

ReleaseNotesModel* ServicesSingleton::releaseNotes() const
{
    return m_services ? &m_services->releaseNotes() : nullptr;
}

QString ServicesSingleton::whatsNewQuietVersion() const
{
    return m_services ? m_services->whatsNew().quietVersion().value_or(QString()) : QString();
}

bool ServicesSingleton::hasPendingUndoConflict() const
{
    return m_services && m_services->pendingUndoConflict();
}

QVariantMap ServicesSingleton::pendingUndoConflict() const
{
    // Past this check both the container and the conflict exist, so the dereference below is
    // valid.
    if (!hasPendingUndoConflict())
        return {};
    const UndoConflict& conflict = *m_services->pendingUndoConflict();
    // Copied into plain maps and lists, so QML keeps a snapshot that does not depend on the
    // container's conflict staying in place.
    QVariantList changes;
    for (const FieldChange& change : conflict.changes) {
        changes << QVariantMap { { QStringLiteral("field"), change.field }, { QStringLiteral("logged"), change.logged },
            { QStringLiteral("current"), change.current } };
    }
    return { { QStringLiteral("entryID"), conflict.entryID }, { QStringLiteral("summary"), conflict.summary },
        { QStringLiteral("changes"), changes } };
}

bool ServicesSingleton::canRebuildSearchIndex() const
{
    return m_services && m_services->rebuildSearchIndex();
}

bool ServicesSingleton::searchIndexRebuilding() const
{
    return m_services && m_services->searchIndexRebuilding();
}

void ServicesSingleton::undoToast()
{
    // Covers a missing container, no current toast and a toast without an undo handle, all of
    // which the next statement dereferences.
    if (!toastCanUndo())
        return;
    // The container decides what follows (next toast, error, conflict sheet).
    QCoro::Task<void> undoing = m_services->undo(*m_services->toasts().current()->undo);
    // The coroutine is already running and goes on without its task object; nothing here waits for
    // it.
    Q_UNUSED(undoing);
}

void ServicesSingleton::dismissToast()
{
    if (m_services)
        m_services->toasts().dismiss();
}

void ServicesSingleton::undoLast()
{
    if (!m_services)
        return;
    QCoro::Task<void> undoing = m_services->undoLast();
    Q_UNUSED(undoing);
}

void ServicesSingleton::confirmPendingUndo()
{
    if (!m_services)
        return;
    QCoro::Task<void> undoing = m_services->confirmPendingUndo();
    Q_UNUSED(undoing);
}

void ServicesSingleton::cancelPendingUndo()
{
    // Clears the parked conflict without performing the undo.
    if (m_services)
        m_services->setPendingUndoConflict(std::nullopt);
}

void ServicesSingleton::rebuildSearchIndex()
{
    if (m_services)
        m_services->startSearchIndexRebuild();
}

void ServicesSingleton::openWhatsNew()
{
    // The callback may be unset, and calling an empty one would throw, so it is tested first.
    if (m_services && m_services->whatsNew().openQuietNotice)
        m_services->whatsNew().openQuietNotice();
}

void ServicesSingleton::dismissWhatsNew()
{
    if (m_services && m_services->whatsNew().dismissQuietNotice)
        m_services->whatsNew().dismissQuietNotice();
}

AppServices* ServicesSingleton::services() const
{
    return m_services;
}

} // namespace vantle

#include "moc_CelebrationCenter.cpp"
#include "moc_ServicesSingleton.cpp"
