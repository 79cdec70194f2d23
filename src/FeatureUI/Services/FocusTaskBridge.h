#pragma once

#include "FeatureUI/Focus/Tasks/FocusTaskActions.h"

#include <QPointer>

namespace vantle {

class AppServices;
class UserDefaults;

// The focus task card's actions over the service container: a task is
// created through the executor directly (logged as the user's, no group),
// the card's toasts go to the container's toast center for five seconds.
class FocusTaskBridge final : public FocusTaskActions
{
public:
    FocusTaskBridge(AppServices& services, UserDefaults& defaults);

    QCoro::Task<FocusTaskCreation> create(ReminderDraft draft) override;
    void showToast(const QString& message, std::optional<qint64> undoEntry, bool isError) override;
    [[nodiscard]] QString defaultListID() const override;

private:
    QPointer<AppServices> m_services;
    UserDefaults& m_defaults;
};

} // namespace vantle
