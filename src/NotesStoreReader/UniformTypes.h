#pragma once

#include <QString>

namespace vantle {

// A small registry of uniform type identifiers and the broad types each
// conforms to, standing in for the system type registry that Linux lacks. It
// knows the identifiers the notes store writes for attachments; anything else
// is unknown, which callers treat like an unrecognised type.
class UniformTypes
{
public:
    enum class Category { pdf, image, audio, movie, data, package };

    [[nodiscard]] static bool isKnown(const QString& identifier);
    // Whether `identifier` is, or descends from, the category's type. Unknown
    // identifiers conform to nothing.
    [[nodiscard]] static bool conforms(const QString& identifier, Category category);
};

} // namespace vantle
