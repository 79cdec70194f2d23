/*
 * Hands rows their view keys in two passes: rows already known reserve theirs first, then the
 * others take freed keys or their own.
 */
#include "FeatureUI/Calendar/PeriodRowKeys.h"

#include <QSet>

namespace vantle {

QHash<QString, QString> PeriodRowKeys::assign(QList<KeyedListModel::Row>& rows, const QList<KeyedListModel::Row>& shown, bool newPeriod)
{
    QHash<QString, QString> given;
    QSet<QString> taken;
    for (const KeyedListModel::Row& row : std::as_const(rows)) {
        const auto kept = m_keys.constFind(row.key);
        if (kept != m_keys.constEnd()) {
            given.insert(row.key, *kept);
            taken.insert(*kept);
        }
    }
    QList<QString> free;
    if (newPeriod) {
        for (const KeyedListModel::Row& row : shown)
            if (!taken.contains(row.key))
                free.append(row.key);
    }
    qsizetype next = 0;
    for (KeyedListModel::Row& row : rows) {
        auto key = given.find(row.key);
        if (key == given.end()) {
            // If row "b" already holds key "a" and row "a" now appears with nothing free, it
            // becomes "a~1".
            QString chosen = next < free.size() ? free.at(next++) : row.key;
            // A row's own key can be one that another row took over.
            for (int n = 1; taken.contains(chosen); ++n)
                chosen = row.key + u'~' + QString::number(n);
            taken.insert(chosen);
            key = given.insert(row.key, chosen);
        }
        row.key = *key;
    }
    // Keys of rows not made this time are forgotten here, so a later call can hand them out again.
    m_keys = given;
    return given;
}

} // namespace vantle
