#pragma once

#include <QString>

class QMimeType;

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

    // The identifier of a file type: the known one of the MIME type, its
    // aliases or ancestors, else the broad image/audio/movie type of its
    // family, else generic data.
    [[nodiscard]] static QString identifierForMime(const QMimeType& mime);
    // The identifier for a file by its name's extension alone (the file is
    // not read); generic data without a recognised extension.
    [[nodiscard]] static QString identifierForFileName(const QString& fileName);
};

} // namespace vantle
