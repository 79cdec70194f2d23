#pragma once

#include <QtGlobal>

namespace vantle {

// A guard for reloads that can overlap: each reload takes a ticket when it
// starts and applies its result only while that ticket is still current, so
// an older reload finishing late never overwrites a newer one.
class ReloadGeneration
{
public:
    class Ticket
    {
    public:
        bool operator==(const Ticket&) const = default;

    private:
        friend class ReloadGeneration;
        explicit Ticket(quint64 value)
            : m_value(value)
        { }
        quint64 m_value;
    };

    // Starts a reload: every earlier ticket is stale from now on.
    [[nodiscard]] Ticket begin() { return Ticket(++m_current); }
    [[nodiscard]] bool isCurrent(const Ticket& ticket) const { return ticket.m_value == m_current; }
    // Makes every outstanding ticket stale (the view went away, the source changed).
    void invalidate() { ++m_current; }

private:
    quint64 m_current = 0;
};

} // namespace vantle
