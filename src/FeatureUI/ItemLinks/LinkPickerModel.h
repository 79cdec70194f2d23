#pragma once

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/ItemRef.h"
#include "FeatureUI/Design/KeyedListModel.h"
#include "FeatureUI/Design/ReloadGeneration.h"
#include "Persistence/SearchHit.h"
#include "Platform/Clock.h"
#include "Theming/PaletteHue.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace vantle {

class AppServices;
class NavigationModel;

// The link picker sheet's state: the item the sheet links (read from the
// navigation model's "link to" request), the search 150 ms after the last
// keystroke (events, reminders and notes, at most 50, the item itself left
// out), the items already linked (read once), the keyboard selection, and
// the link made from the chosen row. A search answered after the query
// changed writes nothing. Main thread.
class LinkPickerModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged FINAL)
    Q_PROPERTY(vantle::KeyedListModel* candidates READ candidates CONSTANT FINAL)
    Q_PROPERTY(int count READ count NOTIFY candidatesChanged FINAL)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged FINAL)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY candidatesChanged FINAL)

public:
    struct Candidate {
        ItemRef ref;
        QString title;
        QString subtitle;
        QString symbol;
        PaletteHue hue = PaletteHue::Gray;

        // By item alone.
        friend bool operator==(const Candidate& a, const Candidate& b) { return a.ref == b.ref; }
    };
    // Where the search goes: the search index unless a test answers.
    using Search = std::function<QCoro::Task<QList<SearchHit>>(QString text)>;

    static constexpr int kSearchDelayMs = 150;
    static constexpr int kLimit = 50;

    explicit LinkPickerModel(QObject* parent = nullptr);
    LinkPickerModel(AppServices& services, NavigationModel& navigation, std::shared_ptr<Clock> clock, CalendarHelper calendar,
        QObject* parent = nullptr);
    ~LinkPickerModel() override;

    void setSearch(Search search) { m_search = std::move(search); }

    // The sheet came on screen: takes the request's item, reads its links.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void move(int step);
    Q_INVOKABLE void choose(int index);
    // "Cancel" and Escape.
    Q_INVOKABLE void close();

    [[nodiscard]] const std::optional<ItemRef>& item() const { return m_item; }
    [[nodiscard]] QString query() const { return m_query; }
    void setQuery(const QString& query);
    [[nodiscard]] KeyedListModel* candidates() const { return m_rows.get(); }
    [[nodiscard]] const QList<Candidate>& candidateList() const { return m_candidates; }
    [[nodiscard]] int count() const { return int(m_candidates.size()); }
    [[nodiscard]] int selectedIndex() const { return m_selectedIndex; }
    [[nodiscard]] QString emptyMessage() const;
    [[nodiscard]] const QSet<ItemRef>& existingTargets() const { return m_existing; }
    [[nodiscard]] int searchCount() const { return m_searchCount; }
    [[nodiscard]] bool isSearchPending() const { return m_searchDelay.isActive(); }

    [[nodiscard]] static Candidate candidate(const SearchHit& hit, const CalendarHelper& calendar);
    [[nodiscard]] static QString subtitle(const SearchHit& hit, const CalendarHelper& calendar);
    [[nodiscard]] static QString rowKey(const ItemRef& ref);

signals:
    void queryChanged();
    void candidatesChanged();
    void selectedIndexChanged();

private:
    static QCoro::Task<void> runSearch(QPointer<LinkPickerModel> self, QString text);
    static QCoro::Task<void> loadExisting(QPointer<LinkPickerModel> self);
    static QCoro::Task<void> runLink(QPointer<LinkPickerModel> self, AppServices* services, ItemRef item, ItemRef target, QDateTime at);
    void setCandidates(QList<Candidate> candidates);
    void setSelectedIndex(int index);
    void publish();

    AppServices& m_services;
    QPointer<NavigationModel> m_navigation;
    std::shared_ptr<Clock> m_clock;
    CalendarHelper m_calendar;
    Search m_search;
    std::optional<ItemRef> m_item;
    QString m_query;
    QList<Candidate> m_candidates;
    QSet<ItemRef> m_existing;
    int m_selectedIndex = 0;
    int m_searchCount = 0;
    bool m_linking = false;
    QTimer m_searchDelay;
    ReloadGeneration m_searches;
    std::unique_ptr<KeyedListModel> m_rows;
};

} // namespace vantle
