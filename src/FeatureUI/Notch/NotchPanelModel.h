#pragma once

#include "Actions/ActionOutcome.h"
#include "CoreModels/CalendarHelper.h"
#include "CoreModels/CalendarSummary.h"
#include "CoreModels/NotesObjectID.h"
#include "FeatureUI/Design/KeyedListModel.h"
#include "FeatureUI/Design/ReloadGeneration.h"
#include "FeatureUI/Notch/NotchTab.h"
#include "FeatureUI/Notch/QuickAddSuggestion.h"
#include "FeatureUI/Services/QuickAddKind.h"
#include "FeatureUI/Services/QuickAddPreview.h"
#include "Persistence/SearchHit.h"
#include "Providers/ChangeFollower.h"
#include "QuickAdd/ReminderListCompletion.h"

#include <QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJSValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace vantle {

class AppServices;
class Clock;
class NotchTabModels;
class RemindersProviding;

// The state of the expanded notch panel: the shown and offered tabs, the
// header's search text and hits, the quick-add text of the current tab, the
// day of the date strip, the note open or composed in the notes tab, and the
// Escape cascade. One per notch window, for the window's whole life; main
// thread only. Setters notify only when the value changes. "Now" comes from
// the clock given at construction.
class NotchPanelModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the notch window")
    Q_MOC_INCLUDE("FeatureUI/Notch/NotchTabModels.h")

    Q_PROPERTY(QString selectedTab READ selectedTabName NOTIFY selectedTabChanged FINAL)
    Q_PROPERTY(QStringList visibleTabs READ visibleTabNames WRITE setVisibleTabNames NOTIFY visibleTabsChanged FINAL)
    // The visible tabs as rows keyed by tab, so a view keeps each tab's delegate across changes.
    Q_PROPERTY(vantle::KeyedListModel* visibleTabRows READ visibleTabRows CONSTANT FINAL)
    Q_PROPERTY(QString fieldText READ fieldText WRITE setFieldText NOTIFY fieldTextChanged FINAL)
    Q_PROPERTY(QString quickAddText READ quickAddText WRITE setQuickAddText NOTIFY quickAddTextChanged FINAL)
    Q_PROPERTY(QString pendingQuickAdd READ pendingQuickAddName NOTIFY pendingQuickAddChanged FINAL)
    Q_PROPERTY(QVariantList searchResults READ searchResultsList NOTIFY searchResultsChanged FINAL)
    Q_PROPERTY(bool isSearching READ isSearching NOTIFY isSearchingChanged FINAL)
    Q_PROPERTY(QDate selectedDay READ selectedDay NOTIFY selectedDayChanged FINAL)
    Q_PROPERTY(QDateTime selectedDayStart READ selectedDayStart NOTIFY selectedDayChanged FINAL)
    Q_PROPERTY(QString editingNoteID READ editingNoteScriptID NOTIFY editingNoteIDChanged FINAL)
    Q_PROPERTY(bool isComposingNote READ isComposingNote WRITE setComposingNote NOTIFY isComposingNoteChanged FINAL)
    Q_PROPERTY(QString noteDraftTitle READ noteDraftTitle WRITE setNoteDraftTitle NOTIFY noteDraftTitleChanged FINAL)
    Q_PROPERTY(QString noteDraftBody READ noteDraftBody WRITE setNoteDraftBody NOTIFY noteDraftBodyChanged FINAL)
    Q_PROPERTY(bool canSaveNoteDraft READ canSaveNoteDraft NOTIFY canSaveNoteDraftChanged FINAL)
    Q_PROPERTY(bool showsQuote READ showsQuote WRITE setShowsQuote NOTIFY showsQuoteChanged FINAL)
    Q_PROPERTY(int tabSwipeCount READ tabSwipeCount NOTIFY tabSwipeCountChanged FINAL)
    Q_PROPERTY(QString quickAddKind READ quickAddKindName NOTIFY selectedTabChanged FINAL)
    // {title, detail} of what Return in the quick-add field creates; empty when nothing.
    Q_PROPERTY(QVariantMap quickAddPreview READ quickAddPreviewMap NOTIFY quickAddStateChanged FINAL)
    // {id, kind, title} of the search overlay's suggestion row; empty when none.
    Q_PROPERTY(QVariantMap quickAddSuggestion READ quickAddSuggestionMap NOTIFY fieldTextChanged FINAL)
    // The list names that complete the quick-add text's trailing "#" token.
    Q_PROPERTY(QStringList listCompletionMatches READ listCompletionMatches NOTIFY quickAddStateChanged FINAL)

