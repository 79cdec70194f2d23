#pragma once

#include <QDateTime>

#include <atomic>
#include <memory>
#include <mutex>

namespace vantle {

// The one source of "now". Everything that depends on the current time takes
// a Clock so tests can pin it.
class Clock
{
public:
    virtual ~Clock() = default;
    // The current instant in UTC.
    [[nodiscard]] virtual QDateTime now() const = 0;

    // The process-wide system clock.
    static std::shared_ptr<Clock> system();
};

class SystemClock final : public Clock
{
public:
    [[nodiscard]] QDateTime now() const override;
};

// A clock that stays where it is put; thread-safe.
class FixedClock final : public Clock
{
public:
    explicit FixedClock(QDateTime instant);

    [[nodiscard]] QDateTime now() const override;
    void set(QDateTime instant);
    void advance(qint64 milliseconds);

private:
    mutable std::mutex m_mutex;
    QDateTime m_now;
};

} // namespace vantle
