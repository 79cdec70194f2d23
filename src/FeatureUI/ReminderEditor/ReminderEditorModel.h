#pragma once

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/CalendarSummary.h"
#include "CoreModels/Reminder.h"
#include "CoreModels/ReminderDraft.h"
#include "FeatureUI/Services/SheetRequest.h"
#include "QuickAdd/ParsedReminder.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <optional>

namespace vantle {

class AppServices;
class NavigationModel;
class UserDefaults;

// The state of the reminder sheet and every rule behind it: loading a new or
// an edited reminder, the save mapping, the quick-add line, the list, parent
// and tags, the due and start dates, priority, repeat and alerts. It edits a
// private draft and writes nothing until Save, which performs one create or
// update action. The view binds to it and keeps no state of its own.
//
// Input waits for the load: until the loaded values are stored, every edit
// is refused (the view disables its controls), so nothing typed in that
// moment is overwritten and no early Save sends the empty draft.
class ReminderEditorModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // Header, footer and the sheet's own state.
    Q_PROPERTY(QString requestKind READ requestKind WRITE setRequestKind NOTIFY changed)
    Q_PROPERTY(bool isNewReminder READ isNewReminder NOTIFY changed)
    Q_PROPERTY(QString headerTitle READ headerTitle NOTIFY changed)
    Q_PROPERTY(QString headerSubtitle READ headerSubtitle NOTIFY changed)
    Q_PROPERTY(QString saveTitle READ saveTitle NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(bool editable READ editable NOTIFY changed)
    Q_PROPERTY(bool unavailable READ unavailable NOTIFY changed)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed)
    Q_PROPERTY(bool isSaved READ isSaved NOTIFY changed)
    // After a refused save: what happened and what the next Save does; empty otherwise.
    Q_PROPERTY(QString saveNotice READ saveNotice NOTIFY changed)
    // The reminder was deleted meanwhile: the sheet offers to save it as a new one.
    Q_PROPERTY(bool offersSaveAsNew READ offersSaveAsNew NOTIFY changed)
    Q_PROPERTY(bool microAnimations READ microAnimations WRITE setMicroAnimations NOTIFY changed)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY changed)
    Q_PROPERTY(QString urlText READ urlText WRITE setUrlText NOTIFY changed)
    Q_PROPERTY(bool showsLink READ showsLink WRITE setShowsLink NOTIFY changed)
    Q_PROPERTY(bool isFlagged READ isFlagged NOTIFY changed)
    // Quick add: empty without a preview.
    Q_PROPERTY(QString quickAddSummary READ quickAddSummary NOTIFY changed)
    // List and parent.
    Q_PROPERTY(QVariantList listEntries READ listEntries NOTIFY changed)
    Q_PROPERTY(QVariantList parentEntries READ parentEntries NOTIFY changed)
    Q_PROPERTY(bool hasParent READ hasParent NOTIFY changed)
    Q_PROPERTY(bool hasSubtasks READ hasSubtasks NOTIFY changed)
    Q_PROPERTY(QString listMenuTitle READ listMenuTitle NOTIFY changed)
    Q_PROPERTY(QVariant listColorHex READ listColorHex NOTIFY changed)
    // Tags.
    Q_PROPERTY(QStringList tags READ tags NOTIFY changed)
    Q_PROPERTY(QString tagsPillTitle READ tagsPillTitle NOTIFY changed)
    Q_PROPERTY(QStringList tagSuggestions READ tagSuggestions NOTIFY changed)
    Q_PROPERTY(QString tagInput READ tagInput WRITE setTagInput NOTIFY changed)
    Q_PROPERTY(bool showTagPopover READ showTagPopover WRITE setShowTagPopover NOTIFY changed)
    // Due and start.
    Q_PROPERTY(bool hasDue READ hasDue NOTIFY changed)
    Q_PROPERTY(bool dueHasTime READ dueHasTime NOTIFY changed)
    Q_PROPERTY(QDateTime dueDate READ dueDate NOTIFY changed)
    Q_PROPERTY(bool hasStart READ hasStart NOTIFY changed)
    Q_PROPERTY(bool startHasTime READ startHasTime NOTIFY changed)
    Q_PROPERTY(QDateTime startDate READ startDate NOTIFY changed)
    Q_PROPERTY(QDateTime stripSelection READ stripSelection NOTIFY changed)
    Q_PROPERTY(bool customTileHighlighted READ customTileHighlighted NOTIFY changed)
    Q_PROPERTY(bool customTileTimed READ customTileTimed NOTIFY changed)
    Q_PROPERTY(QString customTileTitle READ customTileTitle NOTIFY changed)
    Q_PROPERTY(QString customTileSubtitle READ customTileSubtitle NOTIFY changed)
    Q_PROPERTY(QString startPillTitle READ startPillTitle NOTIFY changed)
    Q_PROPERTY(bool showDuePopover READ showDuePopover WRITE setShowDuePopover NOTIFY changed)
    Q_PROPERTY(bool showStartPopover READ showStartPopover WRITE setShowStartPopover NOTIFY changed)
    // Priority, repeat and alerts.
    Q_PROPERTY(int priority READ priority NOTIFY changed)
    Q_PROPERTY(QVariant recurrence READ recurrence WRITE setRecurrence NOTIFY changed)
    Q_PROPERTY(bool hasRecurrence READ hasRecurrence NOTIFY changed)
    Q_PROPERTY(QString repeatSummary READ repeatSummary NOTIFY changed)
    Q_PROPERTY(QDateTime repeatStart READ repeatStart NOTIFY changed)
    Q_PROPERTY(bool showRepeatPopover READ showRepeatPopover WRITE setShowRepeatPopover NOTIFY changed)
    Q_PROPERTY(QVariantList alertEntries READ alertEntries NOTIFY changed)

