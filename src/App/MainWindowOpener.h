#pragma once

#include "FeatureUI/Services/ItemSelection.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/SidebarSection.h"

#include <QObject>
#include <QPointer>
#include <QWindowList>

#include <functional>
#include <optional>

namespace vantle {

// The one way the rest of the application brings the main window forward:
// opens it through the window action, applies a section and a selection to
// the navigation model and fronts it. Until the window action and the model
// are handed over, requests only front a matching window and are otherwise
// dropped. Main thread only.
class MainWindowOpener : public QObject
{
    Q_OBJECT

public:
    using OpenWindowAction = std::function<void(const QString& sceneID)>;

    static inline const QString kSceneID = QStringLiteral("main");
    static inline const QString kWindowTitle = QStringLiteral("Vantle");

    explicit MainWindowOpener(QObject* parent = nullptr);

    [[nodiscard]] bool hasOpenWindowAction() const { return bool(m_openWindowAction); }
    void setOpenWindowAction(OpenWindowAction action) { m_openWindowAction = std::move(action); }
    [[nodiscard]] NavigationModel* navigation() const { return m_navigation; }
    void setNavigation(NavigationModel* navigation) { m_navigation = navigation; }

    // No section keeps the current one; no selection clears it. A selection
    // ends on the section of its kind.
    void open(std::optional<SidebarSection> section = std::nullopt, std::optional<ItemSelection> selection = std::nullopt);
    // Opens the main window in focus mode (never turns it off).
    void openFocusMode();
    // The window on Settings at the section of that raw value, raised; focus
    // mode ends first, as it does for every way into Settings.
    void openSettingsSection(const QString& section);

    // Shows `window` as the user left it: a maximized or full-screen window
    // stays so (QWindow::show() would make it normal), a minimized one
    // comes back in the state it had before.
    static void showAsLeft(QWindow* window);
    // The window action that shows `window` so, for as long as it lives.
    [[nodiscard]] static OpenWindowAction showing(QWindow* window);

    // The first window whose objectName is exactly "main" or, failing that
    // test, whose title is exactly "Vantle"; null when none is.
    [[nodiscard]] static QWindow* mainWindowIn(const QWindowList& windows);

private:
    void openWindow();
    void bringWindowToFront();

    OpenWindowAction m_openWindowAction;
    QPointer<NavigationModel> m_navigation;
};

} // namespace vantle
