#pragma once

#include "Actions/Action.h"
#include "Actions/ActionOutcome.h"
#include "CoreModels/CalendarHelper.h"
#include "CoreModels/CalendarSummary.h"
#include "CoreModels/Reminder.h"
#include "CoreModels/ReminderDraft.h"
#include "FeatureUI/Design/ReloadGeneration.h"
#include "FeatureUI/Services/SaveChain.h"
#include "Providers/ChangeFollower.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace vantle {

class NavigationModel;
class RemindersProviding;

// The reminder inspector of the detail column: one reminder as the store
// holds it, its list, parent, subtasks and estimate, and the fields that edit
// it in place. Every change leaves as one action through `perform` and is
// followed by a reload; nothing shown changes ahead of the store. The title,
// notes and link save 0.7 s after the last keystroke, at once on Return or
// focus loss, and when the shown reminder changes or the inspector closes.
//
// Loads follow one change stream for the inspector's life and coalesce: one
// runs, at most one more is queued, and a load overtaken by a newer one or
// begun for another reminder publishes nothing. Commits build on the last
// draft sent until a reload after the last of them lands, so two quick
// choices both stick. Every save carries the draft it started from and is
// laid over the reminder as stored, so a field another program saved
// meanwhile stays; the saves go one at a time, each starting from what the
// one before it wrote, so none reads the store while an earlier one is still
// on its way. A refused save shows its error; the text it carried stays in
// its fields beside a notice naming the other program's values, until Save
// writes it, Cancel drops it or the field is edited again. The save queue holds its own copy of `perform`,
// never the model: closing the inspector while a save runs loses nothing.
// Main thread only.
class ReminderInspectorModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // The shown reminder's calendar item identifier.
    Q_PROPERTY(QString reminderID READ reminderID WRITE setReminderID NOTIFY reminderIDChanged FINAL)
    Q_PROPERTY(bool hasReminder READ hasReminder NOTIFY reminderChanged FINAL)
    Q_PROPERTY(bool isCompleted READ isCompleted NOTIFY reminderChanged FINAL)
    Q_PROPERTY(bool isFlagged READ isFlagged NOTIFY reminderChanged FINAL)
    Q_PROPERTY(bool isSubtask READ isSubtask NOTIFY reminderChanged FINAL)
    Q_PROPERTY(QString listTitle READ listTitle NOTIFY reminderChanged FINAL)
    Q_PROPERTY(QString listColorHex READ listColorHex NOTIFY reminderChanged FINAL)
    Q_PROPERTY(QString listID READ listID NOTIFY reminderChanged FINAL)
    // Each list as {id, title, colorHex}.
    Q_PROPERTY(QVariantList lists READ listEntries NOTIFY reminderChanged FINAL)
    Q_PROPERTY(QString parentTitle READ parentTitle NOTIFY reminderChanged FINAL)
    // The "Subtask of" row's value: the parent's title, "—" when it did not load.
    Q_PROPERTY(QString parentValue READ parentValue NOTIFY reminderChanged FINAL)
    // Each subtask as {id, title, isCompleted}, sorted by title.
    Q_PROPERTY(QVariantList subtasks READ subtaskEntries NOTIFY reminderChanged FINAL)
    Q_PROPERTY(int estimateMinutes READ estimateMinutes NOTIFY estimateMinutesChanged FINAL)
    // The estimates offered: the standard choices, with the stored one inserted in order.
    Q_PROPERTY(QList<int> durationChoices READ durationChoices NOTIFY estimateMinutesChanged FINAL)
    Q_PROPERTY(QString durationTitle READ durationTitle NOTIFY estimateMinutesChanged FINAL)

    Q_PROPERTY(QString titleText READ titleText WRITE setTitleText NOTIFY titleTextChanged FINAL)
    // After a save another program's change refused: what happened and what
    // Save and Cancel do; empty otherwise.
    Q_PROPERTY(QString saveNotice READ saveNotice NOTIFY saveNoticeChanged FINAL)
    // The reminder was deleted meanwhile under a save: what it carried can be saved as a new one.
    Q_PROPERTY(bool offersSaveAsNew READ offersSaveAsNew NOTIFY saveNoticeChanged FINAL)
    Q_PROPERTY(QString notesText READ notesText WRITE setNotesText NOTIFY notesTextChanged FINAL)
    Q_PROPERTY(QString urlText READ urlText WRITE setURLText NOTIFY urlTextChanged FINAL)
    Q_PROPERTY(QString tagInput READ tagInput WRITE setTagInput NOTIFY tagInputChanged FINAL)
    Q_PROPERTY(bool titleFocused READ titleFocused WRITE setTitleFocused NOTIFY focusChanged FINAL)
    Q_PROPERTY(bool notesFocused READ notesFocused WRITE setNotesFocused NOTIFY focusChanged FINAL)
    Q_PROPERTY(bool urlFocused READ urlFocused WRITE setURLFocused NOTIFY focusChanged FINAL)
    // The link as stored, empty when there is none (opened through the link policy).
    Q_PROPERTY(QString storedLink READ storedLink NOTIFY reminderChanged FINAL)

    Q_PROPERTY(bool hasDue READ hasDue NOTIFY dueChanged FINAL)
    Q_PROPERTY(bool dueHasTime READ dueHasTime NOTIFY dueChanged FINAL)
    Q_PROPERTY(QDateTime dueDate READ dueDate NOTIFY dueChanged FINAL)
    Q_PROPERTY(QDateTime startDate READ startDate NOTIFY dueChanged FINAL)
    Q_PROPERTY(bool showDuePopover READ showDuePopover WRITE setShowDuePopover NOTIFY dueChanged FINAL)
    Q_PROPERTY(bool showStartPopover READ showStartPopover WRITE setShowStartPopover NOTIFY dueChanged FINAL)
    // A start is edited only for a due with a time of day.
    Q_PROPERTY(bool showsStartRow READ showsStartRow NOTIFY dueChanged FINAL)
    Q_PROPERTY(QString duePillTitle READ duePillTitle NOTIFY reminderChanged FINAL)
    Q_PROPERTY(bool hasTimeSpan READ hasTimeSpan NOTIFY reminderChanged FINAL)
    Q_PROPERTY(QString startPillTitle READ startPillTitle NOTIFY reminderChanged FINAL)

    Q_PROPERTY(QString alertRowLabel READ alertRowLabel NOTIFY reminderChanged FINAL)
    Q_PROPERTY(QString alertSummary READ alertSummary NOTIFY reminderChanged FINAL)
    Q_PROPERTY(int alarmCount READ alarmCount NOTIFY reminderChanged FINAL)
    // 0 none, 1 low, 2 medium, 3 high.
    Q_PROPERTY(int priority READ priority NOTIFY reminderChanged FINAL)
    // "never", "daily", "weekly", "monthly", "yearly" or "custom".
    Q_PROPERTY(QString repeatChoice READ repeatChoice NOTIFY reminderChanged FINAL)
    Q_PROPERTY(QString repeatSummary READ repeatSummary NOTIFY reminderChanged FINAL)
    Q_PROPERTY(QStringList tags READ tags NOTIFY reminderChanged FINAL)
    // The rule as the recurrence editor reads it.
    Q_PROPERTY(QVariant recurrence READ recurrence NOTIFY reminderChanged FINAL)

