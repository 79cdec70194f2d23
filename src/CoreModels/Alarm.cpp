#include "CoreModels/Alarm.h"

#include "CoreModels/Hashing.h"

namespace vantle {

size_t qHash(const Alarm& value, size_t seed)
{
    HashBuilder hash(seed);
    hash.add(value.value.index());
    if (const auto* relative = std::get_if<Alarm::Relative>(&value.value))
        hash.add(relative->offset);
    else
        hash.add(std::get<Alarm::Absolute>(value.value).date);
    return hash.value();
}

nlohmann::json toJson(const Alarm& value, const JsonCoding& coding)
{
    if (const auto* relative = std::get_if<Alarm::Relative>(&value.value))
        return writeJsonCaseValue("relative", relative->offset, coding);
    return writeJsonCaseValue("absolute", std::get<Alarm::Absolute>(value.value).date, coding);
}

void fromJson(const nlohmann::json& json, Alarm& value, const JsonCoding& coding)
{
    const JsonCase found = readJsonCase(json, { "relative", "absolute" });
    const JsonObjectReader payload(found.payload, coding);
    if (found.index == 0)
        value = Alarm::relative(payload.required<double>("_0"));
    else
        value = Alarm::absolute(payload.required<QDateTime>("_0"));
}

} // namespace vantle
