/*
 * Checks a JSON value against a schema and collects a message for each violation. The constructor
 * parses the schema once and sets its definitions apart. Both public validate overloads lead to
 * the recursive one, which resolves a reference, tests the keywords, then descends into properties
 * and array elements, lengthening the path as it goes. The free helpers turn loosely typed JSON
 * into optionals, so a keyword value of the wrong kind simply drops out. The error list is the one
 * thing the recursion writes to.
 */
#include "Theming/JSONSchemaValidator.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <charconv>
#include <cmath>
#include <optional>

namespace vantle {

namespace {

using Json = nlohmann::ordered_json;

std::optional<double> numericValue(const Json& v)
{
    if (v.is_number())
        return v.get<double>();
    return std::nullopt;
}

// Booleans also read from the numbers 0 and 1.
std::optional<bool> booleanValue(const Json& v)
{
    if (v.is_boolean())
        return v.get<bool>();
    if (const auto n = numericValue(v)) {
        if (*n == 0)
            return false;
        if (*n == 1)
            return true;
    }
    return std::nullopt;
}

// 3 and 3.0 both give 3, while 2.5 gives nothing. The 9.0e15 limit lies just below 2^53, so within
// it a double holds whole numbers exactly and the cast cannot overflow.
std::optional<long long> integerValue(const Json& v)
{
    const auto n = numericValue(v);
    if (!n || !std::isfinite(*n) || std::trunc(*n) != *n || std::fabs(*n) > 9.0e15)
        return std::nullopt;
    return static_cast<long long>(*n);
}

// All or nothing: one element that is not a string voids the whole list, and the caller then skips
// the keyword. An empty array gives an empty list, not nullopt.
std::optional<QList<QString>> stringList(const Json& v)
{
    if (!v.is_array())
        return std::nullopt;
    QList<QString> names;
    for (const Json& e : v) {
        if (!e.is_string())
            return std::nullopt;
        names << QString::fromStdString(e.get<std::string>());
    }
    return names;
}

bool matchesType(const Json& value, const std::string& type)
{
    if (type == "object")
        return value.is_object();
    if (type == "array")
        return value.is_array();
    if (type == "string")
        return value.is_string();
    if (type == "boolean")
        return booleanValue(value).has_value();
    // Judged by value, not by how the number was written, so 3.0 passes as an integer. Unlike
    // integerValue this sets no upper limit.
    if (type == "integer") {
        const auto n = numericValue(value);
        return n && std::isfinite(*n) && std::trunc(*n) == *n;
    }
    if (type == "number")
        return value.is_number();
    // A type name not handled above accepts any value.
    return true;
}

// Shortest round-trip text, always with a fractional part ("12.0", "0.5").
QString boundText(double d)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, d);
    std::string text(buffer, result.ptr);
    // An 'e' marks an exponent and an 'n' occurs in "inf" and "nan"; such texts stay as they are.
    // 12 prints as "12" and becomes "12.0", but "1e+20" is left alone.
    if (text.find_first_of(".en") == std::string::npos)
        text += ".0";
    return QString::fromStdString(text);
}

QString enumMemberText(const Json& member)
{
    if (member.is_string())
        return QLatin1Char('"') + QString::fromStdString(member.get<std::string>()) + QLatin1Char('"');
    // A float member keeps its fraction in the message (1.0 reads "1.0"), while an integer member
    // goes through dump and reads "1".
    if (member.is_number_float())
        return boundText(member.get<double>());
    return QString::fromStdString(member.dump());
}

bool enumMatches(const Json& value, const Json& member)
{
    if (value.is_string() || member.is_string())
        return value.is_string() && member.is_string() && value.get<std::string>() == member.get<std::string>();
    // Numbers compare by value, so 1 equals 1.0. A boolean does not equal a number here, although
    // the type check lets 0 and 1 pass as booleans.
    return value == member;
}