public:
    // A one-shot timer on the injected clock; destroying it or cancel() means `fire` never runs.
    class Timer
    {
    public:
        virtual ~Timer() = default;
        virtual void start(std::chrono::milliseconds duration, std::function<void()> fire) = 0;
        virtual void cancel() = 0;
    };
    using TimerFactory = std::function<std::unique_ptr<Timer>()>;
    using Perform = std::function<QCoro::Task<std::optional<ActionOutcome>>(Action)>;

    struct Seams {
        std::shared_ptr<RemindersProviding> reminders;
        Perform perform;
        // The stored estimate (30 when unreadable) and its write (throws on failure).
        std::function<int(const ReminderID&)> readEstimate;
        std::function<void(int, const ReminderID&)> writeEstimate;
        // Completes or reopens a reminder through the one completion path
        // (its sound after a completion that went through, a second toggle
        // of a reminder in flight dropped); false when nothing started.
        std::function<bool(const ReminderID&, bool completed, bool playsSound)> setCompleted;
        std::function<bool()> playsCompletionSound;
        TimerFactory timers;
        std::function<CalendarHelper()> calendar;
        std::function<QDateTime()> now;
    };

    static constexpr std::chrono::milliseconds kTextSaveDelay { 700 };

    // The installed services' seams (empty when none are installed).
    [[nodiscard]] static Seams installedSeams();
    [[nodiscard]] static NavigationModel* installedNavigation();

    // Over the installed services and navigation.
    explicit ReminderInspectorModel(QObject* parent = nullptr);
    ReminderInspectorModel(Seams seams, NavigationModel* navigation, QObject* parent = nullptr);
    ~ReminderInspectorModel() override;

    [[nodiscard]] QString reminderID() const { return m_id.calendarItemIdentifier; }
    void setReminderID(const QString& id);
    [[nodiscard]] const std::optional<Reminder>& reminder() const { return m_reminder; }
    [[nodiscard]] const std::optional<CalendarSummary>& list() const { return m_list; }
    [[nodiscard]] const std::optional<Reminder>& parent() const { return m_parent; }
    [[nodiscard]] const QList<Reminder>& subtaskList() const { return m_subtasks; }
    [[nodiscard]] bool hasReminder() const { return m_reminder.has_value(); }
    [[nodiscard]] bool isCompleted() const { return m_reminder && m_reminder->isCompleted; }
    [[nodiscard]] bool isFlagged() const { return m_reminder && m_reminder->isFlagged; }
    [[nodiscard]] bool isSubtask() const { return m_reminder && m_reminder->isSubtask(); }
    [[nodiscard]] QString listTitle() const;
    [[nodiscard]] QString listColorHex() const { return m_list ? m_list->colorHex : QString(); }
    [[nodiscard]] QString listID() const { return m_reminder ? m_reminder->listID : QString(); }
    [[nodiscard]] QVariantList listEntries() const;
    [[nodiscard]] QString parentTitle() const { return m_parent ? m_parent->title : QString(); }
    [[nodiscard]] QString parentValue() const { return m_parent ? m_parent->title : QStringLiteral("\u2014"); }
    [[nodiscard]] QVariantList subtaskEntries() const;
    [[nodiscard]] int estimateMinutes() const { return m_estimateMinutes; }
    [[nodiscard]] QList<int> durationChoices() const;
    [[nodiscard]] QString durationTitle() const;

    [[nodiscard]] const QString& titleText() const { return m_titleText; }
    [[nodiscard]] const QString& notesText() const { return m_notesText; }
    [[nodiscard]] const QString& urlText() const { return m_urlText; }
    [[nodiscard]] const QString& tagInput() const { return m_tagInput; }
    // A text written while its field has focus is the user's: it schedules a save.
    void setTitleText(const QString& text);
    void setNotesText(const QString& text);
    void setURLText(const QString& text);
    void setTagInput(const QString& text);
    [[nodiscard]] bool titleFocused() const { return m_titleFocused; }
    [[nodiscard]] bool notesFocused() const { return m_notesFocused; }
    [[nodiscard]] const QString& saveNotice() const { return m_saveNotice; }
    [[nodiscard]] bool offersSaveAsNew() const { return m_orphan.has_value(); }
    [[nodiscard]] bool urlFocused() const { return m_urlFocused; }
    // Losing focus commits the field.
    void setTitleFocused(bool focused);
    void setNotesFocused(bool focused);
    void setURLFocused(bool focused);
    [[nodiscard]] QString storedLink() const;

    [[nodiscard]] bool hasDue() const { return m_hasDue; }
    [[nodiscard]] bool dueHasTime() const { return m_dueHasTime; }
    [[nodiscard]] const QDateTime& dueDate() const { return m_dueDate; }
    [[nodiscard]] const QDateTime& startDate() const { return m_startDate; }
    [[nodiscard]] bool showDuePopover() const { return m_showDuePopover; }
    [[nodiscard]] bool showStartPopover() const { return m_showStartPopover; }
    [[nodiscard]] bool showsStartRow() const { return m_hasDue && m_dueHasTime; }
    void setShowDuePopover(bool shown);
    void setShowStartPopover(bool shown);
    [[nodiscard]] QString duePillTitle() const;
    [[nodiscard]] bool hasTimeSpan() const;
    [[nodiscard]] QString startPillTitle() const;
    // One hour before the due, never before the due's own day.
    [[nodiscard]] QDateTime defaultStartDate() const;

    [[nodiscard]] QString alertRowLabel() const;
    [[nodiscard]] QString alertSummary() const;
    [[nodiscard]] int alarmCount() const { return m_reminder ? int(m_reminder->alarms.size()) : 0; }
    [[nodiscard]] int priority() const { return m_reminder ? int(m_reminder->priority) : 0; }
    [[nodiscard]] QString repeatChoice() const;
    [[nodiscard]] QString repeatSummary() const;
    [[nodiscard]] QStringList tags() const { return m_reminder ? m_reminder->tags : QStringList {}; }

    // The reminder, its lists, parent, subtasks and estimate, then the fields
    // that have no focus and no open popover. Coalesced with running loads.
    Q_INVOKABLE void reload();
    // A load runs or waits.
    [[nodiscard]] bool isLoading() const { return m_loading; }

    // The one way a row changes the shown reminder: nothing when the change
    // leaves the draft as it was.
    void commit(const std::function<void(ReminderDraft&)>& change);
    // Saves a complete draft, made from `base`, to a reminder that may no longer be the shown one.
    void performCommit(const ReminderID& id, ReminderDraft base, ReminderDraft draft);

    Q_INVOKABLE void toggleFlagged();
    // Ignored while a toggle of this reminder is under way.
    Q_INVOKABLE void toggleCompleted();
    Q_INVOKABLE void toggleSubtaskCompleted(const QString& subtaskID);
    // The confirmed delete: pending edits are dropped, the selection cleared
    // once the action returns; nothing when the reminder is gone.
    Q_INVOKABLE void confirmDelete();
    // Flushes pending edits, then asks for the editor of the shown reminder.
    Q_INVOKABLE void edit();
    // The new-reminder sheet with this reminder's list and itself as parent.
    Q_INVOKABLE void addSubtask();
    // Flushes pending edits, then clears the selection.
    Q_INVOKABLE void close();

    Q_INVOKABLE void scheduleTitleSave();
    Q_INVOKABLE void scheduleNotesSave();
    Q_INVOKABLE void scheduleURLSave();
    Q_INVOKABLE void flushTitleEdit();
    Q_INVOKABLE void flushNotesEdit();
    Q_INVOKABLE void flushURLEdit();
    Q_INVOKABLE void flushAll();
    Q_INVOKABLE void commitTitleIfNeeded();
    Q_INVOKABLE void commitNotesIfNeeded();
    Q_INVOKABLE void commitURLIfNeeded();
    // After a refused save: the text kept in the fields goes over the
    // reminder as stored now, or the fields show the stored values.
    Q_INVOKABLE void saveKeptText();
    Q_INVOKABLE void discardKeptText();
    // The refused save's draft as a new reminder in its list; the selection
    // clears once it is saved, and the new reminder shows in the list.
    Q_INVOKABLE void saveAsNew();

    // The due and start rows.
    Q_INVOKABLE void pickDueDay(const QDateTime& day);
    Q_INVOKABLE void setDueHasTime(bool hasTime);
    Q_INVOKABLE void pickDueTime(const QDateTime& instant);
    Q_INVOKABLE void removeDue();
    // Ignored unless the start row shows: a start needs a due with a time.
    Q_INVOKABLE void pickStartTime(const QDateTime& instant);
    Q_INVOKABLE void removeStart();

    // The alerts, list, priority, repeat, duration and tags rows.
    Q_INVOKABLE bool hasAlarm(double seconds) const;
    Q_INVOKABLE void toggleAlarm(double seconds);
    Q_INVOKABLE void removeAllAlarms();
    Q_INVOKABLE void chooseList(const QString& listID);
    Q_INVOKABLE void choosePriority(int priority);
    // "never", or a frequency's name; "custom" writes nothing.
    Q_INVOKABLE void chooseRepeat(const QString& choice);
    void setRecurrence(const std::optional<RecurrenceRule>& rule);
    [[nodiscard]] QVariant recurrence() const;
    // A rule the recurrence editor wrote.
    Q_INVOKABLE void writeRecurrence(const QVariant& rule);
    Q_INVOKABLE void chooseEstimate(int minutes);
    Q_INVOKABLE void commitTagInput();
    Q_INVOKABLE void removeTag(const QString& tag);

