#pragma once

#include "CoreModels/CalendarEvent.h"
#include "CoreModels/CalendarHelper.h"
#include "CoreModels/CalendarSummary.h"
#include "CoreModels/EventDraft.h"
#include "CoreModels/EventSpan.h"
#include "FeatureUI/EventEditor/TimeZoneCatalog.h"
#include "FeatureUI/Services/SheetRequest.h"

#include <QAbstractItemModel>
#include <QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace vantle {

class AppServices;
class KeyedListModel;
class NavigationModel;
class UserDefaults;

// The state of one event editor sheet and every rule its sections follow:
// the draft, made for a new event or loaded for an edit, its validation, the
// duration menu, quick add from the title, and saving and deleting through
// actions. It never writes to a provider. The views lay out and animate; the
// flags here say what is open and which field takes the focus.
class EventEditorModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString location READ location WRITE setLocation NOTIFY changed)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY changed)
    // The link as typed; the draft holds what the URL parser made of it.
    Q_PROPERTY(QString urlText READ urlText WRITE setUrlText NOTIFY changed)
    Q_PROPERTY(bool hasURL READ hasURL NOTIFY changed)
    // "busy", "free", "tentative", "unavailable" or "notSupported".
    Q_PROPERTY(QString availability READ availability WRITE setAvailability NOTIFY changed)
    Q_PROPERTY(QString headerTitle READ headerTitle NOTIFY changed)
    Q_PROPERTY(QString headerSubtitle READ headerSubtitle NOTIFY changed)
    // The menu's items: id, title and whether it carries the check mark.
    Q_PROPERTY(QVariantList calendars READ calendars NOTIFY changed)
    Q_PROPERTY(QString calendarTitle READ calendarTitle NOTIFY changed)
    // The selected calendar's colour text; undefined without one.
    Q_PROPERTY(QVariant calendarColorHex READ calendarColorHex NOTIFY changed)
    Q_PROPERTY(bool hasOriginalEvent READ hasOriginalEvent NOTIFY changed)
    Q_PROPERTY(bool showDatePopover READ showDatePopover WRITE setShowDatePopover NOTIFY changed)
    Q_PROPERTY(bool showDeleteConfirmation READ showDeleteConfirmation WRITE setShowDeleteConfirmation NOTIFY changed)
    Q_PROPERTY(bool showDeleteSpanChoice READ showDeleteSpanChoice WRITE setShowDeleteSpanChoice NOTIFY changed)
    Q_PROPERTY(bool editsEnd READ editsEnd WRITE setEditsEnd NOTIFY changed)
    // "title", "location", "link", "notes" or "" (none).
    Q_PROPERTY(QString focusTarget READ focusTarget NOTIFY focusRequested)
    Q_PROPERTY(bool canOpenInCalendar READ canOpenInCalendar CONSTANT)
    Q_PROPERTY(bool isAllDay READ isAllDay NOTIFY changed)
    Q_PROPERTY(QDateTime start READ start NOTIFY changed)
    Q_PROPERTY(QDateTime end READ end NOTIFY changed)
    // The day an event ends on: an all-day event's last day (its end is the
    // start of the day after), a timed event's end.
    Q_PROPERTY(QDateTime lastDay READ lastDay NOTIFY changed)
    Q_PROPERTY(bool spansDays READ spansDays NOTIFY changed)
    Q_PROPERTY(bool isNewEvent READ isNewEvent CONSTANT)
    Q_PROPERTY(QString saveTitle READ saveTitle CONSTANT)
    Q_PROPERTY(bool canSave READ canSave NOTIFY titleChanged)
    Q_PROPERTY(QString endMessage READ endMessage NOTIFY changed)
    Q_PROPERTY(QString durationTitle READ durationTitle NOTIFY changed)
    Q_PROPERTY(int currentPresetSeconds READ currentPresetSeconds NOTIFY changed)
    Q_PROPERTY(QString quickAddSummary READ quickAddSummary NOTIFY titleChanged)
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY changed)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed)
    Q_PROPERTY(bool isSaved READ isSaved NOTIFY changed)
    // After a refused save: what happened and what the next Save does; empty otherwise.
    Q_PROPERTY(QString saveNotice READ saveNotice NOTIFY changed)
    // The event was deleted meanwhile: the sheet offers to save it as a new one.
    Q_PROPERTY(bool offersSaveAsNew READ offersSaveAsNew NOTIFY changed)
    Q_PROPERTY(bool showsSpanChoice READ showsSpanChoice WRITE setShowsSpanChoice NOTIFY changed)
    Q_PROPERTY(bool showsMoreOptions READ showsMoreOptions WRITE setShowsMoreOptions NOTIFY changed)
    Q_PROPERTY(bool showsLink READ showsLink WRITE setShowsLink NOTIFY changed)
    Q_PROPERTY(bool showTimesPopover READ showTimesPopover WRITE setShowTimesPopover NOTIFY changed)
    Q_PROPERTY(TimeEditTarget timeEditTarget READ timeEditTarget WRITE setTimeEditTarget NOTIFY changed)
    Q_PROPERTY(bool addAnother READ addAnother WRITE setAddAnother NOTIFY changed)
    Q_PROPERTY(bool userEditedDate READ userEditedDate NOTIFY changed)
    Q_PROPERTY(bool userEditedLocation READ userEditedLocation NOTIFY changed)
    Q_PROPERTY(FocusField focusedField READ focusedField NOTIFY focusRequested)
    // Bound by the view to the theme's micro-animation switch: the success
    // burst and its wait run only while it is on.
    Q_PROPERTY(bool microAnimations READ microAnimations WRITE setMicroAnimations NOTIFY changed)
    // The Repeat field: "Custom" and read-only for a loaded rule the editor
    // cannot show, else the frequency menu over the summary. The frequency
    // is -1 without a rule.
    Q_PROPERTY(bool repeatReadOnly READ repeatReadOnly NOTIFY changed)
    Q_PROPERTY(QString repeatSummary READ repeatSummary NOTIFY changed)
    Q_PROPERTY(int repeatFrequency READ repeatFrequency NOTIFY changed)
    // The alerts: the field's text, each alert as { alarm, label } in order
    // (alarms as EventControls passes them), the pickers' presets as
    // { title, alarm }, and the two popovers.
    Q_PROPERTY(QString alertTitle READ alertTitle NOTIFY changed)
    Q_PROPERTY(QVariantList alarms READ alarms NOTIFY alarmsChanged)
    Q_PROPERTY(QVariantList alarmPresets READ alarmPresets CONSTANT)
    Q_PROPERTY(bool showAlertPopover READ showAlertPopover WRITE setShowAlertPopover NOTIFY changed)
    Q_PROPERTY(bool showAddAlertPopover READ showAddAlertPopover WRITE setShowAddAlertPopover NOTIFY changed)
    // The time zone: "" is local time. The options are the popover's rows
    // (key, title, detail, selected), local time first, filtered by the
    // query as it is typed.
    Q_PROPERTY(QString timeZoneIdentifier READ timeZoneIdentifier NOTIFY changed)
    Q_PROPERTY(QString timeZoneTitle READ timeZoneTitle NOTIFY changed)
    // The zone whose clock shows and takes the times: the chosen zone of a
    // timed event, else empty (the user's own).
    Q_PROPERTY(QString shownTimeZone READ shownTimeZone NOTIFY changed)
    Q_PROPERTY(bool showTimeZonePopover READ showTimeZonePopover WRITE setShowTimeZonePopover NOTIFY changed)
    Q_PROPERTY(QString timeZoneQuery READ timeZoneQuery WRITE setTimeZoneQuery NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* timeZoneOptions READ timeZoneOptions CONSTANT)
    // The Advanced Repeat section over the draft's rule: interval and unit,
    // the seven days (day 1 = Sunday to 7, text, name, selected), the end
    // ("never", "until" or "count") with the shown count and date, and the
    // recurrence end's problem.
    Q_PROPERTY(int repeatInterval READ repeatInterval NOTIFY changed)
    Q_PROPERTY(QString repeatUnit READ repeatUnit NOTIFY changed)
    Q_PROPERTY(QVariantList repeatDays READ repeatDays NOTIFY repeatDaysChanged)
    Q_PROPERTY(QString repeatEndKind READ repeatEndKind NOTIFY changed)
    Q_PROPERTY(int repeatCount READ repeatCount NOTIFY changed)
    Q_PROPERTY(QDateTime repeatEndDate READ repeatEndDate NOTIFY changed)
    Q_PROPERTY(QString repeatEndDateText READ repeatEndDateText NOTIFY changed)
    Q_PROPERTY(QString repeatEndDateLongText READ repeatEndDateLongText NOTIFY changed)
    Q_PROPERTY(QString recurrenceEndMessage READ recurrenceEndMessage NOTIFY changed)
    Q_PROPERTY(bool showRecurrenceEndDatePopover READ showRecurrenceEndDatePopover WRITE setShowRecurrenceEndDatePopover NOTIFY changed)
    // The loaded event's people, read-only: the organizer first (labelled
    // "Organizer", and again as an attendee when listed), each as { name,
    // label, symbol, colorRole, statusWord }.
    Q_PROPERTY(QVariantList attendees READ attendees NOTIFY attendeesChanged)

