/*
 * Filters a source model down to the rows whose key is in a set, looking up the number of the key
 * role once per source rather than once per row. A new source or a new set of keys filters the
 * rows again.
 */
#include "FeatureUI/Design/KeyedRowsFilter.h"

namespace vantle {

KeyedRowsFilter::KeyedRowsFilter(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    for (const auto signal : { &QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved })
        connect(this, signal, this, &KeyedRowsFilter::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &KeyedRowsFilter::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &KeyedRowsFilter::countChanged);
}

void KeyedRowsFilter::setSource(QAbstractItemModel* source)
{
    if (source == sourceModel())
        return;
    setSourceModel(source);
    // setSourceModel() resets the proxy while m_keyRole still belongs to the previous source, so
    // the rows are filtered again once the new role is known.
    findKeyRole();
    invalidateFilter();
    emit sourceChanged();
    emit countChanged();
}

void KeyedRowsFilter::setKeys(const QStringList& keys)
{
    if (keys == m_keys)
        return;
    m_keys = keys;
    // Filled before invalidateFilter(), which reads it; order and duplicates in the keys do not
    // affect the rows.
    m_keySet = QSet<QString>(keys.cbegin(), keys.cend());
    invalidateFilter();
    emit keysChanged();
}

void KeyedRowsFilter::findKeyRole()
{
    m_keyRole = -1;
    if (!sourceModel())
        return;
    const QHash<int, QByteArray> roles = sourceModel()->roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
        if (it.value() == "key")
            m_keyRole = it.key();
    }
}

bool KeyedRowsFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // No keys means no rows, not an unfiltered list.
    if (m_keyRole < 0 || m_keySet.isEmpty())
        return false;
    return m_keySet.contains(sourceModel()->index(sourceRow, 0, sourceParent).data(m_keyRole).toString());
}

} // namespace vantle

#include "moc_KeyedRowsFilter.cpp"
