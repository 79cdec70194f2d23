/*
 * Owns the tab data models in three fixed slots and drives them as a group. Plugging a model makes
 * it a QObject child and records both its object and its lifecycle interface. Starting and
 * stopping use the interface, while QML and the typed getters go through the object.
 */
#include "FeatureUI/Notch/NotchTabModels.h"

#include "CoreModels/CalendarHelper.h"
#include "FeatureUI/Notch/Notes/NotchNotesTabModel.h"
#include "FeatureUI/Notch/Tabs/NotchCalendarTabModel.h"
#include "FeatureUI/Notch/Tabs/NotchRemindersTabModel.h"
#include "FeatureUI/Services/AppServices.h"
#include "Platform/UserDefaults.h"

namespace vantle {

namespace {

// The order is relied on elsewhere: the getters index the slots by number, and start() and stop()
// walk them in it. Tabs without a slot give -1, which must be checked before indexing.
int slotIndex(NotchTab tab)
{
    switch (tab) {
    case NotchTab::Calendar:
        return 0;
    case NotchTab::Reminders:
        return 1;
    case NotchTab::Notes:
        return 2;
    case NotchTab::Clipboard:
    case NotchTab::Focus:
        break;
    }
    return -1;
}

} // namespace

NotchTabModels::NotchTabModels(QObject* parent)
    : QObject(parent)
{ }

NotchTabModels::NotchTabModels(AppServices& services, const CalendarHelper& calendar, const std::shared_ptr<Clock>& clock, QObject* parent)
    : QObject(parent)
{
    // plug() returns the model as its own type, which allows this calendar-only call after
    // ownership has passed on.
    plug(NotchTab::Calendar, std::make_unique<NotchCalendarTabModel>(services.calendar(), calendar, clock))
        ->setVisibleReads(services.visibleReads());
    plug(NotchTab::Reminders, std::make_unique<NotchRemindersTabModel>(services.reminders(), calendar, clock));
    plug(NotchTab::Notes, std::make_unique<NotchNotesTabModel>(services.notes(), UserDefaults::standard(), clock));
}

// The slots hold plain pointers; the models are deleted as children by the QObject base.
NotchTabModels::~NotchTabModels() = default;

void NotchTabModels::setSlot(NotchTab tab, QObject* object, NotchTabModelLifecycle* lifecycle)
{
    const int index = slotIndex(tab);
    if (index < 0) {
        delete object;
        return;
    }
    // Deleting an empty slot's null pointer does nothing, so first use and replacement share this
    // path.
    delete m_slots[index].object;
    object->setParent(this);
    m_slots[index] = Slot { object, lifecycle };
}

NotchCalendarTabModel* NotchTabModels::calendar() const
{
    // The cast gives null both for an empty slot and for a model of another type.
    return qobject_cast<NotchCalendarTabModel*>(m_slots[0].object);
}

NotchRemindersTabModel* NotchTabModels::reminders() const
{
    return qobject_cast<NotchRemindersTabModel*>(m_slots[1].object);
}

NotchNotesTabModel* NotchTabModels::notes() const
{
    return qobject_cast<NotchNotesTabModel*>(m_slots[2].object);
}

NotchTabModelLifecycle* NotchTabModels::model(NotchTab tab) const
{
    const int index = slotIndex(tab);
    // Null can also mean that the tab has a slot with nothing plugged in.
    return index < 0 ? nullptr : m_slots[index].lifecycle;
}

QObject* NotchTabModels::modelOf(const QString& tab) const
{
    // Typed, as the views' model properties are.
    switch (fromRawValue<NotchTab>(tab).value_or(NotchTab::Clipboard)) {
    case NotchTab::Calendar:
        return calendar();
    case NotchTab::Reminders:
        return reminders();
    case NotchTab::Notes:
        return notes();
    case NotchTab::Clipboard:
    case NotchTab::Focus:
        break;
    }
    return nullptr;
}

void NotchTabModels::start()
{
    for (const Slot& slot : m_slots) {
        if (slot.lifecycle)
            slot.lifecycle->start();
    }
}

void NotchTabModels::stop()
{
    for (const Slot& slot : m_slots) {
        if (slot.lifecycle)
            slot.lifecycle->stop();
    }
}

} // namespace vantle

#include "moc_NotchTabModels.cpp"
