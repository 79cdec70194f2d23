#pragma once

#include <QString>
#include <QStringList>

namespace vantle {

// The applications whose copies the history never records, stored under
// "clipboard.excludedApps" as their ids joined with ",". No entry is empty
// and none occurs twice.
class ClipboardExcludedApps
{
public:
    ClipboardExcludedApps() = default;
    // Pieces between commas, trimmed of horizontal space (not of newlines);
    // empty and repeated pieces dropped.
    explicit ClipboardExcludedApps(const QString& rawValue);

    [[nodiscard]] const QStringList& bundleIDs() const { return m_ids; }
    [[nodiscard]] QString rawValue() const { return m_ids.join(QLatin1Char(',')); }
    [[nodiscard]] bool contains(const QString& id) const { return m_ids.contains(id); }

    // Appended unless empty or already present; not trimmed.
    void add(const QString& id);
    void remove(const QString& id);

private:
    QStringList m_ids;
};

} // namespace vantle
