#pragma once

#include "FeatureUI/Design/KeyedListModel.h"

#include <QHash>
#include <QList>
#include <QString>

namespace vantle {

// The keys by which a grid's view knows its event rows. A row is made with
// a key of its own (its event and place); it keeps the key it was first
// given for as long as a row of that key is made. On a step to another
// period, the new rows take the keys of the shown rows that are gone, in
// their order: the view gives the delegates it has new values (no moves)
// instead of deleting hundreds and making as many anew, and so shows the new
// period sooner.
class PeriodRowKeys
{
public:
    // Gives `rows` their keys in place, `shown` being the rows the view
    // holds; returns each row's own key → the key it was given.
    QHash<QString, QString> assign(QList<KeyedListModel::Row>& rows, const QList<KeyedListModel::Row>& shown, bool newPeriod);

private:
    QHash<QString, QString> m_keys;
};

} // namespace vantle
