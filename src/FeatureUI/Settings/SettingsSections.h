#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace vantle {

// The fourteen sections of the settings page in their order, each with its
// texts, symbol, hue and group ("app", "features", "system").
struct SettingsSectionInfo {
    QString rawValue;
    QString title;
    QString subtitle;
    QString symbol;
    QString hue;
    QString group;
};

namespace SettingsSections {

[[nodiscard]] const QList<SettingsSectionInfo>& all();
// The section whose raw value is exactly `rawValue` (letter case counts).
[[nodiscard]] std::optional<SettingsSectionInfo> find(const QString& rawValue);
// The groups in order, with their header titles.
[[nodiscard]] const QList<std::pair<QString, QString>>& groups();
// The raw value shown for a stored text: itself when it names a section, else "general".
[[nodiscard]] QString shown(const QString& stored);

} // namespace SettingsSections

} // namespace vantle
