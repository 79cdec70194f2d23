#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// A list model whose rows are identified by a key. setRows() compares the
// new rows with the current ones by key and reports the difference as the
// fewest changes a view can animate: removals, then moves of only the rows
// that left their relative order (the others stay put), then insertions,
// then dataChanged for rows whose values differ. Persistent indexes follow
// their rows. A change that would take more than `maximumSteps` removal
// runs, moves and insertion runs (a new order of a long list) is one model
// reset instead, which a view rebuilds in one go. Roles are the given names
// from Qt::UserRole + 1, in order; the key is also readable as the role "key",
// and the row's whole values as the role "values", which every change names.
// A delegate that requires "values" holds its own copy of what it draws: the
// view's row object (a delegate's `model`) reads null once the view lets the
// row go, while the delegate, in its remove transition or awaiting deletion,
// still draws.
class KeyedListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    struct Row {
        QString key;
        QVariantMap values;
        bool operator==(const Row&) const = default;
    };

    static constexpr int maximumSteps = 64;

    explicit KeyedListModel(const QStringList& roles, QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // Keys must be unique; a repeated key keeps its first row only.
    void setRows(QList<Row> rows);
    // Every row replaced in one model reset, whatever they share with the
    // current ones: a view starts over (another list, not a change of this one).
    void resetRows(QList<Row> rows);
    // One value of the row at `index`, with one dataChanged for that row and
    // role when it differs (a selection mark flipping on two rows of
    // thousands); false when the index or role is unknown.
    bool setValue(int index, const QString& role, const QVariant& value);
    [[nodiscard]] const QList<Row>& rows() const { return m_rows; }
    [[nodiscard]] int count() const { return static_cast<int>(m_rows.size()); }
    [[nodiscard]] int indexOf(const QString& key) const;
    // The role number of a name (-1 when unknown).
    [[nodiscard]] int role(const QString& name) const;

signals:
    void countChanged();
    // Once at the end of every setRows, after its finer-grained signals: for
    // views derived from the whole list, which would otherwise rebuild once
    // per removed, moved, inserted or changed run.
    void rowsSet();

private:
    // One row per key: the first wins.
    static void keepFirstOfEachKey(QList<Row>& rows);
    // Every row replaced in one model reset.
    void replaceAll(QList<Row> rows);

    QStringList m_roles;
    QList<Row> m_rows;
};

} // namespace vantle
