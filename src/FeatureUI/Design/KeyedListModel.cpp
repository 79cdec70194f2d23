#include "FeatureUI/Design/KeyedListModel.h"

#include "FeatureUI/Design/DesignLogging.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace vantle {

namespace {

// Indexes into `sequence` of one longest strictly increasing subsequence.
QList<int> longestIncreasing(const QList<int>& sequence)
{
    QList<int> tails; // index into sequence of the smallest tail of each length
    QList<int> previous(sequence.size(), -1);
    for (int i = 0; i < sequence.size(); ++i) {
        const auto it = std::lower_bound(tails.begin(), tails.end(), sequence[i], [&](int t, int v) { return sequence[t] < v; });
        if (it != tails.begin())
            previous[i] = *(it - 1);
        if (it == tails.end())
            tails.append(i);
        else
            *it = i;
    }
    QList<int> result;
    for (int i = tails.isEmpty() ? -1 : tails.last(); i >= 0; i = previous[i])
        result.prepend(i);
    return result;
}

// Removal runs, insertion runs and moves that setRows would signal, counted
// up to one past the limit.
int changeSteps(const QList<KeyedListModel::Row>& current, const QList<KeyedListModel::Row>& rows, const QHash<QString, int>& target)
{
    constexpr int limit = KeyedListModel::maximumSteps + 1;
    int steps = 0;
    QSet<QString> present;
    QList<int> order;
    bool inRemoval = false;
    for (const KeyedListModel::Row& row : current) {
        const auto found = target.constFind(row.key);
        if (found == target.constEnd()) {
            steps += inRemoval ? 0 : 1;
            inRemoval = true;
            continue;
        }
        inRemoval = false;
        present.insert(row.key);
        order.append(*found);
    }
    if (steps >= limit)
        return steps;
    steps += int(order.size() - longestIncreasing(order).size());
    bool inInsertion = false;
    for (const KeyedListModel::Row& row : rows) {
        const bool added = !present.contains(row.key);
        steps += added && !inInsertion ? 1 : 0;
        inInsertion = added;
        if (steps >= limit)
            break;
    }
    return steps;
}

// Adds to `roles` the numbers of the roles (named in `names`, numbered from
// Qt::UserRole + 1) whose values differ between the two rows; none when the
// rows share their data.
void addChangedRoles(const QStringList& names, const QVariantMap& before, const QVariantMap& after, QList<int>& roles)
{
    if (before.isSharedWith(after))
        return;
    for (int i = 0; i < names.size(); ++i) {
        const int number = Qt::UserRole + 1 + i;
        if (roles.contains(number))
            continue;
        const auto was = before.constFind(names.at(i));
        const auto is = after.constFind(names.at(i));
        const bool wasThere = was != before.constEnd();
        const bool isThere = is != after.constEnd();
        if (wasThere != isThere || (wasThere && !(*was == *is)))
            roles.append(number);
    }
}

// Takes the values of `rows`, which hold the keys of `current` in their
// order: one dataChanged per contiguous run of rows whose changed roles are
// the same, naming those roles, so a view updates only those of each
// delegate (a block that moved re-reads its position, not its look, even
// beside a block whose look changed).
void changeValues(
    KeyedListModel& model, const QStringList& names, QList<KeyedListModel::Row>& current, const QList<KeyedListModel::Row>& rows)
{
    const int valuesRole = model.role(QStringLiteral("values"));
    const auto changedRoles = [&](int i) {
        QList<int> roles;
        addChangedRoles(names, current.at(i).values, rows.at(i).values, roles);
        roles.append(valuesRole);
        return roles;
    };
    for (int i = 0; i < rows.size();) {
        if (current.at(i) == rows.at(i)) {
            ++i;
            continue;
        }
        const QList<int> roles = changedRoles(i);
        current[i] = rows.at(i);
        int last = i;
        while (last + 1 < rows.size() && !(current.at(last + 1) == rows.at(last + 1)) && changedRoles(last + 1) == roles) {
            ++last;
            current[last] = rows.at(last);
        }
        emit model.dataChanged(model.index(i), model.index(last), roles);
        i = last + 1;
    }
}

} // namespace

KeyedListModel::KeyedListModel(const QStringList& roles, QObject* parent)
    : QAbstractListModel(parent)
    , m_roles(roles)
{ }

int KeyedListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QHash<int, QByteArray> KeyedListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_roles.size(); ++i)
        names.insert(Qt::UserRole + 1 + i, m_roles.at(i).toUtf8());
    names.insert(Qt::UserRole + 1 + static_cast<int>(m_roles.size()), QByteArrayLiteral("key"));
    names.insert(Qt::UserRole + 2 + static_cast<int>(m_roles.size()), QByteArrayLiteral("values"));
    return names;
}

int KeyedListModel::role(const QString& name) const
{
    if (name == QLatin1String("key"))
        return Qt::UserRole + 1 + static_cast<int>(m_roles.size());
    if (name == QLatin1String("values"))
        return Qt::UserRole + 2 + static_cast<int>(m_roles.size());
    const qsizetype i = m_roles.indexOf(name);
    return i < 0 ? -1 : Qt::UserRole + 1 + static_cast<int>(i);
}