// Reports through `compiled` whether the pattern itself was usable. A pattern that does not
// compile returns true, so it counts as no violation; a failure while matching returns false with
// `compiled` set, and so counts as a mismatch.
bool wholeMatch(const QString& pattern, const QString& text, bool& compiled)
{
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError;
    const icu::UnicodeString icuPattern(reinterpret_cast<const UChar*>(pattern.utf16()), static_cast<int32_t>(pattern.size()));
    std::unique_ptr<icu::RegexPattern> regex(icu::RegexPattern::compile(icuPattern, 0, parseError, status));
    if (U_FAILURE(status) || !regex) {
        compiled = false;
        return true;
    }
    compiled = true;
    // The matcher refers to this string and to the compiled pattern rather than copying them, so
    // both must outlive it.
    const icu::UnicodeString icuText(reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size()));
    std::unique_ptr<icu::RegexMatcher> matcher(regex->matcher(icuText, status));
    if (U_FAILURE(status) || !matcher)
        return false;
    if (!matcher->find(status) || U_FAILURE(status))
        return false;
    const int32_t start = matcher->start(status);
    const int32_t end = matcher->end(status);
    // Only the first match is examined: "a|ab" on "ab" finds "a", which ends at 1 and not 2, so
    // the text is refused even though the other alternative would cover it.
    return U_SUCCESS(status) && start == 0 && end == icuText.length();
}

} // namespace

JSONSchemaValidator::JSONSchemaValidator(const QByteArray& schemaData)
{
    try {
        m_root = Json::parse(schemaData.begin(), schemaData.end());
    } catch (const Json::exception& e) {
        throw SchemaParseError(QString::fromUtf8(e.what()));
    }
    // Scalars are turned away first, so the next check can only meet an array and the two cases
    // throw different errors.
    if (!m_root.is_object() && !m_root.is_array())
        throw SchemaParseError(QStringLiteral("the top level is neither an object nor an array"));
    if (!m_root.is_object())
        throw SchemaValidationError(QStringLiteral("$"), QStringLiteral("schema root is not a JSON object"));
    const auto defs = m_root.find("$defs");
    // Falls back to an empty object, so resolve can search m_defs without checking whether the
    // schema had definitions.
    m_defs = (defs != m_root.end() && defs->is_object()) ? *defs : Json::object();
}

QList<SchemaValidationError> JSONSchemaValidator::validate(const QByteArray& document) const
{
    Json value;
    try {
        value = Json::parse(document.begin(), document.end());
    } catch (const Json::exception&) {
        return { SchemaValidationError(QStringLiteral("$"), QStringLiteral("not valid JSON")) };
    }
    return validate(value);
}

QList<SchemaValidationError> JSONSchemaValidator::validate(const Json& document) const
{
    QList<SchemaValidationError> errors;
    validate(document, m_root, QStringLiteral("$"), errors);
    return errors;
}

// Returns a reference into m_defs, or the argument itself when the reference is absent, has
// another prefix or names no object. "#/$defs/color" looks up "color". Once a target is found, it
// replaces the referring schema entirely, so keywords beside the $ref are not read.
const Json& JSONSchemaValidator::resolve(const Json& schema) const
{
    const auto ref = schema.find("$ref");
    if (ref == schema.end() || !ref->is_string())
        return schema;
    const std::string& text = ref->get_ref<const std::string&>();
    static const std::string prefix = "#/$defs/";
    if (text.rfind(prefix, 0) != 0)
        return schema;
    const auto target = m_defs.find(text.substr(prefix.size()));
    if (target == m_defs.end() || !target->is_object())
        return schema;
    return *target;
}

