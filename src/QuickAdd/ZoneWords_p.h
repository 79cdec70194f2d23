#pragma once

#include <QStringView>
#include <QTimeZone>

#include <optional>

namespace vantle::quickadd {

// The zone a word after a clock time names: an abbreviation ("PST", "CET",
// "UTC"; two-letter ones only in capitals, so "pt" or "et" in a sentence
// stay words) or a city or region before "time" ("New York", "pacific").
// Summer and winter abbreviations name the same zone, whose rules then
// decide the offset of the day.
[[nodiscard]] std::optional<QTimeZone> zoneForAbbreviation(QStringView word);
[[nodiscard]] std::optional<QTimeZone> zoneForPlace(QStringView words);

} // namespace vantle::quickadd
