#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace vantle {

// The remote configuration of the reporting service: Boolean parameters by
// name. Fetched values take effect only when activated; a parameter without
// an activated value answers its registered default. Callbacks run on the
// main thread; an error comes as its user-facing text.
class RemoteConfigClient : public QObject
{
    Q_OBJECT

public:
    using Done = std::function<void(std::optional<QString> error)>;
    // An update was fetched (nothing) or fetching failed (the error).
    using Listener = std::function<void(std::optional<QString> error)>;

    using QObject::QObject;

    virtual void setMinimumFetchInterval(std::chrono::seconds interval) = 0;
    virtual void setDefaults(const QHash<QString, bool>& defaults) = 0;
    // Loads what an earlier run activated.
    virtual void ensureInitialized(Done done) = 0;
    // Fetches (unless the last fetch is more recent than the minimum
    // interval) and activates.
    virtual void fetchAndActivate(Done done) = 0;
    // Activates values fetched in the background.
    virtual void activate(Done done) = 0;
    [[nodiscard]] virtual bool boolValue(const QString& name) const = 0;
    // Listens for updates for the rest of the client's life.
    virtual void addUpdateListener(Listener listener) = 0;

    // The service's answer, {"name": true|false, …}: the Boolean members;
    // members of other types are left out (they read as their default).
    // Nothing when the text is not a JSON object.
    [[nodiscard]] static std::optional<QHash<QString, bool>> parseValues(const QByteArray& text);
};

} // namespace vantle