// Each recursive call moves to a child of `value`, so a definition that refers to itself still
// ends when the document does. Errors are appended in the order the checks run.
void JSONSchemaValidator::validate(
    const Json& value, const Json& unresolved, const QString& path, QList<SchemaValidationError>& errors) const
{
    const Json& schema = resolve(unresolved);
    const auto member = [&schema](const char* key) -> const Json* {
        const auto it = schema.find(key);
        return it == schema.end() ? nullptr : &*it;
    };
    const auto fail = [&errors](const QString& at, const QString& message) { errors.append(SchemaValidationError(at, message)); };

    if (const Json* type = member("type"); type && type->is_string()) {
        if (!matchesType(value, type->get<std::string>())) {
            fail(path, QStringLiteral("expected type ") + QString::fromStdString(type->get<std::string>()));
            // A value of the wrong type gets this one error; its other keywords and its children
            // are not examined.
            return;
        }
    }

    if (const Json* options = member("enum"); options && options->is_array()) {
        bool found = false;
        QStringList texts;
        for (const Json& option : *options) {
            // The loop goes on after a hit because `texts` must list every member for the message.
            found = found || enumMatches(value, option);
            texts << enumMemberText(option);
        }
        if (!found)
            fail(path, QStringLiteral("value not in enum [") + texts.join(QStringLiteral(", ")) + QLatin1Char(']'));
    }

    if (const Json* pattern = member("pattern"); pattern && pattern->is_string() && value.is_string()) {
        const QString patternText = QString::fromStdString(pattern->get<std::string>());
        bool compiled = false;
        // wholeMatch has to stay on the left: it sets `compiled`, which the right-hand side then
        // reads.
        if (!wholeMatch(patternText, QString::fromStdString(value.get<std::string>()), compiled) && compiled)
            fail(path, QStringLiteral("does not match pattern ") + patternText);
    }

    if (const auto number = numericValue(value)) {
        // A value equal to the bound passes here and for maximum, but fails exclusiveMinimum: with
        // a bound of 0, the value 0 violates only the latter.
        if (const Json* bound = member("minimum"); bound && bound->is_number() && *number < bound->get<double>())
            fail(path, QStringLiteral("must be >= ") + boundText(bound->get<double>()));
        if (const Json* bound = member("maximum"); bound && bound->is_number() && *number > bound->get<double>())
            fail(path, QStringLiteral("must be <= ") + boundText(bound->get<double>()));
        if (const Json* bound = member("exclusiveMinimum"); bound && bound->is_number() && *number <= bound->get<double>())
            fail(path, QStringLiteral("must be > ") + boundText(bound->get<double>()));
    }

    if (const Json* properties = member("properties"); properties && properties->is_object() && value.is_object()) {
        const auto childPath = [&path](const std::string& name) { return path + QLatin1Char('.') + QString::fromStdString(name); };
        if (const Json* required = member("required")) {
            if (const auto names = stringList(*required)) {
                for (const QString& name : *names) {
                    if (!value.contains(name.toStdString()))
                        fail(path + QLatin1Char('.') + name, QStringLiteral("required property missing"));
                }
            }
        }
        if (const Json* additional = member("additionalProperties")) {
            // An empty optional does not equal false, so a schema object or other non-boolean
            // forbids nothing. The number 0 does count as false.
            if (booleanValue(*additional) == false) {
                for (const auto& [name, _] : value.items()) {
                    if (!properties->contains(name))
                        fail(childPath(name), QStringLiteral("additional property not allowed"));
                }
            }
        }
        // Walks the schema's properties, not the value's, so nested errors follow schema order. An
        // absent property is passed over here, since only `required` may report it.
        for (const auto& [name, propertySchema] : properties->items()) {
            const auto it = value.find(name);
            if (it != value.end() && propertySchema.is_object())
                validate(*it, propertySchema, childPath(name), errors);
        }
    }

    if (const Json* items = member("items"); items && items->is_object() && value.is_array()) {
        const auto count = static_cast<long long>(value.size());
        if (const Json* minItems = member("minItems")) {
            // integerValue accepts 2.0 as 2 and drops 2.5, in which case the limit is ignored.
            if (const auto n = integerValue(*minItems); n && count < *n)
                fail(path, QStringLiteral("must have >= %1 items").arg(*n));
        }
        if (const Json* maxItems = member("maxItems")) {
            if (const auto n = integerValue(*maxItems); n && count > *n)
                fail(path, QStringLiteral("must have <= %1 items").arg(*n));
        }
        // Indexes count from 0, so the second element of "$.stops" is reported at "$.stops[1]".
        for (std::size_t i = 0; i < value.size(); ++i)
            validate(value[i], *items, path + QStringLiteral("[%1]").arg(i), errors);
    }
}

} // namespace vantle
