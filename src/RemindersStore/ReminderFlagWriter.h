#pragma once

#include <QString>

#include <QCoroTask>

#include <memory>

namespace vantle {

class AppleScriptBridge;

// Sets or clears a reminder's flag through the Reminders flag script's
// "setFlagged" handler, and turns the bridge's failures into ProviderError.
// Virtual so the provider's tests can stand in a writer that fails on cue.
class ReminderFlagWriter
{
public:
    explicit ReminderFlagWriter(std::shared_ptr<const AppleScriptBridge> bridge);
    virtual ~ReminderFlagWriter();

    // A writer over a new bridge holding the Reminders flag script.
    [[nodiscard]] static std::shared_ptr<ReminderFlagWriter> overFlagScript();

    // `identifier` is the reminder's calendar item identifier.
    virtual QCoro::Task<void> setFlagged(bool flagged, QString identifier);

protected:
    ReminderFlagWriter() = default;

private:
    std::shared_ptr<const AppleScriptBridge> m_bridge;
};

} // namespace vantle
