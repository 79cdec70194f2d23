/*
 * Runs the panel model's draft save as a coroutine, with isSaving as the lock: save() sets it and
 * run() clears it when the save is over. The coroutine holds guarded pointers, since saver, model
 * and services can each go away meanwhile.
 */
#include "FeatureUI/Notch/Notes/NotchNoteDraftSaver.h"

#include "FeatureUI/Notch/NotchPanelModel.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/ServicesSingleton.h"

namespace vantle {

NotchNoteDraftSaver::NotchNoteDraftSaver(QObject* parent)
    : QObject(parent)
{ }

void NotchNoteDraftSaver::setPanelModel(NotchPanelModel* model)
{
    if (model == m_panelModel)
        return;
    m_panelModel = model;
    emit panelModelChanged();
}

void NotchNoteDraftSaver::setSaving(bool saving)
{
    if (saving == m_isSaving)
        return;
    m_isSaving = saving;
    emit isSavingChanged();
}

void NotchNoteDraftSaver::save()
{
    if (m_isSaving || !m_panelModel)
        return;
    AppServices* services = m_services ? m_services.data() : ServicesSingleton::instance()->services();
    if (!services)
        return;
    // Set before run(), which starts at once: a save that finishes without waiting clears the flag
    // again before run() returns.
    setSaving(true);
    run(QPointer<NotchNoteDraftSaver>(this), m_panelModel, QPointer<AppServices>(services));
}

QCoro::Task<void> NotchNoteDraftSaver::run(
    QPointer<NotchNoteDraftSaver> self, QPointer<NotchPanelModel> model, QPointer<AppServices> services)
{
    if (model && services) {
        QCoro::Task<void> saving = model->saveNoteDraft(*services);
        co_await std::move(saving);
    }
    if (self)
        self->setSaving(false);
}

} // namespace vantle

#include "moc_NotchNoteDraftSaver.cpp"
