/*
 * Helpers for tests that pass values through the JSON coding: one parses literal JSON, one expects
 * a decode to fail with a given error kind, and one checks that decoding undoes encoding.
 */
#pragma once

#include "CoreModels/DecodingError.h"
#include "CoreModels/JsonCoding.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace vantle::test {

inline nlohmann::json json(const char* text)
{
    return nlohmann::json::parse(text);
}

// Decodes and expects a DecodingError of `kind` (and, when given, the debug text).
template<class T>
void expectDecodingFails(const nlohmann::json& input, DecodingError::Kind kind, const QString& debugDescription = {},
    const JsonCoding& coding = JsonCoding::iso8601())
{
    try {
        (void)decodeJson<T>(input, coding);
        // Reached when decodeJson returns normally; ADD_FAILURE records the failure without
        // throwing, so the catch below is not entered. An exception of another type leaves this
        // function uncaught.
        ADD_FAILURE() << "decoded without error: " << input.dump();
    } catch (const DecodingError& error) {
        EXPECT_EQ(error.kind(), kind) << input.dump() << " -> " << error.what();
        if (!debugDescription.isEmpty()) {
            EXPECT_EQ(error.debugDescription(), debugDescription) << input.dump();
        }
    }
}

inline const QString oneKey = QStringLiteral("Invalid number of keys found, expected one.");

// Encoding then decoding gives an equal value, in both date forms.
template<class T> void expectRoundTrip(const T& value)
{
    // A default-built JsonCoding supplies the second date form.
    for (const auto& coding : { JsonCoding::iso8601(), JsonCoding {} }) {
        const std::string text = encodeJsonText(value, coding);
        EXPECT_TRUE(decodeJsonText<T>(text, coding) == value) << text;
    }
}

} // namespace vantle::test
