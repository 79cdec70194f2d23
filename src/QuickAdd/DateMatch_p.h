#pragma once

#include <QDateTime>

namespace vantle::quickadd {

// A resolved date phrase: a moment, and whether the phrase fixed a time of
// day (an offset from now counts as timed). Date-only phrases resolve to the
// start of their day.
struct DateMatch {
    QDateTime date;
    bool hasTime = false;

    bool operator==(const DateMatch&) const = default;
};

} // namespace vantle::quickadd
