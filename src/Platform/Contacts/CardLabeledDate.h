#pragma once

#include "Platform/Contacts/CardDate.h"

#include <QString>

#include <optional>

namespace vantle {

// A labelled date of a card (an anniversary); the label as in CardLabeledText.
struct CardLabeledDate {
    std::optional<QString> label;
    CardDate date;

    friend bool operator==(const CardLabeledDate&, const CardLabeledDate&) = default;
};

} // namespace vantle
