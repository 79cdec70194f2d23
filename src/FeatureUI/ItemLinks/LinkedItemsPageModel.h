#pragma once

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/ItemKind.h"
#include "FeatureUI/Design/KeyedListModel.h"
#include "FeatureUI/Design/ReloadGeneration.h"
#include "FeatureUI/ItemLinks/ItemRefResolver.h"
#include "Persistence/ItemLink.h"
#include "Platform/Clock.h"
#include "Providers/ChangeFollower.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace vantle {

class AppServices;
class NavigationModel;

// One link with both ends resolved for display.
struct ResolvedLink {
    ItemLink link;
    ResolvedItem a;
    ResolvedItem b;

    friend bool operator==(const ResolvedLink&, const ResolvedLink&) = default;
};

// Whether a link passes the Linked Items page's filters: an end of the
// chosen kind (none: any), and the trimmed query found in either end's title
// (case folded, accents kept, composed and decomposed forms equal).
namespace LinkedItemsFilter {
[[nodiscard]] bool keep(const ResolvedLink& link, std::optional<ItemKind> kind, const QString& trimmedQuery);
[[nodiscard]] QList<ResolvedLink> apply(const QList<ResolvedLink>& links, std::optional<ItemKind> kind, const QString& query);
} // namespace LinkedItemsFilter

// The Linked Items page: every stored link, newest first, both ends
// resolved in one batched call per reload (one note listing), narrowed by
// kind and text at once. Loads when shown and after every change of the link
// store; a reload that is not the newest publishes nothing. Main thread.
class LinkedItemsPageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString typeFilter READ typeFilterText WRITE setTypeFilterText NOTIFY filtersChanged FINAL)
    Q_PROPERTY(QString typeLabel READ typeLabel NOTIFY filtersChanged FINAL)
    Q_PROPERTY(QVariantList typeOptions READ typeOptions CONSTANT FINAL)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY filtersChanged FINAL)
    Q_PROPERTY(vantle::KeyedListModel* rows READ rows CONSTANT FINAL)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY rowsChanged FINAL)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY rowsChanged FINAL)
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT FINAL)

public:
    // Where a reload reads the links: the link store unless a test holds reads.
    using Reader = std::function<QCoro::Task<QList<ItemLink>>()>;

    explicit LinkedItemsPageModel(QObject* parent = nullptr);
    LinkedItemsPageModel(AppServices& services, NavigationModel& navigation, std::shared_ptr<Clock> clock, CalendarHelper calendar,
        QObject* parent = nullptr);
    ~LinkedItemsPageModel() override;

    void setReader(Reader reader) { m_reader = std::move(reader); }

    Q_INVOKABLE void appear();
    Q_INVOKABLE void disappear();
    // `end` is "a" (the source) or "b" (the target) of the row's link.
    Q_INVOKABLE void open(const QString& rowKey, const QString& end);
    Q_INVOKABLE void unlink(const QString& rowKey);

    [[nodiscard]] std::optional<ItemKind> typeFilter() const { return m_typeFilter; }
    void setTypeFilter(std::optional<ItemKind> kind);
    [[nodiscard]] QString typeFilterText() const;
    void setTypeFilterText(const QString& raw);
    [[nodiscard]] QString typeLabel() const { return label(m_typeFilter); }
    [[nodiscard]] static QVariantList typeOptions();
    [[nodiscard]] QString query() const { return m_query; }
    void setQuery(const QString& query);
    [[nodiscard]] KeyedListModel* rows() const { return m_rows.get(); }
    [[nodiscard]] bool isEmpty() const { return m_rows->count() == 0; }
    [[nodiscard]] QString emptyMessage() const;
    [[nodiscard]] static QString subtitle();
    [[nodiscard]] const QList<ItemLink>& links() const { return m_links; }
    [[nodiscard]] const QList<ResolvedLink>& resolvedLinks() const { return m_resolved; }
    [[nodiscard]] const QList<ResolvedLink>& filtered() const { return m_filtered; }
    [[nodiscard]] int reloadCount() const { return m_reloadCount; }

    [[nodiscard]] static QString label(std::optional<ItemKind> kind);

    QCoro::Task<void> reload();

signals:
    void filtersChanged();
    void rowsChanged();

private:
    static QCoro::Task<void> load(QPointer<LinkedItemsPageModel> self);
    static QCoro::Task<void> runUnlink(QPointer<LinkedItemsPageModel> self, AppServices* services, ItemLink link);
    void refilter();
    void publishResolved(QList<ResolvedLink> resolved);
    [[nodiscard]] const ResolvedLink* find(const QString& rowKey) const;

    AppServices& m_services;
    QPointer<NavigationModel> m_navigation;
    ItemRefResolver m_resolver;
    Reader m_reader;
    std::optional<ItemKind> m_typeFilter;
    QString m_query;
    QList<ItemLink> m_links;
    QList<ResolvedLink> m_resolved;
    // The row of each resolved link, by index; a link that resolved as
    // before keeps its row, so the list model sees its values unchanged
    // without comparing them.
    QList<KeyedListModel::Row> m_resolvedRows;
    QList<ResolvedLink> m_filtered;
    ReloadGeneration m_generation;
    ChangeFollower m_follower;
    bool m_shown = false;
    int m_reloadCount = 0;
    std::unique_ptr<KeyedListModel> m_rows;
};

} // namespace vantle
