#pragma once

#include "FeatureUI/Onboarding/OnboardingActions.h"
#include "FeatureUI/Onboarding/OnboardingModel.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace vantle {

// The calendars or reminders page over the tour: its texts for the
// permission's current state and whether its request is open. Follows the
// permission center and the model's request.
class PermissionStepModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(vantle::OnboardingModel* model READ model WRITE setModel NOTIFY changed FINAL)
    Q_PROPERTY(QString permission READ permissionName WRITE setPermissionName NOTIFY changed FINAL)
    Q_PROPERTY(QString state READ stateName NOTIFY changed FINAL)
    Q_PROPERTY(bool isRequesting READ isRequesting NOTIFY changed FINAL)
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY changed FINAL)

public:
    explicit PermissionStepModel(QObject* parent = nullptr);

    [[nodiscard]] OnboardingModel* model() const { return m_model; }
    void setModel(OnboardingModel* model);
    [[nodiscard]] QString permissionName() const;
    void setPermissionName(const QString& name);
    [[nodiscard]] QString stateName() const;
    [[nodiscard]] bool isRequesting() const;
    [[nodiscard]] QVariantMap texts() const;

signals:
    void changed();

private:
    [[nodiscard]] PermissionState state() const;

    QPointer<OnboardingModel> m_model;
    Permission m_permission = Permission::calendars;
    QList<QMetaObject::Connection> m_connections;
};

// The notes library page over the tour: the status (instructions, area,
// tile), the poll's countdown ticking once a second on the tour's clock,
// and the library file the tile drags.
class DiskAccessStepModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(vantle::OnboardingModel* model READ model WRITE setModel NOTIFY changed FINAL)
    Q_PROPERTY(QVariantMap status READ status NOTIFY changed FINAL)
    Q_PROPERTY(QString countdown READ countdown NOTIFY countdownChanged FINAL)
    Q_PROPERTY(QString libraryPath READ libraryPath CONSTANT FINAL)
    Q_PROPERTY(QUrl libraryUrl READ libraryUrl CONSTANT FINAL)

public:
    explicit DiskAccessStepModel(QObject* parent = nullptr);

    [[nodiscard]] OnboardingModel* model() const { return m_model; }
    void setModel(OnboardingModel* model);
    [[nodiscard]] QVariantMap status() const;
    [[nodiscard]] QString countdown() const { return m_countdown; }
    [[nodiscard]] static QString libraryPath();
    [[nodiscard]] static QUrl libraryUrl();

signals:
    void changed();
    void countdownChanged();

private:
    void refresh();
    void tick();

    QPointer<OnboardingModel> m_model;
    QList<QMetaObject::Connection> m_connections;
    QTimer m_ticks;
    QString m_countdown;
};

// The finish page over the tour: the three tiles' contents, and the
// celebration a moment after the page appears (at once when it goes
// sooner). A dismissed tour neither bursts nor sounds.
class FinishStepModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(vantle::OnboardingModel* model READ model WRITE setModel NOTIFY changed FINAL)
    Q_PROPERTY(vantle::OnboardingActions* actions READ actions WRITE setActions NOTIFY changed FINAL)
    Q_PROPERTY(QString accent READ accent WRITE setAccent NOTIFY changed FINAL)
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY changed FINAL)
    Q_PROPERTY(QVariantMap summary READ summary NOTIFY changed FINAL)

public:
    static constexpr std::chrono::milliseconds kCelebrationDelay { 350 };

    explicit FinishStepModel(QObject* parent = nullptr);
    ~FinishStepModel() override;

    [[nodiscard]] OnboardingModel* model() const { return m_model; }
    void setModel(OnboardingModel* model);
    [[nodiscard]] OnboardingActions* actions() const { return m_actions; }
    // The hotkey count is asked once here, as the page is built.
    void setActions(OnboardingActions* actions);
    [[nodiscard]] QString accent() const { return m_accent; }
    void setAccent(const QString& accent);
    [[nodiscard]] QString mode() const { return m_mode; }
    void setMode(const QString& mode);
    [[nodiscard]] QVariantMap summary() const;

    Q_INVOKABLE void appear();
    Q_INVOKABLE void disappear();

signals:
    void changed();

private:
    void celebrateNow();

    QPointer<OnboardingModel> m_model;
    QPointer<OnboardingActions> m_actions;
    QMetaObject::Connection m_statusConnection;
    int m_hotkeyCount = 0;
    QString m_hotkeyText;
    QString m_accent;
    QString m_mode;
    std::unique_ptr<WakeScheduler::Pending> m_celebration;
    bool m_celebrationPending = false;
};

} // namespace vantle
