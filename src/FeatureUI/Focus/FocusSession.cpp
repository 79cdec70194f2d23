#include "FeatureUI/Focus/FocusSession.h"

#include "FeatureUI/Focus/FocusTimer.h"

namespace vantle {

FocusSession::FocusSession(std::unique_ptr<FocusTimer> timer, QObject* parent)
    : QObject(parent)
    , m_timer(std::move(timer))
{ }

FocusSession::~FocusSession() = default;

void FocusSession::setFocusedTaskIDs(QList<ReminderID> ids)
{
    if (ids == m_focusedTaskIDs)
        return;
    m_focusedTaskIDs = std::move(ids);
    emit focusedTaskIDsChanged();
}

} // namespace vantle