public:
    using Searcher = std::function<QCoro::Task<QList<SearchHit>>(AppServices& services, QString query, int limit)>;
    using Creator = std::function<QCoro::Task<std::optional<ActionOutcome>>(
        QuickAddKind kind, QString text, std::optional<QDateTime> day, AppServices& services)>;

    static constexpr int searchLimit = 50;
    static constexpr std::chrono::milliseconds searchDelay { 150 };
    static constexpr std::chrono::milliseconds settleDelay { 1000 };

    explicit NotchPanelModel(NotchTab defaultTab = NotchTab::Calendar, QObject* parent = nullptr);
    NotchPanelModel(NotchTab defaultTab, std::shared_ptr<Clock> clock, CalendarHelper calendar, QObject* parent = nullptr);
    ~NotchPanelModel() override;

    // The index query (the services' search index by default) and the
    // creation of quick-add items (the composer by default).
    void setSearcher(Searcher searcher);
    void setCreator(Creator creator);
    // The container the QML entry points use; the installed one when unset.
    void setServices(AppServices* services);

    [[nodiscard]] NotchTab selectedTab() const { return m_selected; }
    [[nodiscard]] QString selectedTabName() const { return rawValue(m_selected); }
    void selectTab(NotchTab tab);
    Q_INVOKABLE void selectTabNamed(const QString& name);
    // Moves the selection by `offset` within the visible tabs, clamped to
    // the ends; counts a swipe only when the tab changed.
    Q_INVOKABLE void selectAdjacentTab(int offset);

    [[nodiscard]] const QList<NotchTab>& visibleTabs() const { return m_visible; }
    [[nodiscard]] QStringList visibleTabNames() const;
    // When the list is not empty and lacks the selected tab, its first tab is
    // selected (also when the list did not change).
    void setVisibleTabs(const QList<NotchTab>& tabs);
    void setVisibleTabNames(const QStringList& names);
    [[nodiscard]] KeyedListModel* visibleTabRows() const;
    // The position of a tab among the visible ones; -1 when hidden or unknown.
    Q_INVOKABLE [[nodiscard]] int visibleIndex(const QString& tab) const;

    [[nodiscard]] const QString& fieldText() const { return m_fieldText; }
    void setFieldText(const QString& text);
    [[nodiscard]] const QString& quickAddText() const { return m_quickAddText; }
    void setQuickAddText(const QString& text);

    [[nodiscard]] std::optional<QuickAddKind> pendingQuickAdd() const { return m_pending; }
    [[nodiscard]] QString pendingQuickAddName() const;

    [[nodiscard]] const QList<SearchHit>& searchResults() const { return m_results; }
    [[nodiscard]] QVariantList searchResultsList() const;
    // The second line of a hit's row: its snippet unless that only repeats
    // the title. Each occurrence of a repeating event is a hit of its own, so
    // an event's row leads with its occurrence's day and time (the year too
    // outside this year, the day alone for whole days): a daily meeting
    // without notes is not a column of identical rows.
    [[nodiscard]] static QString hitSubtitle(const SearchHit& hit, const QDateTime& now, const CalendarHelper& calendar);
    // The hit held for an item, if any.
    [[nodiscard]] std::optional<SearchHit> searchHit(const ItemRef& item) const;
    [[nodiscard]] bool isSearching() const { return m_isSearching; }

    [[nodiscard]] QDate selectedDay() const { return m_day; }
    [[nodiscard]] QDateTime selectedDayStart() const;
    void selectDay(const QDateTime& day, const CalendarHelper& calendar);
    Q_INVOKABLE void selectDay(const QDateTime& day);
    void resetDayToToday(const QDateTime& now, const CalendarHelper& calendar);
    void resetDayToToday(const QDateTime& now);

    [[nodiscard]] const std::optional<NotesObjectID>& editingNoteID() const { return m_editingNote; }
    [[nodiscard]] QString editingNoteScriptID() const { return m_editingNote ? m_editingNote->appleScriptID : QString(); }
    // An equal identifier is stored silently (it may carry other store fields).
    void setEditingNoteID(std::optional<NotesObjectID> id);
    // The notes tab's card and the editor's back button, by the note's
    // script identifier; opening a note leaves the composer.
    Q_INVOKABLE void openNote(const QString& appleScriptID);
    Q_INVOKABLE void closeNote();

    [[nodiscard]] bool isComposingNote() const { return m_isComposingNote; }
    void setComposingNote(bool composing);
    [[nodiscard]] const QString& noteDraftTitle() const { return m_draftTitle; }
    void setNoteDraftTitle(const QString& title);
    [[nodiscard]] const QString& noteDraftBody() const { return m_draftBody; }
    void setNoteDraftBody(const QString& body);
    [[nodiscard]] bool canSaveNoteDraft() const;

    [[nodiscard]] bool showsQuote() const { return m_showsQuote; }
    void setShowsQuote(bool shows);

    [[nodiscard]] const QList<CalendarSummary>& reminderLists() const { return m_lists; }
    // Lists the owner gives stand in for the store's: the model then no
    // longer reads them itself. Without, the reminders quick add reads the
    // store's lists once it is used and follows their changes, so its
    // preview names the list the saved reminder goes to.
    void setReminderLists(const QList<CalendarSummary>& lists);
    [[nodiscard]] QStringList reminderListNames() const;

    [[nodiscard]] int tabSwipeCount() const { return m_swipes; }

    [[nodiscard]] std::optional<QuickAddKind> quickAddKind() const { return tabQuickAddKind(m_selected); }
    [[nodiscard]] QString quickAddKindName() const;

    // Opens quick add of a kind: its tab, an empty field, the search
    // cleared; a note opens the composer, the others leave a request that
    // the kind's field consumes when it takes the focus.
    void beginQuickAdd(QuickAddKind kind);
    Q_INVOKABLE void beginQuickAddNamed(const QString& kind);
    Q_INVOKABLE void consumeQuickAddRequest();
    Q_INVOKABLE void cancelQuickAdd();
    Q_INVOKABLE void discardNoteDraft();

    // Creates a note from the draft; on success the composer closes and the
    // draft empties, on failure (reported by the container) nothing changes.
    QCoro::Task<void> saveNoteDraft(AppServices& services);
    // The title and body a draft is saved with: the title trimmed, the body
    // trimmed of line breaks only; an empty title takes the body's first
    // line (trimmed of spaces and tabs) and the body keeps the rest.
    [[nodiscard]] static std::pair<QString, QString> noteDraftTexts(const QString& title, const QString& body);
    Q_INVOKABLE void saveNoteDraft();

    // Closes the innermost open thing; false when nothing was open.
    Q_INVOKABLE bool handleEscape();
    // A tab view's own first claim on Escape (a confirmation it shows);
    // an empty function removes it.
    void setEscapeConsumer(NotchTab tab, std::function<bool()> consumer);
    Q_INVOKABLE void setEscapeConsumer(const QString& tab, const QJSValue& consumer);
    // The selected tab's consumer first, then the cascade.
    Q_INVOKABLE bool contentConsumesEscape();

    // The tab models' holder, made on first use and kept.
    NotchTabModels& tabModels(AppServices& services);
    Q_INVOKABLE vantle::NotchTabModels* tabModels();

    // The debounced search of the field text.
    void search(AppServices& services);
    Q_INVOKABLE void search();
    // Return in the search field: the likeliest item from the field text.
    QCoro::Task<void> submit(AppServices& services);
    Q_INVOKABLE void submit();
    // Return in the quick-add field: an item of the selected tab's kind.
    QCoro::Task<void> submitQuickAdd(AppServices& services);
    Q_INVOKABLE void submitQuickAdd();

    [[nodiscard]] std::optional<QuickAddSuggestion> quickAddSuggestion(const QDateTime& now) const;
    [[nodiscard]] QVariantMap quickAddSuggestionMap() const;
    [[nodiscard]] std::optional<QuickAddPreview> quickAddPreview(const QDateTime& now, const CalendarHelper& calendar) const;
    [[nodiscard]] QVariantMap quickAddPreviewMap() const;
    // Where new items go: none when the selected day is today.
    [[nodiscard]] std::optional<QDateTime> quickAddDay(const QDateTime& now, const CalendarHelper& calendar) const;
    [[nodiscard]] std::optional<ReminderListCompletion> listCompletion() const;
    [[nodiscard]] QStringList listCompletionMatches() const;
    Q_INVOKABLE void completeList(const QString& name);
    // The hue of a list chip: the first list of that exact title's colour;
    // empty when no list has the title.
    Q_INVOKABLE [[nodiscard]] QString listHue(const QString& name) const;

    [[nodiscard]] const std::shared_ptr<Clock>& clock() const { return m_clock; }
    [[nodiscard]] const CalendarHelper& calendar() const { return m_calendar; }

