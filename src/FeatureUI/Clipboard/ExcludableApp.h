#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vantle {

class DesktopAppCatalog;

// An application offered for exclusion from the clipboard history, or shown
// as excluded: its id (a desktop file id, or the raw WM_CLASS no desktop
// entry claims, as the history's poll sees it) and the name shown. Listed
// by id; equal only when both fields are.
struct ExcludableApp {
    QString bundleID;
    QString name;

    friend bool operator==(const ExcludableApp&, const ExcludableApp&) = default;

    // The installed application's display name in `locale` (the system's when
    // empty); absent when no installed application has the id.
    [[nodiscard]] static std::optional<QString> installedName(
        const DesktopAppCatalog& catalog, const QString& bundleID, const QString& locale = {});

    // The id of the application a chosen desktop file describes: the file is
    // read (never run) and counts only as an entry of Type=Application; its
    // id is its path under one of `applicationFolders` with "/" turned into
    // "-", else its base name, and must be a valid desktop file id.
    [[nodiscard]] static std::optional<QString> chosenID(const QString& path, const QStringList& applicationFolders);
};

} // namespace vantle
