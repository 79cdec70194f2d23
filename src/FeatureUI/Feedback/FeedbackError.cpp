/*
 * Words each feedback failure as the sentence the page shows. errorDescription() supplies the
 * default clock and the current calendar to text(), which does the wording and can be called with
 * a fixed time instead. Just the daily-limit sentence depends on the time, through resetPhrase().
 */
#include "FeatureUI/Feedback/FeedbackError.h"

#include "CoreModels/DateText.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Feedback/FeedbackRecords.h"
#include "Platform/Clock.h"

namespace vantle {

QString FeedbackError::errorDescription() const
{
    return text(MinuteClock::defaultClock()->now(), CalendarHelper::current());
}

QString FeedbackError::text(const QDateTime& now, const CalendarHelper& calendar) const
{
    switch (m_case) {
    case Case::dailyLimit: {
        QString sentence = QStringLiteral("You've sent %1 in the last 24 hours, the most Vantle allows.").arg(FeedbackConfig::dailyLimit);
        // Without a reset time the sentence stops after the limit; with one it goes on, for
        // example, "You can send another tomorrow at 09:00."
        if (m_resetsAt)
            sentence += QStringLiteral(" You can send another ") + resetPhrase(*m_resetsAt, now, calendar) + QStringLiteral(".");
        return sentence;
    }
    case Case::server:
        return QStringLiteral("The feedback server had a problem (error %1). Try again later.").arg(m_status);
    case Case::tooManyRequests:
        return QStringLiteral("Too many requests from your network. Try again later.");
    case Case::invalidEntry:
        return QStringLiteral("Add a title and a description, then try again.");
    case Case::screenshotTooLarge:
        return QStringLiteral("The screenshot is too large to send. Try a smaller one.");
    case Case::unreadableImage:
        // The formats this build's image readers take (no HEIC decoder here).
        return QStringLiteral("Vantle can't read that image. Choose a PNG, JPEG or WebP file.");
    case Case::notFound:
        return QStringLiteral("That screenshot isn't available any more.");
    case Case::offline:
        return QStringLiteral("Couldn't reach the feedback server. Check your internet connection and try again.");
    }
    // Reached just for a value outside the enumeration, since each named case returns above.
    return {};
}

QString FeedbackError::resetPhrase(const QDateTime& resetsAt, const QDateTime& now, const CalendarHelper& calendar)
{
    const QString time = DateText::shortTime(resetsAt, calendar);
    // Days are compared by the calendar, not by hours elapsed: at 23:50, a reset twenty minutes
    // later is already "tomorrow at 00:10".
    if (calendar.isSameDay(resetsAt, now))
        return QStringLiteral("at ") + time;
    // When the calendar yields no next day, the phrase falls through to the full date.
    if (const std::optional<QDateTime> tomorrow = calendar.addingDays(1, now); tomorrow && calendar.isSameDay(resetsAt, *tomorrow))
        return QStringLiteral("tomorrow at ") + time;
    return QStringLiteral("on ") + DateText::format(resetsAt, QStringView(u"yMMMdjm"), calendar);
}

} // namespace vantle
