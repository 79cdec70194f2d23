/*
 * Shows a selected date as hour and minute texts and turns typed text, steps and quick picks into
 * a new wall time on it. Edits pass through setTime, which leaves m_selection alone and emits
 * selectionEdited with the new date; the picker itself moves only when setSelection is called with
 * it. That setter, like a change of calendar or zone, calls syncText, which brings both texts in
 * line. Hours and minutes are read through calendar(), so they follow the zone in use.
 */
#include "FeatureUI/EditorKit/TimePickerModel.h"

#include "CoreModels/DateText.h"

#include <algorithm>
#include <limits>

namespace vantle {

namespace {

constexpr int kQuickPickHours[] = { 9, 12, 15, 18 };

// Spaces and tabs, not line breaks.
bool isBlank(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QString trimmedBlanks(QString text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text.remove(0, 1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

// The % operator keeps the sign of the dividend; this maps to 0 up to divisor - 1, so -10 by 60
// gives 50. The divisor must be positive.
qint64 positiveModulo(qint64 value, qint64 divisor)
{
    const qint64 rest = value % divisor;
    return rest < 0 ? rest + divisor : rest;
}

} // namespace

TimePickerModel::TimePickerModel(QObject* parent)
    : QObject(parent)
{ }

void TimePickerModel::setCalendar(std::optional<CalendarHelper> calendar)
{
    m_calendar = std::move(calendar);
    emit selectionChanged();
    syncText();
}

CalendarHelper TimePickerModel::calendar() const
{
    return (m_calendar ? *m_calendar : CalendarHelper::current()).inZone(m_timeZone);
}

void TimePickerModel::setTimeZone(const QString& timeZone)
{
    if (timeZone == m_timeZone)
        return;
    m_timeZone = timeZone;
    // The instant stays the same, but the hour and minute read from it may not, hence the signal
    // without a new selection.
    emit selectionChanged();
    syncText();
    emit timeZoneChanged();
}

void TimePickerModel::setSelection(const QDateTime& selection)
{
    if (selection == m_selection)
        return;
    m_selection = selection;
    emit selectionChanged();
    // Whoever changed the date, the boxes show it; text being typed goes.
    syncText();
}

void TimePickerModel::setMinuteStep(int step)
{
    if (step == m_minuteStep || step < 1)
        return;
    m_minuteStep = step;
    emit minuteStepChanged();
}

void TimePickerModel::setHourText(const QString& text)
{
    if (text == m_hourText)
        return;
    m_hourText = text;
    emit textChanged();
}

void TimePickerModel::setMinuteText(const QString& text)
{
    if (text == m_minuteText)
        return;
    m_minuteText = text;
    emit textChanged();
}

bool TimePickerModel::uses12Hour() const
{
    return DateText::uses12HourClock(calendar());
}

int TimePickerModel::hour() const
{
    return m_selection.isValid() ? calendar().toLocal(m_selection).time().hour() : 0;
}

int TimePickerModel::minute() const
{
    return m_selection.isValid() ? calendar().toLocal(m_selection).time().minute() : 0;
}

int TimePickerModel::displayHour() const
{
    if (!uses12Hour())
        return hour();
    const int h = hour() % 12;
    return h == 0 ? 12 : h;
}

QVariantList TimePickerModel::quickPicks() const
{
    QVariantList result;
    if (!m_selection.isValid())
        return result;
    const CalendarHelper cal = calendar();
    const QDateTime selected = cal.toLocal(m_selection);
    for (const int pickHour : kQuickPickHours) {
        const auto pick = cal.settingTime(m_selection, pickHour, 0, 0);
        if (!pick)
            continue;
        const QDateTime local = cal.toLocal(*pick);
        // Seconds are left out: a selection at 09:00:40 still marks the 09:00 pick.
        const bool sameMinute = local.date() == selected.date() && local.time().hour() == selected.time().hour()
            && local.time().minute() == selected.time().minute();
        const QString title = DateText::shortTime(*pick, cal);
        result.append(QVariantMap {
            { QStringLiteral("date"), *pick },
            { QStringLiteral("title"), title },
            { QStringLiteral("hint"), tr("Set time to ") + title },
            { QStringLiteral("isSelected"), sameMinute },
        });
    }
    return result;
}

std::optional<qint64> TimePickerModel::readInteger(const QString& text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    // Accumulated as a negative number, whose range holds the 64-bit minimum.
    qint64 value = 0;
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    for (; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit < u'0' || unit > u'9')
            return std::nullopt;
        const int digit = unit - u'0';
        // Tests before multiplying whether the next digit still fits. At -922337203685477580 a
        // digit 8 passes and gives exactly the minimum, while 9 makes the bound
        // -922337203685477579 and is refused.
        if (value < (lowest + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (negative)
        return value;
    // The minimum has no positive counterpart, so negating it would overflow.
    if (value == lowest)
        return std::nullopt;
    return -value;
}

void TimePickerModel::syncText()
{
    setHourText(m_selection.isValid() ? QString::number(displayHour()) : QString());
    setMinuteText(m_selection.isValid() ? QString::asprintf("%02d", minute()) : QString());
}

void TimePickerModel::setTime(int newHour, int newMinute)
{
    if (!m_selection.isValid())
        return;
    const CalendarHelper cal = calendar();
    const int second = cal.toLocal(m_selection).time().second();
    // When the calendar cannot form the time, the present selection is emitted unchanged.
    emit selectionEdited(cal.settingTime(m_selection, newHour, newMinute, second).value_or(m_selection));
}

// Moves to a wall time and deals with one that a clock change removes: settingTime then lands on
// another time, which the comparison detects.
void TimePickerModel::stepTo(int newHour, int newMinute, int direction)
{
    if (!m_selection.isValid())
        return;
    const CalendarHelper cal = calendar();
    const QDateTime local = cal.toLocal(m_selection);
    const auto landed = cal.settingTime(m_selection, newHour, newMinute, local.time().second());
    const QTime landedTime = landed ? cal.toLocal(*landed).time() : QTime();
    if (!landed || (landedTime.hour() == newHour && landedTime.minute() == newMinute)) {
        setTime(newHour, newMinute);
        return;
    }
    // The wall time was skipped: step over the whole gap, on the same day.
    const QDateTime wallAsUtc(local.date(), QTime(newHour, newMinute), Qt::UTC);
    // The offset a day later minus the offset a day earlier gives the size of the gap. From 01:30
    // up to a missing 02:30 with a one-hour gap, 150 + 60 minutes make 03:30; going down from
    // 03:30, 150 - 60 make 01:30.
    const int gapMinutes = (cal.timeZone().offsetFromUtc(wallAsUtc.addDays(1)) - cal.timeZone().offsetFromUtc(wallAsUtc.addDays(-1))) / 60;
    const qint64 minutes = positiveModulo(qint64(newHour) * 60 + newMinute + direction * gapMinutes, 24 * 60);
    setTime(static_cast<int>(minutes / 60), static_cast<int>(minutes % 60));
}

void TimePickerModel::commitHourText()
{
    if (const auto value = readInteger(trimmedBlanks(m_hourText)); value && m_selection.isValid()) {
        int newHour = 0;
        if (uses12Hour()) {
            // The typed hour stays in the current half of the day: at 15:20, typing 7 gives 19:20,
            // and 12 gives base 0 and so 12:20. On a 24-hour clock values wrap instead, 25 to 1
            // and -1 to 23.
            const qint64 clamped = std::clamp<qint64>(*value, 1, 12);
            const int base = clamped == 12 ? 0 : static_cast<int>(clamped);
            newHour = hour() >= 12 ? base + 12 : base;
        } else {
            newHour = static_cast<int>(positiveModulo(*value, 24));
        }
        setTime(newHour, minute());
    }
    // Runs even when the text could not be read, so the box falls back to the selection's hour.
    syncText();
}

void TimePickerModel::commitMinuteText()
{
    if (const auto value = readInteger(trimmedBlanks(m_minuteText)); value && m_selection.isValid())
        setTime(hour(), static_cast<int>(positiveModulo(*value, 60)));
    syncText();
}

void TimePickerModel::incrementHour()
{
    stepTo((hour() + 1) % 24, minute(), 1);
}

void TimePickerModel::decrementHour()
{
    stepTo((hour() + 23) % 24, minute(), -1);
}

void TimePickerModel::incrementMinute()
{
    // With a step of 15, 10:50 gives 65 and so 11:05; from 23:50 the hour wraps to 0 and no day is
    // added.
    const int t = minute() + m_minuteStep;
    stepTo(t >= 60 ? (hour() + 1) % 24 : hour(), t % 60, 1);
}

void TimePickerModel::decrementMinute()
{
    const int d = minute() - m_minuteStep;
    stepTo(d < 0 ? (hour() + 23) % 24 : hour(), static_cast<int>(positiveModulo(d, 60)), -1);
}

void TimePickerModel::pickMorning()
{
    // The remainder by 12 fits both clock styles: 12 and 0 become 0, 15 becomes 3.
    setTime(displayHour() % 12, minute());
}

void TimePickerModel::pickAfternoon()
{
    setTime(displayHour() % 12 + 12, minute());
}

void TimePickerModel::pickQuick(int index)
{
    const QVariantList picks = quickPicks();
    if (index < 0 || index >= picks.size())
        return;
    // Only hour and minute are taken from the pick; setTime keeps the selection's own seconds.
    const QTime time = calendar().toLocal(picks.at(index).toMap().value(QStringLiteral("date")).toDateTime()).time();
    setTime(time.hour(), time.minute());
}

} // namespace vantle

#include "moc_TimePickerModel.cpp"
