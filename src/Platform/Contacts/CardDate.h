#pragma once

#include <optional>

namespace vantle {

// A date as a card stores it: a birthday may lack its year, and a vCard 4
// date may even lack its month or day.
struct CardDate {
    std::optional<int> year;
    std::optional<int> month;
    std::optional<int> day;

    friend bool operator==(const CardDate&, const CardDate&) = default;
};

} // namespace vantle
