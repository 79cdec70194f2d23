#pragma once

#include <QObject>

namespace vantle {

class NavigationModel;
class UserDefaults;

// The main window's remembered place between runs: section, focused date,
// selection and sidebar state under "scene.main.nav.*", and the settings
// section under "scene.main.settings.section", in the user defaults.
// Each value is written when its member changes; restore() reads them back
// once per run, in a fixed order, trusting nothing it reads.
class NavigationSceneStorage : public QObject
{
    Q_OBJECT

public:
    NavigationSceneStorage(NavigationModel& model, UserDefaults& defaults, QObject* parent = nullptr);

    // The first call restores; later calls do nothing. Returns whether it restored.
    bool restoreOnce();
    [[nodiscard]] bool hasRestored() const { return m_restored; }

    // The restore itself: the section only when it names a section the
    // user's sidebar shows, the date only when not 0, the selection always
    // (absent when it does not decode), then the sidebar state and the
    // settings section.
    static void restore(NavigationModel& model, const UserDefaults& defaults);

private:
    NavigationModel& m_model;
    UserDefaults& m_defaults;
    bool m_restored = false;
};

} // namespace vantle
