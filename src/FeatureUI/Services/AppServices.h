#pragma once

#include "Actions/Action.h"
#include "Actions/ActionOutcome.h"
#include "Actions/UndoConflict.h"
#include "FeatureUI/ReleaseNotes/ReleaseNotesClient.h"
#include "FeatureUI/Services/ToastUndo.h"
#include "FeatureUI/Services/UsageEvent.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QWindow>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace vantle {

class ActionExecutor;
class ActivityLogStore;
class AllDayReminderOrder;
class AppDatabase;
class CalendarAppLauncher;
class CalendarProviding;
class CelebrationCenter;
class DesktopAppCatalog;
class FeedbackModel;
class ClipboardHistory;
class FocusCelebrationCenter;
class FocusSession;
class ContactsProviding;
class LinkStore;
class LocalNotesStore;
class NotesProviding;
class PermissionCenter;
class RemindersProviding;
class SearchIndexStore;
class SettingsStore;
class ThemeEngine;
class ToastCenter;
class VisibleReads;
class ReleaseNotesModel;
class WhatsNewCenter;
struct NotesObjectID;

// The one service container every view receives: the providers, the
// executor, the database and its stores, the permission center, the theme
// engine and the shared feature models. Views change data only through
// perform/performGroup and the undo entry points here, which never throw:
// every outcome ends in a toast, a parked undo conflict, or a usage event.
// Main thread only; lives for the whole run.
class AppServices : public QObject
{
    Q_OBJECT

public:
    using RebuildSearchIndex = std::function<QCoro::Task<void>()>;
    using TrackUsage = std::function<void(const UsageEvent&)>;

    static constexpr std::chrono::milliseconds kToastDuration { 5000 };

    AppServices(std::shared_ptr<CalendarProviding> calendar, std::shared_ptr<RemindersProviding> reminders,
        std::shared_ptr<NotesProviding> notes, std::shared_ptr<ContactsProviding> contacts, std::shared_ptr<ActionExecutor> executor,
        std::shared_ptr<AppDatabase> database, std::shared_ptr<ActivityLogStore> activityLog, PermissionCenter& permissions,
        ThemeEngine& theme, std::shared_ptr<SearchIndexStore> searchIndex = nullptr, QObject* parent = nullptr);
    ~AppServices() override;

    // The application's container over the live providers, after the theme
    // engine and the remote switches are in place: the permission center,
    // the database at its default path (throws StartupError with the text
    // the application stops with), its stores, the live providers, one
    // executor over them and the container. Nothing of the permission
    // probe or the search index runs until startWork(), so that an
    // application lets its first window draw first. `notesLibrary` is the
    // library the script backends opened (may be null).
    [[nodiscard]] static std::unique_ptr<AppServices> live(ThemeEngine& theme, std::shared_ptr<LocalNotesStore> notesLibrary);
    // Refreshes the permissions and starts the search index, whose rebuild
    // becomes rebuildSearchIndex: once, on a live container; nothing on any
    // other container, or after shutdown().
    void startWork();

