#pragma once

#include <QAbstractItemModel>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vantle {

// What the home page's day strip remembers and decides as it scrolls: the
// day of a tile from its model (the "day" role, so no tile has to be made
// to read it), the day it reported at its centre last, and the selected day
// it shows centred. Its views only measure and move the list.
class HomeDayStripState : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // The tiles, one row per day with a "day" role.
    Q_PROPERTY(QAbstractItemModel* days READ days WRITE setDays NOTIFY daysChanged FINAL)

public:
    explicit HomeDayStripState(QObject* parent = nullptr);

    [[nodiscard]] QAbstractItemModel* days() const { return m_days; }
    void setDays(QAbstractItemModel* days);

    // The day of the tile at `index`; null outside the strip.
    Q_INVOKABLE [[nodiscard]] QVariant dayAt(int index) const;
    // The day the keys select for `index`, kept within the strip; null
    // without days.
    Q_INVOKABLE [[nodiscard]] QVariant dayWithin(int index) const;
    // The day at the centre tile `index` when it is another day than the one
    // reported last, which it becomes; null when it is the same or there is
    // no tile.
    Q_INVOKABLE QVariant newCentreDay(int index);
    // Whether the strip moves to centre the selected tile at `index`, given
    // where that puts the list (`target`) and where it is: not while the
    // same selected day shows with the list within half a point of it. A
    // move makes the tile's day the one shown.
    Q_INVOKABLE bool moveToSelected(int index, double target, double contentX);
    // The strip placed itself at the selected tile `index` without a move.
    Q_INVOKABLE void placedAt(int index);

signals:
    void daysChanged();

private:
    [[nodiscard]] std::optional<QDateTime> day(int index) const;

    QPointer<QAbstractItemModel> m_days;
    std::optional<QDateTime> m_reported;
    std::optional<QDateTime> m_shown;
};

} // namespace vantle
