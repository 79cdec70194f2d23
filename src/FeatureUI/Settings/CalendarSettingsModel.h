#pragma once

#include "FeatureUI/Settings/ProviderListAccess.h"
#include "FeatureUI/Settings/SettingsPreferenceModel.h"

#include <QVariantList>

namespace vantle {

class CalendarHelper;

// The Calendar settings page: the week, the working hours and what new
// events get, each read from and written to its user default at once, and
// the calendar access state and calendars read each time the page appears
// and after its own access request. Working hours never cross: a start at or
// after the end becomes the hour before it, an end at or before the start
// the hour after it.
class CalendarSettingsModel : public SettingsPreferenceModel
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(int weekStart READ weekStart WRITE setWeekStart NOTIFY preferencesChanged FINAL)
    Q_PROPERTY(int weekDayCount READ weekDayCount WRITE setWeekDayCount NOTIFY preferencesChanged FINAL)
    Q_PROPERTY(int workdayStartHour READ workdayStartHour WRITE setWorkdayStartHour NOTIFY preferencesChanged FINAL)
    Q_PROPERTY(int workdayEndHour READ workdayEndHour WRITE setWorkdayEndHour NOTIFY preferencesChanged FINAL)
    Q_PROPERTY(QString defaultCalendarID READ defaultCalendarID WRITE setDefaultCalendarID NOTIFY preferencesChanged FINAL)
    Q_PROPERTY(int defaultEventMinutes READ defaultEventMinutes WRITE setDefaultEventMinutes NOTIFY preferencesChanged FINAL)
    Q_PROPERTY(int defaultAlertMinutes READ defaultAlertMinutes WRITE setDefaultAlertMinutes NOTIFY preferencesChanged FINAL)
    Q_PROPERTY(bool usesCalendarColors READ usesCalendarColors WRITE setUsesCalendarColors NOTIFY preferencesChanged FINAL)
    Q_PROPERTY(bool hasFullAccess READ hasFullAccess NOTIFY accessChanged FINAL)
    Q_PROPERTY(QVariantList calendarOptions READ calendarOptions NOTIFY accessChanged FINAL)
    Q_PROPERTY(QVariantList weekStartOptions READ weekStartOptions CONSTANT FINAL)
    Q_PROPERTY(QVariantList weekViewOptions READ weekViewOptions CONSTANT FINAL)
    Q_PROPERTY(QVariantList startHourOptions READ startHourOptions CONSTANT FINAL)
    Q_PROPERTY(QVariantList endHourOptions READ endHourOptions CONSTANT FINAL)
    Q_PROPERTY(QVariantList durationOptions READ durationOptions CONSTANT FINAL)
    Q_PROPERTY(QVariantList alertOptions READ alertOptions CONSTANT FINAL)

public:
    // Over the settings' user defaults and the installed container's calendars.
    explicit CalendarSettingsModel(QObject* parent = nullptr);
    CalendarSettingsModel(UserDefaults& defaults, ProviderListSource source, const CalendarHelper& calendar, QObject* parent = nullptr);

    [[nodiscard]] int weekStart() const;
    void setWeekStart(int value);
    [[nodiscard]] int weekDayCount() const;
    void setWeekDayCount(int value);
    [[nodiscard]] int workdayStartHour() const;
    // Stores min(hour, end − 1).
    void setWorkdayStartHour(int hour);
    [[nodiscard]] int workdayEndHour() const;
    // Stores max(hour, start + 1).
    void setWorkdayEndHour(int hour);
    [[nodiscard]] QString defaultCalendarID() const;
    void setDefaultCalendarID(const QString& id);
    [[nodiscard]] int defaultEventMinutes() const;
    void setDefaultEventMinutes(int minutes);
    [[nodiscard]] int defaultAlertMinutes() const;
    void setDefaultAlertMinutes(int minutes);
    [[nodiscard]] bool usesCalendarColors() const;
    void setUsesCalendarColors(bool on);

    [[nodiscard]] bool hasFullAccess() const { return m_access->hasFullAccess(); }
    [[nodiscard]] QVariantList calendarOptions() const { return m_access->options(); }
    [[nodiscard]] ProviderListAccess& access() const { return *m_access; }

    [[nodiscard]] static QVariantList weekStartOptions();
    [[nodiscard]] static QVariantList weekViewOptions();
    [[nodiscard]] QVariantList startHourOptions() const { return m_startHours; }
    [[nodiscard]] QVariantList endHourOptions() const { return m_endHours; }
    [[nodiscard]] static QVariantList durationOptions();
    [[nodiscard]] static QVariantList alertOptions();

    // The page came on screen: reads the access state and the calendars.
    Q_INVOKABLE void appear();
    // "Grant Access": the request, then a refresh.
    Q_INVOKABLE void grantAccess();
    // Each card's "Reset": its own keys, in the card's order.
    Q_INVOKABLE void resetWeek();
    Q_INVOKABLE void resetWorkingHours();
    Q_INVOKABLE void resetNewEvents();

signals:
    void accessChanged();

private:
    ProviderListAccess* m_access;
    QVariantList m_startHours;
    QVariantList m_endHours;
};

} // namespace vantle
