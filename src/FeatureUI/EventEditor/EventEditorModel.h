#pragma once

#include "CoreModels/CalendarEvent.h"
#include "CoreModels/CalendarHelper.h"
#include "CoreModels/CalendarSummary.h"
#include "CoreModels/EventDraft.h"
#include "CoreModels/EventSpan.h"
#include "FeatureUI/Services/SheetRequest.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace vantle {

class AppServices;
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
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed)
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
    Q_PROPERTY(bool isNewEvent READ isNewEvent CONSTANT)
    Q_PROPERTY(QString saveTitle READ saveTitle CONSTANT)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
    Q_PROPERTY(QString endMessage READ endMessage NOTIFY changed)
    Q_PROPERTY(QString durationTitle READ durationTitle NOTIFY changed)
    Q_PROPERTY(int currentPresetSeconds READ currentPresetSeconds NOTIFY changed)
    Q_PROPERTY(QString quickAddSummary READ quickAddSummary NOTIFY changed)
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY changed)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed)
    Q_PROPERTY(bool isSaved READ isSaved NOTIFY changed)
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
    // Ctrl+1/2/3 and the load's focus; the link also reveals its field.
    Q_INVOKABLE void requestFocus(FocusField field);
    // Closes the sheet without saving.
    Q_INVOKABLE void close();

    // The writable calendars and, for an edit, the event; then the focus.
    QCoro::Task<void> load();
    // Validates, asks for the span of a loaded repeating event, else saves.
    QCoro::Task<void> save();
    QCoro::Task<void> performSave(EventSpan span);
    QCoro::Task<void> deleteEvent(EventSpan span);
    // The next new event after a save with "Add another event" on.
    void startNextEvent();

    // The view's entry points: each starts its task and returns.
    Q_INVOKABLE void startLoad();
    Q_INVOKABLE void startSave();
    Q_INVOKABLE void startSaveThisEvent();
    Q_INVOKABLE void startSaveFutureEvents();
    Q_INVOKABLE void startDelete(bool futureEvents);

signals:
    void changed();
    void focusRequested();

private:
    [[nodiscard]] EventDraft freshDraft(QDateTime start) const;
    [[nodiscard]] double defaultDurationSeconds() const;
    [[nodiscard]] bool isOurSheet() const;
    void editDates(EventDraft draft);
    void closeIfOurs();

    Environment m_env;
    SheetRequest m_request;
    EventDraft m_draft;
    std::optional<CalendarEvent> m_originalEvent;
    QList<CalendarSummary> m_writableCalendars;
    bool m_loadFailed = false;
    bool m_saving = false;
    bool m_isSaved = false;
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
};

} // namespace vantle
