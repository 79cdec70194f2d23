/*
 * Turns the calendar preferences into properties for a settings page. Getters read the user
 * defaults on each call and setters write straight to them, so the model holds no copy of a
 * preference that could go stale. The calendar access state takes a separate path: appear() and
 * grantAccess() ask the ProviderListAccess, whose changed signal is passed on as accessChanged.
 * The option lists pair a stored value with its title, and the resets write values that appear in
 * those lists.
 */
#include "FeatureUI/Settings/CalendarSettingsModel.h"

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/DateText.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "FeatureUI/Settings/SettingsEnvironment.h"
#include "Platform/DefaultsKey.h"

#include <QVariantMap>

#include <algorithm>

namespace vantle {

namespace {

QVariantMap option(const QVariant& value, const QString& title)
{
    return { { QStringLiteral("value"), value }, { QStringLiteral("title"), title } };
}

ProviderListSource installedCalendars()
{
    // Either the singleton or its services may be null; the model then gets a default-made source
    // instead of the installed calendars.
    AppServices* services = ServicesSingleton::instance() ? ServicesSingleton::instance()->services() : nullptr;
    return services ? ProviderListSource::calendars(services->calendar()) : ProviderListSource {};
}

// Names each preference that has a getter and setter below, for the base class. The setters emit
// nothing themselves, so a new preference has to be added here as well.
QStringList calendarKeys()
{
    using namespace PreferenceKey;
    return { calendarWeekStart.name, calendarWeekDayCount.name, calendarWorkdayStartHour.name, calendarWorkdayEndHour.name,
        calendarDefaultCalendarID.name, calendarDefaultEventMinutes.name, calendarDefaultAlertMinutes.name,
        calendarUsesCalendarColors.name };
}

// Stored numbers are 64 bits wide, and a plain conversion could wrap: 4294967297 would turn into
// 1, while here it becomes 2147483647.
int saturated(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

CalendarSettingsModel::CalendarSettingsModel(QObject* parent)
    : CalendarSettingsModel(SettingsEnvironment::instance()->defaults(), installedCalendars(), CalendarHelper::current(), parent)
{ }

CalendarSettingsModel::CalendarSettingsModel(
    UserDefaults& defaults, ProviderListSource source, const CalendarHelper& calendar, QObject* parent)
    : SettingsPreferenceModel(defaults, calendarKeys(), parent)
    , m_access(new ProviderListAccess(std::move(source), this))
{
    connect(m_access, &ProviderListAccess::changed, this, &CalendarSettingsModel::accessChanged);
    for (int hour = 0; hour <= 23; ++hour)
        m_startHours << option(hour, DateText::hourLabel(hour, calendar));
    // Ends run from 1 to 24, one hour after the starts, so even a start at 23 has an end to pick.
    // The end of the day keeps the value 24 but takes the label of hour 0, since 24 % 24 is 0.
    for (int hour = 1; hour <= 24; ++hour)
        m_endHours << option(hour, DateText::hourLabel(hour % 24, calendar));
}

int CalendarSettingsModel::weekStart() const
{
    return saturated(readDefault(defaults(), PreferenceKey::calendarWeekStart));
}

void CalendarSettingsModel::setWeekStart(int value)
{
    writeDefault(defaults(), PreferenceKey::calendarWeekStart, qint64(value));
}

int CalendarSettingsModel::weekDayCount() const
{
    return saturated(readDefault(defaults(), PreferenceKey::calendarWeekDayCount));
}

void CalendarSettingsModel::setWeekDayCount(int value)
{
    writeDefault(defaults(), PreferenceKey::calendarWeekDayCount, qint64(value));
}

int CalendarSettingsModel::workdayStartHour() const
{
    return saturated(readDefault(defaults(), PreferenceKey::calendarWorkdayStartHour));
}

// The limit is the end stored at this moment, so the order of two changes matters. Going from 9–18
// to 20–22, setting the start first stores min(20, 17) = 17; setting the end first leaves room for
// 20.
void CalendarSettingsModel::setWorkdayStartHour(int hour)
{
    const qint64 end = readDefault(defaults(), PreferenceKey::calendarWorkdayEndHour);
    writeDefault(defaults(), PreferenceKey::calendarWorkdayStartHour, std::min<qint64>(hour, end - 1));
}

int CalendarSettingsModel::workdayEndHour() const
{
    return saturated(readDefault(defaults(), PreferenceKey::calendarWorkdayEndHour));
}

// The mirror case: going from 9–18 to 5–8, setting the end first stores max(8, 10) = 10, so here
// the start has to move first.
void CalendarSettingsModel::setWorkdayEndHour(int hour)
{
    const qint64 start = readDefault(defaults(), PreferenceKey::calendarWorkdayStartHour);
    writeDefault(defaults(), PreferenceKey::calendarWorkdayEndHour, std::max<qint64>(hour, start + 1));
}

QString CalendarSettingsModel::defaultCalendarID() const
{
    return readDefault(defaults(), PreferenceKey::calendarDefaultCalendarID);
}

void CalendarSettingsModel::setDefaultCalendarID(const QString& id)
{
    writeDefault(defaults(), PreferenceKey::calendarDefaultCalendarID, id);
}

int CalendarSettingsModel::defaultEventMinutes() const
{
    return saturated(readDefault(defaults(), PreferenceKey::calendarDefaultEventMinutes));
}

void CalendarSettingsModel::setDefaultEventMinutes(int minutes)
{
    writeDefault(defaults(), PreferenceKey::calendarDefaultEventMinutes, qint64(minutes));
}

int CalendarSettingsModel::defaultAlertMinutes() const
{
    return saturated(readDefault(defaults(), PreferenceKey::calendarDefaultAlertMinutes));
}

void CalendarSettingsModel::setDefaultAlertMinutes(int minutes)
{
    writeDefault(defaults(), PreferenceKey::calendarDefaultAlertMinutes, qint64(minutes));
}

bool CalendarSettingsModel::usesCalendarColors() const
{
    return readDefault(defaults(), PreferenceKey::calendarUsesCalendarColors);
}

void CalendarSettingsModel::setUsesCalendarColors(bool on)
{
    writeDefault(defaults(), PreferenceKey::calendarUsesCalendarColors, on);
}

// Stored days count from Sunday as 1 to Saturday as 7, which leaves 0 free to mean the system's
// choice.
QVariantList CalendarSettingsModel::weekStartOptions()
{
    return { option(0, QStringLiteral("System")), option(1, QStringLiteral("Sunday")), option(2, QStringLiteral("Monday")),
        option(3, QStringLiteral("Tuesday")), option(4, QStringLiteral("Wednesday")), option(5, QStringLiteral("Thursday")),
        option(6, QStringLiteral("Friday")), option(7, QStringLiteral("Saturday")) };
}

QVariantList CalendarSettingsModel::weekViewOptions()
{
    return { option(5, QStringLiteral("5 days")), option(7, QStringLiteral("7 days")) };
}

QVariantList CalendarSettingsModel::durationOptions()
{
    QVariantList options;
    for (const int minutes : { 15, 30, 45, 60, 90, 120 })
        options << option(minutes, QStringLiteral("%1 min").arg(minutes));
    return options;
}

// Zero is a real alert, at the time of the event; only -1 stands for none, so a test for zero must
// not be used to mean "no alert".
QVariantList CalendarSettingsModel::alertOptions()
{
    QVariantList options { option(-1, QStringLiteral("None")), option(0, QStringLiteral("At time")) };
    for (const int minutes : { 5, 10, 15, 30, 60 })
        options << option(minutes, QStringLiteral("%1 min").arg(minutes));
    return options;
}

// The returned value is dropped on purpose: the page learns the outcome through accessChanged.
void CalendarSettingsModel::appear()
{
    static_cast<void>(m_access->refresh());
}

void CalendarSettingsModel::grantAccess()
{
    static_cast<void>(m_access->requestAccess());
}

void CalendarSettingsModel::resetWeek()
{
    writeDefault(defaults(), PreferenceKey::calendarWeekStart, qint64(0));
    writeDefault(defaults(), PreferenceKey::calendarWeekDayCount, qint64(7));
}

// Writes both keys directly, because the setters would limit each hour by the old other one: with
// 5–8 stored, setWorkdayStartHour(9) would store 7 instead of 9.
void CalendarSettingsModel::resetWorkingHours()
{
    writeDefault(defaults(), PreferenceKey::calendarWorkdayStartHour, qint64(9));
    writeDefault(defaults(), PreferenceKey::calendarWorkdayEndHour, qint64(18));
}

// The 60 and -1 match the "60 min" and "None" entries of durationOptions() and alertOptions(), so
// both pickers still have a row to show as chosen.
void CalendarSettingsModel::resetNewEvents()
{
    writeDefault(defaults(), PreferenceKey::calendarDefaultCalendarID, QString());
    writeDefault(defaults(), PreferenceKey::calendarDefaultEventMinutes, qint64(60));
    writeDefault(defaults(), PreferenceKey::calendarDefaultAlertMinutes, qint64(-1));
    writeDefault(defaults(), PreferenceKey::calendarUsesCalendarColors, true);
}

} // namespace vantle

#include "moc_CalendarSettingsModel.cpp"
