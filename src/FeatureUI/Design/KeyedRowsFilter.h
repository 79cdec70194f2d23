#pragma once

#include <QPointer>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// The rows of a keyed list (KeyedListModel: the role "key") whose keys are
// in `keys`, in the list's own order, with all its roles. A view over it
// makes delegates for those rows only: a day cell that has room for three
// of forty reminders makes three chips, not forty of which it hides
// thirty-seven. A changed set of keys removes and inserts only the rows that
// left or joined, so the delegates of the others stay.
class KeyedRowsFilter : public QSortFilterProxyModel
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QAbstractItemModel* source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    Q_PROPERTY(QStringList keys READ keys WRITE setKeys NOTIFY keysChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    explicit KeyedRowsFilter(QObject* parent = nullptr);

    [[nodiscard]] QAbstractItemModel* source() const { return sourceModel(); }
    void setSource(QAbstractItemModel* source);
    [[nodiscard]] QStringList keys() const { return m_keys; }
    void setKeys(const QStringList& keys);
    [[nodiscard]] int count() const { return rowCount(); }

signals:
    void sourceChanged();
    void keysChanged();
    void countChanged();

protected:
    [[nodiscard]] bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    void findKeyRole();

    QStringList m_keys;
    QSet<QString> m_keySet;
    int m_keyRole = -1;
};

} // namespace vantle