public:
    struct Environment {
        AppServices* services = nullptr;
        NavigationModel* navigation = nullptr;
        UserDefaults* defaults = nullptr;
        std::function<QDateTime()> now;
        // Taken afresh for each computation: the user's calendar may change
        // under an open sheet.
        std::function<CalendarHelper()> calendar;
    };

    static constexpr std::chrono::milliseconds kBurstDuration { 260 };
    static constexpr qint64 kSecondsPerHour = 3600;

    ReminderEditorModel(Environment environment, SheetRequest request, QObject* parent = nullptr);
    // For QML: the installed services, the navigation's request once
    // `requestKind` names one of this sheet's kinds.
    explicit ReminderEditorModel(QObject* parent = nullptr);

    [[nodiscard]] const ReminderDraft& draft() const { return m_draft; }
    [[nodiscard]] const std::optional<ReminderID>& editingID() const { return m_editingID; }
    [[nodiscard]] const QList<CalendarSummary>& loadedLists() const { return m_loadedLists; }
    [[nodiscard]] const QList<Reminder>& loadedReminders() const { return m_loadedReminders; }
    [[nodiscard]] bool userEditedDue() const { return m_userEditedDue; }
    [[nodiscard]] bool userEditedPriority() const { return m_userEditedPriority; }
    [[nodiscard]] bool userEditedList() const { return m_userEditedList; }
    [[nodiscard]] const std::optional<ParsedReminder>& quickAddPreview() const { return m_preview; }
    // The draft Save would send now (dates rebuilt, link parsed, defaults
    // applied to a new reminder).
    [[nodiscard]] ReminderDraft draftToSave() const;

    // Derived values of the list menu.
    [[nodiscard]] std::optional<CalendarSummary> selectedList() const;
    [[nodiscard]] std::optional<Reminder> selectedParent() const;
    [[nodiscard]] std::optional<CalendarSummary> displayedList() const;
    [[nodiscard]] QList<Reminder> parentCandidates() const;

    [[nodiscard]] QString requestKind() const;
    void setRequestKind(const QString& kind);
    [[nodiscard]] bool isNewReminder() const;
    [[nodiscard]] QString headerTitle() const;
    [[nodiscard]] QString headerSubtitle() const;
    [[nodiscard]] QString saveTitle() const;
    [[nodiscard]] bool canSave() const;
    [[nodiscard]] bool ready() const { return m_ready; }
    [[nodiscard]] bool editable() const { return m_ready && !m_unavailable; }
    [[nodiscard]] bool unavailable() const { return m_unavailable; }
    [[nodiscard]] bool isSaving() const { return m_saving; }
    [[nodiscard]] bool isSaved() const { return m_isSaved; }
    [[nodiscard]] const QString& saveNotice() const { return m_saveNotice; }
    [[nodiscard]] bool offersSaveAsNew() const { return m_offersSaveAsNew; }
    [[nodiscard]] bool microAnimations() const { return m_microAnimations; }
    void setMicroAnimations(bool on);
    [[nodiscard]] QString title() const { return m_draft.title; }
    void setTitle(const QString& title);
    [[nodiscard]] QString notes() const { return m_draft.notes.value_or(QString()); }
    void setNotes(const QString& notes);
    [[nodiscard]] QString urlText() const { return m_urlText; }
    void setUrlText(const QString& text);
    [[nodiscard]] bool showsLink() const { return m_showsLink; }
    void setShowsLink(bool shows);
    [[nodiscard]] bool isFlagged() const { return m_draft.isFlagged; }
    [[nodiscard]] QString quickAddSummary() const;
    [[nodiscard]] static QString quickAddSummary(const ParsedReminder& parse, const CalendarHelper& calendar);

    [[nodiscard]] QVariantList listEntries() const;
    [[nodiscard]] QVariantList parentEntries() const;
    [[nodiscard]] bool hasParent() const { return m_draft.parentID.has_value(); }
    [[nodiscard]] bool hasSubtasks() const;
    [[nodiscard]] QString listMenuTitle() const;
    [[nodiscard]] QVariant listColorHex() const;

    [[nodiscard]] QStringList tags() const { return m_draft.tags; }
    [[nodiscard]] QString tagsPillTitle() const;
    [[nodiscard]] QStringList tagSuggestions() const;
    [[nodiscard]] QString tagInput() const { return m_tagInput; }
    // A text ending in a space or a comma commits at once.
    void setTagInput(const QString& text);
    [[nodiscard]] bool showTagPopover() const { return m_showTagPopover; }
    void setShowTagPopover(bool shows);

    [[nodiscard]] bool hasDue() const { return m_hasDue; }
    [[nodiscard]] bool dueHasTime() const { return m_dueHasTime; }
    [[nodiscard]] QDateTime dueDate() const { return m_dueDate; }
    [[nodiscard]] bool hasStart() const { return m_hasStart; }
    [[nodiscard]] bool startHasTime() const { return m_startHasTime; }
    [[nodiscard]] QDateTime startDate() const { return m_startDate; }
    // The start of the due's day while the strip shows it; invalid otherwise.
    [[nodiscard]] QDateTime stripSelection() const;
    [[nodiscard]] bool customTileHighlighted() const;
    [[nodiscard]] bool customTileTimed() const { return m_hasDue && m_dueHasTime; }
    [[nodiscard]] QString customTileTitle() const;
    [[nodiscard]] QString customTileSubtitle() const;
    [[nodiscard]] QString startPillTitle() const;
    [[nodiscard]] bool showDuePopover() const { return m_showDuePopover; }
    void setShowDuePopover(bool shows);
    [[nodiscard]] bool showStartPopover() const { return m_showStartPopover; }
    void setShowStartPopover(bool shows);
    [[nodiscard]] QDateTime defaultStartDate() const;

    [[nodiscard]] int priority() const { return static_cast<int>(m_draft.priority); }
    [[nodiscard]] QVariant recurrence() const;
    void setRecurrence(const QVariant& rule);
    [[nodiscard]] bool hasRecurrence() const { return m_draft.recurrence.has_value(); }
    [[nodiscard]] QString repeatSummary() const;
    [[nodiscard]] QDateTime repeatStart() const;
    [[nodiscard]] bool showRepeatPopover() const { return m_showRepeatPopover; }
    void setShowRepeatPopover(bool shows);
    // One map per preset: seconds, shortTitle, title, selected.
    [[nodiscard]] QVariantList alertEntries() const;

    Q_INVOKABLE void toggleFlag();
    Q_INVOKABLE void applyQuickAdd();
    Q_INVOKABLE void chooseList(const QString& id);
    // An empty key chooses "None".
    Q_INVOKABLE void chooseParent(const QString& key);
    Q_INVOKABLE void commitTagInput();
    Q_INVOKABLE void addSuggestion(const QString& tag);
    Q_INVOKABLE void removeTag(const QString& tag);
    // The strip's click: a day, or an invalid date for the selected tile.
    Q_INVOKABLE void selectStripDay(const QDateTime& day);
    Q_INVOKABLE void setDueDay(const QDateTime& day);
    Q_INVOKABLE void setDueHasTime(bool on);
    Q_INVOKABLE void setDueTime(const QDateTime& time);
    Q_INVOKABLE void removeDue();
    Q_INVOKABLE void setStartDay(const QDateTime& day);
    Q_INVOKABLE void setStartHasTime(bool on);
    Q_INVOKABLE void setStartTime(const QDateTime& time);
    Q_INVOKABLE void removeStart();
    Q_INVOKABLE void choosePriority(int priority);
    Q_INVOKABLE void toggleAlert(double seconds);
    // The shortcut of the link: shows the field and asks for its focus.
    Q_INVOKABLE void showLink();
    // The day changed under the sheet (midnight): the strip's today moves.
    Q_INVOKABLE void refreshDay();
    Q_INVOKABLE void close();

    QCoro::Task<void> load();
    QCoro::Task<void> save();
    // The draft as a new reminder; the sheet closes once it is saved.
    QCoro::Task<void> saveAsNew();
    Q_INVOKABLE void startLoad();
    Q_INVOKABLE void startSave();
    Q_INVOKABLE void startSaveAsNew();

