#pragma once

#include "CoreModels/CalendarSourceSummary.h"
#include "CoreModels/TextRules.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <algorithm>
#include <numeric>
#include <vector>

namespace vantle::mocks {

// A fresh random UUID in its standard text form: 36 upper-case characters.
inline QString newUuidText()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

// The account every calendar and list the mocks create belongs to.
inline CalendarSourceSummary mockSource()
{
    return { QStringLiteral("mock-icloud"), QStringLiteral("iCloud") };
}

// The colour of a calendar or list created without one.
inline QString defaultNewColor()
{
    return QStringLiteral("#8E8E93");
}

// Stable sort by the text `key` gives, in plain code-point order after
// canonical composition: case-sensitive ("B" before "a") and not localised.
// (QString's own order compares UTF-16 units, which puts characters beyond
// the BMP before U+E000..U+FFFF.)
template<class T, class Key> void sortByPlainText(QList<T>& items, Key key)
{
    std::vector<QList<uint>> keys;
    keys.reserve(static_cast<size_t>(items.size()));
    for (const T& item : items)
        keys.push_back(TextRules::nfc(key(item)).toUcs4());
    std::vector<qsizetype> order(static_cast<size_t>(items.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const QList<uint>& left = keys[static_cast<size_t>(a)];
        const QList<uint>& right = keys[static_cast<size_t>(b)];
        return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end());
    });
    QList<T> sorted;
    sorted.reserve(items.size());
    for (qsizetype index : order)
        sorted.append(std::move(items[index]));
    items = std::move(sorted);
}

} // namespace vantle::mocks
