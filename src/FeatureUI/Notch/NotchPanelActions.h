#pragma once

#include "FeatureUI/Services/ItemSelection.h"
#include "FeatureUI/Services/SidebarSection.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace vantle {

class NotchPanelModel;

// What the notch panel asks of the application: open the main window at a
// section and selection, open focus mode, open settings or its permissions
// section, quit. The application sets the functions once; the panel's views call them
// through this object. Main thread only; an unset function does nothing.
class NotchPanelActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the application")

public:
    struct Functions {
        std::function<void(std::optional<SidebarSection>, std::optional<ItemSelection>)> openMainWindow;
        std::function<void()> openFocusMode;
        std::function<void()> openSettings;
        std::function<void()> quit;
        // The main window on Settings › Permissions, raised.
        std::function<void()> openPermissionSettings;
    };

    explicit NotchPanelActions(QObject* parent = nullptr);
    explicit NotchPanelActions(Functions functions, QObject* parent = nullptr);

    void setFunctions(Functions functions);
    [[nodiscard]] const Functions& functions() const { return m_functions; }

    void openMainWindow(std::optional<SidebarSection> section, std::optional<ItemSelection> selection);
    // A section's raw value (empty: none) and a selection's stored text (empty: none).
    Q_INVOKABLE void openMainWindow(const QString& section, const QString& selection = QString());
    Q_INVOKABLE void openFocusMode();
    Q_INVOKABLE void openSettings();
    // Where every "Open Settings" of the panel leads: the panel collapses
    // and the main window comes to the front on the permissions section.
    Q_INVOKABLE void openPermissionSettings();
    Q_INVOKABLE void quit();

    // View All of a tab: its main-window section, or focus mode for the focus tab.
    Q_INVOKABLE void viewAll(const QString& tab);
    // A search hit by its item kind: an event opens selected in the main
    // window's calendar; a note shows the panel's notes tab. The main window
    // has no reminders page yet, so a reminder shows the panel's reminders
    // tab on its due day (within the date strip) and a list that tab, in
    // place of a blank page. Nothing else changes.
    Q_INVOKABLE void openSearchHit(const QString& kind, const QString& id, vantle::NotchPanelModel* model);

private:
    Functions m_functions;
};

} // namespace vantle
