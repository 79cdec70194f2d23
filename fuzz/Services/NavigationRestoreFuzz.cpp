#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSceneStorage.h"
#include "Platform/UserDefaults.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cmath>
#include <cstddef>
#include <cstdint>

// The main window's restore reads four values the user defaults file may
// hold in any shape (edited by hand, written by another version). The input
// is one JSON document whose members become the stored values; a restore must
// never crash and must leave the model in one of its valid states.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_navigation_restore";
    static char* argv[] = { name, nullptr };
    static QCoreApplication app(argc, argv);
    static QTemporaryDir folder;
    static vantle::UserDefaults defaults(folder.filePath(QStringLiteral("preferences.json")));

    const nlohmann::json document = nlohmann::json::parse(data, data + size, nullptr, false);
    if (!document.is_object())
        return 0;
    for (const char* key : { "scene.main.nav.section", "scene.main.nav.focusedDate", "scene.main.nav.selection",
             "scene.main.nav.sidebarCollapsed", "sidebar.hiddenSections", "sidebar.showsSmartViews" }) {
        const QString name = QString::fromLatin1(key);
        const auto member = document.find(key);
        if (member == document.end())
            defaults.remove(name);
        else if (!(member->is_number_float() && !std::isfinite(member->get<double>())))
            defaults.setValue(name, *member);
    }
    vantle::NavigationModel model([] { return QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC); });
    vantle::NavigationSceneStorage::restore(model, defaults);
    if (!model.focusedDate().isValid())
        __builtin_trap();
    return 0;
}
