#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace vantle {

class AppServices;
class NotchPanelModel;

// The composer's save: hands the panel model's draft to its save once at a
// time, so a second Ctrl+Return while a save runs creates no second note.
// Main thread only.
class NotchNoteDraftSaver : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(vantle::NotchPanelModel* panelModel READ panelModel WRITE setPanelModel NOTIFY panelModelChanged FINAL)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged FINAL)

public:
    explicit NotchNoteDraftSaver(QObject* parent = nullptr);

    [[nodiscard]] NotchPanelModel* panelModel() const { return m_panelModel; }
    void setPanelModel(NotchPanelModel* model);
    [[nodiscard]] bool isSaving() const { return m_isSaving; }
    // Uses the installed service container unless one is set (tests).
    void setServices(AppServices* services) { m_services = services; }

    // Starts a save unless one runs; returns at once.
    Q_INVOKABLE void save();

signals:
    void panelModelChanged();
    void isSavingChanged();

private:
    static QCoro::Task<void> run(QPointer<NotchNoteDraftSaver> self, QPointer<NotchPanelModel> model, QPointer<AppServices> services);
    void setSaving(bool saving);

    QPointer<NotchPanelModel> m_panelModel;
    QPointer<AppServices> m_services;
    bool m_isSaving = false;
};

} // namespace vantle
