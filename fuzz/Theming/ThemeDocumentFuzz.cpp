#include "Theming/JSONSchemaValidator.h"
#include "Theming/ThemeDecodingError.h"
#include "Theming/ThemeDocument.h"

#include <QFile>

#include <cstddef>
#include <cstdint>

// Arbitrary bytes as a theme document: the schema check and the strict
// decoder must never crash, and a document that decodes must survive an
// encode/decode round trip unchanged.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const vantle::JSONSchemaValidator validator = [] {
        QFile file(QStringLiteral(VANTLE_THEME_SOURCE_RESOURCES "/theme.schema.json"));
        if (!file.open(QIODevice::ReadOnly))
            abort();
        return vantle::JSONSchemaValidator(file.readAll());
    }();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    (void)validator.validate(bytes);
    try {
        const vantle::ThemeDocument document = vantle::ThemeDocument::decode(bytes);
        if (vantle::themeDocumentFromJson(vantle::toJson(document)) != document)
            abort();
    } catch (const vantle::ThemeDecodingError&) { }
    return 0;
}
