#pragma once

#include "Actions/Action.h"
#include "Actions/ActionOutcome.h"
#include "CoreModels/CalendarEvent.h"
#include "CoreModels/CalendarHelper.h"
#include "FeatureUI/Agenda/JoinRule.h"
#include "FeatureUI/Design/ReloadGeneration.h"
#include "Providers/ChangeFollower.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace vantle {

class CalendarProviding;
class Clock;
class NavigationModel;

// One event inspector, in the detail column ("column") or as the
// event-details card ("sheet"): the occurrence of `itemKey` read fresh from
// the calendar provider with its calendar's colour and title, read again on
// each change of the provider; the texts and rows of its content; closing,
// the delete questions, editing, the meeting note, joining and the calendar
// application. The event on screen stays until a new read returns, and only
// the newest read lands. Edit and Delete act on the event on screen and
// only while it is the current key's. Main thread only.
class EventInspectorModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString itemKey READ itemKey WRITE setItemKey NOTIFY itemKeyChanged FINAL)
    // "column" or "sheet".
    Q_PROPERTY(QString presentation READ presentation WRITE setPresentation NOTIFY presentationChanged FINAL)

    Q_PROPERTY(bool hasEvent READ hasEvent NOTIFY eventChanged FINAL)
    // The last read of the current key found no event (deleted since, or
    // never there): the not-found state instead of the spinner.
    Q_PROPERTY(bool isMissing READ isMissing NOTIFY eventChanged FINAL)
    // The shown event is the current key's: Edit and Delete act.
    Q_PROPERTY(bool actionsEnabled READ actionsEnabled NOTIFY eventChanged FINAL)
    Q_PROPERTY(QString shownKey READ shownKey NOTIFY eventChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY eventChanged FINAL)
    Q_PROPERTY(QString dateText READ dateText NOTIFY eventChanged FINAL)
    Q_PROPERTY(QString timeText READ timeText NOTIFY eventChanged FINAL)
    // The zone the date and time rows read in when the event is pinned to
    // one other than the local zone ("America/New York (GMT-5)"), else empty.
    Q_PROPERTY(QString zoneText READ zoneText NOTIFY eventChanged FINAL)
    // How a repeating event repeats ("Weekly", "Every 2 weeks"), else empty.
    Q_PROPERTY(QString repeatText READ repeatText NOTIFY eventChanged FINAL)
    // The event's alerts in their stored order ("10 min before, At time of event"), else empty.
    Q_PROPERTY(QString alertText READ alertText NOTIFY eventChanged FINAL)
    Q_PROPERTY(QString calendarTitle READ calendarTitle NOTIFY eventChanged FINAL)
    // The calendar's stored colour; empty when unknown (the view falls back to the accent).
    Q_PROPERTY(QString calendarColorHex READ calendarColorHex NOTIFY eventChanged FINAL)
    Q_PROPERTY(QString location READ location NOTIFY eventChanged FINAL)
    Q_PROPERTY(bool hasUrl READ hasUrl NOTIFY eventChanged FINAL)
    Q_PROPERTY(QString urlText READ urlText NOTIFY eventChanged FINAL)
    Q_PROPERTY(bool urlIsLink READ urlIsLink NOTIFY eventChanged FINAL)
    Q_PROPERTY(bool hasOrganizer READ hasOrganizer NOTIFY eventChanged FINAL)
    // {name, symbol, colorRole, label} of the organizer, then of each attendee.
    Q_PROPERTY(QVariantMap organizer READ organizer NOTIFY eventChanged FINAL)
    Q_PROPERTY(QVariantList attendees READ attendees NOTIFY eventChanged FINAL)
    Q_PROPERTY(QStringList attendeeNames READ attendeeNames NOTIFY eventChanged FINAL)
    Q_PROPERTY(QString notes READ notes NOTIFY eventChanged FINAL)
    // The meeting link the join button opens; empty: no button.
    Q_PROPERTY(QString joinLink READ joinLink NOTIFY eventChanged FINAL)
    // The linked-items card's item: {"kind": "event", "id": storage key}.
    Q_PROPERTY(QVariantMap linkedItem READ linkedItem NOTIFY eventChanged FINAL)
    Q_PROPERTY(QString relativeLabel READ relativeLabel NOTIFY chipChanged FINAL)
    Q_PROPERTY(bool isUrgent READ isUrgent NOTIFY chipChanged FINAL)
    Q_PROPERTY(bool canOpenInCalendar READ canOpenInCalendar CONSTANT FINAL)

    Q_PROPERTY(bool isCreatingMeetingNote READ isCreatingMeetingNote NOTIFY isCreatingMeetingNoteChanged FINAL)
    Q_PROPERTY(bool showDeleteConfirm READ showDeleteConfirm NOTIFY deleteStateChanged FINAL)
    Q_PROPERTY(bool pendingDeleteSpan READ pendingDeleteSpan NOTIFY deleteStateChanged FINAL)

    // The scrolling content, whose implicit height sizes the sheet; its
    // window tells when a layout pass has ended.
    Q_PROPERTY(QQuickItem* content READ content WRITE setContent NOTIFY contentChanged FINAL)
    // The sheet's scroll height: the content's, clamped to 80–560.
    Q_PROPERTY(double sheetHeight READ sheetHeight NOTIFY heightChanged FINAL)
    // Whether the last height change is animated (once sized to the event).
    Q_PROPERTY(bool animatesHeight READ animatesHeight NOTIFY heightChanged FINAL)
    // The content has settled with the event: later height changes animate.
    Q_PROPERTY(bool sizedToEvent READ hasSizedToEvent NOTIFY sizedToEventChanged FINAL)

