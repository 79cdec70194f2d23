#pragma once

#include "FeatureUI/Services/AppServices.h"
#include "PermissionCenter/PermissionCenter.h"
#include "Platform/Clipboard/ClipboardSource.h"
#include "Platform/DesktopApps/DesktopAppCatalog.h"
#include "SearchIndexing/SearchIndexCoordinator.h"

#include <memory>

namespace vantle {

// The objects the application's container owns beyond its members.
struct AppServices::Owned {
    std::unique_ptr<PermissionCenter> permissions;
    std::shared_ptr<SearchIndexCoordinator> searchIndexCoordinator;
    // shutdown() was asked: indexing that has not started yet never starts.
    bool shutDown = false;
    bool workStarted = false;
    std::unique_ptr<ClipboardSource> clipboardSource;
    std::shared_ptr<const DesktopAppCatalog> appCatalog;
};

} // namespace vantle
