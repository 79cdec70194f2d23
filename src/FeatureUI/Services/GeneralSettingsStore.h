#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace vantle {

class LoginItemService;
class UserDefaults;

// The application-wide switches of the General settings: the taskbar entry
// ("general.showDockIcon"), the tray icon ("general.showMenuBarIcon") and
// starting at login, which mirrors the login item and is never stored here.
// Each setter writes and notifies only when the value changes. Main thread
// only; lives for the whole run.
class GeneralSettingsStore : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool showDockIcon READ showDockIcon WRITE setShowDockIcon NOTIFY showDockIconChanged FINAL)
    Q_PROPERTY(bool showMenuBarIcon READ showMenuBarIcon WRITE setShowMenuBarIcon NOTIFY showMenuBarIconChanged FINAL)
    Q_PROPERTY(bool launchAtLogin READ launchAtLogin WRITE setLaunchAtLogin NOTIFY launchAtLoginChanged FINAL)
    Q_PROPERTY(QString launchAtLoginError READ launchAtLoginError NOTIFY launchAtLoginErrorChanged FINAL)

public:
    GeneralSettingsStore(UserDefaults& defaults, std::shared_ptr<LoginItemService> loginItem, QObject* parent = nullptr);
    ~GeneralSettingsStore() override;

    [[nodiscard]] bool showDockIcon() const { return m_showDockIcon; }
    void setShowDockIcon(bool show);
    [[nodiscard]] bool showMenuBarIcon() const { return m_showMenuBarIcon; }
    void setShowMenuBarIcon(bool show);

    // Read from the login item once, at creation.
    [[nodiscard]] bool launchAtLogin() const { return m_launchAtLogin; }
    // Changes the login item; on failure the switch goes back and the
    // reason stays in launchAtLoginError until the next successful change.
    void setLaunchAtLogin(bool launch);
    // Empty when the last change went through.
    [[nodiscard]] const QString& launchAtLoginError() const { return m_launchAtLoginError; }

signals:
    void showDockIconChanged();
    void showMenuBarIconChanged();
    void launchAtLoginChanged();
    void launchAtLoginErrorChanged();

private:
    void setError(QString error);

    UserDefaults& m_defaults;
    std::shared_ptr<LoginItemService> m_loginItem;
    bool m_showDockIcon = true;
    bool m_showMenuBarIcon = true;
    bool m_launchAtLogin = false;
    QString m_launchAtLoginError;
};

} // namespace vantle
