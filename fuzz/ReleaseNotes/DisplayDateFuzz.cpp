#include "CoreModels/CalendarHelper.h"
#include "FeatureUI/ReleaseNotes/ReleaseNotesDocument.h"

#include <QLocale>
#include <QTimeZone>

#include <cstddef>
#include <cstdint>

// Arbitrary text as a release date, in two locales and time zones: the
// display rule never crashes, whatever the pieces and their sizes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const vantle::CalendarHelper us(QTimeZone("America/New_York"), QLocale(QStringLiteral("en_US")), vantle::Weekday::sunday);
    static const vantle::CalendarHelper de(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("de_DE")), vantle::Weekday::monday);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    (void)vantle::displayDate(text, us);
    (void)vantle::displayDate(text, de);
    return 0;
}