public:
    enum class TimeEditTarget { start, end };
    Q_ENUM(TimeEditTarget)
    enum class FocusField { none, title, location, link, notes };
    Q_ENUM(FocusField)

    // What the editor reads besides the request; tests pass their own.
    struct Environment {
        AppServices* services = nullptr;
        NavigationModel* navigation = nullptr;
        UserDefaults* defaults = nullptr;
        std::function<QDateTime()> now;
        CalendarHelper calendar = CalendarHelper::current();
    };

    static constexpr std::chrono::milliseconds kBurstDuration { 260 };

    EventEditorModel(Environment environment, SheetRequest request, QObject* parent = nullptr);
    // The view's: the installed container and navigation, the user's
    // defaults and the views' clock; the request is the navigation's sheet.
    explicit EventEditorModel(QObject* parent = nullptr);

    [[nodiscard]] const SheetRequest& request() const { return m_request; }
    [[nodiscard]] const EventDraft& draft() const { return m_draft; }
    [[nodiscard]] const std::optional<CalendarEvent>& originalEvent() const { return m_originalEvent; }
    [[nodiscard]] const QList<CalendarSummary>& writableCalendars() const { return m_writableCalendars; }
    // The draft's calendar among the writable ones, else the first of them.
    // Never changes the draft: an unknown identifier is saved unchanged.
    [[nodiscard]] std::optional<CalendarSummary> selectedCalendar() const;

    [[nodiscard]] QString title() const { return m_draft.title; }
    void setTitle(const QString& title);
    [[nodiscard]] QString location() const { return m_draft.location.value_or(QString()); }
    // A hand edit: quick add leaves the location alone from now on.
    void setLocation(const QString& location);
    [[nodiscard]] QString notes() const { return m_draft.notes.value_or(QString()); }
    // Stored as written, spaces too; an empty text is no notes.
    void setNotes(const QString& notes);
    [[nodiscard]] QString urlText() const { return m_urlText; }
    // Keeps the text as typed (caret and spaces stay where they are); the
    // draft gets the strict parse, none for an empty or rejected text.
    void setUrlText(const QString& text);
    [[nodiscard]] bool hasURL() const { return m_draft.url.has_value(); }
    [[nodiscard]] QString availability() const;
    void setAvailability(const QString& availability);
    [[nodiscard]] QString headerTitle() const;
    [[nodiscard]] QString headerSubtitle() const;
    [[nodiscard]] QVariantList calendars() const;
    // The selected calendar's title, "Default" without one.
    [[nodiscard]] QString calendarTitle() const;
    [[nodiscard]] QVariant calendarColorHex() const;
    [[nodiscard]] bool hasOriginalEvent() const { return m_originalEvent.has_value(); }
    [[nodiscard]] bool showDatePopover() const { return m_showDatePopover; }
    void setShowDatePopover(bool shows);
    [[nodiscard]] bool showDeleteConfirmation() const { return m_showDeleteConfirmation; }
    void setShowDeleteConfirmation(bool shows);
    [[nodiscard]] bool showDeleteSpanChoice() const { return m_showDeleteSpanChoice; }
    void setShowDeleteSpanChoice(bool shows);
    [[nodiscard]] bool editsEnd() const { return m_timeEditTarget == TimeEditTarget::end; }
    void setEditsEnd(bool editsEnd) { setTimeEditTarget(editsEnd ? TimeEditTarget::end : TimeEditTarget::start); }
    [[nodiscard]] QString focusTarget() const;
    [[nodiscard]] bool canOpenInCalendar() const { return m_canOpenInCalendar; }
    [[nodiscard]] bool isAllDay() const { return m_draft.isAllDay; }
    [[nodiscard]] QDateTime start() const { return m_draft.start; }
    [[nodiscard]] QDateTime end() const { return m_draft.end; }
    [[nodiscard]] QDateTime lastDay() const;
    // An all-day event of more than one day.
    [[nodiscard]] bool spansDays() const;

    [[nodiscard]] bool isNewEvent() const;
    [[nodiscard]] QString saveTitle() const;
    // Valid, no save running, and for an edit the event was loaded: the
    // placeholder of an unloaded edit never reaches an update.
    [[nodiscard]] bool canSave() const;
    [[nodiscard]] QString endMessage() const;
    [[nodiscard]] QString durationTitle() const;
    // The current preset's seconds, 0 for none.
    [[nodiscard]] int currentPresetSeconds() const;
    // The preview line of the title read as a phrase; empty for none.
    [[nodiscard]] QString quickAddSummary() const;
    [[nodiscard]] bool loadFailed() const { return m_loadFailed; }
    [[nodiscard]] bool isSaving() const { return m_saving; }
    [[nodiscard]] bool isSaved() const { return m_isSaved; }
    [[nodiscard]] const QString& saveNotice() const { return m_saveNotice; }
    [[nodiscard]] bool offersSaveAsNew() const { return m_offersSaveAsNew; }
    [[nodiscard]] bool showsSpanChoice() const { return m_showsSpanChoice; }
    void setShowsSpanChoice(bool shows);
    [[nodiscard]] bool showsMoreOptions() const { return m_showsMoreOptions; }
    void setShowsMoreOptions(bool shows);
    [[nodiscard]] bool showsLink() const { return m_showsLink; }
    void setShowsLink(bool shows);
    [[nodiscard]] bool showTimesPopover() const { return m_showTimesPopover; }
    void setShowTimesPopover(bool shows);
    [[nodiscard]] TimeEditTarget timeEditTarget() const { return m_timeEditTarget; }
    void setTimeEditTarget(TimeEditTarget target);
    [[nodiscard]] bool addAnother() const { return m_addAnother; }
    void setAddAnother(bool addAnother);
    [[nodiscard]] bool userEditedDate() const { return m_userEditedDate; }
    [[nodiscard]] bool userEditedLocation() const { return m_userEditedLocation; }
    [[nodiscard]] FocusField focusedField() const { return m_focusedField; }
    [[nodiscard]] bool microAnimations() const { return m_microAnimations; }
    void setMicroAnimations(bool on);

    // The duration menu: a preset by its seconds, the all-day switch, and
    // "Custom…", which opens the times popover on the end.
    Q_INVOKABLE void applyPreset(int seconds);
    Q_INVOKABLE void toggleAllDay();
    Q_INVOKABLE void openCustomDuration();
    // Fills the draft from the title's phrase, then keeps the title focused.
    Q_INVOKABLE void applyQuickAdd();
    // A minute passed: the preview reads "tomorrow" against the new now.
    Q_INVOKABLE void refreshPreview();

    // The date column, the times popover and the timeline; each is a hand
    // edit of the date (quick add then leaves the times alone).
    Q_INVOKABLE void shiftEvent(int days);
    Q_INVOKABLE void setStartDate(const QDateTime& day);
    Q_INVOKABLE void setStartTime(const QDateTime& time);
    Q_INVOKABLE void setEndTime(const QDateTime& time);
    // Only when the end stays after the start; otherwise nothing at all.
    Q_INVOKABLE void stepEnd(int days);
    // A drag step of the timeline, taken as it comes.
    Q_INVOKABLE void proposeTimes(const QDateTime& start, const QDateTime& end);
    // A click on the block: the times popover on the start.
    Q_INVOKABLE void tapBlock();
    // The all-day notice's "Add Start and End Times": timed, same instants,
    // and not a hand edit.
    Q_INVOKABLE void addTimes();
    Q_INVOKABLE void chooseCalendar(const QString& id);
    Q_INVOKABLE void focusByName(const QString& name);
    // The delete button raises the question; its "Delete" asks the span of
    // a repeating event, else deletes this one.
    Q_INVOKABLE void requestDelete();
    Q_INVOKABLE void confirmDelete();
    // Starts the user's calendar application; the editor stays open.
    Q_INVOKABLE void openInCalendar();
    // -1 removes the rule, else a RecurrenceRule::Frequency.
    Q_INVOKABLE void setFrequency(int frequency);
    [[nodiscard]] bool repeatReadOnly() const;
    [[nodiscard]] QString repeatSummary() const;
    [[nodiscard]] int repeatFrequency() const;
    [[nodiscard]] QString alertTitle() const;
    // The lists views repeat over have their own signals, sent only when
    // they differ: a title keystroke rebuilds no row.
    [[nodiscard]] QVariantList alarms() const { return m_shownAlarms; }
    [[nodiscard]] QVariantList alarmPresets() const;
    [[nodiscard]] bool showAlertPopover() const { return m_showAlertPopover; }
    void setShowAlertPopover(bool shows);
    [[nodiscard]] bool showAddAlertPopover() const { return m_showAddAlertPopover; }
    void setShowAddAlertPopover(bool shows);
    // The alert becomes the first (moved when listed, else replacing it).
    void setPrimaryAlarm(const Alarm& alarm);
    // The Alert field's picker: undefined removes every alert, an alarm
    // becomes the primary one; then the popover closes.
    Q_INVOKABLE void pickPrimaryAlarm(const QVariant& alarm);
    // The add picker: appends an alert not yet listed; then the popover closes.
    Q_INVOKABLE void pickAddedAlarm(const QVariant& alarm);
    // A row's remove button: every equal alert goes.
    Q_INVOKABLE void removeAlarm(const QVariant& alarm);
    Q_INVOKABLE bool isPrimaryAlarm(const QVariant& alarm) const;
    Q_INVOKABLE bool hasAlarm(const QVariant& alarm) const;

    [[nodiscard]] QString timeZoneIdentifier() const { return m_draft.timeZoneIdentifier.value_or(QString()); }
    [[nodiscard]] QString timeZoneTitle() const;
    [[nodiscard]] QString shownTimeZone() const;
    // The calendar of the times shown: the user's, on the chosen zone's
    // clock for a timed event pinned to a known zone.
    [[nodiscard]] CalendarHelper shownCalendar() const;
    // The instant's date by an ICU skeleton ("EEE", "MMMy"), or the full
    // date style for "full", on the shown clock.
    Q_INVOKABLE QString dateText(const QDateTime& instant, const QString& skeleton) const;
    [[nodiscard]] bool showTimeZonePopover() const { return m_showTimeZonePopover; }
    void setShowTimeZonePopover(bool shows);
    [[nodiscard]] QString timeZoneQuery() const { return m_timeZoneQuery; }
    void setTimeZoneQuery(const QString& query);
    [[nodiscard]] QAbstractItemModel* timeZoneOptions() const;
    // The field's button: an empty search over the full list, then the popover.
    Q_INVOKABLE void openTimeZonePopover();
    // "" is local time; the popover closes. The times shown stay: 9:00
    // stays 9:00, now on the new zone's clock.
    Q_INVOKABLE void chooseTimeZone(const QString& identifier);

    [[nodiscard]] int repeatInterval() const;
    [[nodiscard]] QString repeatUnit() const;
    [[nodiscard]] QVariantList repeatDays() const { return m_shownRepeatDays; }
    [[nodiscard]] QString repeatEndKind() const;
    [[nodiscard]] int repeatCount() const;
    [[nodiscard]] QDateTime repeatEndDate() const;
    [[nodiscard]] QString repeatEndDateText() const;
    [[nodiscard]] QString repeatEndDateLongText() const;
    [[nodiscard]] QString recurrenceEndMessage() const;
    [[nodiscard]] bool showRecurrenceEndDatePopover() const { return m_showRecurrenceEndDatePopover; }
    void setShowRecurrenceEndDatePopover(bool shows);
    // Each writes the draft's rule and nothing without one (or while the
    // loaded rule is read-only).
    Q_INVOKABLE void setRepeatInterval(int interval);
    // 1 = Sunday to 7 = Saturday.
    Q_INVOKABLE void toggleRepeatDay(int day);
    // "never", "until" (the shown date) or "count" (the shown count).
    Q_INVOKABLE void chooseRepeatEnd(const QString& kind);
    Q_INVOKABLE void setRepeatCount(int count);
    Q_INVOKABLE void setRepeatEndDate(const QDateTime& date);

    [[nodiscard]] QVariantList attendees() const { return m_shownAttendees; }

    // Ctrl+1/2/3 and the load's focus; the link also reveals its field.
    Q_INVOKABLE void requestFocus(FocusField field);
    // Closes the sheet without saving.
    Q_INVOKABLE void close();

    // The writable calendars and, for an edit, the event; then the focus.
    QCoro::Task<void> load();
    // Validates, asks for the span of a loaded repeating event, else saves.
    QCoro::Task<void> save();
    QCoro::Task<void> performSave(EventSpan span);
    // After a failed save: the event as stored now becomes what the sheet
    // edits, the user's changes laid over it. Where another program changed
    // a field the user changed too, the user's value stays in the field and
    // the notice names the field and the other value: the next Save writes
    // the user's. An event deleted meanwhile is offered as a new one.
    QCoro::Task<void> rebaseOnStored();
    // The draft as a new event in its calendar; the sheet closes once it is saved.
    QCoro::Task<void> saveAsNew();
    QCoro::Task<void> deleteEvent(EventSpan span);
    // The next new event after a save with "Add another event" on.
    void startNextEvent();

    // The view's entry points: each starts its task and returns.
    Q_INVOKABLE void startLoad();
    Q_INVOKABLE void startSave();
    Q_INVOKABLE void startSaveThisEvent();
    Q_INVOKABLE void startSaveFutureEvents();
    Q_INVOKABLE void startSaveAsNew();
    Q_INVOKABLE void startDelete(bool futureEvents);

