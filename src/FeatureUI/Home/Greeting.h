#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace vantle {

class CalendarHelper;

// The home page's greeting line: a greeting for the hour of the day with the
// user's first name, and a symbol for the time of day. Pure, except for the
// read of the user's full name.
class Greeting
{
public:
    Greeting() = delete;

    // The comment (GECOS) field of the current user's account entry, or none
    // when the system has no entry for the user.
    using AccountReader = std::function<std::optional<QByteArray>()>;

    // "Good morning" (5–11), "Good afternoon" (12–16), else "Good evening",
    // by the hour in the calendar's zone; a present, non-empty name follows
    // after ", " unchanged.
    [[nodiscard]] static QString text(const QDateTime& date, const std::optional<QString>& name, const CalendarHelper& calendar);
    // "sun.max.fill" (5–16), "sun.horizon.fill" (17–19), else "moon.stars.fill".
    [[nodiscard]] static QString symbol(const QDateTime& date, const CalendarHelper& calendar);

    // The first word of the user's full name, read afresh on every call.
    [[nodiscard]] static std::optional<QString> userFirstName();
    [[nodiscard]] static std::optional<QString> userFirstName(const AccountReader& reader);
    // The account entry's comment field of the current user (getpwuid_r).
    [[nodiscard]] static std::optional<QByteArray> systemAccountComment();

    // The full name is the comment field up to its first comma, as UTF-8;
    // the first word is its first piece between U+0020 spaces (tabs and
    // other white space do not split). None when no piece remains.
    [[nodiscard]] static std::optional<QString> firstName(const std::optional<QByteArray>& comment);
};

} // namespace vantle