    [[nodiscard]] const std::shared_ptr<CalendarProviding>& calendar() const { return m_calendar; }
    [[nodiscard]] const std::shared_ptr<RemindersProviding>& reminders() const { return m_reminders; }
    [[nodiscard]] const std::shared_ptr<NotesProviding>& notes() const { return m_notes; }
    [[nodiscard]] const std::shared_ptr<ContactsProviding>& contacts() const { return m_contacts; }
    [[nodiscard]] ActionExecutor& executor() const { return *m_executor; }
    // The executor for work that must outlive the container (a write under way at quit).
    [[nodiscard]] const std::shared_ptr<ActionExecutor>& sharedExecutor() const { return m_executor; }
    [[nodiscard]] const std::shared_ptr<AppDatabase>& database() const { return m_database; }
    [[nodiscard]] const std::shared_ptr<SettingsStore>& settings() const { return m_settings; }
    [[nodiscard]] const std::shared_ptr<ActivityLogStore>& activityLog() const { return m_activityLog; }
    [[nodiscard]] PermissionCenter& permissions() const { return m_permissions; }
    [[nodiscard]] const std::shared_ptr<SearchIndexStore>& searchIndex() const { return m_searchIndex; }
    // The reads a page's user waits to see, which the search index's passes let go first.
    [[nodiscard]] const std::shared_ptr<VisibleReads>& visibleReads() const { return m_visibleReads; }
    [[nodiscard]] const std::shared_ptr<LinkStore>& links() const { return m_links; }
    // The user's order of each day's date-only reminders, over the settings store.
    [[nodiscard]] AllDayReminderOrder& allDayReminderOrder();
    [[nodiscard]] ToastCenter& toasts() const { return *m_toasts; }
    [[nodiscard]] CelebrationCenter& celebrations() const { return *m_celebrations; }
    // The focus celebration pending, if any; its card buttons start runs through startRun().
    [[nodiscard]] FocusCelebrationCenter& focusCelebration() const { return *m_focusCelebration; }
    [[nodiscard]] WhatsNewCenter& whatsNew() const { return *m_whatsNew; }
    // The Feedback page's one model of the run, over the live feedback client.
    [[nodiscard]] FeedbackModel& feedback() const { return *m_feedback; }
    // The release-notes page's model, made on first use (it reads the
    // cached document then, not at launch) over the live client, or over
    // the client given before that.
    [[nodiscard]] ReleaseNotesModel& releaseNotes();
    void setReleaseNotesClient(ReleaseNotesClient client);
    [[nodiscard]] ThemeEngine& theme() const { return m_theme; }

    // The one focus session of the run (none until one is adopted: the
    // application's container has it from the start).
    [[nodiscard]] FocusSession* focus() const { return m_focus.get(); }
    // Takes the session and installs its timer's finish handler: outside
    // focus mode the run is celebrated in the stored style (when an overlay
    // can show it), otherwise the completion sound plays with "Focus timer
    // finished".
    void adoptFocus(std::unique_ptr<FocusSession> session);
    // Whether an overlay shows focus celebrations; without one a run ends
    // with the completion sound and "Focus timer finished", as with "off".
    void setCelebrationOverlayAvailable(bool available) { m_celebrationOverlay = available; }
    [[nodiscard]] bool isCelebrationOverlayAvailable() const { return m_celebrationOverlay; }
    // Running or paused.
    [[nodiscard]] bool isFocusTimerActive() const;
    // A new run of `minutes` on the session's timer.
    void startRun(int minutes);
    // The window the focus page is shown in, while it is (held weakly).
    [[nodiscard]] QWindow* focusPageWindow() const { return m_focusPageWindow; }
    void setFocusPageWindow(QWindow* window);
    // Whether the focus page is what the user looks at: the application is
    // active and the page's window has focus, is shown, not minimised, exposed.
    [[nodiscard]] bool isFocusModeInForeground() const;

    // The clipboard history of the run (none until one is adopted).
    [[nodiscard]] ClipboardHistory* clipboard() const { return m_clipboard.get(); }
    void adoptClipboard(std::unique_ptr<ClipboardHistory> history);
    // The installed applications the clip views name and draw (none outside live()).
    [[nodiscard]] std::shared_ptr<const DesktopAppCatalog> desktopApps() const;
    // The user's calendar application ("Open in Calendar"); none outside
    // live() until one is set, and then the views offer no such button.
    [[nodiscard]] const std::shared_ptr<const CalendarAppLauncher>& calendarApp() const { return m_calendarApp; }
    void setCalendarApp(std::shared_ptr<const CalendarAppLauncher> launcher);

    // A toast without Undo, shown for `duration`.
    void showMessage(QString message, std::chrono::milliseconds duration);
    // An error toast without Undo ("Couldn't …: " and the failure).
    void showError(QString message);

    [[nodiscard]] const std::optional<UndoConflict>& pendingUndoConflict() const { return m_pendingUndoConflict; }
    void setPendingUndoConflict(std::optional<UndoConflict> conflict);

    [[nodiscard]] const RebuildSearchIndex& rebuildSearchIndex() const { return m_rebuildSearchIndex; }
    void setRebuildSearchIndex(RebuildSearchIndex rebuild);
    // Runs the rebuild hook unless a rebuild already runs; the flag is the
    // run's, not a page's, so a page opened during a rebuild offers none.
    // Without a hook nothing starts.
    void startSearchIndexRebuild();
    [[nodiscard]] bool searchIndexRebuilding() const { return m_searchIndexRebuilding; }
    [[nodiscard]] const TrackUsage& trackUsage() const { return m_trackUsage; }
    void setTrackUsage(TrackUsage track);

