/*
 * Reads the schema once at construction, then turns each requested appearance into a checked
 * document: size-limited read, JSON parse, schema validation, decoding, and last a comparison of
 * the declared appearance with the requested one. Construction reports failure by throwing, while
 * load() and validateAndDecode() hand it back inside the result variant. The built-in light theme
 * takes the same path once per process and has to handle both styles.
 */
#include "Theming/ThemeLoader.h"

#include "Theming/ThemeDecodingError.h"
#include "Theming/ThemeResources.h"

#include "Platform/RegularFile.h"

#include <QFileInfo>

#include <mutex>

namespace vantle {

Q_LOGGING_CATEGORY(lcThemeLoader, "com.vantle.app.ThemeLoader")

namespace {

QByteArray readSchema(const QString& folder)
{
    const QString path = folder + QStringLiteral("/theme.schema.json");
    RegularFileRead read = readRegularFile(path, ThemeLoader::kMaxDocumentBytes);
    // Any read that is not ok() becomes resourceMissing; its status and error text are not passed
    // on.
    if (!read.ok())
        throw ThemeLoaderError::resourceMissing(QStringLiteral("theme.schema.json"));
    return std::move(read.bytes);
}

QString themesFolder(const QString& folder)
{
    const QString path = folder + QStringLiteral("/Themes");
    if (!QFileInfo(path).isDir())
        throw ThemeLoaderError::resourceMissing(QStringLiteral("Themes"));
    return path;
}

} // namespace

// Members initialise in their declaration order, so the schema is read before the Themes folder is
// looked for: a folder lacking both is reported as missing theme.schema.json.
ThemeLoader::ThemeLoader(const QString& resourceFolder)
    : m_resourceFolder(resourceFolder)
    , m_validator(readSchema(resourceFolder))
    , m_themesDirectory(themesFolder(resourceFolder))
{ }

ThemeLoadResult ThemeLoader::validateAndDecode(const QByteArray& bytes) const
{
    nlohmann::ordered_json value;
    try {
        value = nlohmann::ordered_json::parse(bytes.begin(), bytes.end());
    } catch (const nlohmann::ordered_json::exception&) {
        // A parse failure is expressed as one violation at the root path "$", so callers handle it
        // like any schema mismatch.
        return ThemeLoaderError::schemaViolation({ SchemaValidationError(QStringLiteral("$"), QStringLiteral("not valid JSON")) });
    }
    if (auto errors = m_validator.validate(value); !errors.isEmpty())
        return ThemeLoaderError::schemaViolation(std::move(errors));
    try {
        return themeDocumentFromJson(value);
    } catch (const ThemeDecodingError& e) {
        return ThemeLoaderError::decodeFailed(e.errorDescription());
    }
}

ThemeLoadResult ThemeLoader::load(ThemeDocument::Appearance appearance) const
{
    const QString name = rawValue(appearance);
    const QString relative = QStringLiteral("Themes/%1.json").arg(name);
    const RegularFileRead read = readRegularFile(m_themesDirectory + QLatin1Char('/') + name + QStringLiteral(".json"), kMaxDocumentBytes);
    // Missing is the starting answer, and only that answer leaves by the early return, unlogged.
    // An oversized file and a rejected document both go on to the logging branch.
    ThemeLoadResult result = ThemeLoaderError::resourceMissing(relative);
    if (read.status == RegularFileRead::Status::tooLarge)
        result = ThemeLoaderError::decodeFailed(QStringLiteral("%1 %2").arg(relative, read.error));
    else if (read.ok())
        result = validateAndDecode(read.bytes);
    else
        return result;
    if (const auto* error = std::get_if<ThemeLoaderError>(&result)) {
        qCCritical(lcThemeLoader).noquote() << QStringLiteral("Theme %1 rejected: %2").arg(name, error->errorDescription());
        return result;
    }
    const auto& document = std::get<ThemeDocument>(result);
    // Runs after the logging branch, so a mismatch is returned without a log line.
    if (document.appearance != appearance)
        return ThemeLoaderError::decodeFailed(QStringLiteral("%1 declares appearance '%2'").arg(relative, rawValue(document.appearance)));
    return result;
}

const ThemeDocument& ThemeDocument::builtInLight()
{
    static std::once_flag once;
    static ThemeDocument light;
    // Concurrent first callers wait here until the document is filled in; later calls get the same
    // object back.
    std::call_once(once, [] {
        try {
            ThemeLoadResult result = ThemeLoader(ThemeResources::folder()).load(Appearance::Light);
            if (auto* error = std::get_if<ThemeLoaderError>(&result))
                qFatal("The built-in light theme cannot be loaded: %s", qPrintable(error->errorDescription()));
            light = std::get<ThemeDocument>(std::move(result));
        } catch (const ThemeError& e) {
            qFatal("The theme resources cannot be read: %s", qPrintable(e.errorDescription()));
        }
    });
    return light;
}

} // namespace vantle
