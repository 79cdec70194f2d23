#pragma once

#include "FeatureUI/Calendar/CalendarModel.h"
#include "FeatureUI/Calendar/EventRescheduling.h"
#include "FeatureUI/Design/KeyedListModel.h"
#include "Persistence/SearchHit.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace vantle {

class AppServices;
class Clock;
class NavigationModel;
class UserDefaults;

// The calendar page's own state and rules, so tests reach them: it owns the
// page's CalendarModel and keeps it loaded around the navigation model's
// focused date; it holds the search (every change of the text searches the
// index for events, every hit in date order, the text as typed; the list
// opens at the first upcoming hit; hits of a text that is no longer in the
// field are dropped), the header's title and stepping,
// the keys, the visibility popover's rows, the agenda list's day groups and
// the rule that closing a sheet clears an event selection. Main thread only.
class CalendarPageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vantle::CalendarModel* model READ model CONSTANT FINAL)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged FINAL)
    Q_PROPERTY(bool isSearching READ isSearching NOTIFY isSearchingChanged FINAL)
    Q_PROPERTY(bool showSearchField READ showSearchField NOTIFY showSearchFieldChanged FINAL)
    Q_PROPERTY(bool showVisibility READ showVisibility WRITE setShowVisibility NOTIFY showVisibilityChanged FINAL)
    Q_PROPERTY(QString rangeTitle READ rangeTitle NOTIFY rangeTitleChanged FINAL)
    Q_PROPERTY(bool showsAccessCard READ showsAccessCard NOTIFY showsAccessCardChanged FINAL)
    Q_PROPERTY(int viewModeIndex READ viewModeIndex WRITE setViewModeIndex NOTIFY viewModeIndexChanged FINAL)
    // The view on screen: the chosen one once the events of its range are in.
    Q_PROPERTY(int shownViewModeIndex READ shownViewModeIndex NOTIFY shownViewModeIndexChanged FINAL)
    Q_PROPERTY(vantle::KeyedListModel* searchResults READ searchResults CONSTANT FINAL)
    Q_PROPERTY(vantle::KeyedListModel* agendaRows READ agendaRows CONSTANT FINAL)
    Q_PROPERTY(vantle::KeyedListModel* visibilityRows READ visibilityRows CONSTANT FINAL)
    Q_PROPERTY(bool hasCalendars READ hasCalendars NOTIFY visibilityRowsChanged FINAL)
    Q_PROPERTY(int firstUpcomingHit READ firstUpcomingHit NOTIFY firstUpcomingHitChanged FINAL)

