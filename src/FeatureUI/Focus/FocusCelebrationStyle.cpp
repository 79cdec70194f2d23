/*
 * Maps the celebration styles to their stored names and settings texts, and back from a stored
 * name to a style. Reading goes from the defaults through fromRawValue, which compares the text
 * with the raw value of each listed case. A style therefore has to appear both in the list and in
 * the switches to survive being stored and read again.
 */
#include "FeatureUI/Focus/FocusCelebrationStyle.h"

#include "Platform/UserDefaults.h"

namespace vantle {

QList<FocusCelebrationStyle> FocusCelebrationStyle::allCases()
{
    // This order is also the search order of fromRawValue; a style left out here could not be read
    // back.
    return { liquidDrop, dealtCard, comet, islandBloom, off };
}

std::optional<FocusCelebrationStyle> FocusCelebrationStyle::fromRawValue(const QString& rawValue)
{
    // The comparison is exact and case-sensitive: "comet" is found, "Comet" is not.
    for (const FocusCelebrationStyle style : allCases())
        if (style.rawValue() == rawValue)
            return style;
    return std::nullopt;
}

FocusCelebrationStyle FocusCelebrationStyle::stored(const UserDefaults& defaults)
{
    const DefaultsValue<QString> text = defaults.stringValue(storageKey());
    if (!text.found())
        return defaultStyle();
    // A stored name that no longer matches a style falls back to the default, and the stored text
    // is left untouched.
    return fromRawValue(*text.value).value_or(defaultStyle());
}

QString FocusCelebrationStyle::rawValue() const
{
    // These texts are persisted, so changing one turns existing settings into the default style.
    // The titles below can change freely.
    switch (m_value) {
    case liquidDrop:
        return QStringLiteral("liquidDrop");
    case dealtCard:
        return QStringLiteral("dealtCard");
    case comet:
        return QStringLiteral("comet");
    case islandBloom:
        return QStringLiteral("islandBloom");
    case off:
        return QStringLiteral("off");
    }
    return {};
}

QString FocusCelebrationStyle::title() const
{
    switch (m_value) {
    case liquidDrop:
        return QStringLiteral("Liquid Drop");
    case dealtCard:
        return QStringLiteral("Dealt Card");
    case comet:
        return QStringLiteral("Comet & Fireworks");
    case islandBloom:
        return QStringLiteral("Island Bloom");
    case off:
        return QStringLiteral("Off");
    }
    return {};
}

QString FocusCelebrationStyle::summary() const
{
    // Display text only; nothing is looked up by it.
    switch (m_value) {
    case liquidDrop:
        return QStringLiteral("The notch drips a drop of ink that splashes into the card. Grab it and it wobbles like jelly.");
    case dealtCard:
        return QStringLiteral("The notch deals a card that flips over with confetti. It tilts toward the pointer; toss it away.");
    case comet:
        return QStringLiteral("A comet shoots out and bursts into sparks that gather into the ring. Click to set off more.");
    case islandBloom:
        return QStringLiteral("The notch stretches down and blooms open, calm and quiet. Pop the bubbles.");
    case off:
        return QStringLiteral("Just the completion sound, and a note in Vantle's window.");
    }
    return {};
}

} // namespace vantle
