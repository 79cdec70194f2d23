/*
 * Builds the day header's texts by comparing a day with the current moment of one process-wide
 * clock. The functions are static and share that clock, so setClock affects every later call, and
 * an invalid day gives an empty text or false.
 */
#include "FeatureUI/Notch/NotchDayText.h"

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/DateText.h"
#include "FeatureUI/Day/NotchWeek.h"
#include "Platform/Clock.h"

namespace vantle {

namespace {

// Returned by reference so that setClock can replace the pointer in place.
std::shared_ptr<Clock>& dayClock()
{
    static std::shared_ptr<Clock> clock = Clock::system();
    return clock;
}

} // namespace

NotchDayText::NotchDayText(QObject* parent)
    : QObject(parent)
{ }

void NotchDayText::setClock(std::shared_ptr<Clock> clock)
{
    dayClock() = clock ? std::move(clock) : Clock::system();
}

QString NotchDayText::title(const QDateTime& day)
{
    if (!day.isValid())
        return {};
    return NotchWeek::dayTitle(day, dayClock()->now(), CalendarHelper::current());
}

QString NotchDayText::dateBesideTitle(const QDateTime& day)
{
    if (!day.isValid())
        return {};
    const CalendarHelper calendar = CalendarHelper::current();
    const QString date = DateText::format(day, u"EEEMMMd", calendar);
    // The comparison is on the finished strings, so the pattern above must match the one dayTitle
    // uses for its dates, or the header would show the date twice.
    return date == NotchWeek::dayTitle(day, dayClock()->now(), calendar) ? QString() : date;
}

bool NotchDayText::isToday(const QDateTime& day)
{
    return day.isValid() && CalendarHelper::current().isSameDay(day, dayClock()->now());
}

} // namespace vantle

#include "moc_NotchDayText.cpp"
