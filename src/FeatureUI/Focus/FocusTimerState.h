#pragma once

#include <QDateTime>

#include <variant>

namespace vantle {

// Where the focus countdown is. Equal when the case and its value are equal.
namespace focusstate {
struct Running {
    QDateTime endsAt;
    friend bool operator==(const Running&, const Running&) = default;
};
struct Paused {
    double remaining = 0;
    friend bool operator==(const Paused&, const Paused&) = default;
};
struct Idle {
    friend bool operator==(const Idle&, const Idle&) = default;
};
struct Finished {
    friend bool operator==(const Finished&, const Finished&) = default;
};
} // namespace focusstate

using FocusTimerState = std::variant<focusstate::Running, focusstate::Paused, focusstate::Idle, focusstate::Finished>;

// Where the focus timer announces a run's end to the desktop: a request for
// one wall time, replaced by each schedule and withdrawn by remove.
class FocusTimerNotifier
{
public:
    virtual ~FocusTimerNotifier() = default;
    virtual void schedule(const QDateTime& end) = 0;
    virtual void remove() = 0;
};

} // namespace vantle