QVariant KeyedListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_rows.at(index.row());
    const int i = role - Qt::UserRole - 1;
    if (i == m_roles.size())
        return row.key;
    if (i == m_roles.size() + 1)
        return row.values;
    if (i < 0 || i > m_roles.size() + 1) {
        if (role != Qt::DisplayRole)
            qCWarning(lcDesign) << "KeyedListModel: unknown role" << role;
        return {};
    }
    return row.values.value(m_roles.at(i));
}

int KeyedListModel::indexOf(const QString& key) const
{
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows.at(i).key == key)
            return i;
    return -1;
}

bool KeyedListModel::setValue(int index, const QString& roleName, const QVariant& value)
{
    const int number = role(roleName);
    if (index < 0 || index >= count() || number < 0 || roleName == QLatin1String("key") || roleName == QLatin1String("values"))
        return false;
    QVariantMap& values = m_rows[index].values;
    if (values.value(roleName) == value && values.contains(roleName))
        return true;
    values.insert(roleName, value);
    const QModelIndex changed = this->index(index);
    emit dataChanged(changed, changed, { number, role(QStringLiteral("values")) });
    return true;
}

void KeyedListModel::keepFirstOfEachKey(QList<Row>& rows)
{
    // Rows seldom repeat a key, so a list shared with the caller is only
    // copied when one does.
    QSet<QString> seen;
    seen.reserve(rows.size());
    const auto repeats = [&seen](const Row& row) {
        if (seen.contains(row.key))
            return true;
        seen.insert(row.key);
        return false;
    };
    if (std::any_of(std::as_const(rows).begin(), std::as_const(rows).end(), repeats)) {
        seen.clear();
        rows.erase(std::remove_if(rows.begin(), rows.end(), repeats), rows.end());
    }
}

void KeyedListModel::replaceAll(QList<Row> rows)
{
    const int oldCount = count();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (count() != oldCount)
        emit countChanged();
    emit rowsSet();
}

void KeyedListModel::resetRows(QList<Row> rows)
{
    keepFirstOfEachKey(rows);
    replaceAll(std::move(rows));
}

void KeyedListModel::setRows(QList<Row> rows)
{
    // The same rows again (a caller that kept its unchanged rows hands over
    // values sharing their data, so this costs a key comparison a row).
    if (rows == m_rows) {
        emit rowsSet();
        return;
    }
    // The current keys in their order (a drag step, an edit in place; they
    // are unique already): only values changed, so neither the key index nor the order is worked out.
    const bool sameKeys = rows.size() == m_rows.size()
        && std::equal(rows.cbegin(), rows.cend(), m_rows.cbegin(), [](const Row& a, const Row& b) { return a.key == b.key; });
    if (sameKeys) {
        changeValues(*this, m_roles, m_rows, rows);
        emit rowsSet();
        return;
    }
    keepFirstOfEachKey(rows);
    const int oldCount = count();
    QHash<QString, int> target;
    for (int i = 0; i < rows.size(); ++i)
        target.insert(rows.at(i).key, i);

    // A change too large to animate row by row (a new sort or filter over a
    // long list) is one reset: each finer step costs a pass over the list,
    // so thousands of them would take far longer than a frame.
    if (changeSteps(m_rows, rows, target) > maximumSteps) {
        replaceAll(std::move(rows));
        return;
    }

    // 1. Removals, from the back, one signal per contiguous run.
    for (int end = count() - 1; end >= 0;) {
        if (target.contains(m_rows.at(end).key)) {
            --end;
            continue;
        }
        int first = end;
        while (first > 0 && !target.contains(m_rows.at(first - 1).key))
            --first;
        beginRemoveRows({}, first, end);
        m_rows.remove(first, end - first + 1);
        endRemoveRows();
        end = first - 1;
    }

    // 2. Moves: the rows on a longest run already in the new relative order
    // stay; each other row moves to just after its new predecessor.
    QList<int> order; // new position of each surviving row, in current order
    for (const Row& row : std::as_const(m_rows))
        order.append(target.value(row.key));
    QSet<QString> stable;
    for (int i : longestIncreasing(order))
        stable.insert(m_rows.at(i).key);
    QSet<QString> present;
    for (const Row& row : std::as_const(m_rows))
        present.insert(row.key);
    for (int i = 0; i < rows.size(); ++i) {
        const QString& key = rows.at(i).key;
        if (!present.contains(key) || stable.contains(key))
            continue;
        const int from = indexOf(key);
        int to = 0;
        if (i > 0) {
            // The nearest earlier row that is already placed (new rows come later).
            for (int p = i - 1; p >= 0; --p) {
                const int at = indexOf(rows.at(p).key);
                if (at >= 0) {
                    to = at + (at < from ? 1 : 0);
                    break;
                }
            }
        }
        if (to == from)
            continue;
        beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
        m_rows.move(from, to);
        endMoveRows();
    }

    // 3. Insertions, one signal per contiguous run of new keys.
    for (int i = 0; i < rows.size();) {
        if (present.contains(rows.at(i).key)) {
            ++i;
            continue;
        }
        int last = i;
        while (last + 1 < rows.size() && !present.contains(rows.at(last + 1).key))
            ++last;
        beginInsertRows({}, i, last);
        for (int j = i; j <= last; ++j)
            m_rows.insert(j, rows.at(j));
        endInsertRows();
        i = last + 1;
    }

    // 4. Changed values.
    changeValues(*this, m_roles, m_rows, rows);
    if (count() != oldCount)
        emit countChanged();
    emit rowsSet();
}

} // namespace vantle

#include "moc_KeyedListModel.cpp"