signals:
    void reminderIDChanged();
    void reminderChanged();
    void estimateMinutesChanged();
    void titleTextChanged();
    void notesTextChanged();
    void urlTextChanged();
    void tagInputChanged();
    void focusChanged();
    void dueChanged();
    void saveNoticeChanged();

private:
    struct PendingEdit {
        Reminder original;
        QString text;
    };
    enum class TextField { title, notes, url };

    // One save of a reminder. The saves run one after another: a save reads
    // the reminder as stored and writes over it, so two under way at once
    // could each read the store before the other wrote and the later one
    // would put back what the earlier changed.
    struct Send {
        ReminderID id;
        ReminderDraft base;
        ReminderDraft draft;
        bool reloadAfter = false;
        bool counted = false;
    };
    // A save refused for the shown reminder: its text stays in its fields at the next load.
    struct Refused {
        ReminderID id;
        ReminderDraft base;
        ReminderDraft draft;
        // Only a load begun after the refusal reads the store the refusal saw.
        quint64 serial = 0;
    };

    QCoro::Task<void> load();
    // Sends one save with the perform it was made with, and tells the inspector how it went while it is there.
    static QCoro::Task<void> sendOne(Perform perform, QPointer<ReminderInspectorModel> self, Send send);
    void startSend(const ReminderID& id, ReminderDraft base, ReminderDraft draft, bool reloadAfter);
    void sent(const ReminderID& id, bool counted, bool landed, const ReminderDraft& base, const ReminderDraft& draft, bool reloadAfter);
    // The draft updates of the shown reminder build on.
    [[nodiscard]] std::optional<ReminderDraft> baseDraft() const;
    // `draft` with the title, notes and link as their fields show them now.
    [[nodiscard]] ReminderDraft withFieldTexts(ReminderDraft draft) const;
    void schedule(TextField field);
    void flush(TextField field);
    void commitText(TextField field);
    void dropPending();
    // A refused save's text, kept in its fields while the field shows a
    // value the store does not hold; `m_reminder` is the stored reminder.
    void keepRefusedText(const Refused& refused);
    [[nodiscard]] bool kept(TextField field) const { return m_kept[int(field)]; }
    void unkeep(TextField field);
    void clearKept();
    void fillFields(const Reminder& reminder, bool replaceAll);
    void commitDue();
    [[nodiscard]] CalendarHelper calendar() const;
    [[nodiscard]] QDateTime now() const;

    Seams m_seams;
    QPointer<NavigationModel> m_navigation;
    ReminderID m_id;
    ChangeFollower m_follower;
    ReloadGeneration m_loads;
    bool m_loading = false;
    bool m_loadQueued = false;
    // Sends under way, and the draft the last of them carried for the shown reminder.
    int m_sending = 0;
    std::optional<std::pair<ReminderID, ReminderDraft>> m_lastSent;
    quint64 m_sendSerial = 0;
    SaveChain<Send> m_sends;
    std::optional<Refused> m_refused;
    quint64 m_refusals = 0;
    // The reminder whose values the text fields hold.
    std::optional<ReminderID> m_fieldsFor;

    std::optional<Reminder> m_reminder;
    std::optional<CalendarSummary> m_list;
    QList<CalendarSummary> m_lists;
    std::optional<Reminder> m_parent;
    QList<Reminder> m_subtasks;
    int m_estimateMinutes = 30;
    QString m_titleText;
    QString m_notesText;
    QString m_urlText;
    QString m_tagInput;
    bool m_hasDue = false;
    bool m_dueHasTime = false;
    QDateTime m_dueDate;
    QDateTime m_startDate;
    bool m_showDuePopover = false;
    bool m_showStartPopover = false;
    bool m_titleFocused = false;
    bool m_notesFocused = false;
    bool m_urlFocused = false;
    std::optional<PendingEdit> m_pending[3];
    std::unique_ptr<Timer> m_saveTimers[3];
    bool m_kept[3] = { false, false, false };
    // A refused save's draft whose reminder was deleted meanwhile.
    std::optional<ReminderDraft> m_orphan;
    QString m_saveNotice;
};

} // namespace vantle
