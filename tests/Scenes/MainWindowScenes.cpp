#include "SceneFixture.h"
#include "SceneHooks.h"

#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/ReleaseNotes/WhatsNewCenter.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace vantle {

namespace {

// The main window's scenes: the calendar section with the quote, the
// collapsed sidebar over the calendar under a quiet What's New notice, and a parked undo
// conflict of three changes, one of them empty.
const SceneHookRegistration mainWindowScenes([](SceneFixture& fixture, const QString& scene) {
    if (!scene.startsWith(QLatin1String("main-window")) && scene != QLatin1String("undo-conflict-sheet"))
        return;
    AppServices* services = ServicesSingleton::instance()->services();
    NavigationModel* navigation = NavigationSingleton::instance()->model();
    if (!services || !navigation)
        return;
    // The calendar page reads "now" from the views' clock and opens on the
    // focused date: both at the fixture's instant, so the scene shows the
    // sample week and its today mark on every day it is rendered.
    fixture.keep(std::make_shared<PinnedDefaultClock>(fixture.clock()));
    navigation->setFocusedDate(fixture.clock()->now());
    if (scene == QLatin1String("main-window") || scene == QLatin1String("main-window-timer-pill")) {
        navigation->setSection(SidebarSection::calendar);
    } else if (scene == QLatin1String("main-window-collapsed")) {
        navigation->setSection(SidebarSection::calendar);
        navigation->setSidebarCollapsed(true);
        services->whatsNew().setQuietVersion(QCoreApplication::applicationVersion());
    } else if (scene == QLatin1String("undo-conflict-sheet")) {
        UndoConflict conflict;
        conflict.entryID = 42;
        conflict.summary = QStringLiteral("Renamed \u201cDentist\u201d");
        conflict.changes = {
            FieldChange { QStringLiteral("title"), QStringLiteral("Dentist"), QStringLiteral("Dentist (moved to Friday)") },
            FieldChange {
                QStringLiteral("start"), QStringLiteral("Dec 16, 2026 at 2:00\u202fPM"), QStringLiteral("Dec 18, 2026 at 9:30\u202fAM") },
            FieldChange { QStringLiteral("location"), QString(), QStringLiteral("Praxis Dr. Weber, Kastanienallee 12") },
        };
        services->setPendingUndoConflict(conflict);
    }
});

} // namespace

} // namespace vantle
