/*
 * Builds the session around its timer and music controller, making the controller itself when none
 * is passed, and reports changes to the focused reminders.
 */
#include "FeatureUI/Focus/FocusSession.h"

#include "FeatureUI/Focus/FocusTimer.h"
#include "FeatureUI/Focus/Music/LiveFocusMusicBackend.h"

namespace vantle {

FocusSession::FocusSession(std::unique_ptr<FocusTimer> timer, std::unique_ptr<FocusMusicController> music, QObject* parent)
    : QObject(parent)
    , m_timer(std::move(timer))
    , m_music(music ? std::move(music) : std::make_unique<FocusMusicController>(std::make_unique<LiveFocusMusicBackend>()))
{ }

FocusSession::~FocusSession() = default;

void FocusSession::setFocusedTaskIDs(QList<ReminderID> ids)
{
    // List equality goes element by element, so the same reminders in another order still notify.
    if (ids == m_focusedTaskIDs)
        return;
    m_focusedTaskIDs = std::move(ids);
    emit focusedTaskIDsChanged();
}

} // namespace vantle

#include "moc_FocusSession.cpp"
