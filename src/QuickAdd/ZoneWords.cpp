/*
 * Turns zone abbreviations and place names into time zones in two steps: a fixed table gives an
 * IANA id, and the id gives a QTimeZone. The two public functions differ in their table and in how
 * they prepare the word, then share lookUp and zoneNamed. Zones already made are kept for the
 * whole process behind a mutex, so calls may come from several threads. An empty result means that
 * the table lacks the word or that Qt has no valid zone for its id.
 */
#include "QuickAdd/ZoneWords_p.h"

#include <QHash>
#include <QMutex>

namespace vantle::quickadd {

namespace {

std::optional<QTimeZone> zoneNamed(const char* id)
{
    // Looking a zone up reads its rules: each is made once per process.
    static QMutex mutex;
    // Keyed by the id's bytes, not by the word, so "est" and "boston" share the one entry for
    // "America/New_York". An id that gives an invalid zone is kept as well and is not tried again.
    static QHash<QByteArray, QTimeZone> made;
    const QMutexLocker lock(&mutex);
    auto found = made.find(QByteArray(id));
    if (found == made.end())
        found = made.insert(QByteArray(id), QTimeZone(QByteArray(id)));
    // The zone is copied into the result while the lock is still held; a reference into the hash
    // could be left dangling by a later insert that makes it grow.
    return found->isValid() ? std::optional(*found) : std::nullopt;
}

// Null when the key is absent. The key is lowered here, so table keys must be written in lower
// case or they can never match.
const char* lookUp(const QHash<QString, const char*>& table, QStringView key)
{
    const auto found = table.constFind(key.toString().toLower());
    return found == table.constEnd() ? nullptr : *found;
}

} // namespace

std::optional<QTimeZone> zoneForAbbreviation(QStringView word)
{
    // Built on the first call and only read afterwards, so it needs no lock of its own. The values
    // are string literals, which keeps the pointers from lookUp good for the whole run.
    static const QHash<QString, const char*> abbreviations {
        { QStringLiteral("utc"), "UTC" },
        { QStringLiteral("gmt"), "UTC" },
        { QStringLiteral("pst"), "America/Los_Angeles" },
        { QStringLiteral("pdt"), "America/Los_Angeles" },
        { QStringLiteral("pt"), "America/Los_Angeles" },
        { QStringLiteral("mst"), "America/Denver" },
        { QStringLiteral("mdt"), "America/Denver" },
        { QStringLiteral("mt"), "America/Denver" },
        { QStringLiteral("cst"), "America/Chicago" },
        { QStringLiteral("cdt"), "America/Chicago" },
        { QStringLiteral("ct"), "America/Chicago" },
        { QStringLiteral("est"), "America/New_York" },
        { QStringLiteral("edt"), "America/New_York" },
        { QStringLiteral("et"), "America/New_York" },
        { QStringLiteral("akst"), "America/Anchorage" },
        { QStringLiteral("akdt"), "America/Anchorage" },
        { QStringLiteral("hst"), "Pacific/Honolulu" },
        { QStringLiteral("bst"), "Europe/London" },
        { QStringLiteral("wet"), "Europe/Lisbon" },
        { QStringLiteral("west"), "Europe/Lisbon" },
        { QStringLiteral("cet"), "Europe/Berlin" },
        { QStringLiteral("cest"), "Europe/Berlin" },
        { QStringLiteral("eet"), "Europe/Athens" },
        { QStringLiteral("eest"), "Europe/Athens" },
        { QStringLiteral("msk"), "Europe/Moscow" },
        { QStringLiteral("ist"), "Asia/Kolkata" },
        { QStringLiteral("sgt"), "Asia/Singapore" },
        { QStringLiteral("hkt"), "Asia/Hong_Kong" },
        { QStringLiteral("jst"), "Asia/Tokyo" },
        { QStringLiteral("kst"), "Asia/Seoul" },
        { QStringLiteral("aest"), "Australia/Sydney" },
        { QStringLiteral("aedt"), "Australia/Sydney" },
        { QStringLiteral("nzst"), "Pacific/Auckland" },
        { QStringLiteral("nzdt"), "Pacific/Auckland" },
    };
    // The test has to come before lookUp, which drops the case: "PT" goes on to the table, "pt"
    // and "Pt" stop here. Longer abbreviations match in any case, so "pst" and "PST" are equal.
    if (word.size() == 2 && word.toString().toUpper() != word)
        return std::nullopt;
    const char* id = lookUp(abbreviations, word);
    return id ? zoneNamed(id) : std::nullopt;
}

std::optional<QTimeZone> zoneForPlace(QStringView words)
{
    // Keys are in lower case with single spaces between words, the form that the key below is
    // brought to.
    static const QHash<QString, const char*> places {
        { QStringLiteral("pacific"), "America/Los_Angeles" },
        { QStringLiteral("mountain"), "America/Denver" },
        { QStringLiteral("central"), "America/Chicago" },
        { QStringLiteral("eastern"), "America/New_York" },
        { QStringLiteral("new york"), "America/New_York" },
        { QStringLiteral("boston"), "America/New_York" },
        { QStringLiteral("toronto"), "America/Toronto" },
        { QStringLiteral("chicago"), "America/Chicago" },
        { QStringLiteral("denver"), "America/Denver" },
        { QStringLiteral("los angeles"), "America/Los_Angeles" },
        { QStringLiteral("san francisco"), "America/Los_Angeles" },
        { QStringLiteral("seattle"), "America/Los_Angeles" },
        { QStringLiteral("vancouver"), "America/Vancouver" },
        { QStringLiteral("mexico city"), "America/Mexico_City" },
        { QStringLiteral("sao paulo"), "America/Sao_Paulo" },
        { QStringLiteral("london"), "Europe/London" },
        { QStringLiteral("dublin"), "Europe/Dublin" },
        { QStringLiteral("lisbon"), "Europe/Lisbon" },
        { QStringLiteral("paris"), "Europe/Paris" },
        { QStringLiteral("berlin"), "Europe/Berlin" },
        { QStringLiteral("amsterdam"), "Europe/Amsterdam" },
        { QStringLiteral("madrid"), "Europe/Madrid" },
        { QStringLiteral("rome"), "Europe/Rome" },
        { QStringLiteral("zurich"), "Europe/Zurich" },
        { QStringLiteral("vienna"), "Europe/Vienna" },
        { QStringLiteral("stockholm"), "Europe/Stockholm" },
        { QStringLiteral("helsinki"), "Europe/Helsinki" },
        { QStringLiteral("athens"), "Europe/Athens" },
        { QStringLiteral("istanbul"), "Europe/Istanbul" },
        { QStringLiteral("moscow"), "Europe/Moscow" },
        { QStringLiteral("dubai"), "Asia/Dubai" },
        { QStringLiteral("mumbai"), "Asia/Kolkata" },
        { QStringLiteral("delhi"), "Asia/Kolkata" },
        { QStringLiteral("singapore"), "Asia/Singapore" },
        { QStringLiteral("hong kong"), "Asia/Hong_Kong" },
        { QStringLiteral("shanghai"), "Asia/Shanghai" },
        { QStringLiteral("beijing"), "Asia/Shanghai" },
        { QStringLiteral("seoul"), "Asia/Seoul" },
        { QStringLiteral("tokyo"), "Asia/Tokyo" },
        { QStringLiteral("sydney"), "Australia/Sydney" },
        { QStringLiteral("melbourne"), "Australia/Melbourne" },
        { QStringLiteral("auckland"), "Pacific/Auckland" },
    };
    // Trims the ends and folds each run of white space into one space, so " New   York " becomes
    // "New York" and, lowered in lookUp, finds "new york".
    QString key = words.toString().simplified();
    const char* id = lookUp(places, key);
    return id ? zoneNamed(id) : std::nullopt;
}

} // namespace vantle::quickadd
