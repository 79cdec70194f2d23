#include "Platform/Calendars/ICalItem_p.h"

#include "Platform/Calendars/ICalItemProperties_p.h"
#include "Platform/Calendars/ICalPatch_p.h"
#include "Platform/Calendars/ICalText_p.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QUuid>
#include <QtAlgorithms>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace vantle::ical {

namespace {

// A yearly rule by week numbers alone takes its weekday from the start, as
// it takes a month day from it without BYMONTHDAY: the Monday of week 20
// each year for a start on a Monday. libical would give other days, or none.
void giveWeekNumbersTheStartsWeekday(icalrecurrencetype& rule, const icaltimetype& start)
{
    if (rule.freq != ICAL_YEARLY_RECURRENCE || rule.by_week_no[0] == ICAL_RECURRENCE_ARRAY_MAX
        || rule.by_day[0] != ICAL_RECURRENCE_ARRAY_MAX || rule.by_month_day[0] != ICAL_RECURRENCE_ARRAY_MAX
        || rule.by_year_day[0] != ICAL_RECURRENCE_ARRAY_MAX)
        return;
    rule.by_day[0] = static_cast<short>(icaltime_day_of_week(start));
    rule.by_day[1] = ICAL_RECURRENCE_ARRAY_MAX;
}

// The last day of an all-day series whose UNTIL is a date-time (which RFC
// 5545 does not allow, though writers do): the date it names as written, so
// the series ends on the same day in every zone rather than at the instant
// UNTIL names, which falls on another day in some of them.
std::optional<QDate> lastDayOfAllDayRule(const icalrecurrencetype& rule, const PropertyTime& start)
{
    if (!start.isDate() || icaltime_is_null_time(rule.until) || rule.until.is_date)
        return std::nullopt;
    return toDate(rule.until);
}

} // namespace

std::optional<StoreRecurrence> ICalItem::recurrence(const QTimeZone& local) const
{
    icalcomponent* main = master();
    if (!main)
        return std::nullopt;
    const auto rules = propertiesOf(main, ICAL_RRULE_PROPERTY);
    if (rules.isEmpty())
        return std::nullopt;
    const icalrecurrencetype rule = icalproperty_get_rrule(rules.first());
    StoreRecurrence result;
    switch (rule.freq) {
    case ICAL_WEEKLY_RECURRENCE:
        result.frequency = StoreFrequency::weekly;
        break;
    case ICAL_MONTHLY_RECURRENCE:
        result.frequency = StoreFrequency::monthly;
        break;
    case ICAL_YEARLY_RECURRENCE:
        result.frequency = StoreFrequency::yearly;
        break;
    default:
        result.frequency = StoreFrequency::daily;
        break;
    }
    result.interval = qMax<int>(1, rule.interval);
    for (int day : readArray(rule.by_day)) {
        StoreWeekday entry;
        entry.day = icalrecurrencetype_day_day_of_week(static_cast<short>(day));
        entry.weekNumber = icalrecurrencetype_day_position(static_cast<short>(day));
        result.daysOfWeek << entry;
    }
    result.daysOfMonth = readArray(rule.by_month_day);
    result.monthsOfYear = readArray(rule.by_month);
    result.weeksOfYear = readArray(rule.by_week_no);
    result.daysOfYear = readArray(rule.by_year_day);
    result.setPositions = readArray(rule.by_set_pos);
    if (!icaltime_is_null_time(rule.until)) {
        const PropertyTime start = propertyTime(icalcomponent_get_first_property(main, ICAL_DTSTART_PROPERTY));
        const std::optional<QDate> lastDay = lastDayOfAllDayRule(rule, start);
        const QDateTime until = lastDay
            ? context(local).instant(dateOnly(*lastDay), QString())
            : context(local).instant(rule.until, rule.until.is_date || icaltime_is_utc(rule.until) ? QString() : start.tzid);
        if (until.isValid())
            result.until = until;
    } else if (rule.count > 0) {
        result.count = rule.count;
    }
    const bool finerThanDays = rule.freq == ICAL_SECONDLY_RECURRENCE || rule.freq == ICAL_MINUTELY_RECURRENCE
        || rule.freq == ICAL_HOURLY_RECURRENCE || !readArray(rule.by_hour).isEmpty() || !readArray(rule.by_minute).isEmpty()
        || !readArray(rule.by_second).isEmpty();
    result.hasExtraRules = rules.size() > 1 || icalcomponent_get_first_property(main, ICAL_RDATE_PROPERTY)
        || icalcomponent_get_first_property(main, ICAL_EXRULE_PROPERTY) || finerThanDays;
    return result;
}

