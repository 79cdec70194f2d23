/*
 * Packs a flat keyed list into rows of side-by-side items and publishes them as a second keyed
 * list. A new source, a new group role or the source's rowsSet signal rebuilds that list at once,
 * while width, minimum and spacing go through updateColumns(), which rebuilds only when the column
 * count changes. Resizing within one count therefore alters just columnWidth(). The lookups at the
 * end read the published rows, not the source.
 */
#include "FeatureUI/Design/AdaptiveGridRows.h"

#include <cmath>

namespace vantle {

AdaptiveGridRows::AdaptiveGridRows(QObject* parent)
    : QObject(parent)
    , m_rows(std::make_unique<KeyedListModel>(QStringList { "group", "items", "keys", "lastInGroup" }))
{ }

AdaptiveGridRows::~AdaptiveGridRows() = default;

// A width of 500 with minimum 150 and spacing 10 gives floor(510 / 160) = 3. Spacing is added to
// the width because the last column has none after it.
int AdaptiveGridRows::columnsFor(double width, double minimumColumnWidth, double spacing)
{
    const double step = std::max(1.0, minimumColumnWidth + std::max(0.0, spacing));
    if (!std::isfinite(width) || width <= 0)
        return 1;
    const double fitting = std::floor((width + std::max(0.0, spacing)) / step);
    // Capped before the cast, so a huge width cannot overflow int.
    return fitting >= 1 ? int(std::min(fitting, 1000.0)) : 1;
}

double AdaptiveGridRows::columnWidth() const
{
    return std::max(0.0, (m_width - (m_columns - 1) * m_spacing) / m_columns);
}

void AdaptiveGridRows::setSource(KeyedListModel* source)
{
    if (m_source == source)
        return;
    for (const auto& connection : std::as_const(m_sourceConnections))
        disconnect(connection);
    m_sourceConnections.clear();
    m_source = source;
    if (source) {
        // The source changes only through setRows; one rebuild per change.
        m_sourceConnections = {
            connect(source, &KeyedListModel::rowsSet, this, &AdaptiveGridRows::rebuild),
        };
    }
    emit sourceChanged();
    rebuild();
}

void AdaptiveGridRows::setGroupRole(const QString& role)
{
    if (m_groupRole == role)
        return;
    m_groupRole = role;
    emit groupRoleChanged();
    rebuild();
}

void AdaptiveGridRows::setWidth(double width)
{
    if (m_width == width)
        return;
    m_width = width;
    emit widthChanged();
    updateColumns();
}

void AdaptiveGridRows::setMinimumColumnWidth(double width)
{
    if (m_minimumColumnWidth == width)
        return;
    m_minimumColumnWidth = width;
    emit minimumColumnWidthChanged();
    updateColumns();
}

void AdaptiveGridRows::setSpacing(double spacing)
{
    if (m_spacing == spacing)
        return;
    m_spacing = spacing;
    emit spacingChanged();
    updateColumns();
}

void AdaptiveGridRows::updateColumns()
{
    const int columns = columnsFor(m_width, m_minimumColumnWidth, m_spacing);
    if (columns == m_columns) {
        // The column width still follows the width.
        emit columnsChanged();
        return;
    }
    // The count is stored first because rebuild() reads it; the signal comes last so that its
    // handlers find rows matching the new count.
    m_columns = columns;
    rebuild();
    emit columnsChanged();
}

void AdaptiveGridRows::rebuild()
{
    QList<KeyedListModel::Row> rows;
    if (m_source) {
        QString currentGroup;
        QVariantList items;
        QStringList keys;
        // Turns the collected items into one row. The early return keeps keys.first() valid, and
        // lastInGroup may still be corrected below.
        const auto close = [&] {
            if (items.isEmpty())
                return;
            rows.append({ keys.first(),
                { { QStringLiteral("group"), currentGroup }, { QStringLiteral("items"), items }, { QStringLiteral("keys"), keys },
                    { QStringLiteral("lastInGroup"), true } } });
            items.clear();
            keys.clear();
        };
        // The rows' own maps are shared, not copied role by role: a large
        // listing regroups on every keystroke of a search.
        for (const KeyedListModel::Row& row : m_source->rows()) {
            const QString group = m_groupRole.isEmpty() ? QString() : row.values.value(m_groupRole).toString();
            // With 3 columns, groups A A A A B give the rows AAA, A and B. The fourth A closes a
            // full row of its own group, which is then marked false; B closes the second row,
            // which stays true. Only neighbours are compared, so a group that returns later starts
            // a fresh row.
            if (!items.isEmpty() && (group != currentGroup || items.size() >= m_columns)) {
                const bool sameGroup = group == currentGroup;
                close();
                if (sameGroup)
                    rows.last().values[QStringLiteral("lastInGroup")] = false;
            }
            // Set after close(), which labels the finished row with the previous group.
            currentGroup = group;
            QVariantMap item = row.values;
            item.insert(QStringLiteral("key"), row.key);
            keys.append(row.key);
            items.append(item);
        }
        close();
    }
    m_rows->setRows(std::move(rows));
}

int AdaptiveGridRows::rowOfKey(const QString& key) const
{
    const auto& rows = m_rows->rows();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows[i].values.value(QStringLiteral("keys")).toStringList().contains(key))
            return int(i);
    }
    return -1;
}

QVariant AdaptiveGridRows::firstValue(int row, const QString& role) const
{
    const auto& rows = m_rows->rows();
    if (row < 0 || row >= rows.size())
        return {};
    // Each item map also holds its "key", added by rebuild(), so that works as a role here.
    const QVariantList items = rows[row].values.value(QStringLiteral("items")).toList();
    return items.isEmpty() ? QVariant() : items.first().toMap().value(role);
}

} // namespace vantle

#include "moc_AdaptiveGridRows.cpp"
