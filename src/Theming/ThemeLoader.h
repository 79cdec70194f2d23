#pragma once

#include "Theming/JSONSchemaValidator.h"
#include "Theming/ThemeDocument.h"
#include "Theming/ThemeLoaderError.h"

#include <QLoggingCategory>

#include <variant>

namespace vantle {

Q_DECLARE_LOGGING_CATEGORY(lcThemeLoader)

// Either a checked document or why there is none.
using ThemeLoadResult = std::variant<ThemeDocument, ThemeLoaderError>;

// Turns the theme resources into checked documents: each document is read
// afresh, validated against the schema (read once), decoded strictly, and must
// declare the appearance it was loaded for. Immutable after construction.
class ThemeLoader
{
public:
    // Over a resource folder (ThemeResources::folder() in the application).
    // Throws ThemeLoaderError::resourceMissing("theme.schema.json"), a
    // SchemaParseError or SchemaValidationError from the schema, a
    // ThemeLoaderError when the schema cannot be read, or
    // resourceMissing("Themes") when that folder is absent.
    explicit ThemeLoader(const QString& resourceFolder);

    // The largest theme document or schema that is read: the shipped ones
    // are a few KiB, and the whole start-up waits on the parse.
    static constexpr qint64 kMaxDocumentBytes = 1024 * 1024;

    // Never throws; schema and decode rejections, and a document larger than
    // kMaxDocumentBytes (refused unread), are logged as
    // "Theme <name> rejected: <error>".
    [[nodiscard]] ThemeLoadResult load(ThemeDocument::Appearance appearance) const;
    // Validation then decoding of one document's bytes; no appearance check, no log.
    [[nodiscard]] ThemeLoadResult validateAndDecode(const QByteArray& bytes) const;

    [[nodiscard]] QString resourceFolder() const { return m_resourceFolder; }
    [[nodiscard]] QString themesDirectory() const { return m_themesDirectory; }

private:
    QString m_resourceFolder;
    JSONSchemaValidator m_validator;
    QString m_themesDirectory;
};

} // namespace vantle
