#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace vantle {

// The time zones an event can be pinned to: every zone the system knows
// ("Europe/Berlin", "UTC"; never Qt's made-up "UTC+01:00" offset names), sorted by plain
// compare, with their offsets from GMT at a given moment and the filter of
// the editor's search field. Read once per run.
class TimeZoneCatalog
{
public:
    // The known zones, sorted; lowered copies for the filter are made per locale.
    explicit TimeZoneCatalog(QLocale locale = QLocale());
    // A catalogue of the given identifiers (tests), sorted as the system's.
    TimeZoneCatalog(QStringList identifiers, QLocale locale);

    [[nodiscard]] const QStringList& identifiers() const { return m_identifiers; }
    // The identifiers whose shown name ("America/New York") or identifier
    // holds the query as typed (untrimmed), without case; a query of only
    // spaces and tabs keeps them all.
    [[nodiscard]] QStringList filtered(const QString& query) const;

    // Whether the system knows a zone of that identifier.
    [[nodiscard]] static bool isKnown(const QString& identifier);
    // "GMT+5:30", "GMT-5", "GMT+0" at `now`; none for an unknown zone.
    [[nodiscard]] static std::optional<QString> offsetLabel(const QString& identifier, const QDateTime& now);
    // The identifier with spaces for its underscores.
    [[nodiscard]] static QString displayName(const QString& identifier);
    // The field's text: "Local time (Europe/Berlin)" for none or an unknown
    // zone, else "America/New York (GMT-5)".
    [[nodiscard]] static QString title(const std::optional<QString>& identifier, const QDateTime& now, const QString& localIdentifier);

private:
    QStringList m_identifiers;
    QStringList m_lowered;
    QStringList m_loweredNames;
    QLocale m_locale;
};

} // namespace vantle
