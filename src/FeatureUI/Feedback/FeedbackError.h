#pragma once

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/VantleError.h"

#include <QDateTime>

#include <optional>

namespace vantle {

// The failures of the feedback feature, each with the sentence the page
// shows. A transfer failure that is not a network one passes through as
// itself; every other failure of the exchange is one of these.
class FeedbackError final : public VantleError
{
public:
    enum class Case { dailyLimit, server, tooManyRequests, invalidEntry, screenshotTooLarge, unreadableImage, notFound, offline };

    static FeedbackError dailyLimit(std::optional<QDateTime> resetsAt) { return FeedbackError(Case::dailyLimit, 0, std::move(resetsAt)); }
    static FeedbackError server(int status) { return FeedbackError(Case::server, status, std::nullopt); }
    explicit FeedbackError(Case which)
        : FeedbackError(which, 0, std::nullopt)
    { }

    [[nodiscard]] Case which() const { return m_case; }
    [[nodiscard]] int status() const { return m_status; }
    [[nodiscard]] const std::optional<QDateTime>& resetsAt() const { return m_resetsAt; }

    // The text now, in the user's calendar: the daily-limit text follows the clock.
    [[nodiscard]] QString errorDescription() const override;
    [[nodiscard]] QString text(const QDateTime& now, const CalendarHelper& calendar) const;

    // "at 14:05", "tomorrow at 09:00" or "on 3 Jan 2027, 09:00": lower case,
    // no full stop, for callers to put after their own words.
    [[nodiscard]] static QString resetPhrase(const QDateTime& resetsAt, const QDateTime& now, const CalendarHelper& calendar);

    friend bool operator==(const FeedbackError& a, const FeedbackError& b)
    {
        return a.m_case == b.m_case && a.m_status == b.m_status && a.m_resetsAt == b.m_resetsAt;
    }

private:
    FeedbackError(Case which, int status, std::optional<QDateTime> resetsAt)
        : m_case(which)
        , m_status(status)
        , m_resetsAt(std::move(resetsAt))
    { }

    Case m_case;
    int m_status = 0;
    std::optional<QDateTime> m_resetsAt;
};

} // namespace vantle