public:
    // Over the installed services and navigation, the standard user
    // defaults, the system clock and the user's calendar.
    explicit CalendarPageModel(QObject* parent = nullptr);
    CalendarPageModel(AppServices& services, NavigationModel& navigation, UserDefaults& defaults, std::shared_ptr<Clock> clock,
        CalendarHelper baseCalendar, QObject* parent = nullptr);
    ~CalendarPageModel() override;

    [[nodiscard]] CalendarModel* model() const { return m_model.get(); }
    [[nodiscard]] const QString& searchText() const { return m_searchText; }
    void setSearchText(const QString& text);
    [[nodiscard]] bool isSearching() const { return m_isSearching; }
    [[nodiscard]] bool showSearchField() const { return m_showSearchField; }
    [[nodiscard]] bool showVisibility() const { return m_showVisibility; }
    void setShowVisibility(bool shown);
    [[nodiscard]] QString rangeTitle() const;
    [[nodiscard]] bool showsAccessCard() const;
    [[nodiscard]] int viewModeIndex() const;
    void setViewModeIndex(int index);
    [[nodiscard]] int shownViewModeIndex() const { return m_shownViewMode; }
    [[nodiscard]] KeyedListModel* searchResults() const { return m_searchRows.get(); }
    [[nodiscard]] KeyedListModel* agendaRows() const { return m_agendaRows.get(); }
    [[nodiscard]] KeyedListModel* visibilityRows() const { return m_visibilityRows.get(); }
    [[nodiscard]] bool hasCalendars() const;
    [[nodiscard]] const QList<SearchHit>& searchHits() const { return m_searchHits; }
    // The row the result list opens at: the first hit that has not ended by
    // now, else the latest dated one; -1 without hits.
    [[nodiscard]] int firstUpcomingHit() const { return m_firstUpcomingHit; }
    [[nodiscard]] static int firstUpcoming(const QList<SearchHit>& hits, const QDateTime& now);
    // The result rows of hits, which it puts in the rows' order: by start
    // date, undated last; an all-day event's date without a time; the
    // snippet left out where it only repeats the title.
    [[nodiscard]] static QList<KeyedListModel::Row> searchRows(QList<SearchHit>& hits, const CalendarHelper& calendar);
    // What the page's grids build on.
    [[nodiscard]] NavigationModel& navigation() const { return m_navigation; }
    [[nodiscard]] UserDefaults& defaults() const { return m_defaults; }
    [[nodiscard]] const std::shared_ptr<Clock>& clock() const { return m_clock; }
    // Hands an action to the service container; the outcome is reported there.
    [[nodiscard]] EventPerform performer() const;

    // Starts the model around the focused date (once).
    Q_INVOKABLE void appear();
    // Moves the focused date by weeks, months or days as the view mode shows.
    Q_INVOKABLE void step(int count);
    Q_INVOKABLE void goToToday();
    // Left and right arrows (auto-repeat included), "t" by its text, 1 to 3;
    // nothing while searching. True when handled.
    Q_INVOKABLE bool handleKey(int key, const QString& text);
    Q_INVOKABLE void toggleSearchField();
    Q_INVOKABLE void toggleVisibility();
    Q_INVOKABLE void toggleCalendar(const QString& calendarID);
    Q_INVOKABLE void addEvent();
    Q_INVOKABLE void selectSearchHit(int row);
    void selectSearchHit(const SearchHit& hit);
    Q_INVOKABLE void showEventDetails(const QString& storageKey);
    Q_INVOKABLE void editEvent(const QString& storageKey);
    // The day title of an agenda row; empty for no row.
    Q_INVOKABLE QString agendaDayTitle(int row) const;
    Q_INVOKABLE void grantAccess();
    // Vantle's own permissions page: consent for calendars is ours.
    Q_INVOKABLE void openPermissionSettings();
    Q_INVOKABLE void restart();

    // One day of the agenda: its start and its events, as indexes into the
    // list grouped (the rows read the events from there, so none is copied).
    struct DayGroup {
        QDateTime day;
        QList<qsizetype> events;
    };
    // The day groups of the model's events: each event once, under the day
    // it starts; days ascending; all-day first, then by start, else the model's order.
    [[nodiscard]] static QList<DayGroup> groupedByDay(const QList<CalendarEvent>& events, const CalendarHelper& calendar);

signals:
    void searchTextChanged();
    void isSearchingChanged();
    void showSearchFieldChanged();
    void showVisibilityChanged();
    void rangeTitleChanged();
    void showsAccessCardChanged();
    void viewModeIndexChanged();
    void shownViewModeIndexChanged();
    void visibilityRowsChanged();
    void firstUpcomingHitChanged();
    // After every delivery of hits, so the list can move to the first upcoming one.
    void searchHitsDelivered();

private:
    void runSearch(QString text);
    void setHits(QList<SearchHit> hits);
    void reloadAroundFocus();
    void followShownViewMode();
    void rebuildAgendaRows();
    void rebuildVisibilityRows();
    // The line under a calendar's row in the visibility popover that says
    // which of its files could not be read, and why; empty when all were.
    [[nodiscard]] static QString unreadableText(const QStringList& files);
    [[nodiscard]] bool isSelected(const EventID& id) const;

    AppServices& m_services;
    NavigationModel& m_navigation;
    UserDefaults& m_defaults;
    std::shared_ptr<Clock> m_clock;
    std::unique_ptr<CalendarModel> m_model;
    QString m_searchText;
    bool m_isSearching = false;
    bool m_showSearchField = false;
    bool m_showVisibility = false;
    int m_shownViewMode = 0;
    QList<SearchHit> m_searchHits;
    int m_firstUpcomingHit = -1;
    std::unique_ptr<KeyedListModel> m_searchRows;
    std::unique_ptr<KeyedListModel> m_agendaRows;
    std::unique_ptr<KeyedListModel> m_visibilityRows;
};

} // namespace vantle
