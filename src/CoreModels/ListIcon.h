#pragma once

#include "CoreModels/JsonCoding.h"

#include <QString>

namespace vantle {

// The icon a user gave a reminder list: a symbol by name or an emoji. Two
// icons are equal when they are of one kind and their texts are canonically
// equivalent (so two spellings of "é" are one icon); a symbol and an emoji
// with the same text are different icons. Stored as
// {"symbol":{"_0":name}} or {"emoji":{"_0":text}}; the text is kept as given.
struct ListIcon {
    enum class Kind { symbol, emoji };

    Kind kind = Kind::symbol;
    QString text;

    [[nodiscard]] static ListIcon symbol(QString name) { return { Kind::symbol, std::move(name) }; }
    [[nodiscard]] static ListIcon emoji(QString emoji) { return { Kind::emoji, std::move(emoji) }; }

    [[nodiscard]] bool isSymbol() const { return kind == Kind::symbol; }
    [[nodiscard]] bool isEmoji() const { return kind == Kind::emoji; }

    friend bool operator==(const ListIcon& a, const ListIcon& b);
};

// The case index, then the text in its canonical composed (NFC) form.
[[nodiscard]] size_t qHash(const ListIcon& value, size_t seed = 0);

[[nodiscard]] nlohmann::json toJson(const ListIcon& value, const JsonCoding& coding = {});
void fromJson(const nlohmann::json& json, ListIcon& value, const JsonCoding& coding = {});

// The canonical composed form of a text (NFC); the text itself when ICU cannot normalise it.
[[nodiscard]] QString canonicalComposed(const QString& text);

} // namespace vantle