signals:
    void changed();
    // "title", "link" or "" (the view clears the focus).
    void focusRequested(const QString& field);

private:
    struct SaveJob;
    static QCoro::Task<void> runSave(SaveJob job, QPointer<ReminderEditorModel> self);
    void savedOrFailed(bool succeeded);

    [[nodiscard]] QDateTime now() const;
    [[nodiscard]] CalendarHelper calendar() const;
    // The hour and minute of `from` (second 0) on the day of `day`.
    [[nodiscard]] QDateTime keepingTime(const QDateTime& from, const QDateTime& day) const;
    void syncStartWithDue(const QDateTime& oldDue);
    void clampStartToDue();
    void reparse();
    void storeDates();
    // Shows `draft`: its fields, dates and link text.
    void show(ReminderDraft draft);
    // After a failed save of an edit: the reminder as stored now becomes
    // what the sheet edits, the user's changes laid over it. Where another
    // program changed a field the user changed too, the user's value stays
    // and the notice names the other value: the next Save writes the
    // user's. A reminder deleted meanwhile is offered as a new one.
    QCoro::Task<void> rebaseOnStored();
    [[nodiscard]] bool isOurSheet() const;
    // The parent candidates as positions in `m_loadedReminders`, in order.
    [[nodiscard]] QList<qsizetype> candidateIndices() const;

    Environment m_env;
    std::optional<SheetRequest> m_request;
    ReminderDraft m_draft;
    std::optional<ReminderID> m_editingID;
    // The edited reminder as read, in the form a save gives it: only what
    // changed from it is written over the stored reminder.
    std::optional<ReminderDraft> m_base;
    bool m_hasDue = false;
    bool m_dueHasTime = false;
    QDateTime m_dueDate;
    bool m_hasStart = false;
    bool m_startHasTime = false;
    QDateTime m_startDate;
    bool m_isLoaded = false;
    bool m_ready = false;
    bool m_unavailable = false;
    bool m_showsLink = false;
    bool m_isSaved = false;
    bool m_saving = false;
    QString m_saveNotice;
    bool m_offersSaveAsNew = false;
    bool m_microAnimations = true;
    QList<CalendarSummary> m_loadedLists;
    QList<Reminder> m_loadedReminders;
    QString m_tagInput;
    QString m_urlText;
    bool m_showDuePopover = false;
    bool m_showStartPopover = false;
    bool m_showRepeatPopover = false;
    bool m_showTagPopover = false;
    bool m_userEditedDue = false;
    bool m_userEditedPriority = false;
    bool m_userEditedList = false;
    std::optional<ParsedReminder> m_preview;
};

} // namespace vantle
