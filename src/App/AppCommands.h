#pragma once

#include "FeatureUI/Services/NavigationModel.h"
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QJSEngine;
class QQmlEngine;

namespace vantle {

class AppServices;
class MainWindowOpener;

// One menu command: where it sits, what it says, its keys and what it does.
struct AppCommand {
    QString id;
    QString menu; // "Vantle", "File", "Edit", "View", "Window"
    QString title;
    QString keys; // a QKeySequence text ("Ctrl+Shift+N"), empty for none
    std::function<bool()> enabled; // always enabled when empty
    std::function<void()> action;
    bool separatorBefore = false;
};

// The menu commands of the main window as one table, which the window's menu
// bar (AppCommands in Vantle.App) builds from and the shortcut settings
// search for conflicts. Enabled states follow the navigation model's
// selection (commandsChanged). Main thread only.
class AppCommands : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QStringList menus READ menus CONSTANT FINAL)
    // Raised whenever an enabled state may have changed; bindings read it to re-evaluate.
    Q_PROPERTY(int revision READ revision NOTIFY commandsChanged FINAL)

public:
    struct Actions {
        std::function<void()> showWelcomeTour;
        std::function<void()> showReleaseNotes;
        // Opens (or re-opens) the main window: the window action.
        std::function<void()> openWindow;
        std::function<void()> quit;
        // Absent until there is an update model.
        std::function<void()> checkForUpdates;
        std::function<bool()> canCheckForUpdates;
    };

    AppCommands(AppServices& services, NavigationModel& navigation, MainWindowOpener& opener, Actions actions, QObject* parent = nullptr);
    ~AppCommands() override;

    // The instance QML reads from now on (nullptr: none).
    static void install(AppCommands* commands);
    [[nodiscard]] static AppCommands* instance();
    static AppCommands* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    [[nodiscard]] const QList<AppCommand>& commands() const { return m_commands; }
    [[nodiscard]] QStringList menus() const;
    Q_INVOKABLE [[nodiscard]] bool isEnabled(const QString& id) const;
    [[nodiscard]] int revision() const { return m_revision; }
public slots:
    // Re-reads the enabled states (the update model's availability changed).
    void refresh();

public:
    // The items of one menu: {id, title, keys, shortcutText, enabled, separatorBefore}.
    Q_INVOKABLE QVariantList items(const QString& menu) const;
    // What the menu shows, top down: those items, with { separator: true }
    // before each item that starts a group, except at the very top.
    Q_INVOKABLE [[nodiscard]] QVariantList menuRows(const QString& menu) const;
    // Runs an enabled command; false for an unknown or disabled one.
    Q_INVOKABLE bool trigger(const QString& id);

    // A page that binds a sequence of its own claims it while it is shown:
    // the command owning the sequence then drops its keys (its title and
    // click stay), so the two shortcuts are not ambiguous and the page's
    // fires. Claims nest; each claim is released once.
    Q_INVOKABLE void claimKeys(const QString& sequence);
    Q_INVOKABLE void releaseKeys(const QString& sequence);
    // The command's keys as bound now: empty while a page claims them.
    Q_INVOKABLE [[nodiscard]] QString keysOf(const QString& id) const;
    Q_INVOKABLE [[nodiscard]] QString shortcutTextOf(const QString& id) const;

signals:
    void commandsChanged();

private:
    void undo();
    void redo();
    // Watches the focused text field or area for its redo's changes.
    void followTextEditor();
    void createMeetingNote();
    void build();

    AppServices& m_services;
    QPointer<NavigationModel> m_navigation;
    MainWindowOpener& m_opener;
    Actions m_actions;
    [[nodiscard]] QString boundKeys(const AppCommand& command) const;

    QList<AppCommand> m_commands;
    QHash<QString, int> m_claims;
    int m_revision = 0;
    QPointer<QObject> m_textEditor;
    QMetaObject::Connection m_canRedoChanged;
};

} // namespace vantle