    // The end of the container's background work, before the event loop
    // ends: the search index's passes and watchers stop, and have ended when
    // this completes. Destroying the container asks the same without waiting.
    QCoro::Task<void> shutdown();

    // Shows the note in the notes app; a failure becomes an error toast.
    QCoro::Task<void> openInNotes(NotesObjectID noteID);

    // The outcome, or none when the action failed (the error toast is shown).
    QCoro::Task<std::optional<ActionOutcome>> perform(Action action);
    // As perform(action), its toast saying more after the summary (where a
    // new item went: " in Errands").
    QCoro::Task<std::optional<ActionOutcome>> perform(Action action, QString toastDetail);
    // Runs the actions one after the other under one new group id; returns
    // how many went through.
    QCoro::Task<int> performGroup(QList<Action> actions, QString summary);
    QCoro::Task<void> undo(qint64 entryID);
    QCoro::Task<void> undoGroup(QString groupID);
    QCoro::Task<void> undo(ToastUndo handle);
    QCoro::Task<void> undoLast();
    // Forces the undo of the parked conflict's entry, clearing it first.
    QCoro::Task<void> confirmPendingUndo();

    // The user-facing text of a failure: the error's own description, else
    // one generic sentence.
    [[nodiscard]] static QString describe(const std::exception_ptr& error);
    // A new group id: an upper-case UUID without braces.
    [[nodiscard]] static QString makeGroupID();

signals:
    void pendingUndoConflictChanged();
    void rebuildSearchIndexChanged();
    void searchIndexRebuildingChanged();
    void trackUsageChanged();
    void focusTimerActiveChanged();
    void focusPageWindowChanged();

private:
    struct Owned;

    void emitUsage(const UsageEvent& event);
    void showToast(QString message, std::optional<ToastUndo> undo = std::nullopt, bool isError = false);
    // Parks a conflict or shows "Couldn't undo: ".
    void undoFailed(const std::exception_ptr& error);
    // `asNewItem`: a deleted item came back under a new identity.
    // The toast's note that an undo made a deleted item anew, and why; empty
    // when it came back as itself.
    [[nodiscard]] QString restoredAsNewText(qint64 entryID) const;
    void undone(const QString& restoredAsNew = {});

    std::shared_ptr<CalendarProviding> m_calendar;
    std::shared_ptr<RemindersProviding> m_reminders;
    std::shared_ptr<NotesProviding> m_notes;
    std::shared_ptr<ContactsProviding> m_contacts;
    std::shared_ptr<ActionExecutor> m_executor;
    std::shared_ptr<AppDatabase> m_database;
    std::shared_ptr<SettingsStore> m_settings;
    std::shared_ptr<ActivityLogStore> m_activityLog;
    PermissionCenter& m_permissions;
    std::shared_ptr<SearchIndexStore> m_searchIndex;
    std::shared_ptr<VisibleReads> m_visibleReads;
    std::shared_ptr<LinkStore> m_links;
    AllDayReminderOrder* m_allDayReminderOrder = nullptr;
    std::unique_ptr<ToastCenter> m_toasts;
    std::unique_ptr<CelebrationCenter> m_celebrations;
    std::unique_ptr<FocusCelebrationCenter> m_focusCelebration;
    std::unique_ptr<WhatsNewCenter> m_whatsNew;
    std::unique_ptr<FeedbackModel> m_feedback;
    std::optional<ReleaseNotesClient> m_releaseNotesClient;
    std::unique_ptr<ReleaseNotesModel> m_releaseNotes;
    ThemeEngine& m_theme;
    std::optional<UndoConflict> m_pendingUndoConflict;
    RebuildSearchIndex m_rebuildSearchIndex;
    bool m_searchIndexRebuilding = false;
    TrackUsage m_trackUsage;
    std::unique_ptr<FocusSession> m_focus;
    bool m_celebrationOverlay = false;
    QPointer<QWindow> m_focusPageWindow;
    std::unique_ptr<ClipboardHistory> m_clipboard;
    std::shared_ptr<const CalendarAppLauncher> m_calendarApp;
    // What live() made that no other member owns (permission center, search coordinator).
    std::unique_ptr<Owned> m_owned;
};

} // namespace vantle
