/*
 * Compares, hashes and stores list icons; equality and hashing both use the composed text, so
 * equal icons hash alike.
 */
#include "CoreModels/ListIcon.h"

#include "CoreModels/Hashing.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

namespace vantle {

QString canonicalComposed(const QString& text)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status) || !nfc)
        return text;
    // Wraps the QString's buffer without copying it, so text must stay alive and unchanged while
    // source is used.
    const icu::UnicodeString source(false, reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
    if (nfc->isNormalized(source, status) && U_SUCCESS(status))
        return text;
    // ICU calls do nothing when handed a failed status, so an error from the check above must be
    // cleared first.
    status = U_ZERO_ERROR;
    const icu::UnicodeString composed = nfc->normalize(source, status);
    if (U_FAILURE(status))
        return text;
    return QString(reinterpret_cast<const QChar*>(composed.getBuffer()), composed.length());
}

bool operator==(const ListIcon& a, const ListIcon& b)
{
    // Identical texts are settled first, which spares them the normalisation.
    return a.kind == b.kind && (a.text == b.text || canonicalComposed(a.text) == canonicalComposed(b.text));
}

size_t qHash(const ListIcon& value, size_t seed)
{
    return HashBuilder(seed).add(static_cast<unsigned>(value.kind)).add(canonicalComposed(value.text)).value();
}

nlohmann::json toJson(const ListIcon& value, const JsonCoding& coding)
{
    return writeJsonCaseValue(value.isSymbol() ? "symbol" : "emoji", value.text, coding);
}

void fromJson(const nlohmann::json& json, ListIcon& value, const JsonCoding& coding)
{
    const JsonCase found = readJsonCase(json, { "symbol", "emoji" });
    const JsonObjectReader payload(found.payload, coding);
    // The index follows the name order given to readJsonCase, so 0 means symbol; both must change
    // together.
    value = ListIcon { found.index == 0 ? ListIcon::Kind::symbol : ListIcon::Kind::emoji, payload.required<QString>("_0") };
}

} // namespace vantle
