#pragma once

#include "FeatureUI/Focus/FocusTimer.h"
#include "FeatureUI/Focus/Music/FocusMusicController.h"

#include "CoreModels/ReminderID.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace vantle {

// The state of focus mode that outlives the focus page: the one timer and
// the reminders pulled into focus (not persisted: each launch starts with
// none). Main thread only.
class FocusSession : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns the focus session")

    Q_PROPERTY(vantle::FocusTimer* timer READ timer CONSTANT FINAL)
    Q_PROPERTY(vantle::FocusMusicController* music READ music CONSTANT FINAL)

public:
    // Takes the timer, which restored its state when it was made.
    // Without a music controller the session makes one over the desktop's players.
    explicit FocusSession(
        std::unique_ptr<FocusTimer> timer, std::unique_ptr<FocusMusicController> music = nullptr, QObject* parent = nullptr);
    ~FocusSession() override;

    [[nodiscard]] FocusTimer* timer() const { return m_timer.get(); }
    // The one music controller that the focus page and the notch's focus tab share.
    [[nodiscard]] FocusMusicController* music() const { return m_music.get(); }

    [[nodiscard]] const QList<ReminderID>& focusedTaskIDs() const { return m_focusedTaskIDs; }
    // Notifies only when the list differs (identifiers compare by calendar item).
    void setFocusedTaskIDs(QList<ReminderID> ids);

signals:
    void focusedTaskIDsChanged();

private:
    std::unique_ptr<FocusTimer> m_timer;
    std::unique_ptr<FocusMusicController> m_music;
    QList<ReminderID> m_focusedTaskIDs;
};

} // namespace vantle
