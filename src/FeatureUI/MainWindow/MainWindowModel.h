#pragma once

#include "FeatureUI/Services/SheetRequest.h"
#include "FeatureUI/Services/SidebarVisibility.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vantle {

class AppServices;
class NavigationModel;
class UserDefaults;

// What the main window's views read of the navigation model and the
// preferences, beyond the Navigation singleton: the request of the editor
// sheet (an event-details request never reaches it), the modal's event, the
// selection the detail column shows, the sidebar's rows and its smart-view
// fold. It also leaves a section the user has just hidden. Main thread only.
class MainWindowModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString editorSheetKind READ editorSheetKind NOTIFY editorSheetChanged FINAL)
    // Changes each time the editor request becomes an unequal one.
    Q_PROPERTY(int editorSheetGeneration READ editorSheetGeneration NOTIFY editorSheetChanged FINAL)
    Q_PROPERTY(QString eventDetailsKey READ eventDetailsKey NOTIFY eventDetailsChanged FINAL)
    Q_PROPERTY(QString selectionKind READ selectionKind NOTIFY selectionChanged FINAL)
    Q_PROPERTY(QString selectionKey READ selectionKey NOTIFY selectionChanged FINAL)
    Q_PROPERTY(QVariantList primarySections READ primarySections NOTIFY visibilityChanged FINAL)
    Q_PROPERTY(QVariantList smartViewSections READ smartViewSections NOTIFY visibilityChanged FINAL)
    Q_PROPERTY(bool smartViewsExpanded READ smartViewsExpanded WRITE setSmartViewsExpanded NOTIFY smartViewsExpandedChanged FINAL)

public:
    // Over the installed navigation model and the standard preferences.
    explicit MainWindowModel(QObject* parent = nullptr);
    MainWindowModel(NavigationModel* navigation, UserDefaults* defaults, QObject* parent = nullptr);

    // The request the editor sheet shows: the navigation's sheet, except
    // that an event-details request shows none.
    [[nodiscard]] static std::optional<SheetRequest> editorSheet(const std::optional<SheetRequest>& sheet);
    // The sheet's write-back: closing it never removes an event-details request.
    static void setEditorSheet(NavigationModel& navigation, std::optional<SheetRequest> request);
    [[nodiscard]] static QString kind(const SheetRequest& request);

    [[nodiscard]] QString editorSheetKind() const;
    [[nodiscard]] int editorSheetGeneration() const { return m_editorGeneration; }
    [[nodiscard]] QString eventDetailsKey() const;
    [[nodiscard]] QString selectionKind() const;
    [[nodiscard]] QString selectionKey() const;
    [[nodiscard]] QVariantList primarySections() const;
    [[nodiscard]] QVariantList smartViewSections() const;
    [[nodiscard]] bool smartViewsExpanded() const;
    void setSmartViewsExpanded(bool expanded);

    // The platform closed the editor sheet.
    Q_INVOKABLE void dismissEditorSheet();
    // A tap on the modal's scrim.
    Q_INVOKABLE void closeEventDetails();

signals:
    void editorSheetChanged();
    void eventDetailsChanged();
    void selectionChanged();
    void visibilityChanged();
    void smartViewsExpandedChanged();

private:
    void sheetChanged();
    void preferenceChanged(const QString& key);

    QPointer<NavigationModel> m_navigation;
    UserDefaults* m_defaults;
    std::optional<SheetRequest> m_editorSheet;
    std::optional<EventID> m_eventDetails;
    int m_editorGeneration = 0;
    SidebarVisibility m_visibility;
};

} // namespace vantle
