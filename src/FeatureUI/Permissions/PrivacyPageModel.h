#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vantle {

class AppServices;
class UserDefaults;

// The privacy page: the crash-report and usage-statistics choices (the user
// defaults, read at every use and written at once), the footer naming where
// reports go, clearing the activity log after a confirmation, and the
// search index's rebuild, whose running flag is the container's. The
// container is the installed one unless one is given. Main thread only.
class PrivacyPageModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    Q_PROPERTY(bool sendsCrashReports READ sendsCrashReports WRITE setSendsCrashReports NOTIFY preferencesChanged FINAL)
    Q_PROPERTY(bool sharesUsageStatistics READ sharesUsageStatistics WRITE setSharesUsageStatistics NOTIFY preferencesChanged FINAL)
    // The reporting service's host, empty for a build without one.
    Q_PROPERTY(QString reportingHost READ reportingHost WRITE setReportingHost NOTIFY reportingHostChanged FINAL)
    Q_PROPERTY(QString reportingFooter READ reportingFooter NOTIFY reportingHostChanged FINAL)
    Q_PROPERTY(bool showClearConfirmation READ showClearConfirmation NOTIFY showClearConfirmationChanged FINAL)
    Q_PROPERTY(bool isRebuilding READ isRebuilding NOTIFY isRebuildingChanged FINAL)

public:
    explicit PrivacyPageModel(QObject* parent = nullptr);
    ~PrivacyPageModel() override;

    void classBegin() override { }
    void componentComplete() override;

    void setServices(AppServices* services);
    // The standard user defaults unless set.
    void setDefaults(UserDefaults* defaults);

    [[nodiscard]] bool sendsCrashReports() const;
    void setSendsCrashReports(bool on);
    [[nodiscard]] bool sharesUsageStatistics() const;
    void setSharesUsageStatistics(bool on);

    [[nodiscard]] QString reportingHost() const { return m_reportingHost.value_or(QString()); }
    void setReportingHost(const QString& host);
    [[nodiscard]] QString reportingFooter() const;
    // The host of the packager's reporting endpoint, empty without one.
    [[nodiscard]] static QString packagedReportingHost();

    [[nodiscard]] bool showClearConfirmation() const { return m_showClearConfirmation; }
    [[nodiscard]] bool isRebuilding() const;

    // "Clear…": the confirmation opens.
    Q_INVOKABLE void askClear();
    // "Clear Activity Log": the dialog closes and the log is cleared; a
    // failure shows a toast, since the log is then still there.
    Q_INVOKABLE void confirmClear();
    Q_INVOKABLE void cancelClear();
    Q_INVOKABLE void rebuild();

signals:
    void preferencesChanged();
    void reportingHostChanged();
    void showClearConfirmationChanged();
    void isRebuildingChanged();

private:
    [[nodiscard]] UserDefaults& defaults() const;
    void setShowClearConfirmation(bool show);

    QPointer<AppServices> m_services;
    QMetaObject::Connection m_servicesConnection;
    UserDefaults* m_defaults = nullptr;
    QMetaObject::Connection m_defaultsConnection;
    std::optional<QString> m_reportingHost;
    bool m_showClearConfirmation = false;
};

} // namespace vantle
