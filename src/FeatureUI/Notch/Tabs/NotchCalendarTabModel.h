#pragma once

#include "CoreModels/CalendarEvent.h"
#include "FeatureUI/Notch/Tabs/NotchWatchedModel.h"

#include <QList>
#include <QtQml/qqmlregistration.h>

namespace vantle {

class CalendarProviding;
class VisibleReads;

// The calendar tab's data: every event overlapping the date strip's span,
// in the provider's order, from one fetch over every calendar, reloaded for
// each change of the calendar store and at midnight. A failed fetch empties
// the list. `events` notifies only when it changes. A fetch holds the
// `VisibleReads` it is given until its events are in: the strip is read a
// user waits for, ahead of an index pass.
// The base named in full: the QML type registry looks bases up by that name.
class NotchCalendarTabModel : public vantle::NotchWatchedModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the notch's tab models")

    Q_PROPERTY(int eventCount READ eventCount NOTIFY eventsChanged FINAL)

public:
    NotchCalendarTabModel(std::shared_ptr<CalendarProviding> provider, CalendarHelper calendar, std::shared_ptr<Clock> clock = nullptr,
        QObject* parent = nullptr);
    ~NotchCalendarTabModel() override;

    [[nodiscard]] const QList<CalendarEvent>& events() const { return m_events; }
    void setVisibleReads(std::shared_ptr<VisibleReads> reads) { m_visibleReads = std::move(reads); }

signals:
    void eventsChanged();

protected:
    QCoro::Task<void> fetch(ReloadGeneration::Ticket ticket) override;
    [[nodiscard]] ChangeStream changes() override;

private:
    [[nodiscard]] int eventCount() const { return static_cast<int>(m_events.size()); }

    QList<CalendarEvent> m_events;
    std::shared_ptr<CalendarProviding> m_provider;
    std::shared_ptr<VisibleReads> m_visibleReads;
};

} // namespace vantle
