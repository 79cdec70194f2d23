#pragma once

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/ItemRef.h"
#include "FeatureUI/Design/KeyedListModel.h"
#include "FeatureUI/Design/ReloadGeneration.h"
#include "FeatureUI/ItemLinks/ItemRefResolver.h"
#include "Persistence/ItemLink.h"
#include "Platform/Clock.h"
#include "Providers/ChangeFollower.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace vantle {

class AppServices;
class NavigationModel;

// The linked-items card of one item: the other ends of the item's links,
// newest first, resolved for display. Loads when shown and after every
// change of the link store; a load that is not the newest publishes nothing.
// Rows act for the item they were loaded for, so while a previous item's
// rows still show, their remove button unlinks that item. Main thread.
class LinkedItemsCardModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // {"kind": "event"|"reminder"|"note", "id": key}; an empty map shows nothing.
    Q_PROPERTY(QVariantMap item READ itemMap WRITE setItemMap NOTIFY itemChanged FINAL)
    Q_PROPERTY(vantle::KeyedListModel* rows READ rows CONSTANT FINAL)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY rowsChanged FINAL)

public:
    // Where a load reads the item's links: the link store unless a test
    // holds reads back.
    using Reader = std::function<QCoro::Task<QList<ItemLink>>(ItemRef)>;

    explicit LinkedItemsCardModel(QObject* parent = nullptr);
    LinkedItemsCardModel(AppServices& services, NavigationModel& navigation, std::shared_ptr<Clock> clock, CalendarHelper calendar,
        QObject* parent = nullptr);
    ~LinkedItemsCardModel() override;

    void setReader(Reader reader) { m_reader = std::move(reader); }

    [[nodiscard]] const std::optional<ItemRef>& item() const { return m_item; }
    void setItem(std::optional<ItemRef> item);
    [[nodiscard]] QVariantMap itemMap() const;
    void setItemMap(const QVariantMap& map);
    [[nodiscard]] KeyedListModel* rows() const { return m_rows.get(); }
    [[nodiscard]] bool isEmpty() const { return m_resolved.isEmpty(); }
    [[nodiscard]] const QList<ResolvedItem>& resolved() const { return m_resolved; }
    // The item the shown rows were loaded for.
    [[nodiscard]] const std::optional<ItemRef>& rowsItem() const { return m_rowsItem; }
    [[nodiscard]] int reloadCount() const { return m_reloadCount; }

    Q_INVOKABLE void appear();
    Q_INVOKABLE void disappear();
    // The header's "Link": asks the main window for the picker.
    Q_INVOKABLE void requestLink();
    Q_INVOKABLE void open(const QString& rowKey);
    Q_INVOKABLE void unlink(const QString& rowKey);

    // Loads the item's links now. Awaitable, so tests can drive it.
    QCoro::Task<void> reload();

    // The key a row of `ref` carries.
    [[nodiscard]] static QString rowKey(const ItemRef& ref);

signals:
    void itemChanged();
    void rowsChanged();

private:
    static QCoro::Task<void> load(QPointer<LinkedItemsCardModel> self);
    static QCoro::Task<void> runUnlink(QPointer<LinkedItemsCardModel> self, AppServices* services, ItemRef owner, ItemRef other);
    void follow();
    void publish();
    [[nodiscard]] const ResolvedItem* record(const QString& rowKey) const;

    AppServices& m_services;
    QPointer<NavigationModel> m_navigation;
    ItemRefResolver m_resolver;
    Reader m_reader;
    std::optional<ItemRef> m_item;
    std::optional<ItemRef> m_rowsItem;
    QList<ResolvedItem> m_resolved;
    ReloadGeneration m_generation;
    ChangeFollower m_follower;
    bool m_shown = false;
    int m_reloadCount = 0;
    std::unique_ptr<KeyedListModel> m_rows;
};

} // namespace vantle
