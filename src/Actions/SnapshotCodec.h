#pragma once

#include "Actions/ActionError.h"
#include "CoreModels/JsonCoding.h"

#include <QString>

#include <exception>
#include <optional>

namespace vantle {

// The activity log's snapshot form: one compact JSON object, members sorted
// by key at every depth, dates as ISO-8601 UTC to whole seconds, "/" written
// as "\/". Rows written once are read back by undo at any later time, so the
// writer's output is fixed; the reader accepts any member order and both
// forms of the slash.
class SnapshotCodec
{
public:
    // Encoding errors are thrown unchanged.
    template<class T> [[nodiscard]] QString write(const T& value) const { return text(encodeJson(value, m_coding)); }

    // Absent text, text that is not JSON or JSON of another shape: corruptSnapshot.
    template<class T> [[nodiscard]] T read(const std::optional<QString>& text) const
    {
        if (!text)
            throw ActionError::corruptSnapshot();
        try {
            return decodeJsonText<T>(text->toStdString(), m_coding);
        } catch (const std::exception&) {
            throw ActionError::corruptSnapshot();
        }
    }

    // The parsed object of a snapshot text, for readers of extra members.
    [[nodiscard]] static std::optional<nlohmann::json> object(const std::optional<QString>& text);

    // The snapshot text of a JSON value.
    [[nodiscard]] static QString text(const nlohmann::json& json);

private:
    JsonCoding m_coding = JsonCoding::iso8601();
};

} // namespace vantle
