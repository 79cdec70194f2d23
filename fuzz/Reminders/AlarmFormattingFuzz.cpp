#include "FeatureUI/Reminders/AlarmFormatting.h"

#include "CoreModels/CalendarHelper.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

// Any double as a relative offset (NaN, infinities, subnormals, huge values)
// and any 64-bit millisecond count as an absolute instant: the label always
// answers, and a relative one is never empty.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const vantle::CalendarHelper calendar(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("de_DE")), vantle::Weekday::monday);
    if (size < sizeof(double))
        return 0;
    double offset = 0;
    std::memcpy(&offset, data, sizeof offset);
    if (vantle::AlarmFormatting::label(vantle::Alarm::relative(offset), calendar).isEmpty())
        __builtin_trap();
    if (size >= sizeof(double) + sizeof(qint64)) {
        qint64 ms = 0;
        std::memcpy(&ms, data + sizeof(double), sizeof ms);
        static_cast<void>(
            vantle::AlarmFormatting::label(vantle::Alarm::absolute(QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc())), calendar));
    }
    return 0;
}