signals:
    void selectedTabChanged();
    void visibleTabsChanged();
    void fieldTextChanged();
    void quickAddTextChanged();
    void pendingQuickAddChanged();
    void searchResultsChanged();
    void isSearchingChanged();
    void selectedDayChanged();
    void editingNoteIDChanged();
    void isComposingNoteChanged();
    void noteDraftTitleChanged();
    void noteDraftBodyChanged();
    void canSaveNoteDraftChanged();
    void showsQuoteChanged();
    void reminderListsChanged();
    void tabSwipeCountChanged();
    // The quick-add text, tab, day or lists changed: the preview and the
    // list completion may read differently.
    void quickAddStateChanged();

private:
    static QCoro::Task<void> runSearch(
        QPointer<NotchPanelModel> self, ReloadGeneration::Ticket ticket, Searcher searcher, QPointer<AppServices> services, QString query);
    void followReminderLists();
    static QCoro::Task<void> loadReminderLists(QPointer<NotchPanelModel> self, std::shared_ptr<RemindersProviding> reminders);
    void applyReminderLists(const QList<CalendarSummary>& lists);

    [[nodiscard]] AppServices* qmlServices() const;
    void setPending(std::optional<QuickAddKind> kind);
    void setSearchResults(const QList<SearchHit>& hits);
    void setSearching(bool searching);
    void cancelSearch();
    void setDay(const QDate& day);
    // While the field holds a query, a change of any store the hits come
    // from runs the search again, so an item deleted since drops out.
    void followStores(AppServices& services);
    void searchAgainAfterChange();

    NotchTab m_selected;
    QString m_fieldText;
    QString m_quickAddText;
    std::optional<QuickAddKind> m_pending;
    QList<SearchHit> m_results;
    bool m_isSearching = false;
    QList<NotchTab> m_visible;
    KeyedListModel* m_visibleRows = nullptr;
    QDate m_day;
    std::optional<NotesObjectID> m_editingNote;
    bool m_isComposingNote = false;
    QString m_draftTitle;
    QString m_draftBody;
    bool m_showsQuote = true;
    QList<CalendarSummary> m_lists;
    bool m_listsGiven = false;
    ChangeFollower m_listChanges;
    ReloadGeneration m_searchGeneration;
    // The search the debounce starts when it fires.
    QTimer m_searchDelay;
    std::optional<ReloadGeneration::Ticket> m_searchTicket;
    QPointer<AppServices> m_searchServices;
    QString m_searchQuery;
    std::unique_ptr<NotchTabModels> m_tabModels;
    int m_swipes = 0;

    std::shared_ptr<Clock> m_clock;
    CalendarHelper m_calendar;
    Searcher m_searcher;
    Creator m_creator;
    QPointer<AppServices> m_services;
    QHash<NotchTab, std::function<bool()>> m_escapeConsumers;
    // The index catches up with a store a moment after its change: one more
    // search once it has.
    QTimer m_settleSearch;
    // Last, so they end first: their reactions reach the members above.
    ChangeFollower m_calendarChanges;
    ChangeFollower m_reminderChanges;
    ChangeFollower m_noteChanges;
};

} // namespace vantle