public:
    using Perform = std::function<QCoro::Task<std::optional<ActionOutcome>>(Action)>;

    struct Seams {
        std::shared_ptr<CalendarProviding> calendar;
        Perform perform;
        std::shared_ptr<Clock> clock;
        CalendarHelper calendarHelper = CalendarHelper::current();
        JoinRule::SchemeHandled handled;
        // The user's calendar application; without one "Open in Calendar" hides.
        bool calendarAppAvailable = false;
        std::function<void()> openCalendarApp;
        std::function<bool(const QUrl&)> openJoinLink;
    };

    static constexpr double kMinimumSheetHeight = 80;
    static constexpr double kMaximumSheetHeight = 560;

    explicit EventInspectorModel(QObject* parent = nullptr);
    EventInspectorModel(Seams seams, NavigationModel* navigation, QObject* parent = nullptr);
    ~EventInspectorModel() override;

    [[nodiscard]] const QString& itemKey() const { return m_key; }
    void setItemKey(const QString& key);
    [[nodiscard]] QString presentation() const { return m_sheet ? QStringLiteral("sheet") : QStringLiteral("column"); }
    void setPresentation(const QString& presentation);

    [[nodiscard]] const std::optional<CalendarEvent>& event() const { return m_event; }
    [[nodiscard]] bool hasEvent() const { return m_event.has_value(); }
    [[nodiscard]] bool isMissing() const { return m_missing && !m_key.isEmpty() && m_shownKey == m_key; }
    [[nodiscard]] bool actionsEnabled() const { return m_event && m_shownKey == m_key; }
    [[nodiscard]] const QString& shownKey() const { return m_shownKey; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString dateText() const;
    [[nodiscard]] QString timeText() const;
    [[nodiscard]] QString zoneText() const;
    [[nodiscard]] QString repeatText() const;
    [[nodiscard]] QString alertText() const;
    [[nodiscard]] QString calendarTitle() const;
    [[nodiscard]] QString calendarColorHex() const { return m_calendarColorHex.value_or(QString()); }
    [[nodiscard]] QString location() const;
    [[nodiscard]] bool hasUrl() const { return m_event && m_event->url.has_value(); }
    [[nodiscard]] QString urlText() const;
    [[nodiscard]] bool urlIsLink() const;
    [[nodiscard]] bool hasOrganizer() const { return m_event && m_event->organizer.has_value(); }
    [[nodiscard]] QVariantMap organizer() const;
    [[nodiscard]] QVariantList attendees() const;
    [[nodiscard]] QStringList attendeeNames() const;
    [[nodiscard]] QString notes() const;
    [[nodiscard]] QString joinLink() const;
    [[nodiscard]] QVariantMap linkedItem() const;
    [[nodiscard]] QString relativeLabel() const;
    [[nodiscard]] bool isUrgent() const;
    [[nodiscard]] bool canOpenInCalendar() const { return m_seams.calendarAppAvailable; }
    [[nodiscard]] bool isCreatingMeetingNote() const { return m_creatingMeetingNote; }
    [[nodiscard]] bool showDeleteConfirm() const { return m_showDeleteConfirm; }
    [[nodiscard]] bool pendingDeleteSpan() const { return m_pendingDeleteSpan; }
    [[nodiscard]] QQuickItem* content() const { return m_content; }
    void setContent(QQuickItem* content);
    [[nodiscard]] double sheetHeight() const;
    [[nodiscard]] bool animatesHeight() const { return m_animatesHeight; }
    [[nodiscard]] bool hasSizedToEvent() const { return m_hasSizedToEvent; }
    // When the chip's timer fires next (none while it is not armed).
    [[nodiscard]] std::optional<QDateTime> chipChangeAt() const { return m_chipChangeAt; }

    // Reads the event and its calendar now; awaitable for tests. A read that
    // is not the newest when it returns publishes nothing.
    QCoro::Task<void> load();

    // Removes the inspector: the event-details request (sheet only) and a
    // selection of this event.
    Q_INVOKABLE void close();
    // Asks the main window for the editor of the shown event.
    Q_INVOKABLE void edit();
    // The Delete button: the delete question for the event on screen.
    Q_INVOKABLE void requestDelete();
    // "Delete" in the question: the span question for a repeating event,
    // else the deletion.
    Q_INVOKABLE void confirmDelete();
    // Cancel or any other dismissal of the delete question.
    Q_INVOKABLE void dismissDelete();
    // A button of the span question: "thisEvent" or "futureEvents".
    Q_INVOKABLE void chooseDeleteSpan(const QString& span);
    // Cancel or any other dismissal of the span question.
    Q_INVOKABLE void dismissDeleteSpan();
    // Creates (or opens) the event's meeting note and shows it; one at a time.
    Q_INVOKABLE void createMeetingNote();
    Q_INVOKABLE void openInCalendar();
    Q_INVOKABLE void join();
    // The measured height of the scrolling content (the content item's own
    // reports come here). Until it has settled with the event every height
    // is applied at once: with a content item in a window, settled once a
    // layout pass ends with no change since the one before (the content
    // reports part-way heights, a section at a time and rows made as they
    // come on screen, over a frame or two); without one, at the first height
    // with the event.
    Q_INVOKABLE void setContentHeight(double height);

    // The running meeting-note task, for tests to await.
    [[nodiscard]] std::optional<QCoro::Task<void>>& meetingNoteTask() { return m_meetingNoteTask; }
    [[nodiscard]] std::optional<QCoro::Task<void>>& deleteTask() { return m_deleteTask; }

signals:
    void itemKeyChanged();
    void presentationChanged();
    void eventChanged();
    void chipChanged();
    void isCreatingMeetingNoteChanged();
    void deleteStateChanged();
    void heightChanged();
    void contentChanged();
    void sizedToEventChanged();

private:
    static QCoro::Task<void> read(QPointer<EventInspectorModel> self);
    static QCoro::Task<void> runDelete(QPointer<EventInspectorModel> self, Perform perform, EventID id, EventSpan span);
    static QCoro::Task<void> runMeetingNote(QPointer<EventInspectorModel> self, Perform perform, EventID id);
    void follow();
    void armChipTimer();
    void startDelete(EventSpan span);
    [[nodiscard]] std::optional<EventID> keyID() const;
    void watchLayout();
    void layoutPassEnded();
    void settle();

    Seams m_seams;
    QPointer<NavigationModel> m_navigation;
    QString m_key;
    bool m_sheet = false;
    std::optional<CalendarEvent> m_event;
    QString m_shownKey;
    bool m_missing = false;
    std::optional<QString> m_calendarColorHex;
    std::optional<QString> m_calendarTitle;
    // The event Delete was pressed on: the questions and the deletion act on it.
    std::optional<CalendarEvent> m_deleteTarget;
    bool m_showDeleteConfirm = false;
    bool m_pendingDeleteSpan = false;
    bool m_creatingMeetingNote = false;
    double m_contentHeight = 0;
    bool m_hasSizedToEvent = false;
    bool m_animatesHeight = false;
    QPointer<QQuickItem> m_content;
    QPointer<QQuickWindow> m_layoutWindow;
    QMetaObject::Connection m_layoutPass;
    // A height came since the last layout pass ended.
    bool m_heightChangedInPass = false;
    ReloadGeneration m_generation;
    ChangeFollower m_follower;
    QTimer m_chipTimer;
    std::optional<QDateTime> m_chipChangeAt;
    std::optional<QCoro::Task<void>> m_meetingNoteTask;
    std::optional<QCoro::Task<void>> m_deleteTask;
};

} // namespace vantle
