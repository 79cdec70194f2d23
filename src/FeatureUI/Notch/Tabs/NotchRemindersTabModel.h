#pragma once

#include "CoreModels/CalendarSummary.h"
#include "CoreModels/ProviderAuthorization.h"
#include "CoreModels/Reminder.h"
#include "FeatureUI/Notch/Tabs/NotchWatchedModel.h"

#include <QList>
#include <QtQml/qqmlregistration.h>

namespace vantle {

class RemindersProviding;

// The reminders tab's data: the store's access, every reminder list and the
// open reminders due up to the end of the date strip's span (overdue ones of
// any age included), kept current from the provider's change stream. Lists
// and reminders are fetched whatever the access says. Fields notify only
// when they change; `isLoading` turns false after the first load and never
// back. It never writes.
// The base named in full: the QML type registry looks bases up by that name.
class NotchRemindersTabModel : public vantle::NotchWatchedModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the notch's tab models")

    Q_PROPERTY(QString access READ accessText NOTIFY accessChanged FINAL)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged FINAL)
    Q_PROPERTY(int reminderCount READ reminderCount NOTIFY remindersChanged FINAL)

public:
    NotchRemindersTabModel(std::shared_ptr<RemindersProviding> provider, CalendarHelper calendar, std::shared_ptr<Clock> clock = nullptr,
        QObject* parent = nullptr);
    ~NotchRemindersTabModel() override;

    [[nodiscard]] ProviderAuthorization access() const { return m_access; }
    [[nodiscard]] const QList<CalendarSummary>& lists() const { return m_lists; }
    [[nodiscard]] const QList<Reminder>& reminders() const { return m_reminders; }
    [[nodiscard]] bool isLoading() const { return m_isLoading; }
    [[nodiscard]] const std::shared_ptr<RemindersProviding>& provider() const { return m_provider; }

    // Asks the store for access (answer and failure ignored), then loads.
    QCoro::Task<void> requestAccess();
    Q_INVOKABLE void requestAccessAndLoad();

signals:
    void accessChanged();
    void listsChanged();
    void remindersChanged();
    void isLoadingChanged();

protected:
    QCoro::Task<void> fetch(ReloadGeneration::Ticket ticket) override;
    [[nodiscard]] ChangeStream changes() override;

private:
    template<class T, class Signal> void assign(T& member, T value, Signal changed);
    [[nodiscard]] QString accessText() const;
    [[nodiscard]] int reminderCount() const { return static_cast<int>(m_reminders.size()); }

    ProviderAuthorization m_access = ProviderAuthorization::notDetermined;
    QList<CalendarSummary> m_lists;
    QList<Reminder> m_reminders;
    bool m_isLoading = true;
    std::shared_ptr<RemindersProviding> m_provider;
};

} // namespace vantle
