/*
 * Maps a moment to one line of a constant table: the calendar turns the instant into a local date,
 * and that date's running day number, modulo the table's length, is the index. Nothing is random
 * or stored, so equal dates give equal quotes.
 */
#include "FeatureUI/Day/DailyQuote.h"

namespace vantle::DailyQuote {

const QStringList& quotes()
{
    // The number of entries must stay equal to kQuoteCount, which bounds the index; reordering
    // them changes which quote a date gets.
    static const QStringList table {
        QStringLiteral("Small steps still move you forward."),
        QStringLiteral("Breathe first. Then begin."),
        QStringLiteral("Do one thing, and do it well."),
        QStringLiteral("Calm is a kind of speed."),
        QStringLiteral("Progress beats perfection."),
        QStringLiteral("Make room for what matters."),
        QStringLiteral("A clear desk makes a clear mind."),
        QStringLiteral("Start where you are."),
        QStringLiteral("Finish the small things first."),
        QStringLiteral("Slow and steady is still steady."),
        QStringLiteral("Rest is part of the work."),
        QStringLiteral("Today is enough. So are you."),
        QStringLiteral("Focus is a gift you give yourself."),
        QStringLiteral("One page at a time."),
        QStringLiteral("Keep it simple. Keep it going."),
        QStringLiteral("Good days are built, not found."),
        QStringLiteral("Less rush, more rhythm."),
        QStringLiteral("Let the next step be easy."),
        QStringLiteral("Quiet work adds up."),
        QStringLiteral("Plan lightly, act kindly."),
        QStringLiteral("You have time for what you choose."),
        QStringLiteral("Begin again whenever you need."),
        QStringLiteral("Clarity comes from doing."),
        QStringLiteral("Be gentle with your own pace."),
        QStringLiteral("Attention is where life happens."),
        QStringLiteral("A steady hour beats a frantic day."),
        QStringLiteral("Note it down and let it go."),
        QStringLiteral("Make today a little lighter."),
        QStringLiteral("Every list ends with a first tick."),
        QStringLiteral("Choose the one thing that counts."),
    };
    return table;
}

QString quote(const QDateTime& instant, const CalendarHelper& calendar)
{
    const QDate day = instant.isValid() ? calendar.localDay(instant) : QDate();
    // The era of the common calendar begins on 1 January of year 1, its day 1.
    static const qint64 eraStart = QDate(1, 1, 1).toJulianDay();
    // Index 0 serves an invalid day and dates before year 1, whose remainder could be negative.
    // Otherwise day 1 gives index 1 and day 30 wraps to 0; 1 January 2000 is day 730120, so index
    // 10, "Rest is part of the work."
    int index = 0;
    if (day.isValid() && day.year() >= 1)
        index = static_cast<int>((day.toJulianDay() - eraStart + 1) % kQuoteCount);
    return quotes().at(index);
}

} // namespace vantle::DailyQuote
