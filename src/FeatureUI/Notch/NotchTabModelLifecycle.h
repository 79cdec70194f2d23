#pragma once

namespace vantle {

// What the panel asks of a tab's data model: watch the provider while the
// panel is open. start() does nothing while a watch runs; stop() ends it so
// a later start() begins a new one. The loaded data stays across stop().
class NotchTabModelLifecycle
{
public:
    virtual ~NotchTabModelLifecycle() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
};

} // namespace vantle
