#pragma once

#include "FeatureUI/Notch/NotchTab.h"
#include "FeatureUI/Notch/NotchTabModelLifecycle.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <concepts>
#include <memory>

namespace vantle {

class AppServices;
class CalendarHelper;
class Clock;
class NotchCalendarTabModel;
class NotchNotesTabModel;
class NotchRemindersTabModel;

// The data models of the panel's calendar, reminders and notes tabs, made
// once per panel model so they outlive the tab views. A tab whose model is
// not plugged in has an empty slot: starting and stopping pass it by, and QML
// reads null. Main thread only.
class NotchTabModels : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the panel model")

    // Typed, so the tab views' typed model properties take them.
    Q_PROPERTY(vantle::NotchCalendarTabModel* calendar READ calendar CONSTANT FINAL)
    Q_PROPERTY(vantle::NotchRemindersTabModel* reminders READ reminders CONSTANT FINAL)
    Q_PROPERTY(vantle::NotchNotesTabModel* notes READ notes CONSTANT FINAL)
    Q_MOC_INCLUDE("FeatureUI/Notch/Tabs/NotchCalendarTabModel.h")
    Q_MOC_INCLUDE("FeatureUI/Notch/Tabs/NotchRemindersTabModel.h")
    Q_MOC_INCLUDE("FeatureUI/Notch/Notes/NotchNotesTabModel.h")

public:
    // Makes the three models over the services' providers, on the panel's
    // clock (their spans, marks and relative times follow its day); starts nothing.
    NotchTabModels(AppServices& services, const CalendarHelper& calendar, const std::shared_ptr<Clock>& clock, QObject* parent = nullptr);
    // No models at all (tests plug their own).
    explicit NotchTabModels(QObject* parent = nullptr);
    ~NotchTabModels() override;

    // Puts a model into the slot of a tab (calendar, reminders or notes),
    // replacing what was there.
    template<class M>
    requires std::derived_from<M, QObject> && std::derived_from<M, NotchTabModelLifecycle> M* plug(NotchTab tab, std::unique_ptr<M> model)
    {
        M* raw = model.get();
        setSlot(tab, raw, raw);
        model.release();
        return raw;
    }

    [[nodiscard]] QObject* calendarObject() const { return m_slots[0].object; }
    [[nodiscard]] QObject* remindersObject() const { return m_slots[1].object; }
    [[nodiscard]] QObject* notesObject() const { return m_slots[2].object; }
    // The plugged models as their own types; null when a slot holds none of that type.
    [[nodiscard]] NotchCalendarTabModel* calendar() const;
    [[nodiscard]] NotchRemindersTabModel* reminders() const;
    [[nodiscard]] NotchNotesTabModel* notes() const;
    [[nodiscard]] NotchTabModelLifecycle* model(NotchTab tab) const;
    // The model of a tab by its raw value, for its view; null for a tab
    // without one (clipboard, focus), an empty slot or one holding
    // another type.
    Q_INVOKABLE [[nodiscard]] QObject* modelOf(const QString& tab) const;

    // Starts the calendar, reminders and notes models, in this order.
    Q_INVOKABLE void start();
    // Ends their watches, in the same order; harmless when none runs.
    Q_INVOKABLE void stop();

private:
    struct Slot {
        QObject* object = nullptr;
        NotchTabModelLifecycle* lifecycle = nullptr;
    };

    void setSlot(NotchTab tab, QObject* object, NotchTabModelLifecycle* lifecycle);

    Slot m_slots[3];
};

} // namespace vantle
