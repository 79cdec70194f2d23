/*
 * Pins down which errors JSONSchemaValidator reports for small schemas, with their paths, wording
 * and order. Each table row gives a schema, a document and the errors expected; one loop validates
 * them and compares whole lists, so an extra, missing or reordered error fails the row. Schemas
 * whose root is unusable are refused earlier, by the constructor, which the second test covers.
 */
#include "Theming/JSONSchemaValidator.h"

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// One row of the table. An error's path starts at "$" for the root and grows to "$.a" for a member
// or "$[0]" for an item. An empty error list means the document must pass.
struct Case {
    const char* name;
    const char* schema;
    const char* document;
    std::vector<std::pair<const char*, const char*>> errors;
};

// Keeps the row's order, because the lists are compared position by position.
QList<SchemaValidationError> expected(const Case& c)
{
    QList<SchemaValidationError> list;
    for (const auto& [path, message] : c.errors)
        list << SchemaValidationError(QString::fromUtf8(path), QString::fromUtf8(message));
    return list;
}

} // namespace

// Order follows the kind of check and not the schema's text: in the row for required, additional
// and members, additionalProperties is written first, yet the missing "x" is reported before
// "extra", and the type of "a" comes last. A failed type check ends the work on that value, so a 1
// given for a string with a pattern yields one error.
TEST(JSONSchemaValidator, MessagesAndOrder)
{
    // A pattern's first match must cover the whole string: "a|ab" on "ab" matches "a" first, one
    // character of two, and fails. A reference that resolves hides its neighbours, so type number
    // beside it is ignored; one that doesn't resolve leaves them in force. Bounds are printed as
    // doubles, 5 as "5.0", and a value equal to maximum passes while one equal to exclusiveMinimum
    // fails. Numbers 0 and 1 pass as booleans, but true doesn't pass as a number.
    const std::vector<Case> cases = {
        { "empty document", R"({"type":"object"})", "", { { "$", "not valid JSON" } } },
        { "not JSON", R"({"type":"object"})", "{nope", { { "$", "not valid JSON" } } },
        { "scalar against object stops below", R"({"type":"object","required":["a"],"properties":{}})", "3",
            { { "$", "expected type object" } } },
        { "wrong type stops only that member", R"({"properties":{"a":{"type":"string","pattern":"x"},"b":{"type":"number","minimum":5}}})",
            R"({"a":1,"b":2})", { { "$.a", "expected type string" }, { "$.b", "must be >= 5.0" } } },
        { "missing reference uses own members", R"({"properties":{"a":{"$ref":"#/$defs/nothing","type":"string"}}})", R"({"a":1})",
            { { "$.a", "expected type string" } } },
        { "reference replaces the schema", R"({"$defs":{"s":{"type":"string"}},"properties":{"a":{"$ref":"#/$defs/s","type":"number"}}})",
            R"({"a":1})", { { "$.a", "expected type string" } } },
        { "enum of strings", R"({"enum":["light","dark"]})", R"("sepia")", { { "$", "value not in enum [\"light\", \"dark\"]" } } },
        { "enum rejects non-strings", R"({"properties":{"a":{"enum":["light"]},"b":{"enum":["light"]},"c":{"enum":["light"]}}})",
            R"({"a":1,"b":true,"c":null})",
            { { "$.a", "value not in enum [\"light\"]" }, { "$.b", "value not in enum [\"light\"]" },
                { "$.c", "value not in enum [\"light\"]" } } },
        { "pattern anchored or not", R"({"properties":{"a":{"pattern":"^[a-z]+$"},"b":{"pattern":"[a-z]+"}}})", R"({"a":"ab1","b":"ab1"})",
            { { "$.a", "does not match pattern ^[a-z]+$" }, { "$.b", "does not match pattern [a-z]+" } } },
        { "pattern first match must cover", R"({"pattern":"a|ab"})", R"("ab")", { { "$", "does not match pattern a|ab" } } },
        { "pattern whole match passes", R"({"pattern":"[a-z]+"})", R"("abc")", {} },
        { "uncompilable pattern skipped", R"({"pattern":"(("})", R"("abc")", {} },
        { "pattern counts UTF-16 units", R"({"pattern":"^.{2}$"})", "\"\xF0\x9F\x98\x80\"", { { "$", "does not match pattern ^.{2}$" } } },
        { "bounds", R"({"properties":{"a":{"minimum":0},"b":{"exclusiveMinimum":0},"c":{"maximum":10},"d":{"maximum":0.5}}})",
            R"({"a":-1,"b":0,"c":10,"d":1})", { { "$.a", "must be >= 0.0" }, { "$.b", "must be > 0.0" }, { "$.d", "must be <= 0.5" } } },
        { "required then additional then members",
            R"({"additionalProperties":false,"required":["x"],"properties":{"a":{"type":"string"}}})", R"({"a":1,"extra":2})",
            { { "$.x", "required property missing" }, { "$.extra", "additional property not allowed" },
                { "$.a", "expected type string" } } },
        { "additionalProperties as 0 reads as false", R"({"additionalProperties":0,"properties":{}})", R"({"z":1})",
            { { "$.z", "additional property not allowed" } } },
        { "required with a number is ignored", R"({"required":["a",1],"properties":{}})", "{}", {} },
        { "required without properties is not checked", R"({"required":["a"]})", "{}", {} },
        { "items", R"({"minItems":2,"items":{"type":"string"}})", "[1]",
            { { "$", "must have >= 2 items" }, { "$[0]", "expected type string" } } },
        { "maxItems", R"({"maxItems":1,"items":{}})", "[1,2]", { { "$", "must have <= 1 items" } } },
        { "integer accepts 3.0 not 3.5", R"({"items":{"type":"integer"}})", "[3.0,3.5]", { { "$[1]", "expected type integer" } } },
        { "booleans are not numbers", R"({"type":"number"})", "true", { { "$", "expected type number" } } },
        { "boolean accepts 0 and 1", R"({"items":{"type":"boolean"}})", "[0,1,true,2]", { { "$[3]", "expected type boolean" } } },
        { "type array skipped", R"({"type":["string"]})", "1", {} },
        { "unknown keywords ignored", R"({"const":3,"oneOf":[]})", "1", {} },
    };
    for (const Case& c : cases) {
        // Names the row in a failure message; EXPECT_EQ below lets the remaining rows run after
        // one fails.
        SCOPED_TRACE(c.name);
        const JSONSchemaValidator validator(QByteArray(c.schema));
        EXPECT_EQ(validator.validate(QByteArray(c.document)), expected(c));
    }
}

TEST(JSONSchemaValidator, SchemaRootMustBeAnObject)
{
    try {
        JSONSchemaValidator validator(QByteArray("[1]"));
        // Reached only when the constructor accepts the array.
        ADD_FAILURE();
    } catch (const SchemaValidationError& e) {
        // The description joins path and message with a colon and a space.
        EXPECT_EQ(e.description(), QStringLiteral("$: schema root is not a JSON object"));
    }
    // Broken text and a bare scalar both raise the parse error, unlike the array above, which
    // raises a validation error. As a document, "3" is accepted and checked against the schema.
    EXPECT_THROW(JSONSchemaValidator(QByteArray("{")), SchemaParseError);
    EXPECT_THROW(JSONSchemaValidator(QByteArray("3")), SchemaParseError);
}
