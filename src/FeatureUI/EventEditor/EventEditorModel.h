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
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed)
    Q_PROPERTY(QString location READ location WRITE setLocation NOTIFY changed)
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
};

} // namespace vantle
