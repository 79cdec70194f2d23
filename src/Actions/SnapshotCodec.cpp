#include "Actions/SnapshotCodec.h"

namespace vantle {

QString SnapshotCodec::text(const nlohmann::json& json)
{
    // nlohmann's default object keeps its members in a sorted map, so every
    // depth comes out in key order; the dump is compact.
    const std::string dumped = json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string escaped;
    escaped.reserve(dumped.size());
    // A slash can only occur inside a string in JSON text.
    for (const char c : dumped) {
        if (c == '/')
            escaped += "\\/";
        else
            escaped += c;
    }
    return QString::fromStdString(escaped);
}

std::optional<nlohmann::json> SnapshotCodec::object(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    try {
        nlohmann::json json = parseJsonText(text->toStdString());
        if (json.is_object())
            return json;
    } catch (const std::exception&) { }
    return std::nullopt;
}

} // namespace vantle
