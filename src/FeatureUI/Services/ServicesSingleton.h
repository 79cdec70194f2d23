#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace vantle {

class AppServices;
class FeedbackModel;
class FocusSession;
class FocusTaskBoard;
class ReleaseNotesModel;

// The service container as QML reads it (Services in Vantle.Services): the
// current toast, confetti bursts, the quiet What's New notice, the parked
// undo conflict as a value, and the undo, dismiss and rebuild entry points.
// The application, the tests and the scenes install the container before
// loading any QML.
class ServicesSingleton : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Services)
    QML_SINGLETON

    Q_PROPERTY(bool hasToast READ hasToast NOTIFY toastChanged FINAL)
    Q_PROPERTY(QString toastID READ toastID NOTIFY toastChanged FINAL)
    Q_PROPERTY(QString toastMessage READ toastMessage NOTIFY toastChanged FINAL)
    Q_PROPERTY(bool toastCanUndo READ toastCanUndo NOTIFY toastChanged FINAL)
    Q_PROPERTY(bool toastIsError READ toastIsError NOTIFY toastChanged FINAL)
    Q_PROPERTY(QString celebrationBurstID READ celebrationBurstID NOTIFY celebrationBurstIDChanged FINAL)
    Q_PROPERTY(QString whatsNewQuietVersion READ whatsNewQuietVersion NOTIFY whatsNewQuietVersionChanged FINAL)
    // The release-notes page's model (made on first read).
    Q_PROPERTY(vantle::ReleaseNotesModel* releaseNotes READ releaseNotes NOTIFY servicesChanged FINAL)
    Q_PROPERTY(bool hasPendingUndoConflict READ hasPendingUndoConflict NOTIFY pendingUndoConflictChanged FINAL)
    Q_PROPERTY(QVariantMap pendingUndoConflict READ pendingUndoConflict NOTIFY pendingUndoConflictChanged FINAL)
    Q_PROPERTY(bool canRebuildSearchIndex READ canRebuildSearchIndex NOTIFY canRebuildSearchIndexChanged FINAL)
    Q_PROPERTY(bool searchIndexRebuilding READ searchIndexRebuilding NOTIFY searchIndexRebuildingChanged FINAL)
    Q_PROPERTY(vantle::FocusSession* focus READ focus NOTIFY focusChanged FINAL)
    Q_PROPERTY(bool isFocusTimerActive READ isFocusTimerActive NOTIFY focusTimerActiveChanged FINAL)
    // The container's feedback model (null without a container).
    Q_PROPERTY(vantle::FeedbackModel* feedback READ feedback NOTIFY feedbackChanged FINAL)
    Q_MOC_INCLUDE("FeatureUI/Focus/FocusSession.h")
    Q_MOC_INCLUDE("FeatureUI/Feedback/FeedbackModel.h")
    Q_MOC_INCLUDE("FeatureUI/ReleaseNotes/ReleaseNotesModel.h")
    Q_MOC_INCLUDE("FeatureUI/Focus/Tasks/FocusTaskBoard.h")

public:
    [[nodiscard]] static ServicesSingleton* instance();
    static ServicesSingleton* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);
    // The container QML reads from now on (nullptr: none).
    static void install(AppServices* services);
    [[nodiscard]] AppServices* services() const;

    [[nodiscard]] bool hasToast() const;
    [[nodiscard]] QString toastID() const;
    [[nodiscard]] QString toastMessage() const;
    [[nodiscard]] bool toastCanUndo() const;
    [[nodiscard]] bool toastIsError() const;
    [[nodiscard]] QString celebrationBurstID() const;
    [[nodiscard]] QString whatsNewQuietVersion() const;
    [[nodiscard]] ReleaseNotesModel* releaseNotes() const;
    [[nodiscard]] bool hasPendingUndoConflict() const;
    // {entryID, summary, changes: [{field, logged, current}]}; empty when none.
    [[nodiscard]] QVariantMap pendingUndoConflict() const;
    [[nodiscard]] bool canRebuildSearchIndex() const;
    [[nodiscard]] bool searchIndexRebuilding() const;
    [[nodiscard]] FocusSession* focus() const;
    [[nodiscard]] bool isFocusTimerActive() const;
    [[nodiscard]] FeedbackModel* feedback() const;

    // Undoes what the shown toast offers; does nothing without a handle.
    Q_INVOKABLE void undoToast();
    Q_INVOKABLE void dismissToast();
    Q_INVOKABLE void undoLast();
    Q_INVOKABLE void confirmPendingUndo();
    Q_INVOKABLE void cancelPendingUndo();
    Q_INVOKABLE void rebuildSearchIndex();
    Q_INVOKABLE void openWhatsNew();
    Q_INVOKABLE void dismissWhatsNew();
    // A toast without Undo (the clip views' confirmations).
    Q_INVOKABLE void showToast(const QString& message, int milliseconds);
    // The focus page's window while the page is shown, null when it goes.
    Q_INVOKABLE void setFocusPageWindow(QWindow* window);
    // Marks the reminder (by calendar item identifier) completed or not
    // through ReminderCompletion: completing plays the completion sound after
    // a completion that went through when "reminders.playsCompletionSound" was
    // on at the call; a second call while one is in flight does nothing.
    Q_INVOKABLE void toggleCompleted(const QString& reminderID, bool completed);
    // The focus page's tasks over the container's reminders, settings,
    // executor and toasts, owned by `owner` (the page); null without a
    // container or a focus session. Its tasks model is not started yet.
    Q_INVOKABLE vantle::FocusTaskBoard* makeFocusTaskBoard(QObject* owner);

signals:
    void toastChanged();
    void celebrationBurstIDChanged();
    void whatsNewQuietVersionChanged();
    void pendingUndoConflictChanged();
    void canRebuildSearchIndexChanged();
    void searchIndexRebuildingChanged();
    void focusChanged();
    void feedbackChanged();
    void focusTimerActiveChanged();
    void servicesChanged();

private:
    explicit ServicesSingleton(QObject* parent = nullptr);
    void setServices(AppServices* services);

    QPointer<AppServices> m_services;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace vantle