namespace {

// Counted from every thread that reads a calendar.
std::atomic<qint64> ruleSteps { 0 };

} // namespace

qint64 ruleStepsWalked()
{
    return ruleSteps.load(std::memory_order_relaxed);
}

namespace {

bool isSubDaily(const icalrecurrencetype& rule)
{
    return rule.freq == ICAL_SECONDLY_RECURRENCE || rule.freq == ICAL_MINUTELY_RECURRENCE || rule.freq == ICAL_HOURLY_RECURRENCE;
}

// A rule that only steps by its frequency and interval: every instance is
// the start plus a whole number of periods.
bool stepsOnly(const icalrecurrencetype& rule)
{
    for (const short* parts : { rule.by_second, rule.by_minute, rule.by_hour, rule.by_day, rule.by_month_day, rule.by_year_day,
             rule.by_week_no, rule.by_month, rule.by_set_pos }) {
        if (parts[0] != ICAL_RECURRENCE_ARRAY_MAX)
            return false;
    }
    return true;
}

qint64 periodSeconds(const icalrecurrencetype& rule)
{
    const qint64 unit = rule.freq == ICAL_HOURLY_RECURRENCE ? 3600 : rule.freq == ICAL_MINUTELY_RECURRENCE ? 60 : 1;
    return unit * qMax<qint64>(1, rule.interval);
}

// The days a rule that steps by days or finer can give, from its date
// parts alone (BYMONTH, BYMONTHDAY, BYYEARDAY, BYDAY): libical steps through
// every day, hour or minute in search of the next instance, for centuries
// when none comes, so the search is bounded by this cheap one of our own.
// Not for rules whose days depend on more (BYWEEKNO, BYSETPOS, a BYDAY with
// a position).
class RuleDays
{
public:
    static std::optional<RuleDays> of(const icalrecurrencetype& rule)
    {
        const bool byDays = rule.freq == ICAL_DAILY_RECURRENCE || isSubDaily(rule);
        if (!byDays || rule.by_week_no[0] != ICAL_RECURRENCE_ARRAY_MAX || rule.by_set_pos[0] != ICAL_RECURRENCE_ARRAY_MAX)
            return std::nullopt;
        RuleDays days;
        for (int i = 0; i < ICAL_BY_DAY_SIZE && rule.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
            if (icalrecurrencetype_day_position(rule.by_day[i]) != 0)
                return std::nullopt;
            // libical counts from Sunday = 1, Qt from Monday = 1.
            const int weekday = (int(icalrecurrencetype_day_day_of_week(rule.by_day[i])) + 5) % 7 + 1;
            days.m_weekdays |= 1 << weekday;
        }
        const auto copy = [](const short* from, int size, QList<int>& to) {
            for (int i = 0; i < size && from[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
                to << from[i];
        };
        copy(rule.by_month, ICAL_BY_MONTH_SIZE, days.m_months);
        copy(rule.by_month_day, ICAL_BY_MONTHDAY_SIZE, days.m_monthDays);
        copy(rule.by_year_day, ICAL_BY_YEARDAY_SIZE, days.m_yearDays);
        if (!days.m_weekdays && days.m_months.isEmpty() && days.m_monthDays.isEmpty() && days.m_yearDays.isEmpty())
            return std::nullopt; // every day
        return days;
    }

    [[nodiscard]] bool gives(const QDate& day) const
    {
        if (m_weekdays && !(m_weekdays & (1 << day.dayOfWeek())))
            return false;
        if (!m_months.isEmpty() && !m_months.contains(day.month()))
            return false;
        const auto matches = [](const QList<int>& values, int value, int count) {
            for (const int v : values) {
                if (v == value || (v < 0 && count + 1 + v == value))
                    return true;
            }
            return false;
        };
        if (!m_monthDays.isEmpty() && !matches(m_monthDays, day.day(), day.daysInMonth()))
            return false;
        return m_yearDays.isEmpty() || matches(m_yearDays, day.dayOfYear(), day.daysInYear());
    }

    // The first day from `from` on that the rule can give, looking no
    // further than `last`.
    [[nodiscard]] std::optional<QDate> firstFrom(QDate from, const QDate& last) const
    {
        for (; from <= last; from = from.addDays(1)) {
            if (gives(from))
                return from;
        }
        return std::nullopt;
    }

private:
    int m_weekdays = 0; // bit n: Qt's weekday n
    QList<int> m_months;
    QList<int> m_monthDays;
    QList<int> m_yearDays;
};

bool timeGiven(const icalrecurrencetype& rule, const icaltimetype& time)
{
    const auto given = [](const short* parts, int size, int value) {
        if (parts[0] == ICAL_RECURRENCE_ARRAY_MAX)
            return true;
        for (int i = 0; i < size && parts[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
            if (parts[i] == value)
                return true;
        }
        return false;
    };
    return given(rule.by_hour, ICAL_BY_HOUR_SIZE, time.hour) && given(rule.by_minute, ICAL_BY_MINUTE_SIZE, time.minute)
        && given(rule.by_second, ICAL_BY_SECOND_SIZE, time.second);
}

// How far ahead a rule's next day is looked for: every pattern of weekdays
// and dates repeats within 28 years, apart from the century's leap rule.
constexpr int kRuleDaysHorizon = 28 * 366 + 7;

// How many instants one set of a rule holds at most, before BYSETPOS picks
// from it: a month holds at most 31 days (23 weekdays of five), a year 366,
// each with its hours, minutes and seconds. None for the other frequencies.
std::optional<qint64> largestSetSize(const icalrecurrencetype& rule)
{
    const auto count = [](const short* parts, int size) {
        int n = 0;
        while (n < size && parts[n] != ICAL_RECURRENCE_ARRAY_MAX)
            ++n;
        return n;
    };
    qint64 days = 0;
    switch (rule.freq) {
    case ICAL_MONTHLY_RECURRENCE: {
        // Each weekday comes four or five times a month, at most three of
        // them five times; a weekday with a position picks one day.
        int weekdays = 0;
        int positioned = 0;
        for (int i = 0; i < ICAL_BY_DAY_SIZE && rule.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
            if (icalrecurrencetype_day_position(rule.by_day[i]) != 0)
                ++positioned;
            else
                weekdays |= 1 << int(icalrecurrencetype_day_day_of_week(rule.by_day[i]));
        }
        const int distinct = qPopulationCount(quint32(weekdays));
        const int monthDays = count(rule.by_month_day, ICAL_BY_MONTHDAY_SIZE);
        const qint64 byDay = distinct || positioned ? qMin(31, 4 * distinct + qMin(distinct, 3) + positioned) : 31;
        days = monthDays ? qMin<qint64>(monthDays, byDay) : byDay;
        break;
    }
    case ICAL_YEARLY_RECURRENCE:
        days = 366;
        break;
    default:
        return std::nullopt;
    }
    return days * qMax(1, count(rule.by_hour, ICAL_BY_HOUR_SIZE)) * qMax(1, count(rule.by_minute, ICAL_BY_MINUTE_SIZE))
        * qMax(1, count(rule.by_second, ICAL_BY_SECOND_SIZE));
}

// Whether BYSETPOS can pick anything at all.
bool setPositionsCanMatch(const icalrecurrencetype& rule)
{
    if (rule.by_set_pos[0] == ICAL_RECURRENCE_ARRAY_MAX)
        return true;
    const std::optional<qint64> set = largestSetSize(rule);
    if (!set)
        return true;
    for (int i = 0; i < ICAL_BY_SETPOS_SIZE && rule.by_set_pos[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
        if (qAbs(rule.by_set_pos[i]) <= *set)
            return true;
    }
    return false;
}

// The value of one RRULE with the positions of its BYSETPOS that can pick
// nothing left out, and without BYSETPOS when it picks every instant of the
// set; none when it stays as it is. libical holds fewer positions than the
// full range of ±366 and drops such a rule whole.
std::optional<QByteArray> readableSetPositions(const QByteArray& value)
{
    QList<QByteArray> parts = value.split(';');
    qsizetype at = -1;
    QByteArray others;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i].trimmed().toUpper().startsWith("BYSETPOS="))
            at = i;
        else
            others += (others.isEmpty() ? "" : ";") + parts[i];
    }
    if (at < 0)
        return std::nullopt;
    const icalrecurrencetype rule = icalrecurrencetype_from_string(others.constData());
    icalerror_clear_errno();
    const std::optional<qint64> set = rule.freq == ICAL_NO_RECURRENCE ? std::nullopt : largestSetSize(rule);
    if (!set)
        return std::nullopt;
    const QByteArray list = parts[at].mid(parts[at].indexOf('=') + 1);
    QList<QByteArray> kept;
    QSet<qint64> positions;
    bool dropped = false;
    for (const QByteArray& item : list.split(',')) {
        bool ok = false;
        const qint64 position = item.trimmed().toLongLong(&ok);
        if (!ok)
            return std::nullopt; // libical's to judge
        if (qAbs(position) > *set) {
            dropped = true;
            continue;
        }
        kept << item.trimmed();
        positions.insert(position);
    }
    if (kept.isEmpty())
        return std::nullopt; // a rule that never matches: cut where it is walked
    const auto every = [&](qint64 sign) {
        if (positions.size() < *set)
            return false;
        for (qint64 n = 1; n <= *set; ++n) {
            if (!positions.contains(sign * n))
                return false;
        }
        return true;
    };
    if (every(1) || every(-1)) {
        parts.removeAt(at);
        return parts.join(';');
    }
    if (!dropped)
        return std::nullopt;
    parts[at] = parts[at].left(parts[at].indexOf('=') + 1) + kept.join(',');
    return parts.join(';');
}

void addSeconds(icaltimetype& time, qint64 seconds)
{
    icaltime_adjust(&time, static_cast<int>(seconds / 86400), 0, 0, static_cast<int>(seconds % 86400));
}

// Moves `next` (a point of the rule's grid) on to the first point the rule
// gives: true there, false when no day comes before the window's end, none
// when none comes for decades or its hour, minute and second parts leave out
// every point of a day.
std::optional<bool> stepToGivenTime(
    icaltimetype& next, const icalrecurrencetype& rule, const RuleDays& days, qint64 period, const std::optional<QDate>& windowEnd)
{
    qint64 misses = 0;
    for (;;) {
        const QDate day = toDate(next);
        if (!days.gives(day)) {
            const QDate horizon = day.addDays(kRuleDaysHorizon);
            const std::optional<QDate> on = days.firstFrom(day.addDays(1), windowEnd ? qMin(*windowEnd, horizon) : horizon);
            if (!on) {
                if (windowEnd && *windowEnd < horizon && days.firstFrom(*windowEnd, horizon))
                    return false;
                return std::nullopt;
            }
            const qint64 gap = qint64(day.daysTo(*on)) * 86400 - (next.hour * 3600 + next.minute * 60 + next.second);
            addSeconds(next, (gap + period - 1) / period * period);
            continue;
        }
        if (timeGiven(rule, next))
            return true;
        if (++misses > 2 * 86400)
            return std::nullopt;
        addSeconds(next, period);
    }
}

// Walks the instants one RRULE gives, in order, until `visit` returns false.
// UNTIL is applied here on instants rather than by libical, because the
// iterator runs on floating wall times of the event's zone. With `jumpTo`,
// a rule without COUNT starts close before that instant; with `windowEnd`, no
// instance after that wall day is looked for. False when the walk was cut:
// too many instances, or a rule that gives no day for decades.
template<class Visit>
bool forEachRuleInstant(icalproperty* ruleProperty, const PropertyTime& start, const TimeContext& context,
    const std::optional<QDateTime>& jumpTo, Visit visit, const std::optional<QDate>& windowEnd = std::nullopt)
{
    icalrecurrencetype rule = icalproperty_get_rrule(ruleProperty);
    if (rule.freq == ICAL_NO_RECURRENCE)
        return true;
    if (!setPositionsCanMatch(rule))
        return false;
    giveWeekNumbersTheStartsWeekday(rule, start.time);
    const std::optional<QDate> lastDay = lastDayOfAllDayRule(rule, start);
    QDateTime until;
    if (!icaltime_is_null_time(rule.until) && !lastDay)
        until = context.instant(rule.until, rule.until.is_date || icaltime_is_utc(rule.until) ? QString() : start.tzid);
    rule.until = icaltime_null_time();
    icaltimetype first = start.time;
    const bool utc = start.isUtc();
    first.zone = nullptr;
    const bool subDaily = isSubDaily(rule);
    const bool plain = subDaily && stepsOnly(rule);
    const qint64 period = subDaily ? periodSeconds(rule) : 0;
    bool setStart = false;
    if (jumpTo && rule.count == 0) {
        const QTimeZone zone = utc ? QTimeZone::utc() : resolveZone(start.tzid).value_or(context.local());
        if (subDaily) {
            // libical's own jump walks every instance up to the target and
            // lands off the grid when there is an interval: move the start
            // along the grid instead, a few hours early for zone shifts
            // (UTC has none).
            const icaltimetype target = wallTime(utc ? *jumpTo : jumpTo->addSecs(-3 * 3600), zone);
            const qint64 gap = static_cast<qint64>(icaltime_as_timet(target)) - static_cast<qint64>(icaltime_as_timet(first));
            if (gap > period)
                addSeconds(first, gap / period * period);
        } else {
            setStart = true;
        }
    }
    const std::optional<RuleDays> ruleDays = plain ? std::nullopt : RuleDays::of(rule);
    // A finer rule whose days are known here is stepped by hand as well, over
    // the days it gives only: libical would step through every second of the
    // days between.
    const bool handStepped = subDaily && ruleDays.has_value();
    icalrecur_iterator* it = plain || handStepped ? nullptr : icalrecur_iterator_new(rule, first);
    if (!plain && !handStepped && !it)
        return true;
    if (setStart) {
        const QTimeZone zone = utc ? QTimeZone::utc() : resolveZone(start.tzid).value_or(context.local());
        icaltimetype target = wallTime(jumpTo->addSecs(-2 * 86400), zone);
        target.is_date = first.is_date;
        if (icaltime_compare(target, first) > 0)
            icalrecur_iterator_set_start(it, target);
    }
    bool complete = true;
    icaltimetype next = first;
    // The wall day the walk has reached, and the next day the rule can give.
    QDate reached = toDate(first);
    if (setStart && jumpTo)
        reached = qMax(
            reached, jumpTo->toTimeZone(utc ? QTimeZone::utc() : resolveZone(start.tzid).value_or(context.local())).date().addDays(-2));
    std::optional<QDate> nextDay;
    for (int n = 0;; ++n) {
        ruleSteps.fetch_add(1, std::memory_order_relaxed);
        if (n >= kMaxIterations) {
            complete = false;
            break;
        }
        if (ruleDays && !handStepped && (!nextDay || *nextDay < reached)) {
            const QDate horizon = reached.addDays(kRuleDaysHorizon);
            nextDay = ruleDays->firstFrom(reached, windowEnd ? qMin(*windowEnd, horizon) : horizon);
            if (!nextDay) {
                // None in the window is the window's answer; none for decades is a cut.
                complete = windowEnd && *windowEnd < horizon && ruleDays->firstFrom(*windowEnd, horizon).has_value();
                break;
            }
        }
        icaltimetype t;
        if (plain) {
            // Stepping by hand: libical takes microseconds per instance here.
            if (rule.count > 0 && n >= rule.count)
                break;
            t = next;
            addSeconds(next, period);
        } else if (handStepped) {
            if (rule.count > 0 && n >= rule.count)
                break;
            const std::optional<bool> found = stepToGivenTime(next, rule, *ruleDays, period, windowEnd);
            if (!found || !*found) {
                complete = found.has_value();
                break;
            }
            t = next;
            addSeconds(next, period);
        } else {
            t = icalrecur_iterator_next(it);
        }
        if (icaltime_is_null_time(t))
            break;
        if (utc)
            t.zone = icaltimezone_get_utc_timezone();
        if (lastDay && toDate(t) > *lastDay)
            break;
        const QDateTime instant = context.instant(t, utc ? QString() : start.tzid);
        if (!instant.isValid() || (until.isValid() && instant > until))
            break;
        if (!visit(instant, t))
            break;
        // A day finer rules may give again; a daily one only after it.
        reached = toDate(t).addDays(rule.freq == ICAL_DAILY_RECURRENCE ? 1 : 0);
    }
    if (it)
        icalrecur_iterator_free(it);
    return complete;
}

// Walks the instants the series' rule `r` gives, as forEachRuleInstant()
// does, ending where the rule's COUNT ends it: a COUNT counts the start as
// its first instance, so a rule that does not give the start gives one
// fewer of its own.
template<class Visit>
bool forEachCountedInstant(const ICalItem::Series& series, qsizetype r, const TimeContext& context, const std::optional<QDateTime>& jumpTo,
    const std::optional<QDate>& windowEnd, Visit visit)
{
    const int count = series.ruleCounts[r];
    int given = 0;
    bool startApart = false;
    return forEachRuleInstant(
        series.rules[r], series.start, context, jumpTo,
        [&](const QDateTime& instant, const icaltimetype&) {
            if (count > 0) {
                if (++given == 1)
                    startApart = instant != series.base.start;
                if (startApart && given >= count)
                    return false;
            }
            return visit(instant);
        },
        windowEnd);
}

// Fills the series' kept instants when each of its rules ends and all of
// them together give few enough; else marks them unkept.
void keepRuleInstants(const ICalItem::Series& series, const TimeContext& context)
{
    ICalItem::Series::RuleInstants& keep = series.ruleInstants;
    keep.known = true;
    for (icalproperty* rule : series.rules) {
        const icalrecurrencetype r = icalproperty_get_rrule(rule);
        if (r.count <= 0 && icaltime_is_null_time(r.until))
            return;
    }
    QList<QDateTime> instants;
    for (qsizetype r = 0; r < series.rules.size(); ++r) {
        bool tooMany = false;
        const bool complete = forEachCountedInstant(series, r, context, std::nullopt, std::nullopt, [&](const QDateTime& instant) {
            if (instants.size() >= kKeptRuleInstants) {
                tooMany = true;
                return false;
            }
            instants << instant;
            return true;
        });
        if (!complete || tooMany)
            return;
    }
    std::sort(instants.begin(), instants.end());
    instants.erase(std::unique(instants.begin(), instants.end()), instants.end());
    instants.squeeze();
    keep.instants = std::move(instants);
    keep.kept = true;
}

} // namespace

QByteArray withReadableSetPositions(const QByteArray& bytes)
{
    if (!bytes.contains("BYSETPOS") && !bytes.toUpper().contains("BYSETPOS"))
        return bytes;
    QByteArray result;
    result.reserve(bytes.size());
    for (const ContentLine& line : contentLines(bytes)) {
        const qsizetype colon = line.text.indexOf(':');
        const bool rule = colon > 0 && line.text.left(colon).split(';').first().trimmed().toUpper() == "RRULE";
        const std::optional<QByteArray> value = rule ? readableSetPositions(line.text.mid(colon + 1)) : std::nullopt;
        if (value)
            result += line.text.left(colon + 1) + *value + "\r\n";
        else
            result += line.raw;
    }
    return result;
}

std::shared_ptr<const ICalItem::Series> ICalItem::series(const QTimeZone& local) const
{
    if (m_todo)
        return nullptr;
    icalcomponent* main = master();
    const TimeContext ctx = context(local);
    auto result = std::make_shared<Series>();
    if (main) {
        result->base = eventRecord(main, ctx);
    } else {
        // Instances of a series kept elsewhere (an invitation to some of
        // them): each is one occurrence at its own start, whatever rule it
        // carries.
        const QList<icalcomponent*> instances = overrides();
        if (instances.isEmpty())
            return nullptr;
        result->base = eventRecord(instances.first(), ctx, false);
        result->base.isRecurring = true;
        result->instancesOnly = true;
    }
    const StoreEvent& base = result->base;
    if (!base.isRecurring)
        return result;
    if (main) {
        result->start = propertyTime(icalcomponent_get_first_property(main, ICAL_DTSTART_PROPERTY));
        result->length = base.start.secsTo(base.end);
        result->allDayExtraDays = base.isAllDay ? base.start.toTimeZone(local).date().daysTo(base.end.toTimeZone(local).date()) : 0;
        result->rules = propertiesOf(main, ICAL_RRULE_PROPERTY);
        for (icalproperty* rule : std::as_const(result->rules))
            result->ruleCounts << icalproperty_get_rrule(rule).count;
        for (icalproperty* rdate : propertiesOf(main, ICAL_RDATE_PROPERTY)) {
            const QDateTime instant = ctx.instant(propertyTime(rdate));
            if (!instant.isValid())
                continue;
            result->rdates << instant;
            // A period gives its instance a length of its own.
            const icaldatetimeperiodtype value = icalproperty_get_rdate(rdate);
            if (!base.isAllDay && icaltime_is_null_time(value.time) && !icaltime_is_null_time(value.period.start)) {
                qint64 length = -1;
                if (!icaltime_is_null_time(value.period.end)) {
                    icaltimetype end = value.period.end;
                    const QDateTime endInstant = ctx.instant(end, icaltime_is_utc(end) ? QString() : tzidOf(rdate));
                    if (endInstant.isValid())
                        length = instant.secsTo(endInstant);
                } else {
                    length = icaldurationtype_as_int(value.period.duration);
                }
                if (length >= 0)
                    result->rdateLengths.insert(instant.toSecsSinceEpoch(), length);
            }
        }
        for (icalproperty* exdate : propertiesOf(main, ICAL_EXDATE_PROPERTY)) {
            const PropertyTime time = propertyTime(exdate);
            if (time.isDate() && !base.isAllDay)
                result->excludedDays.insert(toDate(time.time));
            else if (const QDateTime instant = ctx.instant(time); instant.isValid())
                result->excluded.insert(instant.toSecsSinceEpoch());
        }
    }
    // One pass over the components: a series may carry thousands of
    // overrides, so only where each one lands is read here; its record waits
    // for a window that reaches it. Of two overrides for the same recurrence
    // id the later version counts (higher SEQUENCE, then later DTSTAMP), the
    // last in the file of equal ones.
    QMap<qint64, icalcomponent*> moved;
    const PropertyTime seriesStartTime = main ? result->start : PropertyTime {};
    const icalcomponent_kind kind = ICAL_VEVENT_COMPONENT;
    for (icalcomponent* c = icalcomponent_get_first_component(m_calendar.get(), kind); c;
         c = icalcomponent_get_next_component(m_calendar.get(), kind)) {
        if (c == main || !hasRecurrenceId(c) || uidOf(c) != m_uid)
            continue;
        const QDateTime id = recurrenceId(c, ctx, seriesStartTime);
        if (!id.isValid())
            continue;
        auto held = moved.find(id.toSecsSinceEpoch());
        if (held == moved.end())
            moved.insert(id.toSecsSinceEpoch(), c);
        else if (!supersedes(*held, c))
            *held = c;
    }
    result->movedIds.reserve(moved.size());
    result->moved.reserve(moved.size());
    for (auto it = moved.cbegin(); it != moved.cend(); ++it) {
        result->movedIds.insert(it.key());
        if (result->excluded.contains(it.key()))
            continue;
        Span span = spanOf(it.value(), ctx);
        if (!span.start.isValid())
            continue;
        result->moved << Moved { it.key(), std::move(span.start), std::move(span.end), it.value() };
    }
    return result;
}

std::optional<ICalItem::Bounds> ICalItem::singleEventBounds(const QTimeZone& local) const
{
    icalcomponent* main = master();
    if (!main || m_todo || isRecurring())
        return std::nullopt;
    Span span = spanOf(main, context(local));
    return Bounds { std::move(span.start), std::move(span.end) };
}

StoreEvent ICalItem::movedRecord(const Series& series, const Moved& moved, const QTimeZone& local) const
{
    StoreEvent occurrence = eventRecord(moved.component, context(local), false);
    occurrence.occurrenceDate = QDateTime::fromSecsSinceEpoch(moved.id, Qt::UTC);
    occurrence.isDetached = true;
    occurrence.isRecurring = true;
    occurrence.recurrence = series.base.recurrence;
    return occurrence;
}

QList<StoreEvent> ICalItem::occurrences(const QDateTime& from, const QDateTime& to, const QTimeZone& local, bool* limitHit) const
{
    const auto prepared = series(local);
    if (!prepared)
        return {};
    return occurrences(*prepared, from, to, local, limitHit);
}

QList<StoreEvent> ICalItem::occurrences(
    const Series& series, const QDateTime& from, const QDateTime& to, const QTimeZone& local, bool* limitHit) const
{
    QList<StoreEvent> result;
    const StoreEvent& base = series.base;
    if (!base.isRecurring) {
        if (overlaps(base.start, base.end, from, to))
            result << base;
        return result;
    }
    const TimeContext ctx = context(local);
    // An instance starting from here on may reach into the window; only those
    // count towards the window's cap.
    const QDateTime reach = from.addSecs(-series.length);
    // The window's last day in any zone the rule's wall times may be in.
    const std::optional<QDate> lastWallDay = to.toUTC().date().addDays(2);
    QList<QDateTime> instants;
    // The start is the set's first instance, whatever its rules and dates
    // say (an UNTIL before it, a start the rule does not give).
    if (!series.instancesOnly)
        instants << base.start;
    if (!series.ruleInstants.known)
        keepRuleInstants(series, ctx);
    if (series.ruleInstants.kept) {
        const QList<QDateTime>& kept = series.ruleInstants.instants;
        const auto first = std::lower_bound(kept.cbegin(), kept.cend(), reach);
        instants.append(first, std::lower_bound(first, kept.cend(), to));
    } else {
        for (qsizetype r = 0; r < series.rules.size(); ++r) {
            int inside = 0;
            bool capped = false;
            const bool complete = forEachCountedInstant(series, r, ctx, reach, lastWallDay, [&](const QDateTime& instant) {
                if (instant >= to)
                    return false;
                if (instant < reach)
                    return true;
                if (++inside > kMaxInstancesPerWindow) {
                    capped = true;
                    return false;
                }
                instants << instant;
                return true;
            });
            if ((!complete || capped) && limitHit)
                *limitHit = true;
        }
    }
    instants << series.rdates;
    if (!std::is_sorted(instants.cbegin(), instants.cend()))
        std::sort(instants.begin(), instants.end());
    instants.erase(std::unique(instants.begin(), instants.end()), instants.end());
    result.reserve(instants.size() + series.moved.size());
    const bool checkDays = !series.excludedDays.isEmpty();
    for (const QDateTime& instant : std::as_const(instants)) {
        const qint64 key = instant.toSecsSinceEpoch();
        if (series.excluded.contains(key) || series.movedIds.contains(key)
            || (checkDays && series.excludedDays.contains(instant.toTimeZone(local).date())))
            continue;
        QDateTime end;
        if (base.isAllDay) {
            const QDate day = instant.toTimeZone(local).date().addDays(series.allDayExtraDays);
            end = wholeSeconds(QDateTime(day, QTime(23, 59, 59), local));
        } else {
            end = instant.addSecs(series.rdateLengths.isEmpty() ? series.length : series.rdateLengths.value(key, series.length));
        }
        if (!overlaps(instant, end, from, to))
            continue;
        StoreEvent& occurrence = result.emplace_back(base);
        occurrence.occurrenceDate = instant;
        occurrence.start = instant;
        occurrence.end = end;
    }
    bool movedAny = false;
    for (const Moved& moved : series.moved) {
        if (overlaps(moved.start, moved.end, from, to)) {
            result << movedRecord(series, moved, local);
            movedAny = true;
        }
    }
    // The instants come in order; only moved occurrences can break it.
    if (movedAny)
        std::stable_sort(result.begin(), result.end(), [](const StoreEvent& a, const StoreEvent& b) { return a.start < b.start; });
    return result;
}

int ICalItem::instancesBefore(const QDateTime& occurrence, const QTimeZone& local) const
{
    icalcomponent* main = master();
    icalproperty* rule = main ? icalcomponent_get_first_property(main, ICAL_RRULE_PROPERTY) : nullptr;
    if (!rule)
        return 0;
    const PropertyTime start = propertyTime(icalcomponent_get_first_property(main, ICAL_DTSTART_PROPERTY));
    const TimeContext ctx = context(local);
    const QDateTime first = ctx.instant(start);
    const int limit = icalproperty_get_rrule(rule).count;
    int count = 0;
    int given = 0;
    bool startApart = false;
    forEachRuleInstant(rule, start, ctx, std::nullopt, [&](const QDateTime& instant, const icaltimetype&) {
        if (++given == 1)
            startApart = instant != first;
        if ((startApart && limit > 0 && given >= limit) || instant >= occurrence)
            return false;
        ++count;
        return true;
    });
    // The start counts when the rule does not give it.
    if ((startApart || given == 0) && first < occurrence)
        ++count;
    return count;
}

std::optional<QDateTime> ICalItem::firstInstance(const Series& series, const QTimeZone& local) const
{
    if (!series.base.isRecurring || series.instancesOnly)
        return std::nullopt;
    auto shown = [&](const QDateTime& instant) {
        return !series.excluded.contains(instant.toSecsSinceEpoch())
            && (series.excludedDays.isEmpty() || !series.excludedDays.contains(instant.toTimeZone(local).date()));
    };
    std::optional<QDateTime> first;
    auto consider = [&](const QDateTime& instant) {
        if (shown(instant) && (!first || instant < *first))
            first = instant;
    };
    consider(series.base.start);
    for (const QDateTime& rdate : series.rdates)
        consider(rdate);
    const TimeContext ctx = context(local);
    for (icalproperty* rule : series.rules) {
        forEachRuleInstant(rule, series.start, ctx, std::nullopt, [&](const QDateTime& instant, const icaltimetype&) {
            if (first && instant >= *first)
                return false;
            if (!shown(instant))
                return true;
            first = instant;
            return false;
        });
    }
    return first;
}

} // namespace vantle::ical
