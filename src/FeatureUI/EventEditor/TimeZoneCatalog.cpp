/*
 * Keeps a sorted list of time zone identifiers, searches it and words zones for display. The
 * constructor derives two lower-cased lists from the identifiers, and filtered depends on all
 * three sharing one index. The static functions need no catalogue and take their wording from
 * DateText.
 */
#include "TimeZoneCatalog.h"

#include "CoreModels/DateText.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>

namespace vantle {

namespace {

// Qt's own "UTC+05:30" and "UTC-14:00": names it makes up for fixed offsets,
// not zones of the system's database.
bool isSyntheticOffset(const QByteArray& id)
{
    // The anchors and the required sign let plain "UTC" through; only the full sign, hours and
    // minutes form matches.
    static const QRegularExpression offset(QStringLiteral("^UTC[+-][0-9]{2}:[0-9]{2}$"));
    return offset.match(QString::fromLatin1(id)).hasMatch();
}

QStringList knownZones()
{
    QStringList result;
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) {
        if (!isSyntheticOffset(id))
            result << QString::fromUtf8(id);
    }
    return result;
}

} // namespace

TimeZoneCatalog::TimeZoneCatalog(QLocale locale)
    : TimeZoneCatalog(knownZones(), std::move(locale))
{ }

TimeZoneCatalog::TimeZoneCatalog(QStringList identifiers, QLocale locale)
    : m_identifiers(std::move(identifiers))
    , m_locale(std::move(locale))
{
    // Sorting has to come first: the loop adds one entry per identifier to each lowered list, so
    // index i then means the same zone in all three.
    std::sort(m_identifiers.begin(), m_identifiers.end());
    m_lowered.reserve(m_identifiers.size());
    m_loweredNames.reserve(m_identifiers.size());
    for (const QString& id : std::as_const(m_identifiers)) {
        m_lowered << m_locale.toLower(id);
        m_loweredNames << m_locale.toLower(displayName(id));
    }
}

QStringList TimeZoneCatalog::filtered(const QString& query) const
{
    // all_of is true for an empty range, so an empty query counts as blank too.
    const bool blank = std::all_of(query.cbegin(), query.cend(), [](QChar c) { return c == u' ' || c == u'\t'; });
    if (blank)
        return m_identifiers;
    // The query is lowered with the locale that lowered the lists. Case rules differ between
    // locales (the Turkish I, for one), so a different locale could miss matches.
    const QString needle = m_locale.toLower(query);
    QStringList result;
    for (qsizetype i = 0; i < m_identifiers.size(); ++i) {
        // What the list shows ("New York") or the identifier ("New_York").
        if (m_loweredNames.at(i).contains(needle) || m_lowered.at(i).contains(needle))
            result << m_identifiers.at(i);
    }
    return result;
}

bool TimeZoneCatalog::isKnown(const QString& identifier)
{
    return !identifier.isEmpty() && QTimeZone::isTimeZoneIdAvailable(identifier.toUtf8());
}

std::optional<QString> TimeZoneCatalog::offsetLabel(const QString& identifier, const QDateTime& now)
{
    return DateText::zoneOffset(identifier, now);
}

QString TimeZoneCatalog::displayName(const QString& identifier)
{
    return DateText::zoneName(identifier);
}

QString TimeZoneCatalog::title(const std::optional<QString>& identifier, const QDateTime& now, const QString& localIdentifier)
{
    if (!identifier || !isKnown(*identifier))
        return QStringLiteral("Local time (%1)").arg(displayName(localIdentifier));
    return DateText::zoneTitle(*identifier, now);
}

} // namespace vantle
