#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace vantle {

class NavigationModel;

// The main window's navigation model as QML reads it (Navigation in
// Vantle.Services), with the section enumeration and what each section
// draws. Installed with the model before any QML loads.
class NavigationSingleton : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Navigation)
    QML_SINGLETON

    Q_PROPERTY(Section section READ section WRITE setSection NOTIFY sectionChanged FINAL)
    Q_PROPERTY(Section sectionBeforeSettings READ sectionBeforeSettings NOTIFY sectionBeforeSettingsChanged FINAL)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged FINAL)
    Q_PROPERTY(bool hasSheet READ hasSheet NOTIFY sheetChanged FINAL)
    Q_PROPERTY(bool sidebarCollapsed READ sidebarCollapsed WRITE setSidebarCollapsed NOTIFY sidebarCollapsedChanged FINAL)
    Q_PROPERTY(bool detailColumnVisible READ detailColumnVisible WRITE setDetailColumnVisible NOTIFY detailColumnVisibleChanged FINAL)
    Q_PROPERTY(
        bool commandPaletteVisible READ commandPaletteVisible WRITE setCommandPaletteVisible NOTIFY commandPaletteVisibleChanged FINAL)
    Q_PROPERTY(bool focusModeActive READ focusModeActive WRITE setFocusModeActive NOTIFY focusModeActiveChanged FINAL)
    Q_PROPERTY(QDateTime focusedDate READ focusedDate WRITE setFocusedDate NOTIFY focusedDateChanged FINAL)

public:
    // The sidebar sections, in declaration order.
    enum class Section { Home, Calendar, Reminders, Notes, Contacts, Clipboard, LinkedItems, RecentlyEdited, Trash, Settings };
    Q_ENUM(Section)

    [[nodiscard]] static NavigationSingleton* instance();
    static NavigationSingleton* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);
    static void install(NavigationModel* model);
    [[nodiscard]] NavigationModel* model() const;

    [[nodiscard]] Section section() const;
    void setSection(Section section);
    [[nodiscard]] Section sectionBeforeSettings() const;
    [[nodiscard]] bool hasSelection() const;
    [[nodiscard]] bool hasSheet() const;
    [[nodiscard]] bool sidebarCollapsed() const;
    void setSidebarCollapsed(bool collapsed);
    [[nodiscard]] bool detailColumnVisible() const;
    void setDetailColumnVisible(bool visible);
    [[nodiscard]] bool commandPaletteVisible() const;
    void setCommandPaletteVisible(bool visible);
    [[nodiscard]] bool focusModeActive() const;
    void setFocusModeActive(bool active);
    [[nodiscard]] QDateTime focusedDate() const;
    void setFocusedDate(const QDateTime& date);

    Q_INVOKABLE void toggleSidebar();
    Q_INVOKABLE void clearSheet();
    // Leaves focus mode and shows the settings page at one of its sections
    // (for example "permissions").
    Q_INVOKABLE void openSettingsSection(const QString& name);
    // Leaves focus mode and shows the reminder (by calendar item identifier)
    // selected in the reminders section.
    Q_INVOKABLE void revealReminder(const QString& reminderID);
    Q_INVOKABLE [[nodiscard]] QString title(vantle::NavigationSingleton::Section section) const;
    Q_INVOKABLE [[nodiscard]] QString symbol(vantle::NavigationSingleton::Section section) const;
    Q_INVOKABLE [[nodiscard]] QString tagline(vantle::NavigationSingleton::Section section) const;
    Q_INVOKABLE [[nodiscard]] QString rawValue(vantle::NavigationSingleton::Section section) const;

signals:
    void sectionChanged();
    void sectionBeforeSettingsChanged();
    void selectionChanged();
    void sheetChanged();
    void sidebarCollapsedChanged();
    void detailColumnVisibleChanged();
    void commandPaletteVisibleChanged();
    void focusModeActiveChanged();
    void focusedDateChanged();

public:
    // The values QML reads, as they stand.
    struct Seen;

private:
    explicit NavigationSingleton(QObject* parent = nullptr);
    void setModel(NavigationModel* model);
    [[nodiscard]] Seen seen() const;

    QPointer<NavigationModel> m_model;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace vantle
