#pragma once

#include "CoreModels/CalendarEvent.h"
#include "CoreModels/CalendarHelper.h"
#include "CoreModels/CalendarSummary.h"
#include "CoreModels/ProviderAuthorization.h"
#include "FeatureUI/Agenda/CalendarLayout.h"
#include "FeatureUI/Design/ReloadGeneration.h"
#include "Providers/ChangeFollower.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimeZone>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace vantle {

class CalendarProviding;
class SettingsStore;
class UserDefaults;
class VisibleReads;

// The calendar page's data: the user's calendars grouped by account, the
// hidden ones (kept in the settings store), the events of the range the view
// mode shows around a date, and the access state. It reloads the last range
// on every change signal, and resolves its days again when the user's time
// zone changes. The week start and the week length are read from
// the user defaults at each use. A field notifies only when its value
// changes, except the grouping and an in-place visibility change, which
// always do. A reload that a newer one overtook publishes nothing. Main
// thread only.
class CalendarModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The calendar page creates its model")
    Q_PROPERTY(ViewMode viewMode READ viewMode WRITE setViewMode NOTIFY viewModeChanged FINAL)
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY hasLoadedChanged FINAL)
    Q_PROPERTY(QString access READ accessText NOTIFY accessChanged FINAL)
    Q_PROPERTY(int weekDayCount READ weekDayCount NOTIFY weekDayCountChanged FINAL)

public:
    enum class ViewMode { week, month, agenda };
    Q_ENUM(ViewMode)

    struct SourceGroup {
        CalendarSourceSummary source;
        QList<CalendarSummary> calendars;
        friend bool operator==(const SourceGroup&, const SourceGroup&) = default;
    };

    using Range = CalendarLayout::TimeRange;

    CalendarModel(std::shared_ptr<CalendarProviding> calendarProvider, std::shared_ptr<SettingsStore> settings, CalendarHelper baseCalendar,
        UserDefaults& defaults, QObject* parent = nullptr);
    ~CalendarModel() override;

    [[nodiscard]] static QString title(ViewMode mode);
    [[nodiscard]] static std::optional<ViewMode> viewModeFromRaw(const QString& raw);
    [[nodiscard]] static QString rawValue(ViewMode mode);

    [[nodiscard]] ProviderAuthorization access() const { return m_access; }
    [[nodiscard]] bool hasLoaded() const { return m_hasLoaded; }
    [[nodiscard]] const QList<CalendarSummary>& calendars() const { return m_calendars; }
    [[nodiscard]] const QSet<QString>& hiddenCalendarIDs() const { return m_hiddenCalendarIDs; }
    [[nodiscard]] const QList<SourceGroup>& calendarsBySource() const { return m_calendarsBySource; }
    [[nodiscard]] const QList<CalendarEvent>& events() const { return m_events; }
    [[nodiscard]] ViewMode viewMode() const { return m_viewMode; }
    void setViewMode(ViewMode mode);
    [[nodiscard]] const std::optional<Range>& lastRange() const { return m_lastRange; }
    // Whether the events held cover the range shown around `date` (true
    // before anything was loaded): a grid switching periods keeps the old
    // one on screen until then, and shows the new one whole.
    [[nodiscard]] bool holdsEventsAround(const QDateTime& date) const;

    // The base calendar with the user's first weekday.
    [[nodiscard]] CalendarHelper calendar() const;
    // 5 when the stored week length is 5, else 7.
    [[nodiscard]] int weekDayCount() const;
    [[nodiscard]] std::optional<QString> colorHex(const QString& calendarID) const;
    Q_INVOKABLE bool isVisible(const QString& calendarID) const;
    Q_INVOKABLE void setVisible(bool visible, const QString& calendarID);
    Q_INVOKABLE void setWeekDayCount(int count);
    [[nodiscard]] QList<CalendarSummary> writableCalendars() const;

    // Follows the change signals and loads around `date`; a second call does nothing.
    void start(const QDateTime& date);
    [[nodiscard]] bool isStarted() const { return m_follower.isStarted(); }
    QCoro::Task<void> reload(QDateTime date);
    [[nodiscard]] Range visibleRange(const QDateTime& date) const { return visibleRange(date, m_viewMode); }
    // The range `mode` shows around `date` (the view on screen may still be
    // another mode's while the chosen one loads).
    [[nodiscard]] Range visibleRange(const QDateTime& date, ViewMode mode) const;
    // Asks for access; the answer and a failure are ignored and nothing reloads.
    QCoro::Task<void> requestAccess();

    // Where the model reads the user's time zone, at least once a minute.
    // Unset, the model keeps the zone it was made with; the page hands it the
    // system's, so moving the computer to another zone moves the shown days
    // with it, as it moves the agenda's today.
    void setZoneSource(std::function<QTimeZone()> zone);
    // Each reload holds these while it reads, so the search index's passes
    // read the store after it (see VisibleReads).
    void setVisibleReads(std::shared_ptr<VisibleReads> reads) { m_visibleReads = std::move(reads); }
    // Re-reads the zone; a new one (a zone the source cannot name is ignored)
    // replaces the base calendar's, and the range around the last loaded
    // date is resolved and loaded again. The model calls it from a timer;
    // tests call it after changing the zone.
    void checkZone();

    // By account in first appearance, then by account title in code-unit order (stable).
    [[nodiscard]] static QList<SourceGroup> grouped(const QList<CalendarSummary>& calendars);

signals:
    void accessChanged();
    void hasLoadedChanged();
    void calendarsChanged();
    void hiddenCalendarIDsChanged();
    void calendarsBySourceChanged();
    void eventsChanged();
    void viewModeChanged();
    void lastRangeChanged();
    // The range of the events held changed (also when the events did not).
    void loadedRangeChanged();
    void weekDayCountChanged();

private:
    template<class T, class Signal> void assign(T& member, T value, Signal changed);
    [[nodiscard]] QString accessText() const;
    QCoro::Task<void> reloadRange(Range range);
    // A change signal: the last range again, when one was loaded.
    QCoro::Task<void> reloadLastRange();
    void saveHidden();

    ProviderAuthorization m_access = ProviderAuthorization::notDetermined;
    bool m_hasLoaded = false;
    QList<CalendarSummary> m_calendars;
    QSet<QString> m_hiddenCalendarIDs;
    QList<SourceGroup> m_calendarsBySource;
    QList<CalendarEvent> m_events;
    ViewMode m_viewMode = ViewMode::week;

    CalendarHelper m_baseCalendar;
    UserDefaults& m_defaults;
    std::shared_ptr<CalendarProviding> m_calendarProvider;
    std::shared_ptr<SettingsStore> m_settings;
    std::optional<Range> m_lastRange;
    // The range the events held were loaded for.
    std::optional<Range> m_loadedRange;
    // The date the last range was resolved around: a new zone resolves the
    // range from it again, as the old range's midnights are not the new zone's.
    std::optional<QDateTime> m_lastDate;
    std::function<QTimeZone()> m_zoneSource;
    std::shared_ptr<VisibleReads> m_visibleReads;
    QTimer m_zoneTimer;
    ChangeFollower m_follower;
    ReloadGeneration m_generation;
};

} // namespace vantle
