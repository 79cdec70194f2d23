/*
 * Turns an instant into a greeting and a symbol name, and finds the first name that a caller can
 * pass to the greeting. The name goes from an account reader, which can be replaced, through
 * firstName; a missing entry or a blank name gives none.
 */
#include "FeatureUI/Home/Greeting.h"

#include "CoreModels/CalendarHelper.h"

#include <cerrno>
#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace vantle {

namespace {

int hourOf(const QDateTime& date, const CalendarHelper& calendar)
{
    return calendar.toLocal(date).time().hour();
}

} // namespace

QString Greeting::text(const QDateTime& date, const std::optional<QString>& name, const CalendarHelper& calendar)
{
    const int hour = hourOf(date, calendar);
    QString greeting;
    if (hour >= 5 && hour <= 11)
        greeting = QStringLiteral("Good morning");
    else if (hour >= 12 && hour <= 16)
        greeting = QStringLiteral("Good afternoon");
    else
        greeting = QStringLiteral("Good evening");
    if (name && !name->isEmpty())
        greeting += QStringLiteral(", ") + *name;
    return greeting;
}

QString Greeting::symbol(const QDateTime& date, const CalendarHelper& calendar)
{
    const int hour = hourOf(date, calendar);
    // The bounds differ from the greeting's: at 17 the text already says evening while the symbol
    // is still the sun at the horizon, and the moon starts at 20.
    if (hour >= 5 && hour <= 16)
        return QStringLiteral("sun.max.fill");
    if (hour >= 17 && hour <= 19)
        return QStringLiteral("sun.horizon.fill");
    return QStringLiteral("moon.stars.fill");
}

std::optional<QString> Greeting::userFirstName()
{
    return userFirstName(&Greeting::systemAccountComment);
}

std::optional<QString> Greeting::userFirstName(const AccountReader& reader)
{
    // Calling an empty std::function throws, so an empty reader counts as no account entry.
    return firstName(reader ? reader() : std::nullopt);
}

std::optional<QByteArray> Greeting::systemAccountComment()
{
    // sysconf returns -1 when it has no size to suggest; the buffer then starts at 1024 bytes.
    long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    size_t size = suggested > 0 ? static_cast<size_t>(suggested) : 1024;
    std::vector<char> buffer;
    // The entry may not fit the suggested size: grow until it does, within reason.
    for (; size <= (1U << 20); size *= 2) {
        buffer.resize(size);
        passwd entry {};
        passwd* found = nullptr;
        const int error = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found);
        if (error == ERANGE)
            continue;
        // No error with a null result means that the user id has no entry.
        if (error != 0 || !found)
            return std::nullopt;
        // pw_gecos points into the local buffer, so the text is copied before the buffer goes.
        return QByteArray(found->pw_gecos ? found->pw_gecos : "");
    }
    return std::nullopt;
}

std::optional<QString> Greeting::firstName(const std::optional<QByteArray>& comment)
{
    if (!comment)
        return std::nullopt;
    const qsizetype comma = comment->indexOf(',');
    // "Given Family,Room 4" is cut to "Given Family", of which "Given" is returned.
    const QString fullName = QString::fromUtf8(comma < 0 ? *comment : comment->left(comma));
    const QStringList words = fullName.split(QChar(u' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return std::nullopt;
    return words.first();
}

} // namespace vantle
