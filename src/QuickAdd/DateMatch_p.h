#pragma once

#include <QDateTime>

#include <optional>

namespace vantle::quickadd {

// A resolved date phrase: a moment, and whether the phrase fixed a time of
// day (an offset from now counts as timed). Date-only phrases resolve to the
// start of their day.
struct DateMatch {
    QDateTime date;
    bool hasTime = false;
    // The end a range names: the last day of a range of days, or the end
    // moment of a range of times.
    std::optional<QDateTime> end {};

    bool operator==(const DateMatch&) const = default;
};

} // namespace vantle::quickadd