signals:
    void changed();
    // The title and what reads it (the preview, Save's enabling): a
    // keystroke there re-reads only these; every `changed` brings it too.
    void titleChanged();
    void alarmsChanged();
    void repeatDaysChanged();
    void attendeesChanged();
    void focusRequested();

private:
    [[nodiscard]] EventDraft freshDraft(QDateTime start) const;
    [[nodiscard]] double defaultDurationSeconds() const;
    [[nodiscard]] bool isOurSheet() const;
    void editDates(EventDraft draft);
    void closeIfOurs();
    [[nodiscard]] static QString conflictNotice(const QStringList& fields, const EventDraft& theirs);
    void setAlarms(QList<Alarm> alarms);
    void refreshTimeZoneOptions();
    void setRecurrence(std::optional<RecurrenceRule> rule);
    [[nodiscard]] QVariantList alarmRows() const;
    [[nodiscard]] QVariantList repeatDayRows() const;
    [[nodiscard]] QVariantList attendeeRows() const;
    void refreshLists();

    Environment m_env;
    SheetRequest m_request;
    EventDraft m_draft;
    std::optional<CalendarEvent> m_originalEvent;
    QList<CalendarSummary> m_writableCalendars;
    bool m_loadFailed = false;
    bool m_saving = false;
    bool m_isSaved = false;
    QString m_saveNotice;
    bool m_offersSaveAsNew = false;
    bool m_showsSpanChoice = false;
    bool m_showsMoreOptions = false;
    bool m_showsLink = false;
    bool m_showTimesPopover = false;
    TimeEditTarget m_timeEditTarget = TimeEditTarget::start;
    bool m_addAnother = false;
    bool m_userEditedDate = false;
    bool m_userEditedLocation = false;
    FocusField m_focusedField = FocusField::none;
    bool m_microAnimations = false;
    QString m_urlText;
    bool m_showDatePopover = false;
    bool m_showDeleteConfirmation = false;
    bool m_showDeleteSpanChoice = false;
    bool m_canOpenInCalendar = false;
    bool m_showAlertPopover = false;
    bool m_showAddAlertPopover = false;
    bool m_showTimeZonePopover = false;
    bool m_showRecurrenceEndDatePopover = false;
    QString m_timeZoneQuery;
    // Made with the first search: most sheets never open the popover.
    std::optional<TimeZoneCatalog> m_zones;
    QHash<QString, QString> m_zoneOffsets;
    QVariantList m_shownAlarms;
    QVariantList m_shownRepeatDays;
    QVariantList m_shownAttendees;
    KeyedListModel* m_timeZoneOptions = nullptr;
};

} // namespace vantle
